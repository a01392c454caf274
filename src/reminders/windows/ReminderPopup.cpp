/*
 * Shows the due reminders waiting in the queue, one at a time, in a small window with paging,
 * snooze, pause and an automatic close. PopupReminders holds the position, the wrapped lines and
 * the countdown; this class copies its state into labels and hands it a Writer for changes to the
 * stored reminders. Open shows the newest reminder and starts the clock, an arrival runs its
 * actions and restarts the countdown, and closeEvent stops it all and empties the queue. Messages
 * go through showMessage, which holds back arrivals and the countdown until the message is closed.
 */
#include "ReminderPopup.h"

#include "PopupPasswordPanel.h"

#include "base/Clock.h"
#include "base/FormatDateTime.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"
#include "reminders/engine/firing/SilentActions.h"
#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "state/ProgramState.h"
#include "ui/ControlTag.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"
#include "ui/help/TextWrap.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

namespace tavrin {

namespace {

constexpr int W = ReminderPopup::Width;
constexpr int H = ReminderPopup::Height;
// The title and content frames share this width, so text wrapped to WrapWidth, 376 - 12 - 8 = 356
// pixels, fits either of them.
constexpr int FrameWidth = 376;
constexpr int TitleFrameHeight = 24;
constexpr int ContentFrameHeight = 182;
constexpr int ArrowSize = 12;
// The text keeps clear of the frame's arrows.
constexpr int WrapWidth = FrameWidth - ArrowSize - 8;

const QColor Ink(30, 41, 59);
const QColor Blue(37, 99, 235);
const QColor Red(220, 38, 38);

// Minutes, offered in the drop-down list next to the snooze field; 0 stands for no further
// reminder.
const QStringList SnoozeChoices = { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
    QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("25"),
    QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60") };

// Makes a label sized to its text. A later setText does not resize it, so code that changes a
// label's text calls adjustSize again.
TransparentLabel* MakeLabel(
    QWidget* parent, const char16_t* name, const QString& text, QPoint at, const QFont& font, const QColor& colour)
{
    auto* label = new TransparentLabel(text, parent);
    label->setObjectName(QString::fromUtf16(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    label->adjustSize();
    // Presses and wheel turns go to the window's face beneath.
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

// A small triangle pointing up or down, in three shades for normal, hover and pressed.
QImage ArrowPicture(bool up, const QColor& colour, qreal ratio)
{
    // The image gets ratio times the pixels in each direction, 24 by 24 at ratio 2. Setting the
    // ratio on it lets the painting below use 12 by 12 coordinates and still come out sharp.
    QImage picture(QSize(ArrowSize, ArrowSize) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so it has to be cleared before the triangle is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (up) {
        path.moveTo(6, 2.5);
        path.lineTo(10.5, 9.5);
        path.lineTo(1.5, 9.5);
    } else {
        path.moveTo(1.5, 2.5);
        path.lineTo(10.5, 2.5);
        path.lineTo(6, 9.5);
    }
    path.closeSubpath();
    painter.fillPath(path, colour);
    return picture;
}

// Draws its own pictures for the three button states, grey at rest and blue under the mouse and
// when pressed.
PictureButton* MakeArrow(QWidget* parent, const char16_t* name, bool up, QPoint at)
{
    auto* button = new PictureButton(QString::fromUtf16(ControlTag::LeaveAlone), parent);
    button->setObjectName(QString::fromUtf16(name));
    button->setGeometry(QRect(at, QSize(ArrowSize, ArrowSize)));
    const qreal ratio = 2;
    button->SetPictures(ArrowPicture(up, QColor(100, 116, 139), ratio), ArrowPicture(up, Blue, ratio),
        ArrowPicture(up, QColor(29, 79, 196), ratio));
    return button;
}

QFrame* MakeFrame(QWidget* parent, const char16_t* name, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromUtf16(name));
    frame->setGeometry(geometry);
    frame->setStyleSheet(QStringLiteral("QFrame { background: rgba(255, 255, 255, 190); "
                                        "border: 1px solid rgb(197, 208, 223); }"));
    return frame;
}

} // namespace

// The controls are built before the skin is painted and before the signals are connected, since
// the handlers use them. The two timers are just set up here; Open starts the clock and
// restartCountdown the other.
ReminderPopup::ReminderPopup(const WindowServices& services, ReminderManager& reminders, SilentActions& actions,
    ReminderListPanelHook& listPanel, PopupQueue& queue, QWidget* parent)
    : SkinnedWindow(services.skin, parent)
    , m_services(services)
    , m_reminders(reminders)
    , m_actions(actions)
    , m_listPanel(listPanel)
    , m_queue(queue)
    , m_model(queue)
{
    setObjectName(QStringLiteral("提醒窗口"));
    resize(W, H);
    // On top without taking the keyboard from the program the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    build();
    PaintSkin();

    // Ten updates a second keep the shown second from lagging visibly behind the real one.
    m_clock.setInterval(100);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        m_clockLabel->setText(FormatDateTime(m_services.clock.now(), 2));
        m_clockLabel->adjustSize();
    });
    m_autoClose.setInterval(1000);
    connect(&m_autoClose, &QTimer::timeout, this, &ReminderPopup::CountdownTick);
    // A new font size changes where lines break, so the current reminder is wrapped and shown
    // again. A closed window needs nothing, as Open shows its reminder afresh.
    connect(&m_services.state, &ProgramState::listAppearanceChanged, this, [this] {
        if (isOpen())
            ShowReminderAt(m_model.position());
    });
    connect(&m_services.state, &ProgramState::loginChanged, this, [this] { updateCover(); });
}

ReminderPopup::~ReminderPopup()
{
    m_clock.stop();
    m_autoClose.stop();
}

// Creates the controls at fixed places and connects them. The password panel is raised after the
// other child controls are made, so that it covers them.
void ReminderPopup::build()
{
    const QFont labelFont = ProgramFont::Make({}, 10);
    m_title = MakeLabel(this, u"标题标签", QStringLiteral("提醒："), { 30, 4 }, labelFont, Qt::white);
    m_title->resize(340, 22);
    m_closeButton = MakeButton(this, u"关闭按钮", u"关闭", { 447, 3, 30, 18 });
    m_minimiseButton = MakeButton(this, u"最小化按钮", u"最小化", { 416, 3, 30, 18 });
    m_menuButton = MakeButton(this, u"菜单按钮", u"菜单", { 386, 3, 30, 18 });
    m_okButton = MakeButton(this, u"确定按钮", u"确定", { W - 80, H - 60, 68, 24 });
    m_previousButton = MakeButton(this, u"上一页按钮", u"上一页", { 8, H - 146, 68, 24 });
    m_nextButton = MakeButton(this, u"下一页按钮", u"下一页", { 8, H - 103, 68, 24 });
    m_pauseButton = MakeButton(this, u"暂停提醒按钮", u"暂停提醒", { 8, H - 60, 68, 24 });

    auto* titleLabel = MakeLabel(this, u"提醒标题标签", QStringLiteral("提醒标题："), { 12, 62 }, labelFont, Ink);
    MakeLabel(this, u"提醒内容标签", QStringLiteral("提醒内容："), { 12, 93 }, labelFont, Ink);
    // QRect::right() is the last pixel inside, hence the + 1. The text starts 3 pixels further on,
    // and the frames start at textX - 3, which leaves those 3 pixels as their inner margin.
    const int textX = titleLabel->geometry().right() + 1 + 3;
    m_titleFrame = MakeFrame(this, u"提醒标题框", { textX - 3, 58, FrameWidth, TitleFrameHeight });
    m_contentFrame = MakeFrame(this, u"提醒内容框", { textX - 3, 89, FrameWidth, ContentFrameHeight });
    // The frames let the mouse through to the background box, where eventFilter works out from the
    // position which of them the wheel was turned over.
    for (QFrame* frame : { m_titleFrame, m_contentFrame })
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleText = MakeLabel(this, u"提醒标题", QString(), { textX, 62 }, listFont(), Ink);
    m_contentText = MakeLabel(this, u"提醒内容", QString(), { textX, 93 }, listFont(), Ink);
    m_contentText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int arrowX = m_titleFrame->geometry().right() + 1 - ArrowSize;
    m_titleUp = MakeArrow(this, u"提醒标题上滑按钮", true, { arrowX, m_titleFrame->y() });
    m_titleDown = MakeArrow(this, u"提醒标题下滑按钮", false, { arrowX, m_titleFrame->y() + 15 });
    const int contentBottom = m_contentFrame->geometry().bottom() + 1;
    m_pageUp = MakeArrow(this, u"文本上滑按钮", true, { arrowX, contentBottom - 30 });
    m_pageDown = MakeArrow(this, u"文本下滑按钮", false, { arrowX, contentBottom - 12 });

    m_countLabel = MakeLabel(this, u"记录数标签", QStringLiteral("共有："), { 12, 134 }, labelFont, Ink);
    m_countText = MakeLabel(this, u"记录数内容", QString(), { 12, 165 }, labelFont, Ink);
    m_style = MakeLabel(this, u"提醒样式标签", QString(), { 88, H - 70 }, labelFont, Blue);
    m_clockLabel = MakeLabel(this, u"时间标签", QString(), { 88, H - 48 }, labelFont, Ink);
    m_timeLabel
        = MakeLabel(this, u"提醒时间标签", QString(), { 5, H - 20 }, ProgramFont::Make({}, 10), QColor(250, 204, 21));
    m_modeLabel = MakeLabel(this, u"提醒方式标签", QString(), { 0, H - 20 }, ProgramFont::Make({}, 10), Qt::white);

    // Unlike the two text frames this one takes the mouse itself: a press on it opens the edit,
    // which lies hidden just inside its border.
    m_snoozeFrame = MakeFrame(this, u"再次提醒框", { 183, 296, 83, 26 });
    m_snoozeFrame->setCursor(Qt::IBeamCursor);
    m_snoozeFrame->installEventFilter(this);
    m_snoozeText = MakeLabel(this, u"再次提醒内容", QStringLiteral("0"), { 186, H - 48 }, labelFont, Ink);
    MakeLabel(this, u"再次提醒标签", QStringLiteral("分钟后再次提醒"), { 273, H - 48 }, labelFont, Ink);
    m_dropButton = MakeArrow(this, u"下拉按钮", false, { 183 + 83 - ArrowSize - 2, 296 + 7 });
    m_snoozeEdit = new QLineEdit(QStringLiteral("0"), this);
    m_snoozeEdit->setObjectName(QStringLiteral("再次提醒内容框"));
    m_snoozeEdit->setGeometry(184, 297, 80 - ArrowSize - 2, 24);
    // Allows digits alone, and also an empty field, so that the user can delete the old number
    // before typing a new one.
    m_snoozeEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(PopupReminders::SnoozeDigits)), m_snoozeEdit));
    m_snoozeEdit->setMaxLength(PopupReminders::SnoozeDigits);
    m_snoozeEdit->hide();
    // While the edit is open, the label beneath follows each keystroke. With the edit hidden, the
    // code that sets the text sets the label as well.
    connect(m_snoozeEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_snoozeEdit->isVisible())
            m_snoozeText->setText(text);
        m_snoozeText->adjustSize();
    });
    // Return and the loss of focus both end the editing and keep what was typed.
    connect(m_snoozeEdit, &QLineEdit::editingFinished, this, &ReminderPopup::hideSnoozeEdit);
    m_snoozeList = new QMenu(this);
    m_snoozeList->setObjectName(QStringLiteral("再次提醒内容组合框"));
    for (const QString& choice : SnoozeChoices)
        m_snoozeList->addAction(choice, this, [this, choice] { SetSnoozeText(choice); });

    // The panel gets the password check as a function and so does not need the manager. It reaches
    // from y = 50 down to H - 24, which hides the reminder's text but leaves the title bar and the
    // bottom line in view.
    m_passwordPanel = new PopupPasswordPanel(
        m_services.state, [this](const QString& typed) { return m_reminders.CheckPassword(typed); }, this);
    m_passwordPanel->setGeometry(2, 50, W - 4, H - 74);
    m_passwordPanel->hide();
    m_passwordPanel->raise();
    connect(m_passwordPanel, &PopupPasswordPanel::wrongPassword, this,
        [this] { showMessage(QStringLiteral("密码错误，请重新输入！")); });

    m_windowMenu = new QMenu(this);
    m_windowMenu->setObjectName(QStringLiteral("菜单"));
    // Qt flips the tick of a checkable action before the slot runs, which the two toggle methods
    // have to allow for.
    m_onTopAction = m_windowMenu->addAction(QStringLiteral("窗口置顶显示"), this, &ReminderPopup::ToggleOnTop);
    m_onTopAction->setCheckable(true);
    m_keepPositionAction
        = m_windowMenu->addAction(QStringLiteral("记录窗口位置"), this, &ReminderPopup::ToggleKeepPosition);
    m_keepPositionAction->setCheckable(true);
    m_pauseMenu = new QMenu(this);
    m_pauseMenu->setObjectName(QStringLiteral("菜单1"));
    // Mode 2 pauses for the time being, 1 for good and 0 resumes.
    m_pauseMenu->addAction(QStringLiteral("临时暂停"), this, [this] { SetStatus(2); });
    m_pauseMenu->addAction(QStringLiteral("永久暂停"), this, [this] { SetStatus(1); });
    m_pauseMenu->addAction(QStringLiteral("恢复"), this, [this] { SetStatus(0); });

    // The point at the button's lower left corner in screen coordinates, where a menu drops down
    // from it.
    const auto below = [](QWidget* button) { return button->mapToGlobal(QPoint(0, button->height())); };
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_minimiseButton, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(m_menuButton, &QAbstractButton::clicked, this, [this, below] {
        hideSnoozeEdit();
        m_windowMenu->popup(below(m_menuButton));
    });
    connect(m_pauseButton, &QAbstractButton::clicked, this, [this, below] {
        hideSnoozeEdit();
        m_pauseMenu->popup(below(m_pauseButton));
    });
    // The edit may stay open here: SetSnoozeText writes the choice to both the edit and the label.
    connect(
        m_dropButton, &QAbstractButton::clicked, this, [this, below] { m_snoozeList->popup(below(m_snoozeFrame)); });
    connect(m_okButton, &QAbstractButton::clicked, this, &ReminderPopup::Acknowledge);
    connect(m_previousButton, &QAbstractButton::clicked, this, &ReminderPopup::Previous);
    connect(m_nextButton, &QAbstractButton::clicked, this, &ReminderPopup::Next);
    connect(m_titleUp, &QAbstractButton::clicked, this, [this] { MoveTitleLine(-1); });
    connect(m_titleDown, &QAbstractButton::clicked, this, [this] { MoveTitleLine(1); });
    connect(m_pageUp, &QAbstractButton::clicked, this, [this] { MovePage(-1); });
    connect(m_pageDown, &QAbstractButton::clicked, this, [this] { MovePage(1); });
    // Presses and wheel turns over labels and text frames arrive at this box, so one filter
    // handles them for the whole face.
    BackgroundBox()->installEventFilter(this);
}

