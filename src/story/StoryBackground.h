#pragma once

#include <string>

#include "content/records/StoryRecords.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// A dated entry on the timeline of a story's world.
class StoryBackground : public Owner {
public:
    explicit StoryBackground(const StoryBackgroundDB& db) : _db(db) {}

    int ID() const { return _db.Id; }
    int StoryID() const { return _db.StoryId; }
    /// The localisation key, not its text.
    const std::string& Name() const { return _db.Name; }
    const std::string& Image() const { return _db.Image; }
    int Year() const { return _db.Year; }
    std::string Description() const;
    std::string ToString() const;

private:
    const StoryBackgroundDB& _db;
};

/// Orders timeline entries by year, then by id.
struct StoryBackgroundComparer {
    int Compare(const StoryBackground* a, const StoryBackground* b) const;
    bool operator()(const StoryBackground* a, const StoryBackground* b) const { return Compare(a, b) < 0; }
};

}  // namespace narvelle
