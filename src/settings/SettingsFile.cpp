#include "SettingsFile.h"

#include "IniText.h"
#include "base/ByteText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrin {

// The file's text and the stamp of the version it was read from.
class SettingsFile::Store
{
public:
    IniText text;
    QDateTime modified;
    qint64 size = -1;
    bool loaded = false;
    // False when a file is there but could not be read: writing would drop its keys.
    bool writable = true;
};

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
    , m_store(std::make_unique<Store>())
{
}

SettingsFile::~SettingsFile() = default;

void SettingsFile::reloadIfChanged() const
{
    const QFileInfo info(m_path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (m_store->loaded && modified == m_store->modified && size == m_store->size) {
        return;
    }
    // An unreadable file behaves as one without keys.
    m_store->text = IniText();
    m_store->writable = !info.exists();
    QFile file(m_path);
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        m_store->text = IniText(file.readAll());
        m_store->writable = file.error() == QFileDevice::NoError;
    }
    m_store->modified = modified;
    m_store->size = size;
    m_store->loaded = true;
}

QString SettingsFile::ReadSetting(const QString& section, const QString& key) const
{
    reloadIfChanged();
    const std::optional<QString> value = m_store->text.value(section, key);
    return value ? CutToBytes(*value, ValueBufferBytes - 1) : QString();
}

void SettingsFile::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    reloadIfChanged();
    if (!m_store->writable) {
        return;
    }
    m_store->text.setValue(section, key, value);
    const QByteArray content = m_store->text.toBytes();
    QSaveFile file(m_path);
    // The file may hold the database key setting and private paths.
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(content) == content.size() && file.commit();
    if (saved) {
        const QFileInfo info(m_path);
        m_store->modified = info.lastModified();
        m_store->size = info.size();
    } else {
        // Keep memory as the file is: the next read loads it again.
        m_store->loaded = false;
    }
}

QString SettingsFile::ReadWithDefault(const QString& section, const QString& key, const QString& defaultValue)
{
    if (ReadSetting(section, key).isEmpty()) {
        WriteSetting(section, key, defaultValue);
    }
    return ReadSetting(section, key);
}

} // namespace tavrin
