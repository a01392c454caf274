#pragma once

#include "LoginState.h"
#include "Permission.h"

#include "store/UserTable.h"

#include <QObject>

namespace tavrin {

class LiveSettings;
struct SettingKey;

// The state the whole program shares while it runs: the login state, the permission flags,
// the list font size and style and the taskbar height. Windows read the current values
// here, never copies taken at start-up, and hear of changes through the signals.
class ProgramState : public QObject
{
    Q_OBJECT

public:
    static constexpr int SingleLineStyle = 0;
    static constexpr int MultiLineStyle = 1;

    explicit ProgramState(LiveSettings& settings, QObject* parent = nullptr);

    const LoginState& Login() const { return m_login; }
    LoginState& Login() { return m_login; }
    // Logged in or out; listeners (the pop-up, today's window) cover or uncover their content.
    void SetLoggedIn(bool loggedIn);
    bool IsLoggedIn() const { return m_login.loggedIn; }

    const PermissionFlags& Permissions() const { return m_permissions; }
    void SetPermissions(const PermissionFlags& flags);
    // The function's flag is 1: the password is asked for it.
    bool NeedsPassword(Permission permission) const;

    // 9 … 11, and 0 single-line or 1 multi-line, as config.ini holds them now.
    int ListFontSize() const { return m_listFontSize; }
    int ListStyle() const { return m_listStyle; }
    // Stored at once; every open list follows through listAppearanceChanged.
    void SetListFontSize(int size);
    void SetListStyle(int style);

    int TaskbarHeight() const { return m_taskbarHeight; }
    void SetTaskbarHeight(int height) { m_taskbarHeight = height; }

signals:
    void loginChanged(bool loggedIn);
    void permissionsChanged();
    void listAppearanceChanged();

private:
    void readListAppearance();
    void onSettingChanged(const SettingKey& key);

    LiveSettings& m_settings;
    LoginState m_login;
    PermissionFlags m_permissions{};
    int m_listFontSize = 11;
    int m_listStyle = SingleLineStyle;
    int m_taskbarHeight = 0;
};

} // namespace tavrin
