/*
 * Declares a timeline entry that is filled by a single Init call, from a record and its odd or
 * even place.
 */
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

struct StoryBackgroundDB;

/// One entry of a story's timeline.
class StoryTimeline : public Component {
public:
    void Init(const StoryBackgroundDB& data, bool isOdd);

private:
    // Lets REFLECT list the private handles.
    friend Reflection<StoryTimeline>;

    Handle<Label> textName;
    Handle<Label> textDescription;
    Handle<Image> imageIcon;
    Handle<Image> frame;
};

}  // namespace narvelle
