/*
 * Lists source files in a fixed order and reads them as checked UTF-8 text, then as numbered lines
 * or key-value pairs. Text flows one way: ReadKeyValues calls ReadText, hands the result to
 * MeaningfulLines and cuts each line that is left. Line numbers travel along with the lines, so
 * that a mistake found late can still name its place. Bad UTF-8 and malformed pairs end in a
 * SourceError.
 */
#include "pack/SourceFiles.h"

#include <utf8proc.h>

#include <algorithm>

#include "pack/SourceError.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

// The iterator type decides whether sub-folders are entered, and `wanted` sees only entries whose
// names passed the prefix test.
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

/// Where the first byte is that does not belong to a UTF-8 character, or npos.
std::size_t FirstFault(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                           static_cast<utf8proc_ssize_t>(text.size() - at), &character);
        // A broken or cut-off character gives a negative size. Stopping here also keeps `at` from
        // being moved by a size that isn't positive, so the loop always advances.
        if (size <= 0) return at;
        at += static_cast<std::size_t>(size);
    }
    return std::string_view::npos;
}

}  // namespace

std::string ReadText(const Path& file) {
    std::string text = Files::Read(file);
    if (const std::size_t fault = FirstFault(text); fault != std::string_view::npos) {
        throw SourceError(AtColumn(file, text, fault), "the text is not UTF-8");
    }
    return text;
}

std::string AtColumn(const Path& file, std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::string_view line = before.substr(before.rfind('\n') + 1);  // npos + 1 is 0
    // Continuation bytes have the bits 10xxxxxx, so leaving them out counts characters. In "aé"
    // followed by a bad byte, the fault is at offset 3, two first bytes lie before it, and the
    // column is 3.
    const auto isFirstByte = [](unsigned char c) { return (c & 0xC0) != 0x80; };
    return Format("{}:{}:{}", file, LineAt(text, offset), std::ranges::count_if(line, isFirstByte) + 1);
}

int LineAt(std::string_view text, std::size_t offset) {
    return static_cast<int>(std::ranges::count(text.substr(0, std::min(offset, text.size())), '\n')) + 1;
}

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
        // Counted before the filter, so that skipped lines still move the number on.
        ++number;
        const std::string_view line = Strings::Trim(raw);
        if (!line.empty() && !line.starts_with('#')) lines.push_back({number, std::string(line)});
    }
    return lines;
}

std::vector<KeyValueLine> ReadKeyValues(const Path& file) {
    std::vector<KeyValueLine> entries;
    for (const SourceLine& line : MeaningfulLines(ReadText(file))) {
        const std::string where = AtLine(file, line.Number);
        const auto [key, value] = Strings::Cut(line.Text, "=");
        // Without a "=" the key is the whole line, which the comparison of sizes catches. An empty
        // value, as in "key =", is accepted.
        if (key.empty() || key.size() == line.Text.size()) throw SourceError(where, "expected 'key = value'");
        entries.push_back(
            {where, std::string(Strings::Trim(key)), Strings::Replace(Strings::Trim(value), "\\n", "\n")});
    }
    return entries;
}

}  // namespace narvelle::pack