// Read from the state at each call, so a changed font size takes effect the next time a reminder
// is shown.
QFont ReminderPopup::listFont() const
{
    return ProgramFont::Make({}, m_services.state.ListFontSize());
}

// The model's way to the stored reminders: one function sets the next time, the other the status.
// Both hold this, so a Writer must not outlive the window; here each one is made for a single
// call.
PopupReminders::Writer ReminderPopup::writer()
{
    return { [this](int32_t id, DateTime moment) { return m_reminders.SetNextTime(id, 1, moment); },
        [this](int32_t id, int32_t mode) { return m_reminders.SetStatus(id, mode); } };
}

// The order matters: the tick is set before placeWindow reads it, and the stay-on-top flag before
// show(), as changing it later would hide the window for a moment. Contents and cover are ready
// before the window appears, so a protected reminder does not flash up. The snooze field starts at
// 0.
void ReminderPopup::Open()
{
    resize(W, H);
    m_keepPositionAction->setChecked(m_services.settings.Switch(SettingKeys::PopupKeepsPosition));
    placeWindow();
    SetSnoozeText(QStringLiteral("0"));
    setOnTop(m_services.settings.Switch(SettingKeys::PopupOnTop));
    ShowNewestReminder();
    // Each opening asks again; once given, the password holds until the window closes.
    m_passwordPanel->setVisible(isCoverNeeded());
    m_clockLabel->setText(FormatDateTime(m_services.clock.now(), 2));
    m_clockLabel->adjustSize();
    m_clock.start();
    show();
    raise();
}

