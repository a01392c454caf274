/*
 * Applies the session's skin to windows and panels: it colours them, arranges their background
 * boxes, and gives the controls inside pictures, colours and fonts chosen by class and tag.
 * PaintWindow and PaintPanel lead into themeControls, and the background has to be in place by
 * then, because buttons and picture boxes copy the piece of it that lies behind them. The last
 * themed root and its box are remembered, so that SetCheckBox and SetSelected can compose a single
 * button again after changing its tag. ReleasePainter drops the frame elements and the paint
 * marker.
 */
#include "SkinEngine.h"

#include "AnimationBox.h"
#include "ColourPicker.h"
#include "ControlTag.h"
#include "DrawingBoard.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ProgramFont.h"
#include "ShapeBox.h"
#include "SkinColour.h"
#include "SkinPicture.h"
#include "SkinSession.h"
#include "TransparentLabel.h"
#include "skinfile/SkinItemNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>

namespace tavrin {

namespace {

// Set on a window or panel when it is painted; CollectControls stops at a widget that carries it,
// so an outer window does not theme a panel's controls.
constexpr const char* SkinRootProperty = "tavrinSkinRoot";
const QString PaintedMarkerName = QStringLiteral("皮肤已绘制");

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

bool EndsWith(const QString& text, const char16_t* suffix)
{
    return text.endsWith(QString::fromUtf16(suffix));
}

// The name under which a button's pictures are stored: its tag, else its name.
QString PictureTag(const QWidget* control)
{
    const QString tag = ControlTag::Of(control);
    return tag.isEmpty() ? control->objectName() : tag;
}

// A 20 × 10 picture in a 68 × 24 button lands at (24, 7). A larger picture gets a negative offset
// and is cut off evenly on both sides; a null one draws nothing.
void DrawCentred(QPainter& painter, const QImage& picture, const QSize& size)
{
    if (picture.isNull())
        return;
    const QSize natural = SkinPicture::LogicalSize(picture);
    const QPoint at((size.width() - natural.width()) / 2, (size.height() - natural.height()) / 2);
    painter.drawImage(QRect(at, natural), picture);
}

// Every control of the window, not descending into windows of their own (panels) nor
// into the skin's own boxes.
void CollectControls(QWidget* parent, const QWidget* root, QList<QWidget*>& out)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // An animation box is passed over together with whatever lies inside it.
        if (!widget || qobject_cast<AnimationBox*>(widget))
            continue;
        if (widget != root && widget->property(SkinRootProperty).toBool())
            continue;
        out.append(widget);
        // A menu is itself collected, but the widgets inside it are not.
        if (!qobject_cast<QMenu*>(widget))
            CollectControls(widget, root, out);
    }
}

void SetBackgroundColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// An empty face keeps the widget's family and a size below 1 keeps its size, so a caller can
// change one without the other.
void ApplyFont(QWidget* widget, const QString& face, int size)
{
    if (face.isEmpty() && size < 1)
        return;
    QFont font = widget->font();
    if (!face.isEmpty())
        font.setFamily(ProgramFont::Family(face));
    if (size >= 1)
        font.setPointSize(size);
    widget->setFont(font);
}

QString CssColour(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

} // namespace

SkinEngine::SkinEngine(const SkinSession& session)
    : m_session(session)
{
}

QByteArray SkinEngine::GetSkinItem(const QString& name) const
{
    return m_session.Item(name);
}

QImage SkinEngine::SkinImage(const QString& name, qreal pixelRatio) const
{
    return SkinPicture::Decode(GetSkinItem(name), pixelRatio);
}

QColor SkinEngine::SkinColour(const QString& name) const
{
    // Before :: only types, namespaces and templates are looked up, so the name means the struct
    // here and not this method. A stored value of 255 gives pure red.
    return SkinColour::FromValue(m_session.Store().ItemNumber(name));
}

QString SkinEngine::SkinVersion() const
{
    return m_session.Store().ItemText(QStringLiteral("皮肤版本"));
}

