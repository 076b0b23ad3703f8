#include <benchmark/benchmark.h>

#include "Targets.h"
#include "platform/base/Format.h"
#include "platform/base/TempFolder.h"
#include "platform/scene/HeadlessApplication.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Label.h"

namespace narvelle {
namespace {

/// A scrolling list of a hundred rows with five widgets each.
class WidgetScreen {
public:
    WidgetScreen() {
        std::string xml = R"(<ScrollView name="list" stretch="0">
            <VerticalLayout name="content" anchor="top wide" size="0" stretchChildren="true" fitContent="true">)";
        for (int row = 0; row < 100; ++row) {
            xml += Format(R"(<HorizontalLayout name="row" spacing="10">
                <Image name="icon" sprite="icon_heart"/><Label name="text{0}" text="Row {0}" fitWidth="true"/>
                <Button name="button"/><Slider name="slider"/></HorizontalLayout>)",
                          row);
        }
        Template({"list", "list.xml", xml + "</VerticalLayout></ScrollView>"}, nullptr).Instantiate();
        _app.RunFrames(2);
        Scene::Current().TakeChanged();
    }

    /// Runs a frame and tells whether a host would draw it.
    bool Frame() {
        _app.RunFrames();
        return Scene::Current().TakeChanged();
    }

private:
    TempFolder _folder;
    HeadlessApplication _app{{.DataFolder = _folder.Get()}};
};

void FrameOf500StillWidgets(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) {
        if (screen.Frame()) state.SkipWithError("A still screen asked to be drawn");
    }
    bench::TimeTarget(state, 0.2);
}
BENCHMARK(FrameOf500StillWidgets)->Unit(benchmark::kMicrosecond);

/// Shaping and layout; drawing is not part of it.
void FrameOf500WidgetsWithOneLabelChanging(benchmark::State& state) {
    WidgetScreen screen;
    Label* label = Scene::Find("text3")->GetComponent<Label>();
    int score = 0;
    for (auto _ : state) {
        label->SetText(Format("Score {:n0}", ++score * 997 % 100'000));
        if (!screen.Frame()) state.SkipWithError("A changed label was not drawn");
    }
}
BENCHMARK(FrameOf500WidgetsWithOneLabelChanging)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace narvelle
