/*
 * Runs a small desktop clock whose digits are picture elements on a canvas of its own, laid over
 * the skin boxes of the base window. The constructor loads the pictures, adds the elements,
 * paints, restores place and opacity, and starts a single-shot timer; each timeout shows the time
 * and arms the timer for the next second. Menu choices and moves are written to the settings as
 * they happen. Closing stops the timer and clears the canvas, and nothing here starts them again.
 */
#include "DigitalClock.h"

#include "ClockBorders.h"
#include "ClockPlacement.h"

#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "state/ProgramState.h"
#include "base/Clock.h"
#include "base/TextNumber.h"
#include "ui/DesktopAccessory.h"
#include "ui/SkinSession.h"
#include "ui/WindowAlpha.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>

namespace tavrin {

namespace {


// Positions in m_pictures: 1 to 9 hold their own digit, 10 holds the zero and 11 the separator.
constexpr int SeparatorIndex = 11;
constexpr int ZeroIndex = 10;
// The eight glyphs stand 12 pixels apart from 12 to 96; 36 and 72 are left free for the
// separators.
constexpr int DigitLefts[6] = {12, 24, 48, 60, 84, 96};
constexpr int SeparatorLefts[2] = {36, 72};
const QString DigitNames[6] = {QStringLiteral("时1"), QStringLiteral("时2"), QStringLiteral("分1"),
                               QStringLiteral("分2"), QStringLiteral("秒1"), QStringLiteral("秒2")};
// Wake a little after the second turns, so the clock has surely moved on.
constexpr int BoundaryMarginMs = 3;

} // namespace

int DigitalClock::AlphaFromSetting(const QString& text)
{
    if (text.isEmpty())
        return OpaqueAlpha;
    const int64_t alpha = WholeNumberFromText(text);
    // The range is checked on the 64-bit value, so a huge number falls back to opaque instead of
    // being cut down by the cast.
    return alpha < LowestAlpha || alpha > OpaqueAlpha ? OpaqueAlpha : static_cast<int>(alpha);
}

int DigitalClock::AlphaForPercent(int percent)
{
    // The division is whole: 10 gives 25 and 90 gives 225. The same sum would give only 250 for
    // 100, hence the separate case.
    return percent >= 100 ? OpaqueAlpha : percent / 10 * LowestAlpha;
}

QString DigitalClock::DigitItem(int digit)
{
    // Index 10 becomes "0", which lets loadPictures run from 1 to 10 and end with the zero.
    return QString::number(digit % 10);
}

DigitalClock::DigitalClock(const WindowServices& services, QWidget* parent)
    : SkinnedWindow(services.skin, parent, Qt::Tool | Qt::FramelessWindowHint),
      m_settings(services.settings),
      m_clock(services.clock),
      m_face(new AnimationBox(this)),
      m_menu(new QMenu(QStringLiteral("菜单"), this))
{
    setObjectName(QStringLiteral("数字时钟"));
    setWindowTitle(QStringLiteral("数字时钟"));
    DesktopAccessory::Apply(this);
    resize(Width, Height);
    m_face->setObjectName(QStringLiteral("动画框1"));
    m_face->setGeometry(0, 0, Width, Height);
    buildMenu();

    // addElements takes its pictures from this list, so the list has to be filled first.
    loadPictures();
    m_elements.BindCanvas(m_face);
    m_face->SetBackgroundPicture(services.skin.Background(), AnimationBox::AtOrigin);
    addElements();

    // A panel area of negative height: no content rectangle.
    PaintSkin(QRect(0, 50, Width, Height - 74));
    m_face->SetBackgroundPicture(services.skin.Background(), AnimationBox::AtOrigin);
    // The face shares the window with the base's skin boxes and must lie above the background box
    // to be seen and to get the mouse.
    m_face->raise();

    place(services.state.TaskbarHeight());
    SetWindowAlpha(this, AlphaFromSetting(m_settings.Read(SettingKeys::ClockAlpha)));
    if (m_settings.Switch(SettingKeys::ClockOnTop)) {
        // setChecked doesn't emit triggered, so SetKeepOnTop isn't run and nothing is written
        // back. The window isn't shown yet, so the flag change needs no show() after it.
        m_keepOnTop->setChecked(true);
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    // Only CloseFromMenu sets this to false. A clock closed in another way, such as with the
    // program, stays marked as open.
    m_settings.WriteSwitch(SettingKeys::ClockAtStart, true);

    connect(m_face, &AnimationBox::canvasPressed, this, &DigitalClock::onFacePressed);
    connect(m_face, &AnimationBox::canvasMoved, this, &DigitalClock::onFaceMoved);
    connect(m_face, &AnimationBox::canvasReleased, this, [this] { m_dragging = false; });
    connect(m_face, &AnimationBox::objectEntered, this, [this](int id) { m_elements.OnElementEnter(id); });
    connect(m_face, &AnimationBox::objectLeft, this, [this](int id) { m_elements.OnElementLeave(id); });
    connect(m_face, &AnimationBox::objectPressed, this, [this](int id, Qt::MouseButton button) {
        // The top border serves as a drag handle in onFacePressed, so its press isn't passed to
        // the element set.
        if (button == Qt::LeftButton && id != m_topBorder)
            m_elements.OnElementPress(id);
    });
    connect(m_face, &AnimationBox::objectReleased, this, [this](int id, Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            m_elements.OnElementRelease(id);
        else if (button == Qt::RightButton && m_elements.Element(id))
            m_menu->popup(QCursor::pos());
    });

    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ShowTime();
        armTimer();
    });
    // addElements gave the six digits the picture of 1; this puts the real time on them before the
    // window is first shown.
    ShowTime();
    armTimer();
}

