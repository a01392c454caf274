#pragma once

#include "SettingKey.h"

#include <QString>

#include <memory>

namespace tavrin {

// config.ini: sections of keys with text values. A missing file, section or key reads as
// the empty text; every write changes only its own key, keeps every other line as it was
// and replaces the file atomically (temporary file and rename), private to the user. A file
// that is there but cannot be read takes no writes.
class SettingsFile
{
public:
    // Values are read into a buffer of this size, so at most one byte less survives a read.
    static constexpr int ValueBufferBytes = 10240;

    explicit SettingsFile(QString path);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const QString& path() const { return m_path; }

    QString ReadSetting(const QString& section, const QString& key) const;
    // Stores the value, creating the file, section or key as needed. Failures are silent.
    void WriteSetting(const QString& section, const QString& key, const QString& value);
    // Reads the key; when it is empty writes the default first, then reads again.
    QString ReadWithDefault(const QString& section, const QString& key, const QString& defaultValue);

    // The same through the list of keys, with the key's own default.
    QString Read(const SettingKey& key) const { return ReadSetting(key.Section(), key.Name()); }
    void Write(const SettingKey& key, const QString& value) { WriteSetting(key.Section(), key.Name(), value); }
    QString ReadWithDefault(const SettingKey& key) { return ReadWithDefault(key.Section(), key.Name(), key.Default()); }

private:
    class Store;
    void reloadIfChanged() const;

    QString m_path;
    std::unique_ptr<Store> m_store;
};

} // namespace tavrin
