#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/base/Event.h"
#include "platform/storage/Database.h"

namespace narvelle {

/// The device's key-value store, reached as `Service<Preferences>()`. A change is on the disk when its call returns.
/// When the disk refuses it, the change holds for this run, the last good value stays on the disk, and the write is
/// tried again with the next change.
class Preferences {
public:
    Preferences();

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::string GetString(const std::string& key, std::string fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;

    /// Each returns whether the disk has the change.
    bool SetString(const std::string& key, std::string value);
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    /// Why the store can't be read or written at present; empty when all is well.
    const std::string& Problem() const { return _problem; }
    /// Raised with the reason when writing begins to fail.
    Event<const std::string&> OnWriteFailed;

private:
    bool Flush();
    void ReadAsItStands(const Path& file);
    void Report(const FileError& error);

    /// None when the store could not be opened for writing; it is then left alone, and read as it stands if it can be.
    std::optional<Database> _database;
    std::map<std::string, std::string> _values;
    std::set<std::string> _unwritten;
    std::string _problem;
};

}  // namespace narvelle
