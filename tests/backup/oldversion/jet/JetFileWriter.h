#pragma once

#include "base/DateTime.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <variant>

namespace tavrin::test {

// Writes Jet 4 (Access 2000) database files for tests, following the published description
// of the format that ships with Debian's libmdb: a definition page, a catalog (MSysObjects),
// one table definition page per table, data pages, long-value pages for memos and usage maps.
// No indexes, no properties: what a reader needs to list the tables and read their rows.
enum class JetType { Boolean, Byte, Integer, Long, Double, DateTime, Text, Memo };

struct JetColumn
{
    QString name;
    JetType type;
    int maxChars = 255; // Text only
};

// A cell: NULL, a boolean, a whole number, a real number, a moment or a text.
using JetValue = std::variant<std::monostate, bool, int64_t, double, DateTime, QString>;
using JetRow = QList<JetValue>;

struct JetTable
{
    QString name;
    QList<JetColumn> columns;
    QList<JetRow> rows;
};

struct JetFileOptions
{
    // Pages after the first are RC4-encoded with this key mixed with the page number, as
    // Access does for an "encoded" database. 0 leaves them plain.
    uint32_t pageKey = 0;
    // Texts that fit are written in the compressed form (one byte a character where it can).
    bool compressTexts = true;
};

QByteArray WriteJet4File(const QList<JetTable>& tables, const JetFileOptions& options = {});

} // namespace tavrin::test