// Picks the place for this opening and moves the window there. With the position setting on, the
// place is the one closeEvent stored. Without a screen a rectangle of the window's own size stands
// in.
void ReminderPopup::placeWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, W, H);
    QPoint at;
    if (m_keepPositionAction->isChecked()) {
        at = QPoint(
            m_services.settings.Number(SettingKeys::PopupLeft), m_services.settings.Number(SettingKeys::PopupTop));
    } else if (!m_placed) {
        // The first opening is centred; later ones open where the window was.
        at = available.center() - QPoint(W / 2, H / 2);
    } else {
        return;
    }
    m_placed = true;
    // The whole window on the screen, not just its corner.
    at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - W)));
    // std::clamp needs an upper bound no smaller than the lower one. The inner max sees to that on
    // a screen smaller than the window, which then sits at the top left. On an area from 0 to
    // 1919, a stored x of 3000 becomes 1920 - W.
    at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - H)));
    move(at);
}

// The tick is set even when the flag already matches, since the menu may have flipped it before.
void ReminderPopup::setOnTop(bool on)
{
    m_onTopAction->setChecked(on);
    if (IsOnTop() == on)
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing the flag hides a shown window.
    if (shown)
        show();
}

bool ReminderPopup::IsOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Serves both an opening and an arrival at the open window. The model moves to the newest reminder
// first, because the display, the actions and the countdown that follow all read its current one.
void ReminderPopup::ShowNewestReminder()
{
    if (m_queue.isEmpty())
        return;
    if (m_messageDepth > 0) {
        // Shown once the message the user is reading is closed.
        m_arrivalHeld = true;
        return;
    }
    m_model.ShowNewest();
    showCurrent();
    runArrivalActions(m_model.current());
    // Each arrival sets the countdown anew from its own gbcksj, replacing what was left of the
    // previous reminder's.
    m_model.StartCountdown(m_model.current().gbcksj);
    restartCountdown();
    // A reminder arriving at a minimised window would go unseen until the user looks for it.
    if (isMinimized())
        showNormal();
}

