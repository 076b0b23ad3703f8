#include "pack/OutputFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "content/Manifests.h"
#include "pack/OutputNames.h"
#include "pack/SourceError.h"
#include "platform/base/Json.h"

namespace narvelle::pack {
namespace {

std::string CrcText(const Bytes& bytes) { return fmt::format("{:08x}", Crc32(bytes)); }

std::vector<ResourceFile> ListedIn(const Path& manifest) {
    try {
        return Json::Parse<ProjectResource>(Files::TryRead(manifest).value_or("{}")).ResourceFiles;
    } catch (const JsonError&) {
        return {};  // It is about to be replaced; at worst some old files stay behind.
    }
}

}  // namespace

OutputFolder::OutputFolder(const Path& root, std::string platform)
    : _folder(root / platform), _platform(std::move(platform)) {}

void OutputFolder::Publish(const std::string& name, const Bytes& bytes) {
    if (!IsPlainName(name)) throw SourceError(name, "{}", kPlainNameRule);
    if (name == kBootManifest || name == kResourceManifest || !_crcByName.emplace(name, CrcText(bytes)).second) {
        throw SourceError(name, "two files would have this name");
    }
    WriteIfChanged(name, bytes);
}

void OutputFolder::Finish(std::string_view version) {
    const std::vector<ResourceFile> before = ListedIn(_folder / kResourceManifest);
    const auto entry = [&](const std::string& name, const std::string& crc) {
        return ResourceFile{.URL = _platform + "/" + name, .FileName = name, .CRC32 = crc};
    };

    ProjectResource resources{.Version = std::string(version)};
    for (const auto& [name, crc] : _crcByName) resources.ResourceFiles.push_back(entry(name, crc));
    const Bytes manifest = Json::ToString(resources);
    WriteIfChanged(kResourceManifest, manifest);
    WriteIfChanged(kBootManifest,
                   Json::ToString(Bootup{.ProjectResource = entry(kResourceManifest, CrcText(manifest))}));

    for (const ResourceFile& file : before) {
        if (IsPlainName(file.FileName) && !_crcByName.contains(file.FileName)) {
            std::filesystem::remove(_folder / file.FileName);
        }
    }
}

void OutputFolder::WriteIfChanged(const std::string& name, const Bytes& bytes) {
    if (Files::TryRead(_folder / name) == bytes) return;
    Files::Write(_folder / name, bytes);
    ++_changedCount;
}

}  // namespace narvelle::pack
