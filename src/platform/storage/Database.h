#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Files.h"

struct sqlite3;

namespace narvelle {

/// An SQLite file whose committed changes survive a kill or a power cut. Every failure throws a `FileError`.
class Database {
public:
    using Row = std::vector<std::string>;

    /// Makes the file and its folder when they are missing.
    explicit Database(const Path& file);
    /// Reads the file as it stands, changing nothing beside it, for a folder that can't be written. The changes of an
    /// interrupted run that are still in its journal are not seen.
    static Database ReadOnly(const Path& file);

    /// Runs one statement with a text for each "?", and returns the rows as texts.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<std::string_view> parameters = {});
    /// Keeps all the changes that `work` makes or, when it throws, none.
    void Transact(const std::function<void()>& work);

private:
    Database(const std::string& name, const Path& file, int flags);
    [[noreturn]] void Fail() const;

    Path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace narvelle
