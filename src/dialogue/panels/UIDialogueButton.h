#pragma once

#include "platform/dialogue_tree/DialogueNode.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class ChapterChoice;

/// An option of a dialogue node: its text, its price while that is unpaid, and the item that it gives.
class UIDialogueButton : public Component {
public:
    using Callback = std::function<void(int index)>;

    void OnCreate() override;
    /// Throws when the option's choice number names no choice of the sub-chapter.
    virtual void Init(const DialogueNode& node, int index, Callback callback);
    /// It reacts only between the end of this fade and the start of the next.
    void Show();
    void Hide();

    int optionIndex = 0;
    Handle<Button> button;
    Handle<Label> textButton;
    Handle<SceneObject> ContainerInventory;
    Handle<Image> imageInventory;
    Handle<Label> textCurrency;  ///< lies below the currency's icon, and shows with it
    Handle<Image> imageCurrency;

protected:
    void ReportPresses(Button* source, const Callback& callback);

private:
    void ShowTerms(const ChapterChoice& choice, bool isBought);

    Handle<CanvasGroup> _group;
};

}  // namespace narvelle
