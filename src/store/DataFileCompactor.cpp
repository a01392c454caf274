/*
 * Compacts a database by exporting it into a scratch copy, checking that copy and renaming it over
 * the original. The source is only read until the rename, so each earlier failure leaves it as it
 * was, and the scratch file deletes itself on those returns.
 */
#include "DataFileCompactor.h"

#include "DbConnection.h"
#include "DbRecordset.h"
#include "ScratchFiles.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

namespace tavrin {

namespace {

bool engineCanExport()
{
    DbConnection probe;
    if (!probe.openNew(QStringLiteral(":memory:"), QString())) {
        return false;
    }
    DbRecordset rows;
    return rows.attach(probe) && rows.openQuery(QStringLiteral("PRAGMA cipher_version")) && !rows.atEnd()
        && !rows.field(0).toText().isEmpty();
}

bool exportInto(const QString& path, const QString& sourceKey, const QString& copyPath, const QString& copyKey)
{
    DbConnection source;
    if (!source.open(path, sourceKey)) {
        return false;
    }
    // The chain stops at the first failing statement. Detaching, then closing the source, releases
    // the copy before it is opened again below.
    const bool exported =
        source.execute(QStringLiteral("ATTACH DATABASE ? AS compacted KEY ?"),
                       {copyPath, DatabaseKeyBytes(copyKey)})
        && source.execute(QStringLiteral("SELECT sqlcipher_export('compacted')"))
        && source.execute(QStringLiteral("DETACH DATABASE compacted"));
    source.close();
    if (!exported) {
        return false;
    }
    // The copy must open as a whole database under its own key before it may replace the file.
    DbConnection copy;
    return copy.open(copyPath, copyKey) != 0;
}

} // namespace

DataFileCompactor::DataFileCompactor() : m_replaceFile(&DataFileCompactor::renameOver) {}

DataFileCompactor::DataFileCompactor(ReplaceFile replaceFile) : m_replaceFile(std::move(replaceFile)) {}

bool DataFileCompactor::renameOver(const QString& from, const QString& to)
{
    // On POSIX systems std::rename replaces an existing target in one step, where QFile::rename
    // would refuse.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

CompactResult DataFileCompactor::compact(const QString& path, const QString& key, bool useKey) const
{
    if (!engineCanExport()) {
        return CompactResult::EngineUnavailable;
    }
    // In the same folder, so that the final rename cannot cross file systems.
    QTemporaryFile copy(ScratchFileTemplate(path, ScratchPurpose::Compact));
    if (!copy.open()) {
        return CompactResult::EngineError;
    }
    const QString copyPath = copy.fileName();
    copy.close();

    // Without useKey the source is opened as plain, yet the copy still gets key, so a plain file
    // comes out encrypted when key is not empty.
    if (!exportInto(path, useKey ? key : QString(), copyPath, key)) {
        return CompactResult::EngineError;
    }
    if (!m_replaceFile(copyPath, path)) {
        return CompactResult::NotReplaced;
    }
    // The copy now lives under the target's name, so the scratch object must give up its claim to
    // delete it.
    copy.setAutoRemove(false);
    return CompactResult::Done;
}

int CompactDataFile(const QString& path, const QString& key, bool useKey)
{
    return static_cast<int>(DataFileCompactor().compact(path, key, useKey));
}

} // namespace tavrin