// Used for paging and for redrawing. Unlike an arrival it runs no actions and leaves the countdown
// alone.
void ReminderPopup::ShowReminderAt(int position)
{
    if (m_queue.isEmpty())
        return;
    m_model.ShowAt(position);
    showCurrent();
}

// Copies the model's current reminder into the labels. Each label is resized after its text is
// set, and those that are centred or right-aligned are moved after that, as their place depends on
// the new width.
void ReminderPopup::showCurrent()
{
    m_countText->setText(m_model.CountText());
    m_countText->adjustSize();
    // Centres the count under its caption: with a caption 60 wide and a text 40 wide it starts (60
    // - 40) / 2 = 10 pixels further right.
    m_countText->move(m_countLabel->x() + (m_countLabel->width() - m_countText->width()) / 2, 165);
    showStyle();
    m_timeLabel->setText(m_model.ReminderTimeText());
    m_timeLabel->adjustSize();
    m_modeLabel->setText(m_model.ModeText());
    m_modeLabel->adjustSize();
    m_modeLabel->move(W - 3 - m_modeLabel->width(), H - 20);

    const ReminderRecord& reminder = m_model.current();
    // Asked from the manager by id, not taken from the queued record. Both coming back empty is
    // read as a reminder that is gone.
    QString title = m_reminders.FetchTitle(reminder.id);
    QString content = m_reminders.FetchContent(reminder.id);
    if (title.isEmpty() && content.isEmpty()) {
        // Deleted while it waited: what the queue kept of it.
        title = reminder.txbt;
        content = reminder.txnr;
    }
    const QFont font = listFont();
    m_titleText->setFont(font);
    m_contentText->setFont(font);
    // The lines are measured with the same font the labels were just given; another font would
    // make them too wide or break them too early.
    m_model.SetWrapped(TextWrap::Lines(title, font, WrapWidth), TextWrap::Lines(content, font, WrapWidth));
    showTitleAndPage();
}

