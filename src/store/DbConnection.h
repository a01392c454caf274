#pragma once

#include "DbValue.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin {

class DbSession;

// Values for the ? places of a statement, in order.
using DbParams = std::vector<DbValue>;

// A link to one encrypted database file. Operations answer 1 for success and 0 for failure.
// Every value from a user or a file goes in as a bound parameter, never joined into the SQL.
class DbConnection
{
public:
    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;
    DbConnection(DbConnection&&) noexcept;
    DbConnection& operator=(DbConnection&&) noexcept;

    // Opens an existing file. With a non-empty key the file must be encrypted with that key,
    // with an empty key it must be a plain database; either way it must hold tables.
    [[nodiscard]] int open(const QString& path, const QString& key);
    // Opens a file for building a new database: created when missing, and it may be empty.
    [[nodiscard]] int openNew(const QString& path, const QString& key);
    // Opens the file other has open, with the key that opened it: a second connection to a
    // file without a second derivation of its key.
    [[nodiscard]] int openBeside(const DbConnection& other);
    void close();
    bool isOpen() const;
    const QString& path() const { return m_path; }

    // Runs one statement that returns no rows.
    [[nodiscard]] int execute(const QString& sql, const DbParams& params = {});
    // Runs an insert, update or delete that is meant to change a row: 1 only when it ran and
    // changed at least one, so that a write to a missing row counts as a failure.
    [[nodiscard]] int executeChange(const QString& sql, const DbParams& params = {});
    // The row id given by the last successful insert on this connection.
    int64_t lastInsertId() const;
    // Rows changed by the last insert, update or delete.
    int changedRows() const;
    // A transaction begun on this connection is still open: what it wrote is seen by this
    // connection only until it ends.
    bool inTransaction() const;
    // Gives back the page cache's memory (a bulk read fills it with pages not read again soon).
    void releaseMemory();
    // The engine's description of the last failure (never holds the key).
    QString lastError() const;
    // The last failure was another process holding the file locked longer than the wait.
    bool lastErrorWasBusy() const;

private:
    friend class DbRecordset;
    friend class DbRowStream;

    std::shared_ptr<DbSession> m_session;
    QString m_path;
};

// The bytes a key text is given to the engine as: its GB18030 form, as the program handles texts.
QByteArray DatabaseKeyBytes(const QString& key);

} // namespace tavrin
