/*
 * Passes calls on to a DbSession held by shared pointer and turns its answers into 1 or 0. One of
 * the open calls must succeed before statements can run. Statements are prepared, stepped and
 * released within a single call, and errors are kept in the session, where lastError() finds them.
 */
#include "DbConnection.h"

#include "DbSession.h"
#include "base/ByteText.h"

#include <sqlite3.h>

namespace tavrin {

QByteArray DatabaseKeyBytes(const QString& key)
{
    return ToGb18030(key);
}

DbConnection::DbConnection() : m_session(std::make_shared<DbSession>()) {}

DbConnection::~DbConnection() = default;

// The source gets a fresh, closed session, so m_session is never null and a moved-from connection
// can still be asked or opened again.
DbConnection::DbConnection(DbConnection&& other) noexcept
    : m_session(std::exchange(other.m_session, std::make_shared<DbSession>()))
    , m_path(std::move(other.m_path))
{
}

DbConnection& DbConnection::operator=(DbConnection&& other) noexcept
{
    if (this != &other) {
        m_session = std::exchange(other.m_session, std::make_shared<DbSession>());
        m_path = std::move(other.m_path);
    }
    return *this;
}

int DbConnection::open(const QString& path, const QString& key)
{
    // Set before the attempt, so path() names the file even when opening fails.
    m_path = path;
    return m_session->open(path, DatabaseKeyBytes(key)) ? 1 : 0;
}

int DbConnection::openNew(const QString& path, const QString& key)
{
    m_path = path;
    return m_session->open(path, DatabaseKeyBytes(key), DbSession::OpenMode::CreateEmpty) ? 1 : 0;
}

int DbConnection::openBeside(const DbConnection& other)
{
    m_path = other.m_path;
    return m_session->openBeside(m_path, *other.m_session) ? 1 : 0;
}

void DbConnection::close()
{
    m_session->close();
}

bool DbConnection::isOpen() const
{
    return m_session->isOpen();
}

int DbConnection::execute(const QString& sql, const DbParams& params)
{
    sqlite3_stmt* statement = m_session->prepare(sql, params);
    if (!statement) {
        return 0;
    }
    // A step that gives a row has not finished the statement, so rows are dropped until the engine
    // reports the end or an error.
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE) {
        // Taken before the statement is released, as later engine calls can replace the message.
        m_session->takeEngineError();
    }
    m_session->release(statement);
    return rc == SQLITE_DONE ? 1 : 0;
}

int DbConnection::executeChange(const QString& sql, const DbParams& params)
{
    // The count is read only after success: the engine keeps the previous change's count when a
    // statement fails or changes no rows by its nature.
    return execute(sql, params) && changedRows() > 0 ? 1 : 0;
}

int64_t DbConnection::lastInsertId() const
{
    return m_session->isOpen() ? sqlite3_last_insert_rowid(m_session->handle()) : 0;
}

bool DbConnection::inTransaction() const
{
    // The engine leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK.
    return m_session->isOpen() && sqlite3_get_autocommit(m_session->handle()) == 0;
}

int DbConnection::changedRows() const
{
    return m_session->isOpen() ? sqlite3_changes(m_session->handle()) : 0;
}

void DbConnection::releaseMemory()
{
    if (m_session->isOpen()) {
        sqlite3_db_release_memory(m_session->handle());
    }
}

QString DbConnection::lastError() const
{
    return m_session->lastError();
}

bool DbConnection::lastErrorWasBusy() const
{
    return m_session->lastErrorWasBusy();
}

} // namespace tavrin