// An advance reminder stands out in red. The colour is set each time, because the label is used
// again for the next reminder.
void ReminderPopup::showStyle()
{
    m_style->setText(m_model.StyleText());
    QPalette palette = m_style->palette();
    palette.setColor(QPalette::WindowText, m_model.IsAdvanceStyle() ? Red : Blue);
    m_style->setPalette(palette);
    m_style->adjustSize();
}

// Shows one line of the title and one page of the content. The arrows appear from two lines or two
// pages on, as there is nothing to move to before that.
void ReminderPopup::showTitleAndPage()
{
    m_titleText->setText(m_model.TitleLineText());
    m_titleText->adjustSize();
    m_contentText->setText(m_model.PageText());
    m_contentText->adjustSize();
    const bool titleArrows = m_model.titleLineCount() >= 2;
    m_titleUp->setVisible(titleArrows);
    m_titleDown->setVisible(titleArrows);
    const bool pageArrows = m_model.pageCount() >= 2;
    m_pageUp->setVisible(pageArrows);
    m_pageDown->setVisible(pageArrows);
}

// Called for arrivals and not for paging, so leafing through the reminders does not start these
// again.
void ReminderPopup::runArrivalActions(const ReminderRecord& reminder)
{
    m_actions.run(reminder.txyy, reminder.txcx, reminder.txwy);
}