QString SkinEngine::SkinName() const
{
    return m_session.Store().ItemText(QStringLiteral("皮肤名称"));
}

QString SkinEngine::FestivalName() const
{
    return m_session.FestivalName();
}

qreal SkinEngine::composeRatio(const QWidget* window) const
{
    // Rounded up to a whole number, so that pictures are composed with at least as many pixels as
    // the screen shows: 1.25 becomes 2. Without a window the ratio is 1.
    return std::max<qreal>(1.0, std::ceil(window ? window->devicePixelRatioF() : 1.0));
}

// Copies a part of one box into the background of another, keeping the target's placement, and
// returns the same picture for further use. The result is null when either box is missing.
QImage SkinEngine::SnapshotToBackground(const AnimationBox* source, AnimationBox* target, const QRect& rect) const
{
    if (!source || !target)
        return {};
    const QImage copy = source->RenderRect(rect, composeRatio(source));
    target->SetBackgroundImage(copy, target->BackgroundPlacement());
    return copy;
}

// Adds the content rectangle, a black outer outline and a translucent white one just inside it. At
// a width of 400 the black columns stand at 0 and 399, the white ones at 1 and 398, and the white
// rows are 398 long, so they stay within the black outline. The elements go to the canvas bound to
// m_frame, which must be bound beforehand.
void SkinEngine::addFrameElements(const QRect& panelArea, int width, int height, int transparency, bool icon)
{
    const QByteArray black = GetSkinItem(QStringLiteral("横线_黑"));
    const QByteArray blackColumn = GetSkinItem(QStringLiteral("纵线_黑"));
    const QByteArray white = GetSkinItem(QStringLiteral("横线_白"));
    const QByteArray whiteColumn = GetSkinItem(QStringLiteral("纵线_白"));
    const QString horizontal = Text(HorizontalLineName);
    const QString vertical = Text(VerticalLineName);

    m_frame.AddPlainElement(Text(ContentRectangleName), panelArea.x(), panelArea.y(), panelArea.width(),
                            panelArea.height(), 1, GetSkinItem(QStringLiteral("矩形")), transparency);
    m_frame.AddPlainElement(horizontal, 0, 0, width, 1, 1, black, 0);
    m_frame.AddPlainElement(horizontal, 0, height - 1, width, 1, 1, black, 0);
    m_frame.AddPlainElement(vertical, 0, 0, 1, height, 1, blackColumn, 0);
    m_frame.AddPlainElement(vertical, width - 1, 0, 1, height, 1, blackColumn, 0);
    m_frame.AddPlainElement(horizontal, 1, 1, width - 2, 1, 1, white, InnerLineTransparency);
    m_frame.AddPlainElement(horizontal, 1, height - 2, width - 2, 1, 1, white, InnerLineTransparency);
    m_frame.AddPlainElement(vertical, 1, 1, 1, height - 2, 1, whiteColumn, InnerLineTransparency);
    m_frame.AddPlainElement(vertical, width - 2, 1, 1, height - 2, 1, whiteColumn, InnerLineTransparency);
    // An id of 0 means that the frame has no icon.
    m_iconId = icon ? m_frame.AddPlainElement(Text(IconName), 5, 4, 20, 20, 1, GetSkinItem(Text(IconName)), 0) : 0;
}

