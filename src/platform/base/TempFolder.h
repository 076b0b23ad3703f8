/*
 * Makes a uniquely named folder under the system's temporary directory on construction and deletes
 * it with all its contents on destruction.
 */
#pragma once

#include <cstdlib>

#include "platform/base/Files.h"

namespace narvelle {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "narvelle-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so name holds the real path only
        // afterwards.
        if (!mkdtemp(name.data())) throw FileError("Can't make the folder " + name);
        _path = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const Path& Get() const { return _path; }
    Path operator/(const Path& name) const { return _path / name; }

private:
    Path _path;
};

}  // namespace narvelle
