#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/base/Json.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// Values and records in the device's preferences. A write is on the disk when it returns; one that the disk refuses
/// goes to `StorageProblems`. An absent key reads as 0, "" or none.
class SaveDataManager : public Singleton<SaveDataManager>, public Owner {
public:
    SaveDataManager();

    void SetInteger(const std::string& key, int val);
    int GetInteger(const std::string& key) const;
    void SetFloat(const std::string& key, float val);
    float GetFloat(const std::string& key) const;
    void SetString(const std::string& key, std::string val);
    std::string GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;

    /// Deletes every key. For the rest of the run no record is stored, or quitting would bring the old game back.
    void Reset();

    template <class T>
    void SetData(const std::string& key, const T& data) {
        if (!_wasReset) SetString(key, Json::ToString(data));
    }

    /// "{}" reads as none too. A malformed text throws a `JsonError`.
    template <class T>
    std::optional<T> GetData(const std::string& key) const {
        const std::string text = GetString(key);
        if (!HasKey(key) || text == "{}") return std::nullopt;
        return Json::Parse<T>(text);
    }

private:
    bool _wasReset = false;
};

}  // namespace narvelle
