#pragma once

#include "content/Localize.h"
#include "content/records/CharacterRecords.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// An award category that characters are voted for in. Its texts are in the current language.
class Vote : public Owner {
public:
    explicit Vote(const VoteDB& db) : _db(db) {}

    int ID() const { return _db.Id; }
    std::string Name() const { return Localize(_db.Name); }
    std::string Title() const { return Localize(_db.Title); }
    std::string Description() const { return Localize(_db.Description); }
    std::string ToString() const;

private:
    const VoteDB& _db;
};

}  // namespace narvelle
