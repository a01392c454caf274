#pragma once

#include <QString>

namespace tavrin {

// Whether and for what the password was given; kept in memory only, every start begins
// empty.
struct LoginState
{
    // The protected function asked for last ("定时提醒", "添加提醒", …) or an unprotected panel.
    QString currentSection;
    // The password was given for the current section; choosing another section clears it.
    bool sectionVerified = false;
    // The password was given with the only-once option on; cleared by "退出登录".
    bool loggedIn = false;
    // The tick of "只需输入一次密码".
    bool onlyOnce = false;
};

} // namespace tavrin
