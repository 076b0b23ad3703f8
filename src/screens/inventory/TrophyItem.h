/*
 * Declares the tile, which reports a tap by passing itself, so that the listener can reach both
 * the trophy and its icon.
 */
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Trophy;

/// One trophy of the list. It stands out while it waits to be claimed.
class TrophyItem : public Component {
public:
    void init(Trophy* trophyData);
    void UpdateClaimed();
    void OnTrophyClicked() { OnClicked.Raise(this); }

    Event<TrophyItem*> OnClicked;
    Trophy* trophy = nullptr;
    Handle<Image> trophyIcon;

private:
    friend Reflection<TrophyItem>;

    void SetHighlightTrophyItem();

    Handle<SceneObject> highlightedFrame;
    Handle<SceneObject> layoutRT;
    Handle<SceneObject> trophyCover;
    Handle<Label> trophyName;
    Handle<Label> trophyDesc;
    Handle<Image> iconMode;
    Handle<Label> amount;
    Vec2 normalSize{743, 205};
    // Grows by the same factor as highlightedScale: 743 x 1.1 = 817.3 and 205 x 1.1 = 225.5.
    // Change one and the other has to follow.
    Vec2 highlightedSize{817.3f, 225.5f};
    Vec2 normalScale{1, 1};
    Vec2 highlightedScale{1.1f, 1.1f};
};

}  // namespace narvelle
