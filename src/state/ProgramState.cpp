/*
 * Holds login state, permission flags and list appearance, and emits a signal when one of these
 * changes through its setters or the settings. The list setters only write to the settings; the
 * members follow when LiveSettings reports the change, so a change made elsewhere takes the same
 * path.
 */
#include "ProgramState.h"

#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "settings/StartupSettings.h"

namespace tavrin {

ProgramState::ProgramState(LiveSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    readListAppearance();
    connect(&m_settings, &LiveSettings::changed, this, &ProgramState::onSettingChanged);
}

void ProgramState::SetLoggedIn(bool loggedIn)
{
    if (m_login.loggedIn == loggedIn)
        return;
    // Stored before the signal, so a listener that asks IsLoggedIn() already gets the new value.
    m_login.loggedIn = loggedIn;
    emit loginChanged(loggedIn);
}

void ProgramState::SetPermissions(const PermissionFlags& flags)
{
    if (m_permissions == flags)
        return;
    m_permissions = flags;
    emit permissionsChanged();
}

bool ProgramState::NeedsPassword(Permission permission) const
{
    // The enum value is the index into the flags, so the two orders must stay equal. Only exactly
    // 1 asks for the password.
    return m_permissions[static_cast<size_t>(permission)] == 1;
}

void ProgramState::SetListFontSize(int size)
{
    m_settings.WriteNumber(SettingKeys::ListFontSize, ListFontSizeFromSetting(size));
}

void ProgramState::SetListStyle(int style)
{
    m_settings.WriteNumber(SettingKeys::ListStyle, style == MultiLineStyle ? MultiLineStyle : SingleLineStyle);
}

void ProgramState::readListAppearance()
{
    // Empty reads as 0, which counts as 11 like any size outside 9 … 11.
    m_listFontSize = ListFontSizeFromSetting(m_settings.Number(SettingKeys::ListFontSize));
    m_listStyle = m_settings.Number(SettingKeys::ListStyle) == MultiLineStyle ? MultiLineStyle : SingleLineStyle;
}

void ProgramState::onSettingChanged(const SettingKey& key)
{
    if (key != SettingKeys::ListFontSize && key != SettingKeys::ListStyle)
        return;
    // The values are compared after normalising: a stored size going from 11 to 20 reads as 11
    // both times and emits nothing.
    const int size = m_listFontSize;
    const int style = m_listStyle;
    readListAppearance();
    if (size != m_listFontSize || style != m_listStyle)
        emit listAppearanceChanged();
}

} // namespace tavrin
