#include "pack/SourceFiles.h"

#include <algorithm>

#include "pack/SourceError.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

template <class Iterator, class Filter>
std::vector<Path> List(const Path& folder, Filter wanted) {
    std::vector<Path> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : Iterator(folder)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with('_') && !name.starts_with('.') && wanted(entry)) found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace

std::vector<Path> FoldersIn(const Path& folder) {
    return List<std::filesystem::directory_iterator>(folder, [](const auto& entry) { return entry.is_directory(); });
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
    return List<std::filesystem::recursive_directory_iterator>(
        folder, [&](const auto& entry) { return entry.is_regular_file() && entry.path().extension() == extension; });
}

std::string AssetName(const Path& file) { return Strings::ToLower(file.stem().string()); }

std::vector<SourceLine> MeaningfulLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string& raw : Strings::Split(text, "\n")) {
        ++number;
        const std::string_view line = Strings::Trim(raw);
        if (!line.empty() && !line.starts_with('#')) lines.push_back({number, std::string(line)});
    }
    return lines;
}

std::vector<KeyValueLine> ReadKeyValues(const Path& file) {
    std::vector<KeyValueLine> entries;
    for (const SourceLine& line : MeaningfulLines(Files::Read(file))) {
        const std::string where = AtLine(file, line.Number);
        const auto [key, value] = Strings::Cut(line.Text, "=");
        if (key.empty() || key.size() == line.Text.size()) throw SourceError(where, "expected 'key = value'");
        entries.push_back(
            {where, std::string(Strings::Trim(key)), Strings::Replace(Strings::Trim(value), "\\n", "\n")});
    }
    return entries;
}

}  // namespace narvelle::pack
