#pragma once

#include "backup/oldversion/OldBackupReader.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavrin::test {

// mdb-reader, an independent Jet reader on Node.js, run on a file: every user table with its
// rows, moments and yes/no values in the forms the program's reader gives them. Installed by
// scripts/install-mdb-reader.sh into build/mdb-reader-check.
class IndependentJetReader
{
public:
    // The node program, or empty when Node.js is not installed.
    static QString Node();
    // Why the reader cannot run although Node.js is there; empty when it can.
    static QString Missing();

    static std::optional<QMap<QString, OldRows>> ReadAll(const QString& filePath);
};

// Two cells hold the same value: equal texts, or numbers equal to a few parts in a million
// (the readers write single-precision and currency values in different forms). NULL, a
// missing cell and the empty text are the same; long binary values are compared by presence
// only.
bool SameCell(const QVariant& a, const QVariant& b);
// The differences between two rows, one line each; empty when they hold the same.
QString RowDifferences(const OldRow& expected, const OldRow& actual);

} // namespace tavrin::test
