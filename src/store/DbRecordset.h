#pragma once

#include "DbConnection.h"
#include "DbValue.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tavrin {

class DbSession;

// The rows of the last query run on one connection, with a current row. The rows are held
// in memory, so they stay readable while the connection runs other statements.
// Field names are matched without regard to case, as the tables' users expect.
class DbRecordset
{
public:
    DbRecordset() = default;

    // Binds later queries to the connection; 1 when the connection is open.
    [[nodiscard]] int attach(DbConnection& connection);
    // Runs a query; on success the first row is current. On failure no rows are held.
    [[nodiscard]] int openQuery(const QString& sql, const DbParams& params = {});
    void close();

    int rowCount() const { return m_rowCount; }
    // True when there is no current row (no rows, or moved past the last).
    bool atEnd() const { return m_current >= m_rowCount; }
    // Makes the next row current; 1 when there is one.
    int moveNext();

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const QStringList& columnNames() const { return m_columns; }
    int fieldIndex(QStringView name) const;

    // A field of the current row; NULL when the field or the row does not exist.
    const DbValue& field(QStringView name) const;
    const DbValue& field(int column) const;

    QString readText(QStringView name) const { return field(name).toText(); }
    int32_t readInt(QStringView name) const { return field(name).toInt32(); }
    DateTime readDateTime(QStringView name) const { return field(name).toDateTime(); }

    QString lastError() const { return m_lastError; }

private:
    std::weak_ptr<DbSession> m_session;
    QStringList m_columns;
    std::vector<DbValue> m_cells; // row after row
    int m_rowCount = 0;
    int m_current = 0;
    mutable int m_lastField = -1; // readers mostly go through the columns in order
    QString m_lastError;
};

} // namespace tavrin
