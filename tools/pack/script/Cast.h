#pragma once

#include <map>
#include <string>

#include "pack/database/Database.h"

namespace narvelle::pack {

/// Who may speak in a script, and how each is shown. `where` names the line for an error.
class Cast {
public:
    /// The optional file gives speakers their rings in lines like `Mirel = ring_1`.
    Cast(const Database& database, const Path& ringsFile);

    /// The picture of the character in that mood, which is "neutral" when empty.
    std::string Portrait(const std::string& where, const std::string& name, const std::string& mood) const;
    /// The Id of the circle with the character's ring and that icon, which may be empty.
    int Circle(const std::string& where, const std::string& name, const std::string& icon) const;

private:
    const Database& _database;
    std::map<std::string, std::string> _ringByName;
};

}  // namespace narvelle::pack
