#pragma once

#include <string>
#include <vector>

#include "content/Localize.h"
#include "platform/base/Owner.h"
#include "story/Lists.h"

namespace narvelle {

/// What stories, episodes, chapters and sub-chapters have in common: a content row and a save row with three flags.
template <class Row, class Save>
class Playable : public Owner {
public:
    Playable(const Row& db, Save& saveData) : _db(db), _saveData(saveData) {}

    int ID() const { return _db.Id; }
    /// In the current language.
    std::string Name() const { return Localize(_db.Name); }

    bool Unlocked() const { return _saveData.Unlocked; }
    void SetUnlocked(bool unlocked) { _saveData.Unlocked = unlocked; }
    bool Started() const { return _saveData.Started; }
    void SetStarted(bool started) { _saveData.Started = started; }
    bool Completed() const { return _saveData.Completed; }
    void SetCompleted(bool completed) { _saveData.Completed = completed; }

protected:
    const Row& _db;
    Save& _saveData;
};

}  // namespace narvelle
