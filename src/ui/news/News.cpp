/*
 * Joins a read-only database row to the player's save record. Both are held by reference, so they
 * must outlive the object, and marks such as IsRead go straight into the save. The times are
 * parsed once, at construction, and the character's picture is fetched on demand and kept.
 */
#include "ui/news/News.h"

#include "content/AssetBundleManager.h"
#include "core/G.h"
#include "platform/base/Log.h"
#include "platform/bundles/Resources.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

DateTime ReadTime(std::string_view field, const std::string& text) {
    if (const auto time = DateTime::ParseExact(text, kContentTimePattern)) return *time;
    Log::Error("Failed to parse {} : {}, exc : no date of the form {}", field, text, kContentTimePattern);
    return ODateTime::Now();
}

}  // namespace

// The timer is built from the two parsed times, so they must stay declared before it in the class.
News::News(const NewsDB& db, NewsSave& saveData)
    : _db(db),
      _saveData(saveData),
      _startTime(ReadTime("startTime", db.StartTime)),
      _endTime(ReadTime("endTime", db.EndTime)),
      _timer(_startTime, _endTime) {}

void News::FetchCharImageSprite(const std::function<void(SpritePtr)>& callback) {
    const auto keep = [this, callback](SpritePtr sprite) {
        _charImage = std::move(sprite);
        // A null sprite isn't passed on, and since nothing is kept then, the next call tries
        // again.
        if (_charImage) callback(_charImage);
    };
    if (_charImage) {
        callback(_charImage);
    } else if (CharImageName().empty()) {
        keep(Resources::Get<Sprite>("News/Narrator_Default"));
    } else {
        G::AssetBundle()->FetchSprite(CharImageName(), Guard(keep));
    }
}

std::string News::ToString() const { return Format("NewsDB : {}\nNewsSave : {}", _db, _saveData); }

REFLECT(News) {
    PROPERTIES(ID, Title, Type, SubTitle, Content, CharImageName, BackgroundImageName, ShowTimer, TimerTitle, Action,
               IsRead, Closed);
    METHODS(Close);
}

}  // namespace narvelle
