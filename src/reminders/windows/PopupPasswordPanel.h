#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;

namespace tavrin {

class ProgramState;

// The small password panel (密码验证画板) that covers a window's reminders while viewing
// them needs the password and nobody is logged in. The right password logs in when the
// only-once option is on and otherwise verifies the current section; either way the panel
// hides. The box is emptied after every check.
class PopupPasswordPanel final : public QWidget
{
    Q_OBJECT

public:
    using Check = std::function<bool(const QString& typed)>;

    PopupPasswordPanel(ProgramState& state, Check check, QWidget* parent);

    // Checks what is typed ("确认", or Enter in the box).
    void Confirm();
    QLineEdit* PasswordBox() const { return m_password; }

signals:
    // The caller says "密码错误，请重新输入！".
    void wrongPassword();
    void unlocked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ProgramState& m_state;
    Check m_check;
    QLineEdit* m_password; // 密码验证框
    QCheckBox* m_onlyOnce; // 一次输入密码选择框: set on the main window's panel, shown here
};

} // namespace tavrin
