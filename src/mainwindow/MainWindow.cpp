/*
 * Runs a window that shows one panel at a time and decides when a password panel takes its place.
 * Navigation clicks go through ChooseSection, which updates the shared login state and hands a
 * panel name to ShowPanel; makePanel builds a panel on first use and keeps it in m_panels. Before
 * the first showing, ShowPanel just notes the name of a panel not yet made, and showEvent paints
 * the face and then makes it. Menu choices go to the program state or to MainWindowActions, and
 * the ticks are read back from there.
 */
#include "MainWindow.h"

#include "ActiveMarker.h"
#include "MainMenu.h"
#include "MainWindowActions.h"
#include "NavigationTable.h"

#include "settings/LiveSettings.h"
#include "settings/ProgramVersion.h"
#include "settings/SettingKeys.h"
#include "state/ProgramState.h"
#include "ui/PanelArea.h"
#include "ui/PictureButton.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <array>

namespace tavrin {

namespace {

QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

// The title-bar buttons from the right: name and tag.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 6> TitleBarButtons{ {
    { u"关闭按钮", u"关闭" },
    { u"最小化按钮1", u"最小化" },
    { u"帮助按钮", u"帮助" },
    { u"菜单按钮", u"菜单" },
    { u"皮肤按钮", u"皮肤" },
    { u"月历标题按钮", u"月历标题按钮" },
} };
constexpr QSize TitleBarButtonSize(30, 18);
constexpr int BottomLabelHeight = 24;

} // namespace

// The order matters: ChooseSection at the end needs the buttons, labels, area and marker, and
// showMenuTicks needs the menu and calls into actions, which must therefore be usable already.
MainWindow::MainWindow(const WindowServices& services, MainWindowActions& actions, std::vector<PanelEntry> panels)
    : SkinnedWindow(services.skin)
    , m_services(services)
    , m_actions(actions)
    , m_entries(std::move(panels))
    , m_area(nullptr)
    , m_title(new TransparentLabel(text(Title), this))
    , m_status(new TransparentLabel(this))
    , m_version(new TransparentLabel(this))
    , m_tip(nullptr)
    , m_marker(nullptr)
    , m_menu(nullptr)
{
    setObjectName(QStringLiteral("主窗口"));
    resize(Width, Height);

    m_title->setObjectName(QStringLiteral("标题标签"));
    m_title->setGeometry(28, 4, 412, 24);
    m_title->installEventFilter(this);

    for (const NavigationButton& button : NavigationTable::Buttons()) {
        if (NavigationTable::InRow(button))
            addButton(text(button.buttonName), text(button.tag),
                { button.left, NavigationTable::RowTop, NavigationTable::ButtonWidth, NavigationTable::ButtonHeight });
    }
    // From the right: the close button 3 pixels in, each next one a pixel to the left.
    int right = Width - 3;
    // With a width of 1100 the left edges come to 1067, 1036, 1005, 974, 943 and 912.
    for (const auto& [name, tag] : TitleBarButtons) {
        const int left = right - TitleBarButtonSize.width();
        addButton(text(name), text(tag), { QPoint(left, 3), TitleBarButtonSize });
        right = left - 1;
    }

    m_status->setObjectName(QStringLiteral("状态标签"));
    m_status->setGeometry(5, Height - BottomLabelHeight, 264, BottomLabelHeight);
    m_version->setObjectName(QStringLiteral("版本号标签"));
    m_version->setGeometry(Width - 3 - 176, Height - BottomLabelHeight, 176, BottomLabelHeight);
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_tip = addButton(QStringLiteral("提示按钮1"), QStringLiteral("菜单提示"), { 768, 24, 299, 100 });
    // The tip shows until it is clicked or the menu button is used; hideMenuTip then stores "0",
    // which keeps it hidden at later starts.
    if (m_services.settings.ReadWithDefault(SettingKeys::MenuTip) != QStringLiteral("1"))
        m_tip->hide();

    m_area = new PanelArea(Boxes(), this);
    m_area->setGeometry(PanelGeometry());
    m_marker = new ActiveMarker(this);
    m_marker->hide();
    m_menu = new MainMenu(this);

    m_version->setText(QStringLiteral("版本号：%1（普及版）").arg(QLatin1String(ProgramVersion)));
    showMenuTicks();
    showTitle();

    connect(Button(QStringLiteral("关闭按钮")), &PictureButton::clicked, this, &MainWindow::RunCloseCommand);
    connect(Button(QStringLiteral("最小化按钮1")), &PictureButton::clicked, this, &MainWindow::Minimise);
    connect(Button(QStringLiteral("帮助按钮")), &PictureButton::clicked, this, [this] { m_actions.OpenHelp(); });
    connect(Button(QStringLiteral("菜单按钮")), &PictureButton::clicked, this, [this] { OpenMenu(QCursor::pos()); });
    connect(Button(QStringLiteral("月历标题按钮")), &PictureButton::clicked, this, &MainWindow::ShowCalendar);
    connect(m_tip, &PictureButton::clicked, this, &MainWindow::hideMenuTip);
    // Covers entries that InRow rejected too; each must already be in m_buttons under its
    // buttonName, or connect gets a null sender and the click does nothing.
    for (const NavigationButton& button : NavigationTable::Buttons()) {
        const QString section = text(button.section);
        connect(Button(text(button.buttonName)), &PictureButton::clicked, this,
            [this, section] { ChooseSection(section); });
    }

    connect(m_menu, &MainMenu::todayWindowRequested, this, [this] { m_actions.OpenTodayWindow(); });
    connect(m_menu, &MainMenu::fontSizeChosen, this, [this](int size) {
        m_services.state.SetListFontSize(size);
        showMenuTicks();
    });
    connect(m_menu, &MainMenu::styleChosen, this, [this](int style) {
        m_services.state.SetListStyle(style);
        showMenuTicks();
    });
    connect(m_menu, &MainMenu::clockToggled, this, [this] {
        if (m_actions.IsDigitalClockOpen())
            m_actions.CloseDigitalClock();
        else
            m_actions.OpenDigitalClock();
        m_menu->ShowClockOpen(m_actions.IsDigitalClockOpen());
    });
    connect(m_menu, &MainMenu::aboutToShow, this, [this] { showMenuTicks(); });
    connect(m_menu, &MainMenu::aboutRequested, this, [this] { m_actions.OpenAbout(); });
    connect(m_menu, &MainMenu::logOutRequested, this, &MainWindow::LogOut);
    connect(&m_services.state, &ProgramState::loginChanged, this, &MainWindow::showTitle);
    connect(&m_services.state, &ProgramState::listAppearanceChanged, this, &MainWindow::showMenuTicks);

    PlaceCentred();
    // The window is not painted yet, so this normally just leaves a name in m_panelAtShowing: the
    // list's, or the password panel's when the list asks for a password.
    ChooseSection(QStringLiteral("定时提醒"));
}

