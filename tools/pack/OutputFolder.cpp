/*
 * Writes a set of files and two manifests so that a served folder changes over to them at once.
 * Publish records each file's checksum and compares its bytes with the file now served; the first
 * difference starts a hidden folder alongside, and Share brings the unchanged files into it.
 * Finish adds the manifests, carries over the files that no manifest lists and renames the new
 * folder into place. Publish every file before Finish, since the manifest is made from the
 * checksums recorded until then.
 */
#include "pack/OutputFolder.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "content/Manifests.h"
#include "pack/OutputNames.h"
#include "pack/SourceError.h"
#include "platform/base/Json.h"

namespace narvelle::pack {
namespace {

std::string CrcText(const Bytes& bytes) { return fmt::format("{:08x}", Crc32(bytes)); }

// A manifest that can't be read counts as an empty object, so a first pack starts from an empty
// list.
std::vector<std::string> ListedIn(const Path& manifest) {
    std::vector<std::string> names;
    try {
        for (const ResourceFile& file :
             Json::Parse<ProjectResource>(Files::TryRead(manifest).value_or("{}")).ResourceFiles) {
            names.push_back(file.FileName);
        }
    } catch (const JsonError&) {
        // It is about to be replaced; at worst some old files stay.
    }
    return names;
}

/// A folder that a link leads to is the one to replace, so that the link goes on leading to what is served.
Path Followed(const Path& folder) {
    std::error_code error;
    const Path target = std::filesystem::read_symlink(folder, error);
    // A relative link counts from the folder that holds it, and an absolute target replaces the
    // left side of the join. For anything but a link read_symlink fails, and the folder itself is
    // used.
    return error ? folder : folder.parent_path() / target;
}

Path Made(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

/// 0, or what kept it from being renamed.
int Rename(const Path& from, const Path& to, unsigned flags = 0) {
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}

FileError MoveError(const Path& from, const Path& to, int error) {
    return FileError(Format("Can't move {} to {}: {}", from, to, std::strerror(error)));
}

}  // namespace

OutputFolder::OutputFolder(const Path& root, std::string platform, std::function<void()> beforeEachStep)
    : _folder(Followed(root / platform)),
      _next(_folder.parent_path() / ("." + _folder.filename().string() + ".next")),
      _old(_folder.parent_path() / ("." + _folder.filename().string() + ".old")),
      _lock(Made(_folder.parent_path())),
      _platform(std::move(platform)),
      _beforeEachStep(std::move(beforeEachStep)) {
    // The lock comes before the clearing below, which would otherwise delete the folder that
    // another running pack is filling.
    if (_lock.IsRefused()) throw FileError(Format("Can't write {}: another pack is writing there", _folder));
    std::error_code ignored;
    // Killed between moving the old publication aside and the new one in.
    if (!std::filesystem::exists(_folder, ignored)) std::filesystem::rename(_old, _folder, ignored);
    std::filesystem::remove_all(_next, ignored);
    std::filesystem::remove_all(_old, ignored);
}

OutputFolder::~OutputFolder() {
    std::error_code ignored;
    if (_isBegun) std::filesystem::remove_all(_next, ignored);
}

void OutputFolder::Publish(const std::string& name, const Bytes& bytes) {
    if (!IsPlainName(name)) throw SourceError(name, "{}", kPlainNameRule);
    // The checksum is recorded only for a name that passes the tests before it, and emplace then
    // fails on a name already published.
    if (name == kBootManifest || name == kResourceManifest || !_crcByName.emplace(name, CrcText(bytes)).second) {
        throw SourceError(name, "two files would have this name");
    }
    Add(name, bytes);
}

void OutputFolder::Finish(std::string_view version) {
    const std::vector<std::string> listedBefore = ListedIn(_folder / kResourceManifest);
    const auto entry = [&](const std::string& name, const std::string& crc) {
        return ResourceFile{.URL = _platform + "/" + name, .FileName = name, .CRC32 = crc};
    };

    ProjectResource resources{.Version = std::string(version)};
    for (const auto& [name, crc] : _crcByName) resources.ResourceFiles.push_back(entry(name, crc));
    // The boot manifest carries the checksum of the resource manifest, so this one must be
    // complete first.
    const Bytes manifest = Json::ToString(resources);
    Add(kResourceManifest, manifest);
    Add(kBootManifest, Json::ToString(Bootup{.ProjectResource = entry(kResourceManifest, CrcText(manifest))}));
    // A file that only the old manifest listed changes the manifest too.
    if (!_isBegun) return;

    KeepUnlisted(listedBefore);
    PutInPlace();
}

void OutputFolder::Add(const std::string& name, const Bytes& bytes) {
    if (Files::TryRead(_folder / name) == bytes) {
        if (_isBegun) {
            Share(name);
        } else {
            // Nothing is linked yet; Begin shares these once the first difference turns up.
            _unchanged.push_back(name);
        }
        return;
    }
    Begin();
    Step();
    Files::Write(_next / name, bytes);
    ++_changedCount;
}

void OutputFolder::Begin() {
    if (_isBegun) return;
    Step();
    // Set before the folder is made, so that the destructor also clears one that a failure leaves
    // half filled.
    _isBegun = true;
    std::filesystem::create_directories(_next);
    for (const std::string& name : _unchanged) Share(name);
}

void OutputFolder::Share(const Path& file) {
    Step();
    std::error_code error;
    // A hard link is the same file under a second name, so a shared file must not be written
    // through _next: the folder being served would change with it.
    std::filesystem::create_hard_link(_folder / file, _next / file, error);
    // A file system without hard links.
    if (error) std::filesystem::copy_file(_folder / file, _next / file);
}

void OutputFolder::KeepUnlisted(const std::vector<std::string>& listedBefore) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        const std::string name = entry.path().filename();
        if (name == kBootManifest || name == kResourceManifest || _crcByName.contains(name) ||
            std::ranges::count(listedBefore, name)) {
            continue;
        }
        Step();
        constexpr auto kWhole = std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks;
        std::filesystem::copy(entry.path(), _next / name, kWhole | std::filesystem::copy_options::create_hard_links,
                              error);
        if (error) {
            // Linking may have stopped partway through a folder, and its remains would make the
            // full copy fail on files that already exist.
            std::filesystem::remove_all(_next / name, error);
            std::filesystem::copy(entry.path(), _next / name, kWhole);
        }
    }
}

void OutputFolder::PutInPlace() {
    Step();
    // The first publication has nothing to replace.
    if (Rename(_next, _folder) == 0) {
        _isBegun = false;
        return;
    }
    std::error_code ignored;
    // The swap keeps both names filled at all times; afterwards _next holds the old publication,
    // which is what gets removed.
    if (const int error = Rename(_next, _folder, RENAME_EXCHANGE); error == 0) {
        Step();
        std::filesystem::remove_all(_next, ignored);
    } else if (error == EINVAL || error == ENOSYS) {
        // The file system can't swap them. For a moment the folder is missing, which a download only retries.
        if (const int aside = Rename(_folder, _old)) throw MoveError(_folder, _old, aside);
        Step();
        if (const int in = Rename(_next, _folder)) {
            // Tries to put the old publication back, so that a failed move does not leave the
            // folder missing.
            std::filesystem::rename(_old, _folder, ignored);
            throw MoveError(_next, _folder, in);
        }
        Step();
        std::filesystem::remove_all(_old, ignored);
    } else {
        throw MoveError(_next, _folder, error);
    }
    // The destructor has nothing left to clear.
    _isBegun = false;
}

void OutputFolder::Step() const {
    if (_beforeEachStep) _beforeEachStep();
}

}  // namespace narvelle::pack
