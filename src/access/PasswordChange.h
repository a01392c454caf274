#pragma once

#include <QString>

#include <functional>

namespace tavrin {

// Changing the login password: the checks of the three boxes and the digest written to the
// reminders, contacts and notes files in that order. No message ever holds a typed text.
class PasswordChange
{
public:
    // Writes the digest to one file; the number of rows changed, 0 on failure.
    using DigestWriter = std::function<int(const QString& digest)>;

    struct Writers
    {
        DigestWriter reminders;
        DigestWriter contacts;
        DigestWriter notes;
    };

    static constexpr const char16_t* Succeeded = u"修改密码成功！";
    static constexpr const char16_t* WrongOldPassword = u"原密码错误,请重新输入原密码！";

    // The first problem of the boxes in their order, or empty when they may be used.
    static QString FormProblem(const QString& oldPassword, const QString& newPassword, const QString& confirmation);

    // Writes the new password's digest to the three files until one fails (a file whose
    // user row is missing changes nothing and fails too); the files before keep the new
    // digest. Returns the message to show.
    static QString WriteToAll(const QString& newPassword, const Writers& writers);
};

} // namespace tavrin
