/*
 * Creates a sheet from a template, fills in its texts and reports one answer through OnClosed. A
 * button, or the countdown that ConfirmAfter starts, ends in Close.
 */
#include "platform/device/desktop/DeviceSheet.h"

#include "platform/base/Time.h"
#include "platform/bundles/Resources.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

DeviceSheet* DeviceSheet::Open(const std::string& templateName, const std::string& title, const std::string& body) {
    const TemplatePtr source = Resources::Get<Template>("Prefabs/Device/" + templateName);
    if (!source) throw FileError("There is no template Prefabs/Device/" + templateName);
    auto* sheet = source->Instantiate<DeviceSheet>();
    // A scene change while the sheet is open must not take it away unanswered, or its caller would
    // get no result.
    sheet->Object()->KeepAcrossScenes();
    sheet->textTitle->SetText(title);
    sheet->textBody->SetText(body);
    return sheet;
}

void DeviceSheet::ConfirmAfter(double seconds) {
    StartRoutine(CountDown(seconds, Object()->Find("frame/track/progress")->GetComponent<Image>()));
}

Routine DeviceSheet::CountDown(double seconds, Handle<Image> progress) {
    // With 5 seconds, the image is 0.4 full after 2. Zero seconds skips the loop and confirms
    // straight away.
    for (double elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        progress->SetFillAmount(static_cast<float>(elapsed / seconds));
        co_await NextFrame();
    }
    Confirm();
}

void DeviceSheet::Close(bool confirmed) {
    // Deactivating marks the sheet as answered, so a second Confirm or Cancel, even from a
    // handler, raises nothing.
    if (!ActiveSelf()) return;
    SetActive(false);
    Object()->Destroy();
    OnClosed.Raise(confirmed);
}

REFLECT(DeviceSheet) {
    FIELDS(textTitle, textBody);
    METHODS(Confirm, Cancel);
}

}  // namespace narvelle
