#pragma once

#include <QString>

#include <functional>

namespace tavrin {

// The compaction codes the backup panel reports on.
enum class CompactResult {
    Done = 0,
    EngineUnavailable = 1, // the engine cannot export encrypted databases
    EngineError = 2,       // the engine failed; the file is as it was
    NotReplaced = 3,       // the compacted copy could not take the file's place; the file is as it was
};

// Rewrites a closed data file without its free pages: an encrypted export into a new file
// beside it, which then replaces the file in one rename. The file is never without a
// whole copy of its data.
class DataFileCompactor
{
public:
    // Moves from over to, replacing to; true on success.
    using ReplaceFile = std::function<bool(const QString& from, const QString& to)>;

    DataFileCompactor();
    explicit DataFileCompactor(ReplaceFile replaceFile);

    // The file is read with key when useKey is set; the copy is encrypted with key unless
    // key is empty.
    CompactResult compact(const QString& path, const QString& key, bool useKey) const;

    static bool renameOver(const QString& from, const QString& to);

private:
    ReplaceFile m_replaceFile;
};

// Compacts with the ordinary rename; answers the code as a number 0 … 3.
[[nodiscard]] int CompactDataFile(const QString& path, const QString& key, bool useKey);

} // namespace tavrin