// Paints a window in one of two modes. The main mode lays out the boxes, sets the background and
// rebuilds the frame elements; child mode leaves those alone and only takes what lies behind the
// controls from the boxes it was handed. Both then theme the controls if the options ask for it.
// Without a window or a background box nothing happens.
void SkinEngine::PaintWindow(const Boxes& boxes, const QRect& panelArea, const QByteArray& background,
                             int transparency, const PaintOptions& options)
{
    QWidget* window = boxes.window;
    if (!window || !boxes.background)
        return;
    const QColor windowColour = SkinColour(QStringLiteral("窗口背景颜色"));
    window->setProperty(SkinRootProperty, true);
    SetBackgroundColour(window, QPalette::Window, windowColour);
    window->setAutoFillBackground(true);

    // A positive size in the options overrides the window's present size.
    const int width = options.width > 0 ? options.width : window->width();
    const int height = options.height > 0 ? options.height : window->height();
    AnimationBox* box = boxes.background;
    AnimationBox* behind = box;

    if (!options.childMode) {
        SetBackgroundColour(box, QPalette::Window, windowColour);
        box->setGeometry(0, 0, width, height);
        // Lowered beneath its siblings, since it covers the whole window and would otherwise hide
        // the controls.
        box->lower();
        box->show();
        if (boxes.childBackground) {
            SetBackgroundColour(boxes.childBackground, QPalette::Window, windowColour);
            boxes.childBackground->setGeometry(panelArea);
            boxes.childBackground->hide();
        }
        if (boxes.work)
            boxes.work->hide();
        // Bound before clearing, because ClearCanvas works on the bound canvas. A marker other
        // than 0 tells that the window was painted before; without the clearing, each repaint
        // would append another full set of frame elements.
        m_frame.BindCanvas(box);
        if (m_paintedMarker != 0)
            m_frame.ClearCanvas();
        if (options.themeControls)
            box->SetBackgroundPicture(background, options.placement);
        if (boxes.work) {
            m_paintedMarker = boxes.work->CreateObject(PaintedMarkerName, -10, -10);
            boxes.work->SetObjectVisible(m_paintedMarker, false);
        } else {
            // Without a work box there is no object to serve as marker, but -1 still differs from
            // 0 and so makes the next paint clear the old elements.
            m_paintedMarker = -1;
        }
        if (options.frame)
            addFrameElements(panelArea, width, height, transparency, options.icon);
    } else {
        // The controls' positions within the child window are used as positions in this box, which
        // the main mode placed over the panel area.
        behind = boxes.childBackground ? boxes.childBackground : box;
        if (options.childBoard) {
            // The board shows the panel background; the controls are themed over it.
            DrawingBoard* board = options.childBoard;
            SetBackgroundColour(board, QPalette::Window, windowColour);
            board->setGeometry(0, 0, window->width(), window->height());
            board->lower();
            board->show();
        }
    }

    // Runs after the background and the frame elements are set, because themed buttons and picture
    // boxes take a copy of this box and would keep an outdated one.
    if (options.themeControls)
        themeControls(window, behind, options);

    if (options.childMode && options.childBoard) {
        options.childBoard->Clear();
        // Drawn at its logical size from the top left corner, not stretched to the board.
        options.childBoard->DrawPicture(options.panelBackground,
                                        QRect(QPoint(0, 0), SkinPicture::LogicalSize(options.panelBackground)));
    }
    box->update();
}

// Paints a panel that has a background box of its own. It adds no frame elements and leaves
// m_frame and the paint marker untouched, so a panel can be repainted without disturbing the main
// window's frame. The panel area and the transparency have no effect here.
void SkinEngine::PaintPanel(QWidget* panel, AnimationBox* background, AnimationBox* work, const QRect& panelArea,
                            const QImage& panelBackground, int /*transparency*/, const PaintOptions& options)
{
    Q_UNUSED(panelArea);
    if (!panel || !background)
        return;
    const QColor windowColour = SkinColour(QStringLiteral("窗口背景颜色"));
    panel->setProperty(SkinRootProperty, true);
    SetBackgroundColour(panel, QPalette::Window, windowColour);
    panel->setAutoFillBackground(true);
    const int width = options.width > 0 ? options.width : panel->width();
    const int height = options.height > 0 ? options.height : panel->height();

    SetBackgroundColour(background, QPalette::Window, windowColour);
    background->setGeometry(0, 0, width, height);
    background->lower();
    background->show();
    if (work)
        work->hide();
    if (options.themeControls) {
        // Must come before the theming, which cuts the controls' backgrounds out of this box.
        background->SetBackgroundImage(panelBackground, options.placement);
        themeControls(panel, background, options);
    }
    background->update();
}

