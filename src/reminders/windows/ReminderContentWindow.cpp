/*
 * Lays out a read-only window once in the constructor and fills it on each call of Show. Show
 * takes a copy of the reminder from the manager, puts its title in the upper box and its content,
 * with line breaks made uniform, in the lower one. Both buttons simply close the window.
 */
#include "ReminderContentWindow.h"

#include "reminders/engine/ReminderManager.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/ShapeBox.h"
#include "ui/TransparentLabel.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavrin {

// The two boxes start without a parent; the setParent calls below hand them to Qt's ownership. The
// manager is held by reference and must outlive the window.
ReminderContentWindow::ReminderContentWindow(SkinSession& session, ReminderManager& reminders)
    : SkinnedWindow(session)
    , m_reminders(reminders)
    , m_titleBox(new QLineEdit)
    , m_contentBox(new QPlainTextEdit)
{
    const QString title = QString::fromUtf16(Title);
    setObjectName(title);
    setWindowTitle(title);
    resize(Width, Height);

    auto* titleLabel = new TransparentLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("标题标签"));
    titleLabel->setFont(ProgramFont::Make(QString::fromUtf16(ProgramFont::SongTi), 10, true));
    titleLabel->setGeometry(30, 5, 200, 22);
    // Mouse events pass through the caption to the window, so it can be dragged by its title text
    // as well.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* label1 = new TransparentLabel(QStringLiteral("提醒标题："), this);
    label1->setGeometry(6, 56, 80, 24);
    auto* label2 = new TransparentLabel(QStringLiteral("提醒内容："), this);
    label2->setGeometry(6, 84, 80, 24);

    auto* frame1 = new ShapeBox(this);
    frame1->setObjectName(QStringLiteral("外形框1"));
    frame1->setGeometry(85, 58, 354, 24);
    // As a child of the frame the title box is placed relative to it: (3, 2) lands at (88, 60) in
    // the window.
    m_titleBox->setParent(frame1);
    m_titleBox->setObjectName(QStringLiteral("提醒标题框"));
    m_titleBox->setFrame(false);
    m_titleBox->setReadOnly(true);
    m_titleBox->setGeometry(3, 2, 348, 20);

    auto* frame2 = new ShapeBox(this);
    frame2->setObjectName(QStringLiteral("外形框2"));
    frame2->setGeometry(85, 86, 354, 148);
    // The content box belongs to the window instead, so its position is in window coordinates, two
    // pixels inside the frame at (85, 86). Parenting it after the frame was created stacks it on
    // top.
    m_contentBox->setParent(this);
    m_contentBox->setObjectName(QStringLiteral("提醒内容框"));
    m_contentBox->setFrameShape(QFrame::NoFrame);
    m_contentBox->setReadOnly(true);
    m_contentBox->setGeometry(87, 88, 349, 144);

    auto* cancel = new PictureButton(QStringLiteral("关闭"), this);
    cancel->setObjectName(QStringLiteral("取消提醒按钮"));
    cancel->setGeometry(191, 245, 68, 24);
    auto* close = new PictureButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("关闭按钮"));
    close->resize(30, 18);
    close->move(CloseButtonPosition(close->size()));
    connect(cancel, &QAbstractButton::clicked, this, &QWidget::close);
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);

    PaintSkin();
}

void ReminderContentWindow::Show(int32_t id)
{
    m_id = id;
    const ReminderRecord reminder = m_reminders.CopyReminder(id);
    // A differing id means the copy is not the requested reminder; the title is then fetched on
    // its own.
    m_titleBox->setText(reminder.id == id ? reminder.txbt : m_reminders.FetchTitle(id));
    // Setting the text leaves the cursor at the end, which would scroll a long title to its tail.
    m_titleBox->setCursorPosition(0);
    // Older data separates paragraphs by CR LF; the box wants plain line breaks.
    QString content = reminder.txnr;
    // Pairs go first: replacing single CRs before them would turn one CR LF into two line breaks.
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    content.replace(u'\r', u'\n');
    m_contentBox->setPlainText(content);
}

} // namespace tavrin
