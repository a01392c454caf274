/*
 * Runs dump-tables.mjs under Node.js, turns the JSON it prints into rows, and compares such rows
 * with those of another reader. Node and Missing are for callers to ask first, since ReadAll
 * answers nothing for a missing program or script just as it does for an unreadable file.
 * RowDifferences walks the columns of two rows and leaves each pair of values to SameCell, which
 * evens out the different forms two readers may give one value.
 */
#include "IndependentJetReader.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QSet>

#include <cmath>

namespace tavrin::test {
namespace {

QString checkFolder() { return QStringLiteral(TAVRIN_MDB_READER_DIR); }

std::optional<double> number(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? 1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double: return v.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

// mdbtools gives a zero-length text as NULL where mdb-reader gives the empty text; the
// program reads both as the empty text.
bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

QString IndependentJetReader::Node()
{
    return QStandardPaths::findExecutable(QStringLiteral("node"), {QStringLiteral("/usr/bin"),
                                                                   QStringLiteral("/usr/local/bin")});
}

QString IndependentJetReader::Missing()
{
    if (!QFileInfo::exists(checkFolder() + QStringLiteral("/node_modules/mdb-reader/package.json"))
        || !QFileInfo::exists(checkFolder() + QStringLiteral("/dump-tables.mjs"))) {
        return QStringLiteral("mdb-reader is not installed in %1: run scripts/install-mdb-reader.sh")
            .arg(checkFolder());
    }
    return {};
}

std::optional<QMap<QString, OldRows>> IndependentJetReader::ReadAll(const QString& filePath)
{
    QProcess node;
    node.setProgram(Node());
    node.setArguments({checkFolder() + QStringLiteral("/dump-tables.mjs"), QFileInfo(filePath).absoluteFilePath()});
    node.setWorkingDirectory(checkFolder());
    // The empty environment keeps variables of the calling process, such as NODE_OPTIONS, from
    // changing how the script runs.
    node.setProcessEnvironment(QProcessEnvironment());
    node.start(QIODevice::ReadOnly);
    // No time limit of its own: a slow machine makes it slow, not wrong.
    if (!node.waitForFinished(-1) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
        return std::nullopt;
    }
    // Empty or broken output parses to a null document, so it ends as nothing and not as a file
    // without tables.
    const QJsonDocument document = QJsonDocument::fromJson(node.readAllStandardOutput());
    if (!document.isObject()) {
        return std::nullopt;
    }
    QMap<QString, OldRows> tables;
    const QVariantMap all = document.object().toVariantMap();
    for (auto it = all.begin(); it != all.end(); ++it) {
        OldRows rows;
        for (const QVariant& row : it.value().toList()) {
            rows.append(row.toMap());
        }
        tables.insert(it.key(), rows);
    }
    return tables;
}

bool SameCell(const QVariant& a, const QVariant& b)
{
    if (isNull(a) || isNull(b)) {
        return isNull(a) && isNull(b);
    }
    // A nested JSON object arrives as a map; two maps match whatever they hold, and a map does not
    // match a plain value.
    if (a.typeId() == QMetaType::QVariantMap || b.typeId() == QMetaType::QVariantMap) {
        return a.typeId() == b.typeId();
    }
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    if (aText && bText && a.toString() == b.toString()) {
        return true;
    }
    const std::optional<double> x = number(a);
    const std::optional<double> y = number(b);
    // Two differing texts stay different even when both read as numbers, as "1" and "1.0" do; a
    // text is compared as a number only against a non-text. The factor of at least 1 makes the
    // tolerance absolute for small values: 0 equals 0.0000005, while 1000000 allows a difference
    // of 1.
    if (x && y && (!aText || !bText)) {
        return std::fabs(*x - *y) <= 1e-6 * std::max({1.0, std::fabs(*x), std::fabs(*y)});
    }
    return false;
}

QString RowDifferences(const OldRow& expected, const OldRow& actual)
{
    QSet<QString> columns;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        columns.insert(it.key());
    }
    for (auto it = actual.begin(); it != actual.end(); ++it) {
        columns.insert(it.key());
    }
    QStringList differences;
    for (const QString& column : columns) {
        // value() gives an invalid QVariant for an absent column, so a column missing on one side
        // and NULL on the other adds no line.
        const QVariant a = expected.value(column);
        const QVariant b = actual.value(column);
        if (!SameCell(a, b)) {
            differences.append(QStringLiteral("%1: expected %2, got %3")
                                   .arg(column, a.toString().left(80), b.toString().left(80)));
        }
    }
    // QSet has no fixed order, so sorting makes the report the same on each run.
    differences.sort();
    return differences.join(u'\n');
}

} // namespace tavrin::test
