#pragma once

#include "content/records/Record.h"

// The database and save rows of the news board.
namespace narvelle {

enum class NewsType { None, Normal, Maintenance, Count = 2 };
BOOST_DESCRIBE_ENUM(NewsType, None, Normal, Maintenance, Count)

/// An item of the news board, or a maintenance notice.
struct NewsDB : JsonRecord<NewsDB> {
    int Id = 0;
    std::string Title;
    NewsType Type = NewsType::None;
    std::string SubTitle;
    std::string Content;
    std::string CharImageName;
    std::string BackgroundImageName;
    bool ShowTimer = false;
    std::string TimerTitle;
    std::string Action;
    std::string StartTime;  ///< see kContentTimePattern
    std::string EndTime;
};
BOOST_DESCRIBE_STRUCT(NewsDB, (),
                      (Id, Title, Type, SubTitle, Content, CharImageName, BackgroundImageName, ShowTimer, TimerTitle,
                       Action, StartTime, EndTime))

struct NewsSave : JsonRecord<NewsSave> {
    int Id = 0;
    bool IsRead = false;
    bool Closed = false;
};
BOOST_DESCRIBE_STRUCT(NewsSave, (), (Id, IsRead, Closed))

}  // namespace narvelle