// Starting a running QTimer begins its interval again, so the first second of a new countdown is a
// whole one.
void ReminderPopup::restartCountdown()
{
    if (m_model.isCounting())
        m_autoClose.start();
    else
        m_autoClose.stop();
    updateTitle();
}

void ReminderPopup::updateTitle()
{
    const QString text = m_model.TitleText();
    m_title->setText(text);
    setWindowTitle(text);
}

// Called once a second. While a message is open the tick returns before the model counts, so the
// remaining seconds stand still instead of running out behind it.
void ReminderPopup::CountdownTick()
{
    // The user is reading a message this window opened: the window stays until it is closed.
    if (m_messageDepth > 0)
        return;
    // The title is updated before the window closes, so it shows the result of this tick too.
    const bool closeNow = m_model.CountdownTick();
    updateTitle();
    if (closeNow) {
        m_autoClose.stop();
        close();
    }
}

void ReminderPopup::Previous()
{
    // Typed minutes are taken over into the label before another reminder is shown, and they stay
    // there for it.
    hideSnoozeEdit();
    ShowReminderAt(m_model.position() - 1);
}

void ReminderPopup::Next()
{
    hideSnoozeEdit();
    ShowReminderAt(m_model.position() + 1);
}

// Step is -1 for up and 1 for down. The label is refreshed from the model, which settles the line
// actually shown.
void ReminderPopup::MoveTitleLine(int step)
{
    if (m_queue.isEmpty())
        return;
    m_model.ShowTitleLine(m_model.titleLine() + step);
    showTitleAndPage();
}

void ReminderPopup::MovePage(int step)
{
    if (m_queue.isEmpty())
        return;
    m_model.ShowPage(m_model.page() + step);
    showTitleAndPage();
}

QString ReminderPopup::SnoozeText() const
{
    return m_snoozeText->text();
}

// Text the model does not accept as a snooze becomes "0". The label is set here as well, because
// the edit's own handler leaves it alone while the edit is hidden.
void ReminderPopup::SetSnoozeText(const QString& text)
{
    const QString accepted = PopupReminders::IsSnoozeText(text) ? text : QStringLiteral("0");
    m_snoozeEdit->setText(accepted);
    m_snoozeText->setText(accepted);
    m_snoozeText->adjustSize();
}

