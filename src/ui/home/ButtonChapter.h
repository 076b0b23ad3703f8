#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Chapter;

/// A chapter in the chapter panel. One press unlocks it, and the next plays it.
class ButtonChapter : public Component {
public:
    void OnCreate() override;
    void Init(Chapter* shown);
    void UpdateChapterUI();
    void ButtonPressedChapter();

private:
    friend Reflection<ButtonChapter>;

    /// The next chapter to play, or one to play again.
    bool IsForSale() const;

    Handle<SceneObject> iconLock;
    Handle<SceneObject> iconLoading;
    Handle<SceneObject> framePrice;
    Handle<Image> imageChapter;
    Handle<Image> imageIconStatusBig;
    Handle<Button> buttonChapter;
    Handle<Label> textTitle;
    Handle<Label> textNumber;
    Handle<Label> textKeyNeeded;
    Handle<SceneObject> iconCompleted;
    Chapter* chapter = nullptr;
};

}  // namespace narvelle
