/*
 * Builds the platform's resource paths and does the file work of Util and GameUtil: listing,
 * reading, writing, copying, deleting and checksums. Several Util functions just forward to
 * GameUtil, whose ReadFile, WriteFile and DeleteFile also carry its CopyFile and MoveFile. A
 * missing file shows as an empty optional or false from the readers and from copying, moving and
 * deleting. Util::CopyFile is a routine that takes URLs as well as paths and gives its result to a
 * callback.
 */
#include <fstream>

#include "core/CDebug.h"
#include "core/GameUtil.h"
#include "core/Util.h"
#include "platform/base/FileLock.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Application.h"

namespace narvelle {

namespace fs = std::filesystem;

namespace {

std::string CrcText(std::uint32_t crc) {
    // Eight digits and the terminating null. The padding keeps leading zeros, so 0xab becomes
    // "000000ab".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", crc);
    return text;
}

}  // namespace

std::string Util::GetPlatformWithBuildTarget(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::WebGLPlayer: return "WebGL";
        default: return "";
    }
}

std::string Util::GetPlatformName() { return Application::PlatformName(); }

Path Util::GetPersistentDataPathProjectResources() { return Application::PersistentDataPath() / "ProjectResources"; }

Path Util::GetPersistentDataPathByPlatform() { return Application::PersistentDataPath() / GetPlatformName(); }

Path Util::GetPersistentDataPathWithFilename(std::string_view filename) {
    return GetPersistentDataPathByPlatform() / filename;
}

Path Util::GetStreamingAssetPathByPlatform() { return Files::InstallFolder() / "resources" / GetPlatformName(); }

Path Util::GetStreamingAssetPathWithFilename(std::string_view filename) {
    return GetStreamingAssetPathByPlatform() / filename;
}

Path Util::GetFullPathByPlatform() { return GetPersistentDataPathByPlatform(); }

Path Util::GetAssetBundlesPath() { return Path("AssetBundles") / GetPlatformName(); }

std::string GameUtil::GetStreamingAssetPath() { return Format("jar:file://{}!/assets", Files::InstallFolder()); }

void Util::CreateFolder(const Path& path) { fs::create_directories(path); }

std::optional<std::vector<Path>> Util::GetFilesFullnameInFolder(const Path& path) {
    const auto files = GetFilesInfoInFolder(path);
    if (!files) return std::nullopt;
    return ToArray(*files, [](const fs::directory_entry& file) { return fs::absolute(file); });
}

std::optional<std::vector<fs::directory_entry>> Util::GetFilesInfoInFolder(const Path& path) {
    // No value means that the path is not a folder; an empty folder gives an empty vector.
    if (!fs::is_directory(path)) return std::nullopt;
    std::vector<fs::directory_entry> files;
    for (const auto& entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry);
    }
    // A directory_iterator promises no order, so sorting makes the result the same from run to
    // run.
    std::ranges::sort(files);
    return files;
}

void Util::EmptyFolder(const Path& path) {
    // A missing folder is no error for remove_all, so afterwards an empty one exists either way.
    fs::remove_all(path);
    CreateFolder(path);
}

bool GameUtil::ClearDirectory(const Path& path) {
    // The entries are collected first, because deleting while a directory_iterator walks the
    // folder leaves open what it still visits. The folder itself stays, and a missing one makes
    // the iterator throw.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(path), {});
    // Puts files ahead of folders, so the loop deletes the files first.
    std::ranges::partition(entries, [](const auto& entry) { return !entry.is_directory(); });
    for (const auto& entry : entries) {
        CDebug::Log("Delete : {}", fs::absolute(entry));
        fs::remove_all(entry);
    }
    return true;
}

std::optional<Bytes> GameUtil::ReadFile(const Path& path) {
    if (!Files::Exists(path)) return std::nullopt;
    return Files::Read(path);
}