// Returns the piece of the box that the control covers. The control's place in the root is used
// unchanged as a place in the box, so the two must share their top left corner, and the root must
// be an ancestor of the control for mapTo. A null box gives a null picture before either matters.
QImage SkinEngine::behindPicture(const QWidget* control, QWidget* root, AnimationBox* behindBox) const
{
    if (!behindBox)
        return {};
    const QRect inRoot(control->mapTo(root, QPoint(0, 0)), control->size());
    return behindBox->RenderRect(inRoot, composeRatio(root));
}

// Builds the three pictures of a button at its full size, layered from the bottom up: the
// background piece, the skin picture and, where it applies, the festival icon. A tag with no
// pictures in the skin still yields the background piece.
SkinEngine::ButtonPictures SkinEngine::ComposeButton(const QString& tag, const QImage& behind, const QSize& size,
                                                     qreal ratio) const
{
    // Tags with these endings leave out the background piece, so the parts their picture does not
    // cover stay transparent.
    const bool withBehind = !(EndsWith(tag, u"底色") || EndsWith(tag, u"底色选中"));
    const QString festival = m_session.FestivalName();
    // The icon is loaded only while a festival is set, and only for tags ending in "导航"; otherwise
    // it stays null and DrawCentred skips it.
    const QImage icon = !festival.isEmpty() && EndsWith(tag, u"导航")
        ? SkinImage(SkinItemNames::FestivalIcon(festival), ratio)
        : QImage();

    const auto compose = [&](const QImage& picture) {
        // A 68 × 24 button at ratio 2 gets 136 × 48 pixels. The ratio is set before the painter
        // starts, so the drawing below still counts in 68 × 24 units.
        QImage out(size * ratio, QImage::Format_ARGB32_Premultiplied);
        out.setDevicePixelRatio(ratio);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (withBehind && !behind.isNull())
            painter.drawImage(QRect(QPoint(0, 0), size), behind);
        DrawCentred(painter, picture, size);
        DrawCentred(painter, icon, size);
        return out;
    };

    const QImage normalPicture = SkinImage(SkinItemNames::Normal(tag), ratio);
    QImage hoverPicture = SkinImage(SkinItemNames::Hover(tag), ratio);
    if (hoverPicture.isNull())
        hoverPicture = normalPicture;
    const QImage pressedPicture = SkinImage(SkinItemNames::Pressed(tag), ratio);

    ButtonPictures pictures;
    pictures.normal = compose(normalPicture);
    pictures.hover = compose(hoverPicture);
    // With no pressed picture the composed normal one is shared instead of being composed a second
    // time.
    pictures.pressed = pressedPicture.isNull() ? pictures.normal : compose(pressedPicture);
    return pictures;
}

// The pictures are composed for the button's present size and place. After a move or resize it has
// to be themed again, or it shows the wrong piece of background or a stretched picture.
void SkinEngine::themeButton(PictureButton* button, QWidget* root, AnimationBox* behindBox)
{
    const ButtonPictures pictures = ComposeButton(PictureTag(button), behindPicture(button, root, behindBox),
                                                  button->size(), composeRatio(root));
    button->SetPictures(pictures.normal, pictures.hover, pictures.pressed);
}

