/*
 * Shows a small modal password window and blocks its caller in a local event loop until the window
 * closes. The OK button and Return both lead to Confirm, which puts the typed text to the matcher
 * given at construction. Closing by a match, the close button or Escape passes through closeEvent,
 * which empties the box and emits finished to end the loop. The result is kept in m_accepted,
 * which only a match sets.
 */
#include "BackupPasswordWindow.h"

#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/ShapeBox.h"
#include "ui/TransparentLabel.h"
#include "ui/help/MessageWindow.h"
#include "ui/help/ProgramMessages.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace tavrin {

BackupPasswordWindow::BackupPasswordWindow(SkinSession& session, ProgramMessages& messages, Matcher matches,
                                           QWidget* parent)
    : SkinnedWindow(session, parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_messages(messages)
    , m_matches(std::move(matches))
    , m_box(new QLineEdit(new ShapeBox(this)))
    , m_ok(new PictureButton(QStringLiteral("确定"), this))
    , m_close(new PictureButton(QStringLiteral("关闭"), this))
{
    setObjectName(QStringLiteral("备份密码窗口"));
    setWindowTitle(QString::fromUtf16(MessageWindow::EmptyTitle));
    setWindowModality(Qt::ApplicationModal);
    resize(Width, Height);

    // The ShapeBox created in the initialiser list. It draws around the frameless box, which is
    // inset by 3 and 1: 296 - 6 = 290 wide, 22 - 2 = 20 high.
    QWidget* frame = m_box->parentWidget();
    frame->setObjectName(QStringLiteral("备份密码框架"));
    frame->setGeometry(103, 116, 296, 22);
    m_box->setObjectName(QStringLiteral("备份密码框"));
    m_box->setGeometry(3, 1, 290, 20);
    m_box->setFrame(false);
    m_box->setEchoMode(QLineEdit::Password);
    // Not offered to input methods or the clipboard as plain text.
    m_box->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_box->setContextMenuPolicy(Qt::NoContextMenu);

    auto* title = new TransparentLabel(QString::fromUtf16(Title), this);
    title->setObjectName(QStringLiteral("提示标题"));
    title->setFont(ProgramFont::Make(QString::fromUtf16(ProgramFont::SongTi), 10, true));
    title->setStyleSheet(QStringLiteral("color: white"));
    title->setGeometry(30, 5, 300, 24);
    auto* label = new TransparentLabel(QStringLiteral("原备份密码："), this);
    label->setObjectName(QStringLiteral("原备份密码标签"));
    label->setGeometry(8, 112, 95, 24);

    m_ok->setObjectName(QStringLiteral("提示确定按钮"));
    m_ok->setGeometry(191, 192, 68, 24);
    m_close->setObjectName(QStringLiteral("关闭按钮"));
    m_close->setGeometry(416, 3, 30, 18);
    connect(m_ok, &PictureButton::clicked, this, &BackupPasswordWindow::Confirm);
    connect(m_close, &PictureButton::clicked, this, &QWidget::close);
    connect(m_box, &QLineEdit::returnPressed, this, &BackupPasswordWindow::Confirm);

    PaintSkin();
}

BackupPasswordWindow::~BackupPasswordWindow() = default;

// Can be called again on the same window, as the result is reset each time. The signal is
// connected before the window shows, so no close can be missed and leave the loop running.
bool BackupPasswordWindow::Exec()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QEventLoop loop;
    connect(this, &BackupPasswordWindow::finished, &loop, &QEventLoop::quit);
    m_accepted = false;
    show();
    raise();
    activateWindow();
    m_box->setFocus(Qt::ActiveWindowFocusReason);
    loop.exec(QEventLoop::DialogExec);
    return m_accepted;
}

// An empty matcher counts as a wrong password. After a failure the window stays open, with the box
// emptied and focused for the next try.
void BackupPasswordWindow::Confirm()
{
    if (m_matches && m_matches(m_box->text())) {
        // Set before close(), because closing emits finished and a slot there may read Accepted().
        m_accepted = true;
        m_box->clear();
        close();
        return;
    }
    m_messages.ShowMessage(QString::fromUtf16(WrongPassword));
    m_box->clear();
    m_box->setFocus(Qt::OtherFocusReason);
}

void BackupPasswordWindow::closeEvent(QCloseEvent* event)
{
    // The typed text does not outlive the window.
    m_box->clear();
    event->accept();
    // Ends the loop in Exec(). m_accepted is left as it is, so closing without a match returns
    // false.
    emit finished();
}

void BackupPasswordWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape acts like the close button; other keys go to the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    SkinnedWindow::keyPressEvent(event);
}

bool BackupPasswordWindow::IsDragPoint(QPoint /*boxPosition*/) const
{
    // Anywhere on the background: the controls take their own presses.
    return true;
}

} // namespace tavrin
