#pragma once

#include "DbValue.h"

#include <QString>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tavrin {

// The open database behind a DbConnection, shared with the recordsets attached to it so
// that a recordset never outlives the handle it reads from. Not part of the public API.
class DbSession
{
public:
    DbSession() = default;
    ~DbSession();
    DbSession(const DbSession&) = delete;
    DbSession& operator=(const DbSession&) = delete;

    enum class OpenMode { Existing, CreateEmpty };
    bool open(const QString& path, const QByteArray& key, OpenMode mode = OpenMode::Existing);
    // Opens path, the file other has open, with the key that opened it there: no second
    // derivation of the key.
    bool openBeside(const QString& path, const DbSession& other);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // A prepared statement with the values bound, or nullptr. Hand it back with release().
    sqlite3_stmt* prepare(const QString& sql, const std::vector<DbValue>& params);
    void release(sqlite3_stmt* statement);

    static DbValue columnValue(sqlite3_stmt* statement, int column);

    const QString& lastError() const { return m_lastError; }
    // The last failure was another process holding the file locked past the wait.
    bool lastErrorWasBusy() const { return m_busy; }
    void setLastError(QString text)
    {
        m_lastError = std::move(text);
        m_busy = false;
    }
    void takeEngineError();

private:
    struct CachedStatement
    {
        QString sql;
        sqlite3_stmt* statement;
    };
    // Reminder loads and saves repeat the same few statements; keeping them prepared
    // saves most of the work of a bulk insert.
    static constexpr size_t CacheSize = 16;

    bool openKeyed(const QString& path, const QByteArray& key, OpenMode mode);
    sqlite3_stmt* cachedStatement(const QString& sql);
    bool bind(sqlite3_stmt* statement, const std::vector<DbValue>& params);
    void finalizeAll();

    sqlite3* m_db = nullptr;
    // The key as the engine took it (derived, when it could be): what a second connection to
    // the same file opens with. Wiped at close.
    QByteArray m_openingKey;
    std::vector<CachedStatement> m_cache; // most recently used last
    QString m_lastError;
    bool m_busy = false;
};

} // namespace tavrin
