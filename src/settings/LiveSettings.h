#pragma once

#include "SettingKey.h"

#include <QObject>
#include <QString>

namespace tavrin {

class SettingsFile;

// The settings while the program runs: every read goes to config.ini, every write is stored
// at once and tells the listeners which key changed, so that a setting changed in one window
// takes effect everywhere without a restart.
class LiveSettings : public QObject
{
    Q_OBJECT

public:
    explicit LiveSettings(SettingsFile& file, QObject* parent = nullptr);

    QString Read(const SettingKey& key) const;
    int Number(const SettingKey& key) const;
    bool Switch(const SettingKey& key) const;
    // Reads the key; when it is empty stores its default first.
    QString ReadWithDefault(const SettingKey& key);

    // Stores the value; listeners hear of it only when the stored text changed.
    void Write(const SettingKey& key, const QString& value);
    void WriteNumber(const SettingKey& key, int value);
    void WriteSwitch(const SettingKey& key, bool on);

    SettingsFile& File() { return m_file; }
    const SettingsFile& File() const { return m_file; }

signals:
    void changed(const tavrin::SettingKey& key);

private:
    SettingsFile& m_file;
};

} // namespace tavrin
