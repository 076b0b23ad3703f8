#pragma once

#include <string>
#include <vector>

#include "platform/base/Files.h"

/// Listing and reading source files. Lists are sorted, so that the output never depends on the file system's order,
/// and leave out names that begin with "_" (shared parts) or ".". A folder that does not exist is empty.
namespace narvelle::pack {

std::vector<Path> FoldersIn(const Path& folder);
/// The files with that extension, in sub-folders too.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension);

/// The file's text. Refuses one that is not UTF-8, naming the line and column of the first fault.
std::string ReadText(const Path& file);

/// "file:line:column" of the byte at `offset` of the file's text, with columns counted by character.
std::string AtColumn(const Path& file, std::string_view text, std::size_t offset);
/// The number of the line that holds the byte at `offset`, from 1.
int LineAt(std::string_view text, std::size_t offset);

/// The name under which the game asks for the file's content: lower case, without the extension.
std::string AssetName(const Path& file);

struct SourceLine {
    int Number = 0;
    std::string Text;
};

/// The trimmed lines of a text that are neither blank nor a "#" comment.
std::vector<SourceLine> MeaningfulLines(std::string_view text);

struct KeyValueLine {
    std::string Where;
    std::string Key;
    std::string Value;
};

/// Reads `key = value` lines, in which `\n` stands for a line break.
std::vector<KeyValueLine> ReadKeyValues(const Path& file);

}  // namespace narvelle::pack
