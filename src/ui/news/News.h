#pragma once

#include "content/records/NewsRecords.h"
#include "core/time/Timer.h"
#include "platform/base/Owner.h"
#include "platform/render/Sprite.h"

namespace narvelle {

/// One news with the player's marks on it.
class News : public Owner {
public:
    /// A time that can't be read is logged and taken as now.
    News(const NewsDB& db, NewsSave& saveData);

    int ID() const { return _db.Id; }
    const std::string& Title() const { return _db.Title; }
    NewsType Type() const { return _db.Type; }
    const std::string& SubTitle() const { return _db.SubTitle; }
    const std::string& Content() const { return _db.Content; }
    const std::string& CharImageName() const { return _db.CharImageName; }
    const std::string& BackgroundImageName() const { return _db.BackgroundImageName; }
    bool ShowTimer() const { return _db.ShowTimer; }
    const std::string& TimerTitle() const { return _db.TimerTitle; }
    const std::string& Action() const { return _db.Action; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }
    const Timer& ActiveTimer() const { return _timer; }

    bool IsRead() const { return _saveData.IsRead; }
    void SetIsRead(bool read) { _saveData.IsRead = read; }
    bool Closed() const { return _saveData.Closed; }
    void SetClosed(bool closed) { _saveData.Closed = closed; }
    void Close() { SetClosed(true); }
    bool IsActive(DateTime now) const { return !Closed() && _startTime <= now && now <= _endTime; }

    /// The callback runs now or later, and not at all when there is no picture to be had.
    void FetchCharImageSprite(const std::function<void(SpritePtr)>& callback);

    std::string ToString() const;

private:
    const NewsDB& _db;
    NewsSave& _saveData;
    DateTime _startTime;
    DateTime _endTime;
    Timer _timer;
    SpritePtr _charImage;
};

/// Earlier news first.
struct NewsComparer {
    bool operator()(const News* a, const News* b) const { return a->StartTime() < b->StartTime(); }
};

}  // namespace narvelle
