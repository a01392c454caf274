/*
 * Copies a query's whole result into one flat vector, so the statement is released before
 * openQuery() returns. A recordset is first attached to an open connection, then queried, then
 * walked with moveNext() until atEnd(). It refers to the session weakly: the rows outlive the
 * connection, but a new query needs it still open.
 */
#include "DbRecordset.h"

#include "DbSession.h"

#include <sqlite3.h>

namespace tavrin {

namespace {

// field() answers by reference, so its NULL must outlive the call.
const DbValue NullValue;

} // namespace

int DbRecordset::attach(DbConnection& connection)
{
    close();
    if (!connection.isOpen()) {
        m_session.reset();
        m_lastError = QStringLiteral("connection not open");
        return 0;
    }
    m_session = connection.m_session;
    return 1;
}

void DbRecordset::close()
{
    // m_lastError is left as it is, because openQuery() calls this after noting a failure.
    m_columns.clear();
    m_cells.clear();
    m_rowCount = 0;
    m_current = 0;
    m_lastField = -1;
}

int DbRecordset::openQuery(const QString& sql, const DbParams& params)
{
    close();
    // The lock keeps the session alive until the query is done.
    const std::shared_ptr<DbSession> session = m_session.lock();
    if (!session || !session->isOpen()) {
        m_lastError = QStringLiteral("not attached to an open connection");
        return 0;
    }
    sqlite3_stmt* statement = session->prepare(sql, params);
    if (!statement) {
        m_lastError = session->lastError();
        return 0;
    }

    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        m_columns.append(QString::fromUtf8(sqlite3_column_name(statement, column)));
    }
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            m_cells.push_back(DbSession::columnValue(statement, column));
        }
        ++m_rowCount;
        rc = sqlite3_step(statement);
    }
    const bool ok = rc == SQLITE_DONE;
    if (!ok) {
        session->takeEngineError();
        m_lastError = session->lastError();
    }
    session->release(statement);
    if (!ok) {
        // Drops the rows read before the error, so a partial result is never taken for a whole
        // one.
        close();
        return 0;
    }
    return 1;
}

int DbRecordset::moveNext()
{
    // Stops at m_rowCount, so further calls past the end change nothing.
    if (m_current < m_rowCount) {
        ++m_current;
    }
    return atEnd() ? 0 : 1;
}

int DbRecordset::fieldIndex(QStringView name) const
{
    const int count = columnCount();
    // Tries the column after the last one found: after column 2 it compares column 3 first, and at
    // the start, from -1, column 0. Other names fall through to the searches below.
    const int next = m_lastField + 1;
    if (next >= 0 && next < count && m_columns[next] == name) {
        m_lastField = next;
        return next;
    }
    for (int column = 0; column < count; ++column) {
        if (m_columns[column] == name) {
            m_lastField = column;
            return column;
        }
    }
    // Case is ignored only when no exact name matched, so columns "ID" and "id" stay distinct.
    for (int column = 0; column < count; ++column) {
        if (QStringView(m_columns[column]).compare(name, Qt::CaseInsensitive) == 0) {
            m_lastField = column;
            return column;
        }
    }
    return -1;
}

const DbValue& DbRecordset::field(QStringView name) const
{
    return field(fieldIndex(name));
}

const DbValue& DbRecordset::field(int column) const
{
    if (atEnd() || column < 0 || column >= columnCount()) {
        return NullValue;
    }
    // With 5 columns, column 3 of row 2 is cell 2 * 5 + 3 = 13. The reference holds until the rows
    // are closed or replaced.
    return m_cells[static_cast<size_t>(m_current) * m_columns.size() + static_cast<size_t>(column)];
}

} // namespace tavrin
