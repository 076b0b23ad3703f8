#pragma once

#include <map>
#include <string>

#include "pack/Diagnostics.h"
#include "pack/SourceFiles.h"

namespace narvelle::pack {

/// The texts of one language, merged from the .txt files of its folder. Keys ignore case, as they do in the game.
class LanguageFile {
public:
    LanguageFile(const Path& folder, Diagnostics& diagnostics);

    const Path& Folder() const { return _folder; }
    /// By lower-cased key.
    const std::map<std::string, KeyValueLine>& Texts() const { return _texts; }
    const std::string* Find(std::string_view key) const;
    std::string ToJson() const;

private:
    Path _folder;
    std::map<std::string, KeyValueLine> _texts;
};

}  // namespace narvelle::pack
