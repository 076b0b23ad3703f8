#pragma once

#include <optional>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {
class News;
}

/// How the news board and the maintenance notice turn a news into what is on the screen.
namespace narvelle::NewsText {

/// A field such as "Key$extra": the key's text, and what stands between the first "$" and a second.
struct Caption {
    std::string Text;
    std::string Extra;
};
Caption ReadCaption(std::string_view field);

/// In bold; empty for none.
std::string SubTitle(const News& news);
/// The content's parts, localised.
std::vector<std::string> Parts(const News& news);
/// The asset that a part such as "#IMG:name" shows; none for a text.
std::optional<std::string> PictureOf(std::string_view part);
/// Fills "#NOW", "#STARTTIME" and "#ENDTIME" in. The last two count only beside the first.
std::string WithDates(const std::string& part, const News& news);

/// Writes "01 : 02 : 03 : 04" now and then once a second, down to zero.
Routine Countdown(Handle<Label> label, const News* news);

/// A scroll bar shows only beside content that is taller than a page.
void ShowScrollBar(Image* bar, SceneObject* handle, const SceneObject* content, bool allowed = true);
void DestroyBlocks(SceneObject* content);

}  // namespace narvelle::NewsText
