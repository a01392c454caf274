#pragma once

#include "OldBackupReader.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>

namespace tavrin {

// How long a helper may run and how much it may write before it is stopped.
struct MdbToolsLimits
{
    int timeoutMs = 60'000;
    int64_t outputCap = int64_t{512} * 1024 * 1024;
};

// Reads old-version backups with the mdbtools helpers (mdb-ver to recognise the file,
// mdb-json for the rows), each run as its own process from an absolute path with an argument
// list, a time limit and a cap on its output. A malformed file can only make a helper fail or
// crash; every such failure reads as "nothing".
class MdbToolsReader final : public OldBackupReader
{
public:
    // The folders the helpers are looked for in, in order; PATH is not consulted, so what
    // runs does not depend on the caller's environment.
    static QStringList DefaultToolFolders();

    explicit MdbToolsReader(QStringList toolFolders = DefaultToolFolders(), MdbToolsLimits limits = {});

    std::optional<OldRows> ReadTable(const QString& filePath, const QString& table) override;

    // The file is a Jet or ACE database the helpers can read.
    bool Recognises(const QString& filePath);
    // The names of the file's user tables.
    std::optional<QStringList> TableNames(const QString& filePath);

private:
    // The helper's standard output when it ran to a normal end with status 0 within the
    // limits.
    std::optional<QByteArray> run(const QString& tool, const QStringList& arguments) const;

    QStringList m_toolFolders;
    MdbToolsLimits m_limits;
};

} // namespace tavrin