void ReminderPopup::ShowSnoozeEdit()
{
    m_snoozeEdit->setText(m_snoozeText->text());
    m_snoozeEdit->show();
    m_snoozeEdit->raise();
    // The window opens without being activated, so it has to be activated here or the typing would
    // still go to the other program.
    activateWindow();
    m_snoozeEdit->setFocus();
    m_snoozeEdit->selectAll();
}

// Ends editing and keeps the typed text in the label, which is where Acknowledge reads it. With
// the edit already hidden it does nothing, so callers need not check first.
void ReminderPopup::hideSnoozeEdit()
{
    if (!m_snoozeEdit->isVisible())
        return;
    m_snoozeText->setText(m_snoozeEdit->text());
    m_snoozeText->adjustSize();
    m_snoozeEdit->hide();
}

// The OK button. An open edit is closed first, so that the minutes just typed are the ones read.
// The model decides what they mean for the current reminder; a refused or failed snooze shows a
// message and leaves the reminder and the entered minutes as they are.
void ReminderPopup::Acknowledge()
{
    hideSnoozeEdit();
    const int64_t minutes = PopupReminders::SnoozeMinutes(m_snoozeText->text());
    switch (m_model.Acknowledge(minutes, m_services.clock.now(), writer())) {
    case PopupReminders::Acknowledged::Close:
        // Closing goes through closeEvent, which also empties the queue and stops the timers.
        close();
        return;
    case PopupReminders::Acknowledged::AdvanceRefused:
        showMessage(QStringLiteral("[提前提醒]不支持设置几分钟后再次提醒！"));
        return;
    case PopupReminders::Acknowledged::WriteFailed:
        // The user must not believe it will come back.
        showMessage(QStringLiteral("设置再次提醒失败，可能该提醒已删除！"));
        return;
    case PopupReminders::Acknowledged::ShowNext:
    case PopupReminders::Acknowledged::Emptied:
        break;
    }
    // Taken from lastSnoozed and not from the current reminder, which may already be the next one
    // or none at all.
    m_listPanel.replaceListedReminder(m_model.lastSnoozed());
    m_listPanel.redrawCurrentPage();
    // The next reminder must not take over the minutes meant for this one.
    SetSnoozeText(QStringLiteral("0"));
    // With reminders left the window stays open and shows the one at the model's position.
    if (m_queue.isEmpty())
        close();
    else
        ShowReminderAt(m_model.position());
}

// Applies to the reminder on show, which remains there afterwards. The list panel gets the updated
// record after a successful write.
void ReminderPopup::SetStatus(int32_t mode)
{
    if (!m_model.SetStatus(mode, writer())) {
        showMessage(mode == 0 ? QStringLiteral("恢复提醒失败，可能该提醒已删除！")
                              : QStringLiteral("设置暂停状态失败，可能该提醒已删除！"));
        return;
    }
    if (m_listPanel.mainWindowExists()) {
        m_listPanel.replaceListedReminder(m_model.current());
        m_listPanel.redrawCurrentPage();
    }
}

void ReminderPopup::ToggleOnTop()
{
    // Taken from the window flag and not from the tick, which Qt has already flipped. setOnTop
    // then brings the tick in line with the flag.
    const bool on = !IsOnTop();
    setOnTop(on);
    m_services.settings.WriteSwitch(SettingKeys::PopupOnTop, on);
}

void ReminderPopup::ToggleKeepPosition()
{
    // The action has already changed its tick.
    m_services.settings.WriteSwitch(SettingKeys::PopupKeepsPosition, m_keepPositionAction->isChecked());
}

// Counts open messages, because another may be shown before the first is closed. Catching up waits
// for the last one: with two open, the depth goes from 2 to 1 without effect and then to 0, where
// afterMessage runs.
void ReminderPopup::showMessage(const QString& text)
{
    ++m_messageDepth;
    m_services.messages.ShowMessage(text);
    --m_messageDepth;
    if (m_messageDepth == 0)
        afterMessage();
}

