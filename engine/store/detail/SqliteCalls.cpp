/*
 * Wraps SQLite's C calls in small stateless functions that hand failure back as a result code,
 * leaving the connection to the caller. Reads go through eachRow, which prepares, steps and,
 * through the Statement deleter, finalizes on each way out; queryInt, queryText and
 * hasExpectedShape differ in the callback they give it. A callback returning false ends the read
 * early and still yields SQLITE_OK.
 */
#include "engine/store/detail/SqliteCalls.h"

#include <iterator>

namespace engine::store_detail {

std::string withNumber(std::string_view text, int64_t n) {
    std::string result(text);
    result += std::to_string(n);
    return result;
}

std::string errorText(sqlite3* db, int rc) {
    // sqlite3_errmsg describes the latest call on the connection, so ask before making another
    // one. Without a connection only the code's general text is available.
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + withNumber(" (SQLite code ", rc) + ")";
}

bool isLockError(int rc) {
    // Extended codes keep the primary one in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Compiles only the first statement in `sql`, while exec runs them all. On failure the result
// holds null and `rc` the reason.
Statement prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw, &sqlite3_finalize);
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int queryInt(sqlite3* db, const char* sql, int64_t& out) {
    // No row also returns SQLITE_OK, so the caller sees 0 for both an empty result and a stored
    // zero.
    out = 0;
    return eachRow(db, sql, [&](sqlite3_stmt* row) {
        out = sqlite3_column_int64(row, 0);
        return false;
    });
}

int queryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    return eachRow(db, sql, [&](sqlite3_stmt* row) {
        out = columnText(row, 0);
        return false;
    });
}

std::string columnText(sqlite3_stmt* row, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, col));
    // The text is fetched before its byte count because fetching may convert the value; using the
    // count keeps embedded NULs. SQL NULL reads as empty.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, col))) : std::string();
}

int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC makes no copy: the caller's text must outlive its use by the statement.
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

bool hasExpectedShape(sqlite3* db, std::string& problem, int& rc) {
    struct Column {
        const char* name;
        const char* type;
        bool notNull;
        int pk;
    };
    static constexpr Column kExpected[] = {
        {"key", "TEXT", true, 1}, {"type", "INTEGER", true, 0}, {"value", "", false, 0}};
    std::size_t seen = 0;
    rc = eachRow(db, "PRAGMA table_info(settings)", [&](sqlite3_stmt* row) {
        // A fourth column only raises `seen` to 4, which the count check below then rejects.
        if (seen >= std::size(kExpected)) {
            ++seen;
            return false;
        }
        const Column& want = kExpected[seen++];
        // table_info gives the name, type, not-null flag and key position in columns 1, 2, 3 and
        // 5. Order matters too, as rows are compared by position.
        if (columnText(row, 1) != want.name || columnText(row, 2) != want.type ||
            (sqlite3_column_int(row, 3) != 0) != want.notNull || sqlite3_column_int(row, 5) != want.pk) {
            problem = "its settings table has an unexpected column \"" + columnText(row, 1) + "\"";
            return false;
        }
        return true;
    });
    if (rc != SQLITE_OK) {
        problem = "its settings table cannot be read: " + errorText(db, rc);
        return false;
    }
    // A mismatch is recognised by its message alone, so `problem` must be empty on entry.
    if (!problem.empty()) return false;
    if (seen != std::size(kExpected)) {
        problem = seen == 0 ? "it has no settings table" : "its settings table has the wrong columns";
        return false;
    }
    return true;
}

}  // namespace engine::store_detail
