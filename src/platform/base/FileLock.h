#pragma once

#include "platform/base/Files.h"

namespace narvelle {

/// Keeps a file or a folder from everybody else who asks for such a lock, until it goes or the process ends.
class FileLock {
public:
    /// Does not wait. Throws a `FileError` when the path can't be opened.
    explicit FileLock(const Path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Whether somebody else had the lock already.
    bool IsRefused() const { return _refused; }

private:
    int _descriptor;
    bool _refused;
};

}  // namespace narvelle
