#pragma once

#include <QString>

#include <string_view>

namespace tavrin {

// One key of config.ini: its section, its name and the value it takes when it is missing
// (written there by a read with default).
struct SettingKey
{
    const char* section;
    const char* name;
    const char* defaultValue = "";

    QString Section() const { return QString::fromLatin1(section); }
    QString Name() const { return QString::fromLatin1(name); }
    QString Default() const { return QString::fromUtf8(defaultValue); }

    friend bool operator==(const SettingKey& a, const SettingKey& b)
    {
        return std::string_view(a.section) == b.section && std::string_view(a.name) == b.name;
    }
};

} // namespace tavrin
