/*
 * Tells the user that the program has gone to the tray and offers a tick box to suppress the
 * notice next time. The tick is read from the settings when the window is built and written back
 * each time it is toggled, by the box or by its label. Between repaints m_ticked holds the state,
 * from which paint restores the box. Whether the notice appears at all is not decided here; the
 * class only keeps the switch and reports it through DoNotShowAgain.
 */
#include "MinimisedNotice.h"

#include "GuideDrawing.h"
#include "NoticeIllustration.h"

#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "base/TextNumber.h"
#include "ui/ControlTag.h"
#include "ui/PictureBox.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/TransparentLabel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace tavrin {

namespace {

const QString SongTi = QString::fromUtf16(ProgramFont::SongTi);
constexpr int FontSize = 11;

// The label belongs to its parent, so the caller does not delete it. The palette is copied and
// only its text colour replaced, which leaves the other colours alone.
TransparentLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                            const QColor& colour, bool bold = false)
{
    auto* label = new TransparentLabel(text, parent);
    label->setObjectName(name);
    label->setFont(ProgramFont::Make(SongTi, FontSize, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(geometry);
    return label;
}

// The parent owns the button here too.
PictureButton* MakeButton(QWidget* parent, const QString& name, const QString& tag, const QRect& geometry)
{
    auto* button = new PictureButton(tag, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace

MinimisedNotice::MinimisedNotice(const WindowServices& services, QWidget* parent)
    : SkinnedWindow(services.skin, parent),
      m_settings(services.settings),
      m_title(MakeLabel(this, QStringLiteral("标题标签"), QStringLiteral("提示："), {30, 5, 200, 22}, Qt::white, true)),
      m_text(MakeLabel(this, QStringLiteral("透明标签1"),
                       QStringLiteral("    Tavrin已最小化到任务栏，鼠标点击任务栏上的Tavrin图标，可以再次打开主窗口，"
                                      "鼠标右键点击Tavrin图标，会出现右键菜单！"),
                       {25, 56, 455, 53}, QColor(30, 41, 59))),
      m_picture(new PictureBox(this)),
      m_okButton(MakeButton(this, QStringLiteral("提示确定按钮"), QStringLiteral("确定"), {211, 280, 76, 29})),
      m_checkBox(MakeButton(this, QStringLiteral("信息提示选择框"), QStringLiteral("选择"), {304, 290, 15, 15})),
      m_checkLabel(MakeLabel(this, QStringLiteral("透明标签2"), QStringLiteral("下次不再提示"), {328, 290, 96, 16},
                             QColor(30, 41, 59))),
      m_closeButton(MakeButton(this, QStringLiteral("关闭按钮"), QStringLiteral("关闭"), {0, 3, 30, 18}))
{
    setObjectName(QStringLiteral("最小化提示窗口"));
    setWindowTitle(QStringLiteral("提示："));
    resize(Width, Height);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setObjectName(QStringLiteral("图片框1"));
    m_picture->setGeometry(102, 109, NoticeIllustration::Size.width(), NoticeIllustration::Size.height());
    // The picture belongs to the window, not to the skin.
    ControlTag::Set(m_picture, QString::fromUtf16(ControlTag::LeaveAlone));
    // The button was created at x = 0 as a placeholder; its real position is worked out from its
    // size.
    m_closeButton->move(CloseButtonPosition(m_closeButton->size()));
    m_checkLabel->setCursor(Qt::PointingHandCursor);
    // The label should act like the box beside it, so its mouse events are watched in eventFilter.
    m_checkLabel->installEventFilter(this);

    connect(m_okButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_checkBox, &QAbstractButton::clicked, this, &MinimisedNotice::ToggleDoNotShowAgain);

    // Read before the first paint, because paint draws the box from m_ticked.
    m_ticked = m_settings.Switch(SettingKeys::NoMinimiseNotice);
    paint();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MinimisedNotice::paint()
{
    SkinEngine::PaintOptions options;
    options.fontFace = SongTi;
    options.fontSize = FontSize;
    PaintSkin({}, options);
    // Set after the skin is painted and from the member, so the user's tick survives a change of
    // skin.
    Skin().SetCheckBox(m_checkBox, m_ticked);
    // Rounded up to a whole number, never below 1: a screen at 1.5 gets a picture drawn for 2.
    const qreal ratio = std::max<qreal>(1.0, std::ceil(devicePixelRatioF()));
    // The icon is taken from the current skin on each paint, so the illustration is redrawn along
    // with the skin.
    const QImage icon = GuideDrawing::ProgramIcon(Skin().SkinImage(QStringLiteral("图标"), ratio), ratio);
    m_picture->SetPicture(NoticeIllustration::Picture(ratio, icon));
}

void MinimisedNotice::OnSkinApplied()
{
    paint();
}

bool MinimisedNotice::DoNotShowAgain()
{
    // Asks the skin engine for the state of the box itself, not the copy in m_ticked.
    return Skin().IsCheckBoxChecked(m_checkBox);
}

void MinimisedNotice::ToggleDoNotShowAgain()
{
    // The new state is the opposite of what the box shows, and m_ticked takes the value
    // SetCheckBox returns, so the member and the setting written next agree.
    m_ticked = Skin().SetCheckBox(m_checkBox, !Skin().IsCheckBoxChecked(m_checkBox));
    // Saved at once and not on closing, so the choice holds whichever button or key closes the
    // window afterwards.
    m_settings.WriteSwitch(SettingKeys::NoMinimiseNotice, m_ticked);
}

bool MinimisedNotice::eventFilter(QObject* watched, QEvent* event)
{
    // Every left release on the label is consumed, even one that does not count as a click. The
    // label is 96 wide, so a press on it released at x = 100 toggles nothing, yet the base class
    // does not see that release.
    if (watched == m_checkLabel && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The label that saw the press gets the release: it clicks only if that is on it.
        if (m_checkLabel->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            ToggleDoNotShowAgain();
        return true;
    }
    // Other events, including the press itself, take the usual way through the base class.
    return SkinnedWindow::eventFilter(watched, event);
}

} // namespace tavrin
