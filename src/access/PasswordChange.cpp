/*
 * Checks the three password boxes, and separately hands one digest to three writers in turn.
 * WriteToAll repeats none of the checks, so FormProblem has to come first.
 */
#include "PasswordChange.h"

#include "PasswordDigest.h"

#include <array>

namespace tavrin {

QString PasswordChange::FormProblem(const QString& oldPassword, const QString& newPassword,
                                    const QString& confirmation)
{
    if (oldPassword.isEmpty())
        return QStringLiteral("请输入原密码！");
    if (newPassword.isEmpty())
        return QStringLiteral("请输入新密码！");
    if (confirmation.isEmpty())
        return QStringLiteral("请输入确认新密码！");
    if (newPassword != confirmation)
        return QStringLiteral("二次输入的新密码不一样！");
    return {};
}

QString PasswordChange::WriteToAll(const QString& newPassword, const Writers& writers)
{
    const QString digest = PasswordDigest(newPassword);
    const std::array<std::pair<const DigestWriter*, const char*>, 3> files{{
        {&writers.reminders, "修改密码失败！"},
        {&writers.contacts, "修改密码失败01！"},
        {&writers.notes, "修改密码失败02！"},
    }};
    // An unset writer counts as a failure and is tested first, since calling an empty
    // std::function throws. If contacts returns 0, notes is not called and the message is the one
    // with 01.
    for (const auto& [writer, failure] : files) {
        if (!*writer || (*writer)(digest) < 1)
            return QString::fromUtf8(failure);
    }
    return QString::fromUtf16(Succeeded);
}

} // namespace tavrin