void ReminderPopup::afterMessage()
{
    // The window may have been closed while the message was up, and there is then nothing to bring
    // up to date.
    if (!isOpen() || m_queue.isEmpty())
        return;
    // The flag is cleared before the call, so that ShowNewestReminder can set it again if another
    // message holds it back.
    if (m_arrivalHeld) {
        m_arrivalHeld = false;
        ShowNewestReminder();
        return;
    }
    // The queue may have changed while the message was open.
    ShowReminderAt(m_model.position());
    // Takes up a countdown that the model still has running although its timer stands still.
    if (m_model.isCounting() && !m_autoClose.isActive())
        m_autoClose.start();
}

bool ReminderPopup::isCoverNeeded() const
{
    return m_services.state.NeedsPassword(Permission::ViewReminders) && !m_services.state.IsLoggedIn();
}

// Takes the cover away but does not put it back: a logout while the window is open leaves the
// reminders in view until the next opening.
void ReminderPopup::updateCover()
{
    // A login elsewhere uncovers the reminders here too.
    if (!isCoverNeeded())
        m_passwordPanel->hide();
}

bool ReminderPopup::IsCovered() const
{
    // isVisibleTo tells whether the panel would show in this window, so the answer holds even
    // while the window itself is hidden or minimised.
    return m_passwordPanel->isVisibleTo(this);
}

QString ReminderPopup::TitleLineShown() const
{
    return m_titleText->text();
}

QString ReminderPopup::PageShown() const
{
    return m_contentText->text();
}

QString ReminderPopup::CountShown() const
{
    return m_countText->text();
}

QString ReminderPopup::StyleShown() const
{
    return m_style->text();
}

bool ReminderPopup::AreTitleArrowsShown() const
{
    // The up arrow stands for the pair, as showTitleAndPage shows and hides both together.
    return m_titleUp->isVisibleTo(this);
}

bool ReminderPopup::ArePageArrowsShown() const
{
    return m_pageUp->isVisibleTo(this);
}

// Returns the window to its resting state for the next Open. The close button, the countdown and
// the last acknowledged reminder all end here, so clean-up belongs in this place.
void ReminderPopup::closeEvent(QCloseEvent* event)
{
    m_clock.stop();
    m_autoClose.stop();
    // The model's countdown is reset along with the timer, so that nothing of it carries over into
    // the next opening.
    m_model.StartCountdown(0);
    hideSnoozeEdit();
    m_queue.clear();
    m_actions.stopMusic();
    // The position is stored at each close, whether or not the setting is on, so switching it on
    // later finds a recent place.
    m_services.settings.WriteNumber(SettingKeys::PopupLeft, x());
    m_services.settings.WriteNumber(SettingKeys::PopupTop, y());
    event->accept();
}

// Returning true swallows the event. A press on the background closes the snooze edit and is still
// passed on to the base class, while wheel turns end here.
bool ReminderPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_snoozeFrame && event->type() == QEvent::MouseButtonPress) {
        ShowSnoozeEdit();
        return true;
    }
    if (watched == BackgroundBox()) {
        if (event->type() == QEvent::MouseButtonPress)
            hideSnoozeEdit();
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const int delta = wheel->angleDelta().y();
            // A sideways turn has no vertical part and would otherwise count as a step up.
            if (delta == 0 || m_queue.isEmpty())
                return true;
            // Towards the user: onwards.
            const int step = delta < 0 ? 1 : -1;
            // The position is relative to the background box and the frames' geometry to the
            // window; comparing them relies on the box starting at the window's top left corner.
            const QPoint at = wheel->position().toPoint();
            if (m_titleFrame->geometry().contains(at))
                MoveTitleLine(step);
            else if (m_contentFrame->geometry().contains(at))
                MovePage(step);
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

bool ReminderPopup::IsDragPoint(QPoint boxPosition) const
{
    // The rightmost 100 pixels of the band do not start a drag: x = W - 101 does, x = W - 100 no
    // longer.
    return boxPosition.x() < W - 100 && boxPosition.y() < DragBandHeight;
}

// The current reminder is shown again after the base class has applied the skin, which also sets
// the style label's own colour anew.
void ReminderPopup::OnSkinApplied()
{
    SkinnedWindow::OnSkinApplied();
    if (!m_queue.isEmpty())
        ShowReminderAt(m_model.position());
}

} // namespace tavrin
