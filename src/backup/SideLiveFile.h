#pragma once

#include "LiveDataFile.h"

namespace tavrin {

struct DbLink;

// The contacts or notes file on the link the program keeps open for it.
class SideLiveFile final : public LiveDataFile
{
public:
    SideLiveFile(DataFile file, DbLink& link, QString path, QString key);

    DataFile file() const override { return m_file; }
    QString path() const override { return m_path; }
    bool isOpen() const override;

    std::optional<VerifiedValues> verifiedValues() override;
    QString storedDigest() override;
    std::optional<PermissionFlags> permissions() override;

    void close() override;
    [[nodiscard]] bool reopen() override;

private:
    DataFile m_file;
    DbLink& m_link;
    QString m_path;
    QString m_key;
};

} // namespace tavrin
