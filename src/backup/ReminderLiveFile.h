#pragma once

#include "LiveDataFile.h"

namespace tavrin {

class ReminderManager;

// The reminder file, reached through the manager that owns it. Reopening reloads the
// manager's cache from the file.
class ReminderLiveFile final : public LiveDataFile
{
public:
    // The path is given rather than taken from the manager, which knows it only once the
    // file opened: a file that failed at start-up can still be restored.
    ReminderLiveFile(ReminderManager& manager, QString path, QString key);

    DataFile file() const override { return DataFile::Reminders; }
    QString path() const override { return m_path; }
    bool isOpen() const override;

    std::optional<VerifiedValues> verifiedValues() override;
    QString storedDigest() override;
    std::optional<PermissionFlags> permissions() override;

    void close() override;
    [[nodiscard]] bool reopen() override;

private:
    ReminderManager& m_manager;
    QString m_path;
    QString m_key;
};

} // namespace tavrin
