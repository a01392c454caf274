/*
 * Draws the plain-colour thumbnails as objects on an animation box and turns a release on one, or
 * a pick in the transparency list, into stored settings and a newly applied skin. Both choices end
 * in applySkin, which shows the wait label and calls Apply on the shared SkinSession. The
 * session's applied signal leads back to onSkinApplied, which refreshes the shown transparency and
 * repaints the panel. m_thumbnailNumbers ties canvas objects to background numbers, and m_applying
 * turns away a second choice while the first is still running.
 */
#include "SkinPanel.h"

#include "SkinPanelLayout.h"
#include "TransparencyText.h"

#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "ui/AnimationBox.h"
#include "ui/ControlTag.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/ShapeBox.h"
#include "ui/SkinSession.h"
#include "ui/SkinnedWindow.h"
#include "ui/TransparentLabel.h"
#include "ui/skinfile/SkinChoice.h"
#include "ui/skinfile/SkinItemNames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavrin {

namespace {

const QColor Ink(30, 41, 59);
constexpr QRect TransparencyFrame{917, 516, 80, 22};
constexpr int DropButtonSize = 15;

TransparentLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                            bool bold = false)
{
    auto* label = new TransparentLabel(text, parent);
    label->setObjectName(name);
    label->setFont(ProgramFont::Make(QStringLiteral("宋体"), SkinSession::UiFontSize, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Ink);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

// Gives the freed heap back to the system: a new skin leaves every window's old pictures
// behind.
void TrimMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

SkinPanel::SkinPanel(QWidget* panelArea, const WindowServices& services)
    : QWidget(panelArea)
    , m_services(services)
    , m_skin(services.skin)
    , m_box(new AnimationBox(this))
    , m_work(new AnimationBox(this))
    , m_plainLabel(MakeLabel(this, QStringLiteral("透明标签2"), QStringLiteral("纯色背景："), {16, 134, 120, 22}, true))
    , m_transparencyLabel(MakeLabel(this, QStringLiteral("透明标签3"), QStringLiteral("透明度："), {816, 516, 96, 22}))
    , m_transparencyFrame(new ShapeBox(this))
    , m_transparencyBox(new QLineEdit(this))
    , m_transparencyCombo(new QComboBox(this))
    , m_dropButton(new PictureButton(QStringLiteral("下拉"), this))
    , m_waitLabel(MakeLabel(this, QStringLiteral("等待标签"), QString::fromUtf16(WaitText), {296, 134, 328, 28}, true))
{
    setObjectName(QStringLiteral("更换皮肤"));
    // buildThumbnails reads width() to see how many thumbnails fit, so the geometry has to be set
    // before it runs. A null panel area gets the fixed place too.
    setGeometry(panelArea && !panelArea->isWindow() ? panelArea->rect() : PlaceInMainWindow);
    m_box->setObjectName(QStringLiteral("背景动画框"));
    m_work->setObjectName(QStringLiteral("按钮动画框"));
    // The work box ends at -11 in both directions, so it is never visible inside the panel.
    m_work->setGeometry(-20, -20, 10, 10);
    m_thumbnails.BindCanvas(m_box);

    // The combo lies under the box and only lends its list, which the small button opens.
    m_transparencyCombo->setObjectName(QStringLiteral("透明度组合框"));
    m_transparencyCombo->addItems(
        {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
    m_transparencyCombo->setGeometry(TransparencyFrame);
    m_transparencyCombo->setFocusPolicy(Qt::NoFocus);
    m_transparencyFrame->setGeometry(TransparencyFrame);
    m_transparencyBox->setObjectName(QStringLiteral("透明度框"));
    m_transparencyBox->setFrame(false);
    // The edit box covers x 920 to 977 and the drop button starts at 980, so neither hides the
    // other within the frame.
    m_transparencyBox->setGeometry(TransparencyFrame.adjusted(3, 2, -4 - DropButtonSize, -2));
    m_dropButton->setObjectName(QStringLiteral("图形按钮5"));
    m_dropButton->setGeometry(TransparencyFrame.right() - DropButtonSize - 1,
                              TransparencyFrame.top() + (TransparencyFrame.height() - DropButtonSize) / 2,
                              DropButtonSize, DropButtonSize);
    m_transparencyCombo->lower();
    m_waitLabel->hide();

    // The frame pictures lie on the same canvas but are not in m_thumbnailNumbers, so thumbnailAt
    // answers 0 for them and they are neither highlighted nor clickable.
    connect(m_box, &AnimationBox::objectEntered, this, [this](int object) {
        if (thumbnailAt(object))
            m_box->SetObjectEmphasis(object, ThumbnailEmphasis);
    });
    connect(m_box, &AnimationBox::objectLeft, this, [this](int object) {
        if (thumbnailAt(object))
            m_box->SetObjectEmphasis(object, 0);
    });
    connect(m_box, &AnimationBox::objectPressed, this, [this](int object, Qt::MouseButton button) {
        if (button == Qt::LeftButton && thumbnailAt(object))
            m_thumbnails.OnElementPress(object);
    });
    connect(m_box, &AnimationBox::objectReleased, this, [this](int object, Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            return;
        // Background numbers start at 1, which leaves 0 free to mean that the object is no
        // thumbnail.
        if (const int n = thumbnailAt(object))
            ChoosePlainColour(n);
    });
    // QComboBox sends activated only for a pick by the user, so the setCurrentIndex call in
    // showTransparency does not start another apply.
    connect(m_transparencyCombo, &QComboBox::activated, this, &SkinPanel::ChooseTransparency);
    connect(m_dropButton, &QAbstractButton::clicked, m_transparencyCombo, &QComboBox::showPopup);
    connect(m_transparencyBox, &QLineEdit::editingFinished, this, &SkinPanel::onTransparencyEdited);
    connect(&m_services.skin, &SkinSession::applied, this, &SkinPanel::onSkinApplied);

    showTransparency(m_services.skin.Transparency());
    buildThumbnails();
    paint();
    hide();
}

SkinPanel::~SkinPanel()
{
    // This body runs before the members and child widgets are destroyed, so m_box and m_work still
    // exist when the engine lets go of its painter.
    m_skin.ReleasePainter();
}

int SkinPanel::ThumbnailObject(int n) const
{
    // The map is keyed by object for the mouse handlers, so the way back from a number is a walk
    // through the few entries.
    for (const auto& [object, number] : m_thumbnailNumbers) {
        if (number == n)
            return object;
    }
    return 0;
}

int SkinPanel::thumbnailAt(int object) const
{
    const auto found = m_thumbnailNumbers.find(object);
    return found == m_thumbnailNumbers.end() ? 0 : found->second;
}

// Called once, from the constructor: applying another skin repaints the panel but does not add or
// remove thumbnails. The number drawn is the skin's own count, cut to what fits the panel's width.
void SkinPanel::buildThumbnails()
{
    const SkinSession& skin = m_services.skin;
    const int count
        = SkinPanelLayout::FittingThumbnails(skin.Store().ItemNumber(QStringLiteral("纯色图片数")), width());
    const QByteArray frame = skin.Item(QStringLiteral("缩略图背景框1"));
    for (int n = 1; n <= count; ++n) {
        const QRect frameRect = SkinPanelLayout::FrameRect(n);
        m_thumbnails.AddElement(QStringLiteral("背景图片框"), frameRect.x(), frameRect.y(), frameRect.width(),
                                frameRect.height(), 1, frame);
        const QRect thumbnail = SkinPanelLayout::ThumbnailRect(n);
        const int object = m_thumbnails.AddElement(SkinPanelLayout::ThumbnailName(n), thumbnail.x(), thumbnail.y(),
                                                   thumbnail.width(), thumbnail.height(), 2,
                                                   skin.Item(SkinItemNames::PlainThumbnail(n)));
        // Only the thumbnail's object is recorded, not its frame's; this is what makes it react to
        // the mouse.
        m_thumbnailNumbers[object] = n;
    }
}

QImage SkinPanel::panelBackground() const
{
    // The panel shows the part of the main window's painted background that lies under it.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* main = qobject_cast<SkinnedWindow*>(ancestor)) {
            // The panel's corner in window coordinates less the box's position gives the corner in
            // box coordinates: a panel at (2, 116) over a box at (0, 0) takes its picture from (2,
            // 116).
            const QPoint inBox = mapTo(main, QPoint(0, 0)) - main->BackgroundBox()->pos();
            return main->BackgroundBox()->RenderRect(QRect(inBox, size()), devicePixelRatioF());
        }
    }
    // Without a SkinnedWindow among the ancestors there is nothing to copy, and the painter gets a
    // null image.
    return {};
}

void SkinPanel::paint()
{
    SkinEngine::PaintOptions options;
    options.fontFace = QStringLiteral("宋体");
    options.fontSize = SkinSession::UiFontSize;
    m_skin.PaintPanel(this, m_box, m_work, geometry(), panelBackground(), m_services.skin.Transparency(), options);
    // The order matters: lowering the combo first and the canvas second leaves the canvas at the
    // very bottom with the combo just above it, beneath the frame, edit box and button.
    m_transparencyCombo->lower();
    m_box->lower();
}

void SkinPanel::showEvent(QShowEvent* event)
{
    // The main window may have been painted again since the last look at it.
    paint();
    QWidget::showEvent(event);
}

void SkinPanel::showTransparency(int transparency)
{
    m_transparencyBox->setText(QString::number(transparency));
    // A value that is not in the list, such as 45, makes findText answer -1; the combo then has no
    // selection while the box still shows 45.
    m_transparencyCombo->setCurrentIndex(m_transparencyCombo->findText(QString::number(transparency)));
}

// Puts the transparency in force back when the typed text is refused. An accepted value is neither
// stored nor applied here; it waits in the box until ChoosePlainColour reads it.
void SkinPanel::onTransparencyEdited()
{
    if (!TransparencyText::Accepted(m_transparencyBox->text()))
        showTransparency(m_services.skin.Transparency());
}

void SkinPanel::ChoosePlainColour(int n)
{
    if (m_applying || n < 1)
        return;
    const SkinSession& skin = m_services.skin;
    // The box may still hold refused text at this point: with "95", which is above the limit of
    // 90, the session's present value is used and stored instead.
    const int transparency = TransparencyText::OrInForce(m_transparencyBox->text(), skin.Transparency());
    m_services.settings.WriteNumber(SettingKeys::PlainBackground, n);
    m_services.settings.Write(SettingKeys::BackgroundPicture, QStringLiteral("0"));
    // What is applied is also what the next start reads.
    m_services.settings.WriteNumber(SettingKeys::SkinTransparency, transparency);
    applySkin(SkinChoice::Background(skin.Store(), QString(), n), transparency);
}

void SkinPanel::ChooseTransparency(int comboIndex)
{
    if (m_applying)
        return;
    // An index outside the list gives an empty text, which is refused, so nothing is stored or
    // applied.
    const std::optional<int> transparency = TransparencyText::Accepted(m_transparencyCombo->itemText(comboIndex));
    if (!transparency)
        return;
    m_services.settings.WriteNumber(SettingKeys::SkinTransparency, *transparency);
    // The session's present background is passed again, so only the transparency changes.
    applySkin(m_services.skin.Background(), *transparency);
}

// Common end of both choices; callers test m_applying and write the settings before they come
// here. The call blocks until the session has applied the skin.
void SkinPanel::applySkin(const QByteArray& background, int transparency)
{
    // Must be set before processEvents below, which can deliver a click or a list pick that would
    // otherwise start a second apply inside this one.
    m_applying = true;
    showTransparency(transparency);
    m_waitLabel->show();
    m_waitLabel->raise();
    // show() alone would leave the painting to the event loop, which does not run during Apply;
    // repaint() draws the label at once.
    m_waitLabel->repaint();
    // Let the wait label reach the screen; clicks that come now are ignored.
    QCoreApplication::processEvents();
    m_services.skin.Apply(background, transparency);
    m_waitLabel->hide();
    update();
    // Comes after Apply, because only then can the replaced pictures have been freed.
    TrimMemory();
    m_applying = false;
}

void SkinPanel::onSkinApplied()
{
    // The value comes from the session rather than the box, so the panel is right whoever applied
    // the skin; text typed but not yet used is overwritten.
    showTransparency(m_services.skin.Transparency());
    paint();
}

} // namespace tavrin
