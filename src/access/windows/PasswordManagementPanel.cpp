/*
 * Lays out the password form and runs the change. Confirm passes through gates: the boxes' own
 * problems, then the old password, then the write; a failure at either of the first two shows a
 * message and leaves the typed texts in place. Once the write has been tried, and on cancel, the
 * password boxes are emptied and the reminder section is chosen. File access and navigation go
 * through m_files and m_actions.
 */
#include "PasswordManagementPanel.h"

#include "PasswordBox.h"
#include "SectionActions.h"

#include "access/PasswordChange.h"
#include "ui/PictureButton.h"
#include "ui/ShapeBox.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QLineEdit>

namespace tavrin {

namespace {

void addLabel(const char* name, const QString& text, const QRect& place, QWidget* parent)
{
    auto* label = new TransparentLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
}

// Returns the edit, not the shape around it; the shape owns the edit and the parent owns the
// shape.
QLineEdit* addPlainBox(const char* name, const QRect& frame, QWidget* parent)
{
    auto* shape = new ShapeBox(parent);
    shape->setGeometry(frame);
    auto* edit = new QLineEdit(shape);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setFrame(false);
    // Leaves 3 pixels at each side and 1 above and below: a 256 by 22 frame gives a 250 by 20
    // edit.
    edit->setGeometry(3, 1, frame.width() - 6, frame.height() - 2);
    return edit;
}

// Relative to a 256 by 24 frame, this leaves 3 pixels at the sides and 2 above and below.
const QRect InnerBox(3, 2, 250, 20);

} // namespace

// The widgets get this panel as parent, which deletes them. actions is kept as a reference, so it
// must outlive the panel.
PasswordManagementPanel::PasswordManagementPanel(const WindowServices& services, PasswordFiles files,
                                                 SectionActions& actions, PanelArea* area)
    : SkinnedPanel(services.skin, area, QString::fromUtf16(Name))
    , m_services(services)
    , m_files(std::move(files))
    , m_actions(actions)
    , m_old(new PasswordBox(QStringLiteral("原密码框"), {440, 193, 256, 24}, InnerBox, this))
    , m_new(new PasswordBox(QStringLiteral("新密码框"), {440, 252, 256, 24}, InnerBox, this))
    , m_confirmation(new PasswordBox(QStringLiteral("新密码框1"), {440, 308, 256, 24}, InnerBox, this))
    , m_ok(new PictureButton(QStringLiteral("确定"), this))
    , m_cancel(new PictureButton(QStringLiteral("取消"), this))
    , m_question(addPlainBox("安全问题框", {384, 476, 256, 22}, this))
    , m_answer(addPlainBox("问题答案框", {360, 526, 256, 22}, this))
{
    addLabel("提醒方式标签1", QStringLiteral("原密码："), {352, 192, 88, 24}, this);
    addLabel("透明标签1", QStringLiteral("初始密码：580417"), {440, 216, 216, 16}, this);
    addLabel("提醒方式标签2", QStringLiteral("新的密码："), {352, 251, 88, 24}, this);
    addLabel("提醒方式标签3", QStringLiteral("确认密码："), {352, 307, 88, 24}, this);
    addLabel("提醒方式标签4", QStringLiteral("安全问题："), {272, 475, 112, 24}, this);
    addLabel("提醒方式标签5", QStringLiteral("问题答案："), {288, 525, 72, 24}, this);
    m_ok->setObjectName(QStringLiteral("确定按钮"));
    m_ok->setGeometry(480, 376, 68, 24);
    m_cancel->setObjectName(QStringLiteral("取消按钮"));
    m_cancel->setGeometry(584, 376, 68, 24);

    connect(m_ok, &PictureButton::clicked, this, &PasswordManagementPanel::Confirm);
    connect(m_cancel, &PictureButton::clicked, this, &PasswordManagementPanel::Cancel);
}

void PasswordManagementPanel::Confirm()
{
    const QString problem = PasswordChange::FormProblem(m_old->Text(), m_new->Text(), m_confirmation->Text());
    if (!problem.isEmpty()) {
        m_services.messages.ShowMessage(problem);
        return;
    }
    // A missing check refuses just like a wrong password; it is tested first because calling an
    // empty std::function throws.
    if (!m_files.check || !m_files.check(m_old->Text())) {
        m_services.messages.ShowMessage(QString::fromUtf16(PasswordChange::WrongOldPassword));
        return;
    }
    // Copied out first, because the write below still needs it once the box is empty.
    const QString newPassword = m_new->Text();
    // Emptied before the message: the typed texts do not wait behind it.
    m_old->Clear();
    m_new->Clear();
    m_confirmation->Clear();
    // The write runs while the argument is evaluated, so the files are done before the message
    // appears. Its outcome changes only the text shown; the section switch follows either way.
    m_services.messages.ShowMessage(PasswordChange::WriteToAll(newPassword, m_files.writers));
    m_actions.ChooseSection(QStringLiteral("定时提醒"));
}

void PasswordManagementPanel::Cancel()
{
    emptyAndLeave();
}

void PasswordManagementPanel::emptyAndLeave()
{
    m_old->Clear();
    m_new->Clear();
    m_confirmation->Clear();
    m_actions.ChooseSection(QStringLiteral("定时提醒"));
}

} // namespace tavrin
