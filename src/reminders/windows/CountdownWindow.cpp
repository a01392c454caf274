/*
 * Displays a countdown that ShutdownCountdown does the counting for: a one-second timer here polls
 * the seconds left and closes the window after the action has run. The window registers itself as
 * the countdown's view, so a successful start opens it. Closing, hiding by the program and
 * destruction all end in windowGone, which stops the polling and frees the countdown for its next
 * start. The two timers are separate, so the code does not rely on which fires first.
 */
#include "CountdownWindow.h"

#include "reminders/engine/firing/ShutdownCountdown.h"
#include "ui/AnimationBox.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/TransparentLabel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace tavrin {

namespace {

const QString TitleText = QStringLiteral("关机：");

// Sets the position but no size; the constructor sizes each label afterwards. The parent owns the
// label.
TransparentLabel* MakeLabel(QWidget* parent, const char16_t* name, const QString& text, QPoint at, int size,
                            const QColor& colour)
{
    auto* label = new TransparentLabel(text, parent);
    label->setObjectName(QString::fromUtf16(name));
    label->setFont(ProgramFont::Make({}, size, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    // A press on a label drags the window like one on the background beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

PictureButton* MakeButton(QWidget* parent, const char16_t* name, const char16_t* tag, const QRect& geometry)
{
    auto* button = new PictureButton(QString::fromUtf16(tag), parent);
    button->setObjectName(QString::fromUtf16(name));
    button->setGeometry(geometry);
    return button;
}

} // namespace

CountdownWindow::CountdownWindow(SkinSession& session, ShutdownCountdown& countdown, QWidget* parent)
    : SkinnedWindow(session, parent),
      m_countdown(countdown),
      m_title(MakeLabel(this, u"标题标签", TitleText, {30, 5}, 10, Qt::white)),
      m_actionLabel(MakeLabel(this, u"标签2", ActionText(CountdownAction::ShutDown), {32, 85}, 14, QColor(30, 41, 59))),
      m_secondsLabel(MakeLabel(this, u"标签1", QString(), {240, 85}, 14, QColor(220, 38, 38))),
      m_unitLabel(MakeLabel(this, u"透明标签3", QStringLiteral("秒"), {344, 85}, 14, QColor(30, 41, 59))),
      m_cancelButton(MakeButton(this, u"图形按钮1", u"取消", {191, 200, 68, 24})),
      m_closeButton(MakeButton(this, u"关闭按钮", u"关闭", {416, 3, 30, 18}))
{
    setObjectName(QStringLiteral("关机窗口"));
    resize(Width, Height);
    m_title->resize(400, 22);
    m_actionLabel->resize(205, 28);
    m_secondsLabel->resize(100, 28);
    m_unitLabel->resize(40, 28);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &CountdownWindow::tick);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    // The countdown keeps this plain pointer, so from here on a start opens this window, and the
    // destructor has to take the pointer back.
    m_countdown.setView(this);
    PaintSkin();
}

CountdownWindow::~CountdownWindow()
{
    // Cancels a countdown still running before the view is withdrawn; afterwards a start no longer
    // reaches the destroyed window.
    windowGone();
    m_countdown.setView(nullptr);
}

QString CountdownWindow::ActionText(CountdownAction action)
{
    switch (action) {
    case CountdownAction::LogOff:
        return QStringLiteral("离注销时间还有：");
    case CountdownAction::Restart:
        return QStringLiteral("离重启时间还有：");
    case CountdownAction::ShutDown:
        break;
    }
    return QStringLiteral("离关机时间还有：");
}

void CountdownWindow::open()
{
    resize(Width, Height);
    m_title->setText(TitleText);
    setWindowTitle(TitleText);
    // ShutdownCountdown::start has stored the new seconds and action before it calls open, so the
    // first display needs no tick.
    m_secondsLabel->setText(QString::number(m_countdown.secondsLeft()));
    m_actionLabel->setText(ActionText(m_countdown.action()));
    // Centres on the part of the screen that panels and taskbars leave free. At 450 × 280 the
    // window's own centre is (224, 139), so an area centred on (959, 519) puts the corner at (735,
    // 380). The resize above has to come first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_clock.start();
    show();
    raise();
    activateWindow();
}

void CountdownWindow::tick()
{
    const int seconds = m_countdown.secondsLeft();
    m_secondsLabel->setText(QString::number(seconds));
    // A countdown started with 0 seconds falls to -1 on its tick; the caption then still says 0.
    const QString caption = QStringLiteral("正在关机： %1秒").arg(seconds > 0 ? seconds : 0);
    m_title->setText(caption);
    setWindowTitle(caption);
    // Closed only once the countdown has acted: with no seconds to count, this timer may
    // come first, and closing would cancel the action.
    if (seconds <= 0 && !m_countdown.isCounting())
        close();
}

void CountdownWindow::closeEvent(QCloseEvent* event)
{
    // Closing a visible window also hides it, so hideEvent may call windowGone a second time,
    // which changes nothing more.
    windowGone();
    event->accept();
}

void CountdownWindow::hideEvent(QHideEvent* event)
{
    // Hidden by the program counts as closed; minimised by the window system does not.
    if (!event->spontaneous())
        windowGone();
    SkinnedWindow::hideEvent(event);
}

bool CountdownWindow::IsDragPoint(QPoint /*boxPosition*/) const
{
    // The box holds nothing but the window's face: a press anywhere on it drags.
    return true;
}

void CountdownWindow::windowGone()
{
    m_clock.stop();
    // If the countdown is still running, this call stops its timer and the action never runs.
    // After the action it merely clears the open flag that blocks the next start.
    if (m_countdown.isWindowOpen())
        m_countdown.windowClosed();
}

} // namespace tavrin
