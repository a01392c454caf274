#pragma once

#include "ui/SkinnedWindow.h"

#include <QStringView>

class QLineEdit;

#include <functional>

namespace tavrin {

class PictureButton;
class ProgramMessages;

// Asks for the password a backup was made under, when it differs from the current one.
// "确定" tries the typed text on the backup; a wrong one is reported and emptied, and the
// window stays until the right one or the close button.
class BackupPasswordWindow final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 450;
    static constexpr int Height = 280;
    static constexpr const char16_t* Title = u"请输入原备份文件密码";
    static constexpr const char16_t* WrongPassword = u"密码错误，请重新输入！";

    // Whether a typed text is the backup's password.
    using Matcher = std::function<bool(QStringView typed)>;

    BackupPasswordWindow(SkinSession& session, ProgramMessages& messages, Matcher matches,
                         QWidget* parent = nullptr);
    ~BackupPasswordWindow() override;

    // Shows the window modally; true when the password was accepted.
    bool Exec();

    void Confirm();
    bool Accepted() const { return m_accepted; }

    QLineEdit* Box() const { return m_box; }
    PictureButton* OkButton() const { return m_ok; }
    PictureButton* CloseButton() const { return m_close; }

signals:
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool IsDragPoint(QPoint boxPosition) const override;

private:
    ProgramMessages& m_messages;
    Matcher m_matches;
    QLineEdit* m_box;
    PictureButton* m_ok;
    PictureButton* m_close;
    bool m_accepted = false;
};

} // namespace tavrin