std::optional<std::string> GameUtil::ReadFileAsString(const Path& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    auto text = ReadFile(path);
    // Removes a UTF-8 byte order mark, which would otherwise become part of the text's first word
    // or key.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

std::optional<Bytes> Util::ReadFileBytes(const Path& path) { return GameUtil::ReadFile(path); }

std::optional<std::string> Util::ReadFileText(const Path& path) { return GameUtil::ReadFileAsString(path); }

void Util::WriteFile(const Path& path, std::string_view filename, std::string_view data) {
    // Names come from content too, and one that leads out of the folder must not reach the disk.
    if (!Files::IsSafeName(filename)) return Log::Error("'{}' leads out of {}; nothing is written", filename, path);
    Files::Write(path / filename, data);
}

void GameUtil::WriteFile(const Path& path, std::string_view bytes) {
    CDebug::Log("WriteFile to '{}' : {}", path, bytes.size());
    Files::Write(path, bytes);
}

void Util::DeleteFile(const Path& path) { GameUtil::DeleteFile(path); }

bool GameUtil::DeleteFile(const Path& path) { return Files::Exists(path) && fs::remove(path); }

bool GameUtil::CopyFile(const Path& source, const Path& target) {
    // Holds the whole file in memory. Since reading ends before writing begins, a source that is
    // also the target keeps its content.
    const auto bytes = ReadFile(source);
    if (bytes) WriteFile(target, *bytes);
    return bytes.has_value();
}

bool GameUtil::MoveFile(const Path& source, const Path& target) {
    // The order matters: the source goes only after a successful copy, and not when both paths
    // name the same file, where deleting it would lose the data.
    return CopyFile(source, target) && (fs::equivalent(source, target) || DeleteFile(source));
}

bool Util::IsFileLocked(const Path& fileSource) {
    // A missing file counts as locked. That is why the waiting loop in CopyFile tests Exists
    // first; without it, a source that vanished would keep the routine waiting.
    return !Files::Exists(fileSource) || FileLock(fileSource).IsRefused();
}

Routine Util::CopyFile(std::string source, Path target,
                       std::function<void(const std::string&, const Path&, bool)> actionCopyCompleted) {
    CDebug::Log("COPY FILE START : [{}]. target path : [{}]. Filename : [{}]", Path(source).parent_path(),
                target.parent_path(), target.filename());
    // Stays false unless a copy succeeds, so the callback also hears of a failed request or a
    // missing source.
    bool success = false;
    if (Strings::Contains(source, "://")) {
        const auto request = WebRequest::Get(source);
        co_await request.UntilDone();
        if (request.Error().empty()) {
            success = RunLogged([&] { Files::Write(target, request.Body()); });
        } else {
            CDebug::Log("Copy File error {} with message : {}", source, request.Error());
        }
    } else {
        RunLogged([&] { success = GameUtil::CopyFile(source, target); });
        while (success && Files::Exists(source) && IsFileLocked(source)) co_await NextFrame();
    }
    SafeInvoke(actionCopyCompleted, source, target, success);
    CDebug::Log("COPY FILE {} : [{}]. target path : [{}]", success ? "SUCCESS" : "FAILED", source, target);
}

std::string GameUtil::GenCRC32(const Bytes& data) { return CrcText(Crc32(data)); }

std::optional<std::string> GameUtil::GenCRC32(const Path& filePath) {
    // A piece at a time: copying a whole bundle first would take about as long as its CRC.
    if (!Files::Exists(filePath)) return std::nullopt;
    std::ifstream file(filePath, std::ios::binary);
    std::uint32_t crc = 0;
    // Each piece continues from the CRC so far. The last, shorter read sets the stream's fail
    // state but still delivers bytes, which the gcount test lets through: 150,000 bytes come as
    // 65,536, 65,536 and 18,928. An empty file skips the loop and yields "00000000".
    for (std::string piece(1 << 16, '\0'); file.read(piece.data(), std::ssize(piece)) || file.gcount() > 0;)
        crc = Crc32(std::string_view(piece.data(), file.gcount()), crc);
    // The loop ends alike at the end of the file and on an error; only the first sets eof. A file
    // that could not be opened also ends up here.
    if (!file.eof()) throw FileError(Format("Can't read {}", filePath));
    return CrcText(crc);
}

std::string Util::CheckCRC(const std::optional<Bytes>& data) { return data ? GameUtil::GenCRC32(*data) : ""; }

bool Util::CompareCRC(const Bytes& data, std::string_view CRC) {
    const std::string actual = GameUtil::GenCRC32(data);
    if (actual != CRC) CDebug::Log("DownloadManager ASSET INVALID for crc {} result hash {}", CRC, actual);
    // The comparison is by text, so the expected value must have eight lowercase hex digits,
    // leading zeros included.
    return actual == CRC;
}

}  // namespace narvelle
