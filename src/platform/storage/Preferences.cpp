#include "platform/storage/Preferences.h"

#include "platform/base/Log.h"
#include "platform/scene/Application.h"

namespace narvelle {

namespace {

constexpr const char* kSelectAll = "SELECT key, value FROM preferences";

}  // namespace

Preferences::Preferences() {
    const Path file = Application::DataFolder() / "preferences" / "preferences.db";
    try {
        Database database(file);
        database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (auto& row : database.Run(kSelectAll)) _values[row[0]] = std::move(row[1]);
        _database = std::move(database);
    } catch (const FileError& error) {
        Report(error);
        ReadAsItStands(file);
    }
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Parse<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Parse<float>(GetString(key)).value_or(fallback);
}

bool Preferences::SetString(const std::string& key, std::string value) {
    const auto [entry, isNew] = _values.try_emplace(key);
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        _unwritten.insert(key);
    }
    return Flush();
}

bool Preferences::SetInt(const std::string& key, int value) { return SetString(key, ToText(value)); }

bool Preferences::SetFloat(const std::string& key, float value) { return SetString(key, ToText(value)); }

bool Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key)) _unwritten.insert(key);
    return Flush();
}

bool Preferences::DeleteAll() {
    for (const auto& [key, value] : std::exchange(_values, {})) _unwritten.insert(key);
    return Flush();
}

bool Preferences::Flush() {
    if (!_database) return false;
    if (_unwritten.empty()) return true;
    try {
        _database->Transact([this] {
            for (const std::string& key : _unwritten) {
                if (const auto found = _values.find(key); found != _values.end()) {
                    _database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
                } else {
                    _database->Run("DELETE FROM preferences WHERE key = ?", {key});
                }
            }
        });
    } catch (const FileError& error) {
        Report(error);
        return false;
    }
    _unwritten.clear();
    _problem.clear();
    return true;
}

void Preferences::ReadAsItStands(const Path& file) {
    // A folder that can't be written still holds the player's game, which is better shown than a new one.
    try {
        for (auto& row : Database::ReadOnly(file).Run(kSelectAll)) _values[row[0]] = std::move(row[1]);
    } catch (const FileError&) {
        _values.clear();
    }
}

void Preferences::Report(const FileError& error) {
    if (!std::exchange(_problem, error.what()).empty()) return;
    Log::Error("The preferences can't be stored: {}", _problem);
    OnWriteFailed.Raise(_problem);
}

}  // namespace narvelle
