/*
 * Draws one window that serves both as the timed splash and as the about box, with m_splashMode
 * telling them apart. The skin and the face elements are painted on the background box, while the
 * version is a separate label on top. OpenSplash starts the timer, and Tick ends the splash, emits
 * splashEnded and closes the window. OpenAbout stops the timer and leaves closing to a left click.
 * A new skin repaints everything without changing the mode.
 */
#include "SplashWindow.h"

#include "settings/ProgramVersion.h"

#include "ui/ProgramFont.h"
#include "ui/SkinPicture.h"
#include "ui/TransparentLabel.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <cmath>

namespace tavrin {

namespace {

const QString SongTi = QString::fromUtf16(ProgramFont::SongTi);
const QColor Ink(30, 41, 59);
const QColor Muted(100, 116, 139);
// The product name is set in a sans face; where it is missing the desktop picks another.
constexpr const char* LogoFace = "DejaVu Sans";

} // namespace

SplashWindow::SplashWindow(SkinSession& session, QWidget* parent)
    : SkinnedWindow(session, parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_version(new TransparentLabel(QLatin1String(ProgramVersion), this))
{
    setObjectName(QStringLiteral("关于窗口"));
    setWindowTitle(QStringLiteral("关于 Tavrin"));
    resize(Width, Height);
    m_version->setObjectName(QStringLiteral("版本标签"));
    m_version->setFont(ProgramFont::Make(SongTi, 10, true));
    QPalette palette = m_version->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_version->setPalette(palette);
    m_version->setGeometry(Width - 48, Height - 22, 40, 18);
    // Lets clicks on the label through to what lies beneath, so a click on the version can close
    // the about window too.
    m_version->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &SplashWindow::Tick);
    connect(BackgroundBox(), &AnimationBox::canvasReleased, this,
            [this](Qt::MouseButton button, QPoint) { onReleased(button); });
    // The face needs its canvas before the first paint clears and fills it.
    m_face.BindCanvas(BackgroundBox());
    paint();
}

// Rebuilds the whole face, so element ids from an earlier paint no longer apply; addFace stores
// the new m_clickHint.
void SplashWindow::paint()
{
    m_face.ClearCanvas();
    PaintSkin();
    addFace();
}

void SplashWindow::addFace()
{
    // The program's own icon, drawn sharp at this size; the skin's small icon otherwise.
    const qreal ratio = std::max<qreal>(1.0, std::ceil(devicePixelRatioF()));
    const QSize iconSize(64, 64);
    QImage icon = QGuiApplication::windowIcon().pixmap(iconSize, ratio).toImage();
    if (icon.isNull())
        icon = Skin().SkinImage(QStringLiteral("图标"), ratio).scaled(iconSize * ratio, Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation);
    if (!icon.isNull()) {
        icon.setDevicePixelRatio(ratio);
        const int id = m_face.AddElement(QStringLiteral("大图标"), 34, 70, 0, 0, 1, {});
        m_face.ShowElementImage(id, icon);
    }
    const auto text = [this](const QString& name, QPoint at, const QString& value, int size, const QColor& colour,
                             bool bold) {
        const int id = m_face.AddElement(name, 0, 0, 0, 0, 1, {});
        m_face.SetElementText(id, at.x(), at.y(), value, SongTi, size, colour, bold);
        return id;
    };
    text(QStringLiteral("标题"), {28, 7}, QStringLiteral("Tavrin 定时提醒"), 10, Qt::white, true);
    const int name = m_face.AddElement(QStringLiteral("产品名"), 0, 0, 0, 0, 1, {});
    m_face.SetElementText(name, 116, 66, QStringLiteral("Tavrin"), QString::fromLatin1(LogoFace), 26, Ink, true);
    text(QStringLiteral("说明"), {120, 118}, QStringLiteral("定时提醒 · 万年历 · 通讯录 · 记事本"), 10, Muted, false);
    const int edition = text(QStringLiteral("版本号"), {0, Height - 21}, QStringLiteral("（普及版）  版本号："), 10,
                             Qt::white, false);
    // The width is known only once the text is set, so the element starts at x 0 and is then moved
    // to end where the version label begins. That is x 352, so a text 150 wide goes to 202.
    m_face.MoveElement(edition, m_version->x() - m_face.ElementWidth(edition), Height - 21);
    m_clickHint = text(QStringLiteral("单击关闭"), {8, Height - 21}, QStringLiteral("单击窗口关闭"), 9,
                       QColor(226, 232, 240), false);
    // Set from the mode on every paint, so a skin change during the splash does not bring the hint
    // back.
    m_face.SetElementVisible(m_clickHint, !m_splashMode);
}

void SplashWindow::centre()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::OpenSplash()
{
    m_splashMode = true;
    m_ticks = 0;
    m_face.SetElementVisible(m_clickHint, false);
    centre();
    m_timer.start();
    show();
    raise();
}

void SplashWindow::OpenAbout()
{
    m_splashMode = false;
    m_timer.stop();
    m_face.SetElementVisible(m_clickHint, true);
    // A window already on screen keeps its place; only a hidden one is centred.
    if (!isVisible())
        centre();
    show();
    raise();
    activateWindow();
}

void SplashWindow::Tick()
{
    ++m_ticks;
    // Both conditions are needed, as a tick outside splash mode must not close the about window.
    // The timer and the mode are reset before the signal, so directly connected slots already find
    // the splash over.
    if (m_ticks >= SplashTicks && m_splashMode) {
        m_timer.stop();
        m_splashMode = false;
        emit splashEnded();
        close();
    }
}

void SplashWindow::onReleased(Qt::MouseButton button)
{
    if (button == Qt::LeftButton && !m_splashMode)
        close();
}

bool SplashWindow::IsDragPoint(QPoint /*boxPosition*/) const
{
    // A click closes the about window; nothing drags it.
    return false;
}

void SplashWindow::OnSkinApplied()
{
    paint();
}

} // namespace tavrin
