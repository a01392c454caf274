/*
 * Asks for the password and then carries out the section that was waiting for it. The pending
 * section and the options live in the shared LoginState, not in the panel; the tick is only a
 * picture of onlyOnce, set again on show, after painting and on toggling. Confirm marks the login
 * state before it calls carryOut, so the actions started there already find the section verified.
 */
#include "PasswordPanel.h"

#include "PasswordBox.h"
#include "SectionActions.h"

#include "state/ProgramState.h"
#include "ui/PictureButton.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QLineEdit>

namespace tavrin {

namespace {

TransparentLabel* addLabel(const char* name, const QString& text, const QRect& place, QWidget* parent)
{
    auto* label = new TransparentLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    return label;
}

} // namespace

PasswordPanel::PasswordPanel(const WindowServices& services, PasswordFiles files, SectionActions& actions,
                             PanelArea* area)
    : SkinnedPanel(services.skin, area, QString::fromUtf16(Name))
    , m_services(services)
    , m_files(std::move(files))
    , m_actions(actions)
    , m_box(new PasswordBox(QStringLiteral("密码验证框"), {360, 249, 336, 22}, {3, 1, 331, 20}, this))
    , m_onlyOnce(new PictureButton(QStringLiteral("选择"), this))
    , m_ok(new PictureButton(QStringLiteral("确定"), this))
{
    addLabel("提示标签1", QStringLiteral("密码："), {240, 248, 120, 24}, this);
    addLabel("提示标签2", QStringLiteral("初始密码：580417"), {360, 272, 208, 16}, this);
    addLabel("提示标签3", QStringLiteral("只需输入一次密码"), {750, 251, 162, 16}, this);
    m_onlyOnce->setObjectName(QStringLiteral("一次输入密码选择框"));
    m_onlyOnce->setGeometry(728, 252, 15, 15);
    m_ok->setObjectName(QStringLiteral("密码验证确定按钮"));
    m_ok->setGeometry(514, 344, 68, 24);

    // Return in the box and the OK button share one slot, so both follow the same path.
    connect(m_box->Edit(), &QLineEdit::returnPressed, this, &PasswordPanel::Confirm);
    connect(m_ok, &PictureButton::clicked, this, &PasswordPanel::Confirm);
    connect(m_onlyOnce, &PictureButton::clicked, this, &PasswordPanel::ToggleOnlyOnce);
}

void PasswordPanel::OnPainted()
{
    Skin().SetCheckBox(m_onlyOnce, m_services.state.Login().onlyOnce);
}

void PasswordPanel::showEvent(QShowEvent* event)
{
    SkinnedPanel::showEvent(event);
    // Another window (the reminder list's move) may have set the option meanwhile.
    Skin().SetCheckBox(m_onlyOnce, m_services.state.Login().onlyOnce);
    // Lets the user type at once, without clicking into the box.
    m_box->Edit()->setFocus();
}

void PasswordPanel::ToggleOnlyOnce()
{
    LoginState& login = m_services.state.Login();
    // Stores what SetCheckBox returns rather than the value asked for, so the option follows the
    // box's reported state.
    login.onlyOnce = Skin().SetCheckBox(m_onlyOnce, !login.onlyOnce);
}

void PasswordPanel::Confirm()
{
    // Emptied before anything else, so no typed text waits behind a message.
    const QString typed = m_box->Text();
    m_box->Clear();
    // Without a check function every password is refused. On refusal the login state stays
    // untouched and the panel remains for another try.
    if (!m_files.check || !m_files.check(typed)) {
        m_services.messages.ShowMessage(QString::fromUtf16(WrongPassword));
        return;
    }
    LoginState& login = m_services.state.Login();
    // The tick decides only whether the whole login is marked; the pending section is verified in
    // both cases.
    if (login.onlyOnce)
        m_services.state.SetLoggedIn(true);
    login.sectionVerified = true;
    carryOut(login.currentSection);
}

// Sections that fit no table row are handled first. A name found in neither place does nothing.
void PasswordPanel::carryOut(const QString& section)
{
    enum class Then { Nothing, Add, Change, Delete };
    // Maps a pending section to the panel to show and the command to run on it. For example, 修改提醒
    // shows 定时提醒 and then calls ChangeReminder; plain sections run no command.
    static const struct
    {
        const char16_t* section;
        const char16_t* panel;
        Then then;
    } table[] = {
        {u"定时提醒", u"定时提醒", Then::Nothing},  {u"添加提醒", u"定时提醒", Then::Add},
        {u"修改提醒", u"定时提醒", Then::Change},   {u"删除提醒", u"定时提醒", Then::Delete},
        {u"通讯管理", u"通讯管理", Then::Nothing},  {u"记事管理", u"记事管理", Then::Nothing},
        {u"备份数据", u"备份数据", Then::Nothing},  {u"高级设置", u"高级设置", Then::Nothing},
        {u"密码管理", u"密码管理", Then::Nothing},
    };
    if (section == QStringLiteral("关闭")) {
        m_actions.EndProgram();
        return;
    }
    if (section == QStringLiteral("移动提醒到记事管理")) {
        m_actions.MoveReminderToNotes();
        m_actions.ShowPanel(QStringLiteral("定时提醒"));
        return;
    }
    for (const auto& row : table) {
        if (section != QStringView(row.section))
            continue;
        // The panel comes first, because the reminder commands work on the list's shown panel.
        m_actions.ShowPanel(QString::fromUtf16(row.panel));
        switch (row.then) {
        case Then::Nothing:
            break;
        case Then::Add:
            m_actions.AddReminder();
            break;
        case Then::Change:
            m_actions.ChangeReminder();
            break;
        case Then::Delete:
            m_actions.DeleteReminder();
            break;
        }
        return;
    }
}

} // namespace tavrin