DigitalClock::~DigitalClock()
{
    m_timer.stop();
}

void DigitalClock::buildMenu()
{
    QMenu* alpha = m_menu->addMenu(QStringLiteral("透明度"));
    // percent is captured by value because the loop variable is gone by the time an entry is
    // chosen.
    for (int percent = 10; percent <= 100; percent += 10)
        alpha->addAction(QString::number(percent), this, [this, percent] { SetAlphaPercent(percent); });
    m_keepOnTop = m_menu->addAction(QStringLiteral("总在最前"));
    m_keepOnTop->setCheckable(true);
    connect(m_keepOnTop, &QAction::triggered, this, &DigitalClock::SetKeepOnTop);
    m_menu->addAction(QStringLiteral("关闭"), this, &DigitalClock::CloseFromMenu);
}

void DigitalClock::loadPictures()
{
    m_pictures.clear();
    // The empty entry at 0 shifts the others so that a digit from 1 to 9 is its own index.
    m_pictures.append(QByteArray());
    for (int index = 1; index <= ZeroIndex; ++index)
        m_pictures.append(Skin().GetSkinItem(DigitItem(index)));
    m_pictures.append(Skin().GetSkinItem(QStringLiteral("点")));
}

void DigitalClock::addElements()
{
    m_topBorder = m_elements.AddElement(QStringLiteral("上边框"), 0, 0, 0, 0, 1, ClockBorders::Top());
    // The border lines are two pixels thick, so the bottom one starts at 51 - 2 = 49 and the right
    // one at 119 - 2 = 117.
    m_elements.AddElement(QStringLiteral("下边框"), 0, Height - 2, 0, 0, 1, ClockBorders::Bottom());
    m_elements.AddElement(QStringLiteral("左边框"), 0, 0, 0, 0, 1, ClockBorders::Left());
    m_elements.AddElement(QStringLiteral("右边框"), Width - 2, 0, 0, 0, 1, ClockBorders::Right());
    const QByteArray& one = m_pictures.at(1);
    const QByteArray& separator = m_pictures.at(SeparatorIndex);
    m_digits[0] = m_elements.AddElement(DigitNames[0], DigitLefts[0], DigitTop, 0, 0, 1, one);
    m_digits[1] = m_elements.AddElement(DigitNames[1], DigitLefts[1], DigitTop, 0, 0, 1, one);
    m_elements.AddElement(QStringLiteral("点1"), SeparatorLefts[0], DigitTop, 0, 0, 1, separator);
    m_digits[2] = m_elements.AddElement(DigitNames[2], DigitLefts[2], DigitTop, 0, 0, 1, one);
    m_digits[3] = m_elements.AddElement(DigitNames[3], DigitLefts[3], DigitTop, 0, 0, 1, one);
    m_elements.AddElement(QStringLiteral("点1"), SeparatorLefts[1], DigitTop, 0, 0, 1, separator);
    m_digits[4] = m_elements.AddElement(DigitNames[4], DigitLefts[4], DigitTop, 0, 0, 1, one);
    m_digits[5] = m_elements.AddElement(DigitNames[5], DigitLefts[5], DigitTop, 0, 0, 1, one);
}

