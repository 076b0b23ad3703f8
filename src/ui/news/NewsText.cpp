/*
 * Turns the fields of a news into screen text and tends the widgets that hold it. Content is cut
 * at "$" into localisation keys, and the marks "#IMG:" and "#NOW" are looked for in the localised
 * parts, not in the keys. A caller takes the Parts, asks PictureOf whether one is a picture and
 * passes a text through WithDates. No state is kept between calls.
 */
#include "ui/news/NewsText.h"

#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Layout.h"
#include "ui/framework/Localize.h"
#include "ui/news/News.h"

namespace narvelle::NewsText {
namespace {

constexpr std::string_view kNow = "#NOW";
constexpr std::string_view kPicture = "#IMG:";
constexpr float kPageHeight = 660;

/// "Tue, 05 Mar 2019 09:00:00 GMT", with the time as it stands.
std::string Rfc1123(DateTime time) {
    constexpr std::array kDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Whole days modulo seven index the table directly, which needs day zero of the tick count to
    // be a Monday. Months count from 1, so March, 3, reads kMonths[2].
    return Format("{}, {:d2} {} {} GMT", kDays[time.Ticks() / TimeSpan::kTicksPerDay % kDays.size()], time.Day(),
                  kMonths[time.Month() - 1], time.ToString("yyyy HH:mm:ss"));
}

}  // namespace

Caption ReadCaption(std::string_view field) {
    // "Key$extra$more" gives the text of "Key" and then "extra". A field that begins with "$" has
    // no key to look up, and its text stays empty.
    const auto [key, rest] = Strings::Cut(field, "$");
    return {key.empty() ? "" : Localize(std::string(key)), std::string(Strings::Cut(rest, "$").first)};
}

std::string SubTitle(const News& news) {
    return news.SubTitle().empty() ? "" : "<b>" + Localize(news.SubTitle()) + "</b>";
}

std::vector<std::string> Parts(const News& news) {
    std::vector<std::string> parts;
    for (const std::string& key : Strings::Split(news.Content(), "$")) {
        // Doubled or trailing separators leave empty pieces: "A$$B" makes two parts, not three.
        if (!key.empty()) parts.push_back(Localize(key));
    }
    return parts;
}

std::optional<std::string> PictureOf(std::string_view part) {
    // The date mark wins, so a part that holds both marks is treated as text.
    if (Strings::ContainsIgnoreCase(part, kNow) || !Strings::ContainsIgnoreCase(part, kPicture)) return std::nullopt;
    if (part.size() == kPicture.size()) return std::nullopt;
    return std::string(Strings::Cut(part, ":").second);
}

std::string WithDates(const std::string& part, const News& news) {
    if (!Strings::ContainsIgnoreCase(part, kNow)) return part;
    std::string text = Strings::Replace(part, kNow, Rfc1123(ODateTime::Now()));
    text = Strings::Replace(text, "#STARTTIME", Rfc1123(news.StartTime()));
    return Strings::Replace(text, "#ENDTIME", Rfc1123(news.EndTime()));
}

// The loop has no end of its own and goes on writing zeros, so the caller must stop it, and `news`
// must live until then.
Routine Countdown(Handle<Label> label, const News* news) {
    while (true) {
        const TimeSpan left = std::max(news->ActiveTimer().TimeRemaining(), TimeSpan());
        label->SetText(
            Format("{:d2} : {:d2} : {:d2} : {:d2}", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
        co_await Seconds(1);
    }
}

void ShowScrollBar(Image* bar, SceneObject* handle, const SceneObject* content, bool allowed) {
    // Blocks that were just added count in the content's size only once the layout is up to date.
    // At exactly 660 no bar shows.
    Layout::Flush();
    const bool shown = allowed && content->Size().Y > kPageHeight;
    bar->SetEnabled(shown);
    handle->SetActive(shown);
}

void DestroyBlocks(SceneObject* content) {
    for (SceneObject* block : content->Children()) {
        // It lives to the end of the frame, and must not count in the layout until then.
        block->SetActive(false);
        block->Destroy();
    }
}

}  // namespace narvelle::NewsText
