#pragma once

#include "ui/skinfile/SkinStore.h"

#include <QByteArray>
#include <QString>

#include <future>
#include <optional>

namespace tavrin {

// The skin file read on a thread of its own as soon as its place and key are known, so that
// the start's steps before the skin go on meanwhile. The skin step takes what it read when it
// is for the same file and key; any failure is reported there, in the start's order.
class StartupSkinReading
{
public:
    StartupSkinReading(const QString& path, const QByteArray& key);
    // Waits for the thread if it still runs.
    ~StartupSkinReading();
    StartupSkinReading(const StartupSkinReading&) = delete;
    StartupSkinReading& operator=(const StartupSkinReading&) = delete;

    bool IsFor(const QString& path, const QByteArray& key) const { return path == m_path && key == m_key; }
    // The skin as read (nullopt when it could not be read), waiting for it when needed; once.
    std::optional<SkinStore> Take();

private:
    QString m_path;
    QByteArray m_key;
    std::future<std::optional<SkinStore>> m_read;
};

} // namespace tavrin