void DigitalClock::place(int taskbarHeight)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(Width, Height);
    const QString savedX = m_settings.Read(SettingKeys::ClockLeft);
    QPoint at;
    // The saved left alone decides whether there is a remembered place. Without it the default is
    // written at once, so the next start finds one.
    if (!savedX.isEmpty()) {
        at = ClockPlacement::FromSaved(savedX, m_settings.Read(SettingKeys::ClockTop), screenSize,
                                       taskbarHeight, size());
    } else {
        at = ClockPlacement::Default(screenSize, taskbarHeight, size());
        m_settings.WriteNumber(SettingKeys::ClockLeft, at.x());
        m_settings.WriteNumber(SettingKeys::ClockTop, at.y());
    }
    move(at);
    // Until this is set moveEvent writes nothing, so an earlier move can't overwrite the saved
    // place before it is read.
    m_placed = true;
}

void DigitalClock::ShowTime()
{
    const DateTime now = m_clock.now();
    const int values[3] = {now.hour(), now.minute(), now.second()};
    for (int part = 0; part < 3; ++part) {
        const int tens = values[part] / 10;
        const int units = values[part] % 10;
        // Each part fills two neighbouring elements, tens first. At 07 minutes, m_digits[2] gets
        // picture 10 (the zero) and m_digits[3] picture 7.
        m_elements.ShowElementPicture(m_digits[2 * part], m_pictures.at(tens == 0 ? ZeroIndex : tens));
        m_elements.ShowElementPicture(m_digits[2 * part + 1], m_pictures.at(units == 0 ? ZeroIndex : units));
    }
}

void DigitalClock::armTimer()
{
    // The wait is measured afresh from the system clock each time, so late timeouts don't add up:
    // 250 ms into a second it is 1000 - 250 + 3 = 753 ms.
    const auto intoSecond = static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 1000);
    m_timer.start(1000 - intoSecond + BoundaryMarginMs);
}

void DigitalClock::SetAlphaPercent(int percent)
{
    const int alpha = AlphaForPercent(percent);
    SetWindowAlpha(this, alpha);
    m_settings.WriteNumber(SettingKeys::ClockAlpha, alpha);
}

void DigitalClock::SetKeepOnTop(bool onTop)
{
    m_keepOnTop->setChecked(onTop);
    // Changing a window flag hides a visible window in Qt, so its visibility is noted before the
    // change and restored after it.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible)
        show();
    m_settings.WriteSwitch(SettingKeys::ClockOnTop, onTop);
}

bool DigitalClock::KeepsOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void DigitalClock::CloseFromMenu()
{
    m_settings.WriteSwitch(SettingKeys::ClockAtStart, false);
    close();
}

void DigitalClock::closeEvent(QCloseEvent* event)
{
    // The timer stops before the elements are cleared, so no later timeout calls ShowTime on a
    // cleared canvas.
    m_timer.stop();
    m_elements.ClearCanvas();
    emit closed();
    event->accept();
}

void DigitalClock::moveEvent(QMoveEvent* event)
{
    SkinnedWindow::moveEvent(event);
    // A minimized window may report a position off the screen, which must not replace the
    // remembered place.
    if (!m_placed || isMinimized())
        return;
    m_settings.WriteNumber(SettingKeys::ClockLeft, x());
    m_settings.WriteNumber(SettingKeys::ClockTop, y());
}

void DigitalClock::OnSkinApplied()
{
    SkinnedWindow::OnSkinApplied();
    // The face isn't among the boxes the base class repaints, so it has to be given the new
    // background here.
    m_face->SetBackgroundPicture(Session().Background(), AnimationBox::AtOrigin);
    m_face->raise();
}

void DigitalClock::onFacePressed(Qt::MouseButton button, QPoint position)
{
    if (button != Qt::LeftButton)
        return;
    const int id = m_face->ObjectAt(position);
    // Only bare canvas and the top border start a drag; a press on a digit, a separator or another
    // border doesn't.
    if (id != 0 && id != m_topBorder)
        return;
    if (QWindow* handle = windowHandle(); handle && handle->startSystemMove())
        return;
    m_dragging = true;
    m_dragOffset = m_face->mapToGlobal(position) - frameGeometry().topLeft();
}

void DigitalClock::onFaceMoved(QPoint position, Qt::MouseButtons buttons)
{
    if (!m_dragging)
        return;
    if (!(buttons & Qt::LeftButton)) {
        m_dragging = false;
        return;
    }
    move(m_face->mapToGlobal(position) - m_dragOffset);
}

} // namespace tavrin
