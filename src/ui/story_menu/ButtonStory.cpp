/*
 * Shows a story's cover and title, or a placeholder, and reports presses with the story's ID.
 */
#include "ui/story_menu/ButtonStory.h"

#include "platform/reflect/Reflect.h"
#include "story/Story.h"
#include "ui/widgets/PictureFetch.h"

namespace narvelle {

// Every part is set in both cases, so a reused button keeps nothing of its earlier story. A
// placeholder has ID 0, and a press still passes that on.
void ButtonStory::Init(const Story* story, std::function<void(int)> onPressed) {
    if (onPressed) callback = std::move(onPressed);
    storyID = story ? story->ID() : 0;
    image->SetActive(story != nullptr);
    imageUnavailable->SetActive(!story);
    textTitle->SetText(story ? story->StartTimeLabel() : Localize("ButtonStory_ComingSoon"));
    if (story) {
        PictureFetch::Begin(image, iconLoading, story->ImageName());
    } else {
        PictureFetch::Clear(image, iconLoading);
    }
}

void ButtonStory::UI_PressedStory() {
    if (callback) callback(storyID);
}

REFLECT(ButtonStory) {
    FIELDS(image, imageUnavailable, textTitle, iconLoading);
    METHODS(UI_PressedStory);
}

}  // namespace narvelle
