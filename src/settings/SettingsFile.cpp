#include "SettingsFile.h"

#include "base/ByteText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <string>

namespace tavrin {

// The parsed file and the stamp of the version it was read from.
class SettingsFile::Store
{
public:
    Store()
    {
        ini.SetUnicode(true);
        // Values with surrounding white space or line breaks are written as blocks, so they read back whole.
        ini.SetMultiLine(true);
        ini.SetQuotes(false);
        ini.SetSpaces(false);
    }

    CSimpleIniA ini;
    QDateTime modified;
    qint64 size = -1;
    bool loaded = false;
};

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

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
    m_store->ini.Reset();
    // An unreadable file behaves as one without keys.
    QFile file(m_path);
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        if (m_store->ini.LoadData(content.constData(), static_cast<size_t>(content.size())) < 0) {
            m_store->ini.Reset();
        }
    }
    m_store->modified = modified;
    m_store->size = size;
    m_store->loaded = true;
}

QString SettingsFile::ReadSetting(const QString& section, const QString& key) const
{
    reloadIfChanged();
    const char* value = m_store->ini.GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr);
    if (value == nullptr) {
        return {};
    }
    const QString text = QString::fromUtf8(value);
    return CutToBytes(text, ValueBufferBytes - 1);
}

void SettingsFile::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    reloadIfChanged();
    m_store->ini.SetValue(utf8(section).c_str(), utf8(key).c_str(), utf8(value).c_str());
    std::string content;
    QSaveFile file(m_path);
    const bool saved = m_store->ini.Save(content) >= 0 && file.open(QIODevice::WriteOnly)
        && file.write(content.data(), static_cast<qint64>(content.size())) == static_cast<qint64>(content.size())
        && file.commit();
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
