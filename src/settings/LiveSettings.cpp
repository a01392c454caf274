/*
 * Passes typed reads and writes through to the settings file. Number and Switch parse what Read
 * returns, and the typed writers format text for Write, the one place that emits changed.
 */
#include "LiveSettings.h"

#include "SettingValue.h"
#include "SettingsFile.h"

namespace tavrin {

LiveSettings::LiveSettings(SettingsFile& file, QObject* parent)
    : QObject(parent)
    , m_file(file)
{
}

QString LiveSettings::Read(const SettingKey& key) const
{
    return m_file.Read(key);
}

int LiveSettings::Number(const SettingKey& key) const
{
    return NumberFromSetting(Read(key));
}

bool LiveSettings::Switch(const SettingKey& key) const
{
    return SwitchFromSetting(Read(key));
}

QString LiveSettings::ReadWithDefault(const SettingKey& key)
{
    if (Read(key).isEmpty())
        Write(key, key.Default());
    return Read(key);
}

void LiveSettings::Write(const SettingKey& key, const QString& value)
{
    // Compared with the text read back, so a write the file refuses emits nothing.
    const QString before = Read(key);
    m_file.Write(key, value);
    if (Read(key) != before)
        emit changed(key);
}

void LiveSettings::WriteNumber(const SettingKey& key, int value)
{
    Write(key, QString::number(value));
}

void LiveSettings::WriteSwitch(const SettingKey& key, bool on)
{
    Write(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace tavrin