// Walks the controls below the root and treats each by the first class in the chain that it
// matches. A new control type derived from one of these classes must therefore be tested ahead of
// its base.
void SkinEngine::themeControls(QWidget* root, AnimationBox* behindBox, const PaintOptions& options)
{
    // Kept for SetCheckBox and SetSelected, which theme one button later without being told its
    // window. Only the root themed last is remembered.
    m_root = root;
    m_behindBox = behindBox;

    const QColor windowColour = SkinColour(QStringLiteral("窗口背景颜色"));
    const QColor shapeFill = SkinColour(QStringLiteral("外形框背景颜色"));
    const QColor shapeLine = SkinColour(QStringLiteral("外形框线条颜色"));
    const QString face = options.fontFace;
    const int size = options.fontSize;

    QList<QWidget*> controls;
    CollectControls(root, root, controls);
    for (QWidget* control : std::as_const(controls)) {
        if (ControlTag::IsLeftAlone(control))
            continue;
        const QString tag = ControlTag::Of(control);

        if (auto* button = qobject_cast<PictureButton*>(control)) {
            themeButton(button, root, behindBox);
        } else if (auto* pictureBox = qobject_cast<PictureBox*>(control)) {
            SetBackgroundColour(pictureBox, QPalette::Window, windowColour);
            // An untagged picture box loses its picture and shows the plain window colour.
            if (tag.isEmpty()) {
                pictureBox->SetPicture({});
            } else if (tag == QStringLiteral("背景图片") || tag == QStringLiteral("子窗口背景图片")) {
                // These two tags stand for the background itself, so the box shows just the piece
                // behind it.
                pictureBox->SetPicture(behindPicture(pictureBox, root, behindBox));
            } else {
                // Any other tag names a skin item, which is painted over the piece behind the box.
                // If the item is missing the background piece remains; if there is no background
                // piece the item is shown alone.
                QImage picture = behindPicture(pictureBox, root, behindBox);
                const QImage item = SkinImage(tag, composeRatio(root));
                if (!picture.isNull() && !item.isNull()) {
                    QPainter painter(&picture);
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    painter.drawImage(QRect(QPoint(0, 0), SkinPicture::LogicalSize(item)), item);
                } else if (picture.isNull()) {
                    picture = item;
                }
                pictureBox->SetPicture(picture);
            }
        } else if (auto* shape = qobject_cast<ShapeBox*>(control)) {
            shape->SetFillColour(shapeFill);
            shape->SetLineColour(shapeLine);
            shape->SetParts(tag != QStringLiteral("N2"), tag != QStringLiteral("N1"));
        } else if (auto* picker = qobject_cast<ColourPicker*>(control)) {
            // The picker's tag is the name of the colour item it shows.
            picker->SetColour(SkinColour(tag));
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            SetBackgroundColour(edit, QPalette::Base, shapeFill);
            ApplyFont(edit, face, size);
        } else if (auto* transparent = qobject_cast<TransparentLabel*>(control)) {
            // Size 0 changes the family only, so the label's own point size can still be compared
            // below.
            ApplyFont(transparent, face, 0);
            const int own = transparent->font().pointSize();
            if (size >= 1 && own != size) {
                // The label is nudged by one pixel to make up for the new text size: going from 12
                // to 9 points moves it right and up, going from 9 to 12 left and down. Afterwards
                // both sizes agree, so painting again does not move it further.
                const QPoint shift = own > size ? QPoint(1, -1) : QPoint(-1, 1);
                transparent->move(transparent->pos() + shift);
                ApplyFont(transparent, {}, size);
            }
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (tag == QStringLiteral("渐变标签背景颜色")) {
                label->setStyleSheet(
                    QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                                   "stop:0.5 %2, stop:1 %3); }")
                        .arg(CssColour(SkinColour(QStringLiteral("渐变标签背景颜色1"))),
                             CssColour(SkinColour(QStringLiteral("渐变标签背景颜色2"))),
                             CssColour(SkinColour(QStringLiteral("渐变标签背景颜色3")))));
            } else {
                // Other labels are filled with the same colour as the shape boxes, so a label
                // lying on one blends in.
                label->setAutoFillBackground(true);
                SetBackgroundColour(label, QPalette::Window, shapeFill);
                ApplyFont(label, face, size);
            }
        } else if (qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
            SetBackgroundColour(control, QPalette::Base, shapeFill);
            ApplyFont(control, face, size);
        } else if (qobject_cast<QAbstractItemView*>(control) || qobject_cast<QComboBox*>(control)) {
            ApplyFont(control, face, size);
        } else if (auto* board = qobject_cast<DrawingBoard*>(control)) {
            SetBackgroundColour(board, QPalette::Window, windowColour);
        } else if (auto* menu = qobject_cast<QMenu*>(control)) {
            const QString background = CssColour(SkinColour(QStringLiteral("菜单背景颜色")));
            const QString band = CssColour(SkinColour(QStringLiteral("菜单左边框颜色")));
            const QString selection = CssColour(SkinColour(QStringLiteral("菜单选择颜色")));
            const QString separator = CssColour(SkinColour(QStringLiteral("菜单分隔条颜色")));
            // The band at the left is a 26-pixel border on the items and separators; a selected
            // item repeats that border in the selection colour, so the highlight spans the whole
            // row. The separator's line comes from a gradient: 0.44 to 0.56 of its 7 pixels is
            // about 3.1 to 3.9, one row in the middle.
            menu->setStyleSheet(
                QStringLiteral("QMenu { background: %1; border: 1px solid %4; padding: 0; }"
                               "QMenu::item { background: transparent; border-left: 26px solid %2;"
                               " padding: 5px 28px 5px 10px; }"
                               "QMenu::item:selected { background: %3; border-left: 26px solid %3; }"
                               "QMenu::separator { height: 7px; border-left: 26px solid %2;"
                               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.43 %1,"
                               " stop:0.44 %4, stop:0.56 %4, stop:0.57 %1, stop:1 %1); }"
                               "QMenu::indicator { left: 6px; width: 14px; height: 14px; }")
                    .arg(background, band, selection, separator));
        }
    }
}

