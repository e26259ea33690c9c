#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Thin helpers over SQLite's C calls for the settings store.
namespace engine::store_detail {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Appends rather than writing "text" + std::to_string(n): GCC 12 at -O3 raises a false
// -Wrestrict on the latter.
std::string withNumber(std::string_view text, int64_t n);
std::string errorText(sqlite3* db, int rc);
bool isLockError(int rc);
// SQLite's own verdict that the bytes are no sound database. Everything else (I/O,
// space, permissions, memory) says nothing about the file and must never get it moved.
bool isDamage(int rc);

Statement prepare(sqlite3* db, const char* sql, int& rc);
int exec(sqlite3* db, const char* sql);
int queryInt(sqlite3* db, const char* sql, int64_t& out);
int queryText(sqlite3* db, const char* sql, std::string& out);
std::string columnText(sqlite3_stmt* row, int col);
// A null pointer would bind SQL NULL, and an empty key or value must stay an empty text.
int bindText(sqlite3_stmt* stmt, int index, std::string_view text);

// Runs `sql`, handing each row to `onRow` until it returns false. Returns SQLITE_OK or the
// failing code.
template <class OnRow>
int eachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
    int rc = SQLITE_OK;
    Statement stmt = prepare(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (!onRow(stmt.get())) return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Checks the columns of the settings table rather than its CREATE text, so a
// hand-reformatted but equivalent table is still accepted. On false, `problem` says why,
// and `rc` is a SQLite error when the table could not even be read.
bool hasExpectedShape(sqlite3* db, std::string& problem, int& rc);

}  // namespace engine::store_detail
