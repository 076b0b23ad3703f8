#pragma once

#include <map>
#include <string>

#include "platform/base/Files.h"

namespace narvelle::pack {

/// The folder that a static web server offers: the files of one platform and the two manifests that lead to them.
class OutputFolder {
public:
    OutputFolder(const Path& root, std::string platform);

    /// Lists the file in the manifest, and writes it unless it is there with the same bytes.
    void Publish(const std::string& name, const Bytes& bytes);
    /// Writes the manifests, then removes the files that only the previous manifest listed.
    void Finish(std::string_view version);

    int FileCount() const { return static_cast<int>(_crcByName.size()); }
    int ChangedCount() const { return _changedCount; }

private:
    void WriteIfChanged(const std::string& name, const Bytes& bytes);

    Path _folder;
    std::string _platform;
    std::map<std::string, std::string> _crcByName;
    int _changedCount = 0;
};

}  // namespace narvelle::pack
