/*
 * Fills one timeline entry from its record: name and description go through localization, and the
 * icon comes from the timeline atlas.
 */
#include "ui/story_menu/StoryTimeline.h"

#include "content/Localize.h"
#include "content/records/StoryRecords.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"

namespace narvelle {
namespace {

constexpr Color kOddFrame = Color::FromBytes(0xBE, 0x77, 0xF7);
constexpr Color kEvenFrame = Color::FromBytes(0xE4, 0xBC, 0x4A);

}  // namespace

void StoryTimeline::Init(const StoryBackgroundDB& data, bool isOdd) {
    textName->SetText(Localize(data.Name));
    textDescription->SetText(Localize(data.Description));
    // The record's image name is first turned into the current story's file name, which is the
    // atlas key.
    imageIcon->SetSprite(G::UI()->atlasTimeline->GetSprite(G::UI()->GetFilenameByStory(data.Image)));
    // Alternating colours set neighbouring entries apart.
    frame->SetColor(isOdd ? kOddFrame : kEvenFrame);
}

REFLECT(StoryTimeline) { FIELDS(textName, textDescription, imageIcon, frame); }

}  // namespace narvelle