MainWindow::~MainWindow() = default;

PictureButton* MainWindow::addButton(const QString& name, const QString& tag, const QRect& place)
{
    auto* button = new PictureButton(tag, this);
    button->setObjectName(name);
    button->setGeometry(place);
    m_buttons.insert(name, button);
    return button;
}

void MainWindow::paint()
{
    m_facePainted = true;
    PaintSkin(QRect(0, PanelTop, Width, Height - 140));
    // The panels' background is the area as just painted, the child box's too.
    m_area->SetPanelBackground(Skin().SnapshotToBackground(BackgroundBox(), ChildBackgroundBox(), PanelGeometry()));
}

// Before the first showing a new skin needs no work here, since showEvent paints the face then;
// afterwards the face and the panels' background are redone together.
void MainWindow::OnSkinApplied()
{
    if (m_facePainted)
        paint();
}

// Painting comes before making the panel, as makePanel passes the area's current background on to
// it. Later showings, such as after Minimise, find the face painted and normally no name waiting.
void MainWindow::showEvent(QShowEvent* event)
{
    if (!m_facePainted)
        paint();
    if (!m_panelAtShowing.isEmpty()) {
        const QString name = m_panelAtShowing;
        m_panelAtShowing.clear();
        const auto entry = std::find_if(
            m_entries.begin(), m_entries.end(), [&name](const PanelEntry& e) { return e.name == name; });
        if (entry != m_entries.end()) {
            if (QWidget* panel = makePanel(*entry))
                panel->show();
        }
    }
    SkinnedWindow::showEvent(event);
}