// The tick is stored as the button's tag, which also names its pictures, so state and look change
// together. The given value is returned unchanged, even without a button.
bool SkinEngine::SetCheckBox(PictureButton* button, bool ticked)
{
    if (!button)
        return ticked;
    ControlTag::Set(button, ticked ? QStringLiteral("选择选中") : QStringLiteral("选择"));
    if (m_root && m_root->isAncestorOf(button))
        themeButton(button, m_root, m_behindBox);
    else
        themeButton(button, button->parentWidget() ? button->parentWidget() : button, nullptr);
    return ticked;
}

// Not a pure query: a button with any tag other than the ticked one is tagged as unticked, so that
// it has a defined state from then on. Its pictures are not composed again here.
bool SkinEngine::IsCheckBoxChecked(PictureButton* button)
{
    if (!button)
        return false;
    if (ControlTag::Of(button) == QStringLiteral("选择选中"))
        return true;
    ControlTag::Set(button, QStringLiteral("选择"));
    return false;
}

void SkinEngine::SetSelected(PictureButton* button, bool selected)
{
    if (!button)
        return;
    // For an untagged button this starts from its object name, which becomes its tag below.
    QString tag = PictureTag(button);
    const QString mark = QStringLiteral("选中");
    // An existing mark is removed first, so selecting twice does not add it twice: "导航选中" becomes
    // "导航" and then "导航选中" again.
    if (tag.endsWith(mark))
        tag.chop(mark.size());
    if (selected)
        tag += mark;
    ControlTag::Set(button, tag);
    if (m_root && m_root->isAncestorOf(button))
        themeButton(button, m_root, m_behindBox);
    else
        themeButton(button, button->parentWidget() ? button->parentWidget() : button, nullptr);
}

bool SkinEngine::IsSelected(const PictureButton* button) const
{
    // Looks at the tag alone, not at the object name, and gives false for a null button.
    return button && ControlTag::Of(button).endsWith(QStringLiteral("选中"));
}

// Sets the program's face and the size on labels, edits and item views without touching colours or
// positions. Unlike themeControls it leaves combo boxes out. A size below 1 changes the family
// only.
void SkinEngine::SetFonts(QWidget* window, int size) const
{
    if (!window)
        return;
    QList<QWidget*> controls;
    CollectControls(window, window, controls);
    const QString face = Text(ProgramFont::SongTi);
    for (QWidget* control : std::as_const(controls)) {
        if (ControlTag::IsLeftAlone(control))
            continue;
        if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control)
            || qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QAbstractItemView*>(control))
            ApplyFont(control, face, size);
    }
}

void SkinEngine::ReleasePainter()
{
    // Back to 0, the state before a first paint, so the next PaintWindow adds its elements without
    // clearing the canvas first.
    m_paintedMarker = 0;
    m_iconId = 0;
    m_frame.ClearCanvas();
}

} // namespace tavrin
