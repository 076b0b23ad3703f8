#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/records/Record.h"

namespace narvelle {

/// One file that the content server offers.
struct ResourceFile : JsonRecord<ResourceFile> {
    std::string URL;       ///< relative to the server's address until the manifest has been loaded
    std::string FileName;  ///< in the cache
    std::string CRC32;
};
BOOST_DESCRIBE_STRUCT(ResourceFile, (), (URL, FileName, CRC32))

/// The resource manifest.
struct ProjectResource : JsonRecord<ProjectResource> {
    std::string Version;
    std::vector<ResourceFile> ResourceFiles;
};
BOOST_DESCRIBE_STRUCT(ProjectResource, (), (Version, ResourceFiles))

/// The boot manifest, which says where the resource manifest lies.
struct Bootup : JsonRecord<Bootup> {
    ResourceFile ProjectResource;
};
BOOST_DESCRIBE_STRUCT(Bootup, (), (ProjectResource))

/// A bundle as the `DownloadManager` takes it.
struct Bundle : JsonRecord<Bundle> {
    std::string name;
    std::string crc;
};
BOOST_DESCRIBE_STRUCT(Bundle, (), (name, crc))

struct BootupData {
    std::string version;
    std::vector<Bundle> bundles;
};
BOOST_DESCRIBE_STRUCT(BootupData, (), (version, bundles))

struct BootupDataConfig {
    static constexpr std::string_view FullPath = "BootupData";
};

}  // namespace narvelle