QWidget* MainWindow::makePanel(const PanelEntry& entry)
{
    // The QPointer turns null when a panel is deleted, so a deleted one is made anew rather than
    // returned dangling.
    if (QWidget* made = m_panels.value(entry.name))
        return made;
    // A panel may set the section on being made (the month calendar does); at start-up the
    // first section chosen wrote over that, so a panel made later leaves the section alone.
    const LoginState before = m_services.state.Login();
    QWidget* panel = entry.make ? entry.make(m_area) : nullptr;
    // The state saved above is a copy, so these two fields return to their old values even when
    // the maker gave no panel; its changes to other fields stay.
    LoginState& login = m_services.state.Login();
    login.currentSection = before.currentSection;
    login.sectionVerified = before.sectionVerified;
    if (!panel)
        return nullptr;
    panel->setParent(m_area);
    panel->setGeometry(0, 0, m_area->width(), m_area->height());
    // Qt would otherwise show the child along with its parent; the callers decide when it appears.
    panel->hide();
    m_panels.insert(entry.name, panel);
    // A panel made after the window's picture paints with it now.
    m_area->SetPanelBackground(m_area->PanelBackground());
    return panel;
}

// On a 1920 × 1080 screen with a taskbar of 40, top is (1080 - 728 - 40) / 2 = 156 and left is
// 410. On a screen 1024 wide left comes to -38 and is raised to the available area's edge, so the
// overhang falls on the right.
QPoint MainWindow::PlaceOnScreen(const QRect& screen, const QRect& available, int taskbarHeight)
{
    const int top = (screen.height() - Height - taskbarHeight) / 2;
    const int left = (screen.width() - Width) / 2;
    return { std::max(screen.left() + left, available.left()), std::max(screen.top() + top, available.top()) };
}

void MainWindow::PlaceCentred()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(PlaceOnScreen(screen->geometry(), screen->availableGeometry(), m_services.state.TaskbarHeight()));
}

