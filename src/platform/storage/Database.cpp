#include "platform/storage/Database.h"

#include <sqlite3.h>

#include "platform/base/Format.h"

namespace narvelle {

namespace {

/// The file's name as SQLite reads it with `immutable`, which only a URI can carry.
std::string ImmutableUri(const Path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
    }
    return uri + "?immutable=1";
}

/// SQLite would wait for ever on a pipe in place of the file or of a journal beside it. A file read as it stands has
/// its journals left unopened.
void RefuseWhatIsNoFile(const Path& file, bool withJournals) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (*suffix && !withJournals) break;
        using std::filesystem::file_type;
        const Path path = file.string() + suffix;
        std::error_code ignored;
        const file_type type = std::filesystem::status(path, ignored).type();
        if (type != file_type::regular && type != file_type::not_found && type != file_type::none) {
            throw FileError(Format("{}: not a regular file", path));
        }
    }
}

std::string InNewFolder(const Path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return file.string();
}

}  // namespace

Database::Database(const std::string& name, const Path& file, int flags)
    : _file(file), _connection(nullptr, sqlite3_close) {
    RefuseWhatIsNoFile(file, !(flags & SQLITE_OPEN_READONLY));
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    if (result != SQLITE_OK) Fail();
}

Database Database::ReadOnly(const Path& file) {
    return Database(ImmutableUri(file), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

Database::Database(const Path& file) : Database(InNewFolder(file), file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // A save is one value of megabytes, and every page of it costs system calls.
    Run("PRAGMA page_size=32768");
    Run("PRAGMA journal_mode=WAL");
    Run("PRAGMA synchronous=FULL");
    // The main file follows each commit, so that a journal that is lost or damaged costs at most the last change. Left
    // to itself, SQLite would let the journal run megabytes ahead, which only it would hold. This holds while the game
    // is the file's only reader: a read that spans a commit keeps the checkpoint after it from copying that commit into
    // the main file, and nothing tries again until the next commit.
    Run("PRAGMA wal_autocheckpoint=1");
    // A value larger than the cache would be written twice: once spilled as its old pages are freed, then anew.
    Run("PRAGMA cache_size=-65536");
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr)) Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int index = 0; const std::string_view text : parameters) {
        const char* data = text.empty() ? "" : text.data();
        if (sqlite3_bind_text64(prepared, ++index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8)) Fail();
    }

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            row.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, column));
        }
    }
    if (result != SQLITE_DONE) Fail();
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Fail() const { throw FileError(Format("{}: {}", _file, sqlite3_errmsg(_connection.get()))); }

}  // namespace narvelle
