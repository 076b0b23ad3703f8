#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/FileLock.h"
#include "platform/base/Files.h"

namespace narvelle::pack {

/// The folder that a static web server offers: the files of one platform and the two manifests that lead to them.
/// A new publication is made whole in a folder beside it, sharing the files that didn't change, and then takes its
/// place in one step, so that the folder always holds one publication whole, whenever and however a pack stops.
class OutputFolder {
public:
    /// Clears what a pack that was killed left beside the folder. Refuses while another pack writes there.
    /// `beforeEachStep` is told before each change.
    OutputFolder(const Path& root, std::string platform, std::function<void()> beforeEachStep = {});
    OutputFolder(const OutputFolder&) = delete;
    /// Removes a new publication that was not put in place.
    ~OutputFolder();

    /// Lists the file in the manifest, and adds it to the new publication.
    void Publish(const std::string& name, const Bytes& bytes);
    /// Adds the manifests, and puts the new publication in place of the old one unless the two are the same. The
    /// files that no manifest lists, such as an index page, stay; those that only the old manifest listed go.
    void Finish(std::string_view version);

    int FileCount() const { return static_cast<int>(_crcByName.size()); }
    int ChangedCount() const { return _changedCount; }

private:
    void Add(const std::string& name, const Bytes& bytes);
    void Begin();
    void Share(const Path& file);
    void KeepUnlisted(const std::vector<std::string>& listedBefore);
    void PutInPlace();
    void Step() const;

    Path _folder;
    /// Where the new publication is made, and where the old one goes once it is replaced.
    Path _next;
    /// Where the old one goes on a file system that can't swap two folders.
    Path _old;
    /// Another pack would clear the new publication that this one is making.
    FileLock _lock;
    std::string _platform;
    std::map<std::string, std::string> _crcByName;
    /// Until a file changes, the new publication is only this list of the files that it shares with the old one.
    std::vector<std::string> _unchanged;
    bool _isBegun = false;
    int _changedCount = 0;
    std::function<void()> _beforeEachStep;
};

}  // namespace narvelle::pack