void MainWindow::Present()
{
    show();
    // Clears just the minimised flag, so that a state such as maximised is kept.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void MainWindow::ShowPanel(const QString& name)
{
    for (const QPointer<QWidget>& panel : std::as_const(m_panels)) {
        if (panel)
            panel->hide();
    }
    const QString section = m_services.state.Login().currentSection;
    m_status->setText(QStringLiteral("[%1]").arg(section));

    const auto entry
        = std::find_if(m_entries.begin(), m_entries.end(), [&name](const PanelEntry& e) { return e.name == name; });
    // An unknown name ends here with no panel shown, the section alone in the status and the
    // marker where it was.
    if (entry == m_entries.end())
        return;
    // A panel made earlier through Panel() can be shown even before the face is painted; the
    // waiting name is dropped then, or showEvent would show a second panel.
    if (m_facePainted || m_panels.value(entry->name)) {
        m_panelAtShowing.clear();
        if (QWidget* panel = makePanel(*entry))
            panel->show();
    } else {
        // Made at the first showing: a window that stays hidden after start builds no list.
        m_panelAtShowing = entry->name;
    }
    m_status->setText(
        name == text(PasswordPanelName) ? QStringLiteral("[%1]->[密码验证]").arg(section) : entry->statusText);
    if (PictureButton* button = m_buttons.value(entry->markerButton)) {
        m_marker->move(button->x() + NavigationTable::MarkerInset, NavigationTable::MarkerTop);
        m_marker->show();
        m_marker->raise();
    }
}

void MainWindow::ChooseSection(const QString& section)
{
    const NavigationButton* button = NavigationTable::ForSection(section);
    const auto entry = std::find_if(
        m_entries.begin(), m_entries.end(), [&section](const PanelEntry& e) { return e.name == section; });
    if (!button)
        return;
    LoginState& login = m_services.state.Login();
    // Compared before currentSection is overwritten: moving to another section can end the
    // verification, while choosing the same one again keeps it.
    if (login.currentSection != section && button->clearsVerified)
        login.sectionVerified = false;
    login.currentSection = section;
    // Asked after the update, so the state passed in holds the new section and verification. A
    // section without an entry asks for no password, and ShowPanel then shows no panel for it.
    const bool needsPassword = entry != m_entries.end() && entry->NeedsPassword(m_services.state);
    if (needsPassword)
        ShowPanel(text(PasswordPanelName));
    else if (!button->leavesShownPanel || !IsPanelShown(section))
        ShowPanel(section);
}

void MainWindow::ShowCalendar()
{
    if (!IsPanelShown(text(CalendarPanelName)))
        ShowPanel(text(CalendarPanelName));
}

// The section is set before anything is asked, so the password panel's status names closing as the
// section; answering no to the question leaves the shown panel as it was.
void MainWindow::RunCloseCommand()
{
    LoginState& login = m_services.state.Login();
    if (login.currentSection != text(CloseSection))
        login.sectionVerified = false;
    login.currentSection = text(CloseSection);
    if (!m_services.state.IsLoggedIn()) {
        ShowPanel(text(PasswordPanelName));
        return;
    }
    if (m_services.messages.AskConfirm(text(CloseQuestion)))
        m_actions.EndProgram();
}

void MainWindow::Minimise()
{
    hide();
    if (!m_services.settings.Switch(SettingKeys::NoMinimiseNotice))
        m_actions.OpenMinimisedNotice();
}

void MainWindow::AddReminderFromTray()
{
    const ProgramState& state = m_services.state;
    LoginState& login = m_services.state.Login();
    const QString addSection = QStringLiteral("添加提醒");
    // Both are worked out before ChooseSection can change the section. Logging in excuses both;
    // adding is also excused by a verification given for the add section, so one given while
    // currentSection is 定时提醒 does not count.
    const bool listAsks = state.NeedsPassword(Permission::ViewReminders) && !state.IsLoggedIn();
    const bool addAsks = state.NeedsPassword(Permission::AddReminder) && !state.IsLoggedIn()
        && !(login.sectionVerified && login.currentSection == addSection);
    if (!listAsks && !addAsks) {
        // The list is chosen first because AddReminder is the command of the list's panel.
        ChooseSection(QStringLiteral("定时提醒"));
        m_actions.AddReminder();
        return;
    }
    // One password for both: the password panel shows the list and then adds.
    if (login.currentSection != addSection)
        login.sectionVerified = false;
    login.currentSection = addSection;
    ShowPanel(text(PasswordPanelName));
}

void MainWindow::LogOut()
{
    // Cleared here because ChooseSection leaves it alone when the reminder section is already
    // current. Both changes come before ChooseSection, so its password rule meets the logged-out
    // state and may bring up the password panel.
    m_services.state.Login().sectionVerified = false;
    m_services.state.SetLoggedIn(false);
    showTitle();
    ChooseSection(QStringLiteral("定时提醒"));
}

void MainWindow::OpenMenu(QPoint globalPosition)
{
    if (!m_tip->isHidden())
        hideMenuTip();
    showMenuTicks();
    // popup returns at once, so the ticks must be right beforehand, and the choice arrives later
    // through the menu's signals.
    m_menu->popup(globalPosition);
}

void MainWindow::hideMenuTip()
{
    m_services.settings.Write(SettingKeys::MenuTip, QStringLiteral("0"));
    m_tip->hide();
}

void MainWindow::showMenuTicks()
{
    m_menu->ShowFontSize(m_services.state.ListFontSize());
    m_menu->ShowStyle(m_services.state.ListStyle());
    m_menu->ShowClockOpen(m_actions.IsDigitalClockOpen());
}

void MainWindow::showTitle()
{
    const QString title = text(m_services.state.IsLoggedIn() ? LoggedInTitle : Title);
    m_title->setText(title);
    setWindowTitle(title);
}

bool MainWindow::IsPanelShown(const QString& name) const
{
    // A waiting panel counts as shown although its widget may not exist yet.
    if (name == m_panelAtShowing)
        return true;
    const QWidget* panel = m_panels.value(name);
    // isHidden asks about the panel's own state; isVisible would be false for the shown panel
    // while the whole window is hidden.
    return panel && !panel->isHidden();
}

QWidget* MainWindow::Panel(const QString& name)
{
    const auto entry
        = std::find_if(m_entries.begin(), m_entries.end(), [&name](const PanelEntry& e) { return e.name == name; });
    return entry == m_entries.end() ? nullptr : makePanel(*entry);
}

QString MainWindow::ShownPanel() const
{
    if (!m_panelAtShowing.isEmpty())
        return m_panelAtShowing;
    for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it) {
        if (it.value() && !it.value()->isHidden())
            return it.key();
    }
    return {};
}

QString MainWindow::StatusText() const
{
    return m_status->text();
}

QString MainWindow::TitleText() const
{
    return m_title->text();
}

PictureButton* MainWindow::Button(const QString& name) const
{
    return m_buttons.value(name);
}

bool MainWindow::IsDragPoint(QPoint boxPosition) const
{
    // A press anywhere on the window's face drags it, not only on its top band.
    Q_UNUSED(boxPosition);
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            // The title label, not the window, receives presses on its area, so the drag is
            // started from here; other buttons and events go on to the base class.
            StartDrag(press->globalPosition().toPoint());
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

} // namespace tavrin
