/*
 * Keeps picture and text objects under integer ids and draws them over a background. The setters
 * that alter an object's look ignore an unknown id and ask for a repaint of the area the object
 * covered before and covers after. Painting and hit testing walk the same sorted list in opposite
 * directions, so the mouse meets the object drawn on top; the list is cached until an object is
 * created, destroyed or moved to another layer. Mouse events become signals for the object hit and
 * for the canvas as a whole, with 0 standing for no object.
 */
#include "AnimationBox.h"

#include "SkinPicture.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace tavrin {

namespace {

// Empty lines are kept, so "a\r\n\r\nb" gives three lines and an empty text gives one. The \r\n
// pairs go first, or each line would keep a trailing \r.
QStringList TextLines(const QString& text)
{
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return unified.split(u'\n');
}

// The widest line by the line count times the font height. paintObject splits the text and steps
// down the same way; if the two differed, text would run outside the rectangle that is repainted
// and hit-tested.
QSize MeasureText(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QStringList lines = TextLines(text);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() * static_cast<int>(lines.size())};
}

} // namespace

AnimationBox::AnimationBox(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // paintScene fills the whole area before drawing, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The frame timers are children of this widget, so Qt deletes them with it.
AnimationBox::~AnimationBox() = default;

CanvasObject* AnimationBox::find(int id)
{
    const auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : &it->second;
}

const CanvasObject* AnimationBox::find(int id) const
{
    const auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : &it->second;
}

int AnimationBox::CreateObject(const QString& name, int x, int y, int layer)
{
    CanvasObject object;
    object.id = m_nextId++;
    object.name = name;
    object.position = {x, y};
    object.layer = layer;
    // The creation number decides among objects of one layer: the later one lies on top.
    object.order = m_nextOrder++;
    m_objects.emplace(object.id, object);
    m_orderValid = false;
    return object.id;
}

void AnimationBox::DestroyObject(int id)
{
    const auto it = m_objects.find(id);
    if (it == m_objects.end())
        return;
    // The rectangle is taken now because the object is gone when the repaint is requested.
    const QRect area = it->second.rect();
    if (const auto timer = m_animations.find(id); timer != m_animations.end()) {
        delete timer->second;
        m_animations.erase(timer);
    }
    m_objects.erase(it);
    m_orderValid = false;
    // The hover is dropped without objectLeft. A press recorded on this object may stay: ids are
    // not handed out again, so no release can match it.
    if (m_hover == id)
        m_hover = 0;
    update(area.adjusted(-1, -1, 1, 1));
}

void AnimationBox::DestroyAllObjects()
{
    for (auto& [id, timer] : m_animations)
        delete timer;
    m_animations.clear();
    m_objects.clear();
    m_orderValid = false;
    m_hover = 0;
    m_pressedObjects.clear();
    update();
}

bool AnimationBox::HasObject(int id) const
{
    return find(id) != nullptr;
}

// The caller takes `before` ahead of its change, so the old place is redrawn along with the new
// one. A 10x10 object moved from (0,0) to (20,0) repaints 32x12 from (-1,-1): the union of 30x10
// and a margin of one on each side.
void AnimationBox::changed(const CanvasObject& object, const QRect& before)
{
    update(before.united(object.rect()).adjusted(-1, -1, 1, 1));
}

void AnimationBox::SetObjectPicture(int id, const QByteArray& picture)
{
    SetObjectImage(id, SkinPicture::Decode(picture, devicePixelRatioF()));
}

// A running animation goes on, and its next frame replaces this picture.
void AnimationBox::SetObjectImage(int id, const QImage& picture)
{
    CanvasObject* object = find(id);
    if (!object)
        return;
    const QRect before = object->rect();
    object->picture = picture;
    object->naturalSize = SkinPicture::LogicalSize(picture);
    changed(*object, before);
}

QImage AnimationBox::ObjectImage(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->picture : QImage();
}

// Calling this again replaces the frames and restarts from the first. The natural size is taken
// from the first frame alone, so later frames are drawn into that same rectangle.
void AnimationBox::SetObjectAnimation(int id, const QList<QImage>& frames, const QList<int>& delaysMs)
{
    CanvasObject* object = find(id);
    if (!object || frames.isEmpty())
        return;
    object->frames = frames;
    object->frameDelays = delaysMs;
    object->frame = 0;
    SetObjectImage(id, frames.constFirst());
    // A reference to the map's slot, null on first use, so the new timer is stored by assigning
    // it. One timer per object is reused; connecting again on each call would advance several
    // frames per timeout.
    QTimer*& timer = m_animations[id];
    if (!timer) {
        timer = new QTimer(this);
        // Each frame has its own delay, so advanceFrame arms the timer anew each time.
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, id] { advanceFrame(id); });
    }
    timer->start(delaysMs.value(0, 100));
}

void AnimationBox::advanceFrame(int id)
{
    CanvasObject* object = find(id);
    QTimer* timer = m_animations.count(id) ? m_animations.at(id) : nullptr;
    if (!object || !timer || object->frames.isEmpty())
        return;
    // Wraps to the first frame: with three frames the index runs 0, 1, 2, 0.
    object->frame = (object->frame + 1) % static_cast<int>(object->frames.size());
    // Set directly rather than through SetObjectImage, which would take over this frame's natural
    // size.
    object->picture = object->frames.at(object->frame);
    changed(*object, object->rect());
    // A delay list shorter than the frames falls back to 100 ms: with delays {50, 80}, frame 2
    // waits 100.
    timer->start(object->frameDelays.value(object->frame, 100));
}

void AnimationBox::SetObjectScale(int id, int perMilleX, int perMilleY)
{
    CanvasObject* object = find(id);
    if (!object)
        return;
    const QRect before = object->rect();
    object->scaleX = std::max(0, perMilleX);
    object->scaleY = std::max(0, perMilleY);
    changed(*object, before);
}

void AnimationBox::MoveObject(int id, int x, int y)
{
    CanvasObject* object = find(id);
    if (!object)
        return;
    const QRect before = object->rect();
    object->position = {x, y};
    changed(*object, before);
}

void AnimationBox::SetObjectLayer(int id, int layer)
{
    CanvasObject* object = find(id);
    if (!object)
        return;
    object->layer = layer;
    // The cached order is sorted by layer, so any code that changes a layer must mark it stale.
    m_orderValid = false;
    changed(*object, object->rect());
}

// At 100 the object is no longer painted, yet ObjectAt still finds it; only SetObjectVisible takes
// it away from the mouse.
void AnimationBox::SetObjectTransparency(int id, int percent)
{
    CanvasObject* object = find(id);
    if (!object)
        return;
    object->transparency = std::clamp(percent, 0, 100);
    changed(*object, object->rect());
}

void AnimationBox::SetObjectVisible(int id, bool visible)
{
    CanvasObject* object = find(id);
    if (!object || object->visible == visible)
        return;
    object->visible = visible;
    changed(*object, object->rect());
}

void AnimationBox::SetObjectName(int id, const QString& name)
{
    if (CanvasObject* object = find(id))
        object->name = name;
}

// The strength of the white laid over a picture when it is painted; text objects are drawn without
// it.
void AnimationBox::SetObjectEmphasis(int id, int percent)
{
    CanvasObject* object = find(id);
    if (!object)
        return;
    object->emphasis = std::clamp(percent, 0, 100);
    changed(*object, object->rect());
}

void AnimationBox::SetObjectText(int id, const QString& text, const QFont& font, const QColor& colour)
{
    CanvasObject* object = find(id);
    if (!object)
        return;
    const QRect before = object->rect();
    object->text = text;
    object->font = font;
    object->textColour = colour;
    // Measured once here, since the rectangle is needed long before painting. Empty text is set to
    // no size explicitly, because MeasureText would give it the height of one line.
    object->textSize = text.isEmpty() ? QSize(0, 0) : MeasureText(text, font);
    changed(*object, before);
}

int AnimationBox::ObjectLeft(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->position.x() : 0;
}

int AnimationBox::ObjectTop(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->position.y() : 0;
}

int AnimationBox::ObjectWidth(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->shownSize().width() : 0;
}

int AnimationBox::ObjectHeight(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->shownSize().height() : 0;
}

QString AnimationBox::ObjectName(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->name : QString();
}

QString AnimationBox::ObjectText(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->text : QString();
}

bool AnimationBox::IsObjectVisible(int id) const
{
    const CanvasObject* object = find(id);
    return object && object->visible;
}

int AnimationBox::ObjectTransparency(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->transparency : 0;
}

int AnimationBox::ObjectEmphasis(int id) const
{
    const CanvasObject* object = find(id);
    return object ? object->emphasis : 0;
}

// Names need not be unique: the object created first wins, whatever order the map is walked in.
// Returns 0 when none matches.
int AnimationBox::FindObject(const QString& name) const
{
    const CanvasObject* first = nullptr;
    for (const auto& [id, object] : m_objects) {
        if (object.name == name && (!first || object.order < first->order))
            first = &object;
    }
    return first ? first->id : 0;
}

// Back to front: lower layers first, then older objects. As (layer, order) pairs, (1,5), (0,7),
// (1,2) become (0,7), (1,2), (1,5). The list holds pointers into m_objects, so it must not be used
// across a creation or destruction.
const std::vector<const CanvasObject*>& AnimationBox::paintOrder() const
{
    if (!m_orderValid) {
        m_order.clear();
        m_order.reserve(m_objects.size());
        for (const auto& [id, object] : m_objects)
            m_order.push_back(&object);
        std::sort(m_order.begin(), m_order.end(), [](const CanvasObject* a, const CanvasObject* b) {
            return a->layer != b->layer ? a->layer < b->layer : a->order < b->order;
        });
        m_orderValid = true;
    }
    return m_order;
}

// Walks from the top down and tests the whole rectangle, so see-through parts of a picture count
// as a hit too.
int AnimationBox::ObjectAt(QPoint point) const
{
    const auto& order = paintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const CanvasObject& object = **it;
        if (object.visible && object.rect().contains(point))
            return object.id;
    }
    return 0;
}

void AnimationBox::SetBackgroundPicture(const QByteArray& picture, int placement)
{
    SetBackgroundImage(SkinPicture::Decode(picture, devicePixelRatioF()), placement);
}

void AnimationBox::SetBackgroundImage(const QImage& picture, int placement)
{
    m_background = picture;
    m_placement = placement;
    update();
}

void AnimationBox::paintObject(QPainter& painter, const CanvasObject& object) const
{
    const QRect target = object.rect();
    if (!object.visible || object.transparency >= 100 || target.isEmpty())
        return;
    painter.save();
    // A transparency of 30 paints at an opacity of 0.7.
    painter.setOpacity(static_cast<qreal>(100 - object.transparency) / 100.0);
    if (object.isText()) {
        painter.setFont(object.font);
        painter.setPen(object.textColour);
        const QFontMetrics metrics(object.font);
        // drawText takes the baseline, not the top of the line, so the first line starts one
        // ascent down.
        int y = target.top() + metrics.ascent();
        for (const QString& line : TextLines(object.text)) {
            painter.drawText(QPoint(target.left(), y), line);
            y += metrics.height();
        }
    } else if (!object.picture.isNull()) {
        // Smoothing is needed only when the picture is resampled; at its natural size and a ratio
        // of 1 the pixels are copied as they are.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != object.naturalSize
                                                                   || object.picture.devicePixelRatio() != 1.0);
        if (object.emphasis > 0) {
            // Painting on this copy detaches it, so the object's own picture keeps its colours.
            // SourceAtop lays the white only where the picture has pixels and leaves its
            // transparent parts transparent; an emphasis of 40 mixes in 40 percent white.
            QImage lit = object.picture;
            QPainter overlay(&lit);
            overlay.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            overlay.setOpacity(object.emphasis / 100.0);
            // The painter works in logical units on an image with a device pixel ratio, hence the
            // logical size here.
            overlay.fillRect(QRect(QPoint(0, 0), lit.deviceIndependentSize().toSize()), Qt::white);
            // The overlay must be finished before the image it paints on is drawn elsewhere.
            overlay.end();
            painter.drawImage(target, lit);
        } else {
            painter.drawImage(target, object.picture);
        }
    }
    painter.restore();
}

void AnimationBox::paintScene(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, palette().color(QPalette::Window));
    if (!m_background.isNull()) {
        const QSize natural = SkinPicture::LogicalSize(m_background);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_placement == Stretched) {
            painter.drawImage(QRect(QPoint(0, 0), size()), m_background);
        } else if (m_placement == Tiled && !natural.isEmpty()) {
            // The tile size is the loop step, so the check for an empty size above keeps these
            // loops from running forever. A width of 250 with tiles of 100 places them at x = 0,
            // 100 and 200, and tiles outside the area are skipped.
            for (int y = 0; y < height(); y += natural.height())
                for (int x = 0; x < width(); x += natural.width())
                    if (area.intersects(QRect(QPoint(x, y), natural)))
                        painter.drawImage(QRect(QPoint(x, y), natural), m_background);
        } else {
            // Any other placement draws the picture once, at its natural size in the top left
            // corner.
            painter.drawImage(QRect(QPoint(0, 0), natural), m_background);
        }
        painter.restore();
    }
    for (const CanvasObject* object : paintOrder()) {
        if (object->rect().intersects(area))
            paintObject(painter, *object);
    }
}

// Draws the scene under rect into an image of its own, in widget coordinates. The image has rect's
// size times the ratio in pixels: 100x40 at 1.5 gives 150x60. An empty rect gives a null image.
QImage AnimationBox::RenderRect(const QRect& rect, qreal pixelRatio) const
{
    if (rect.isEmpty())
        return {};
    QImage image(rect.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Shifts the scene so that rect's top left corner falls on the image's origin.
    painter.translate(-rect.topLeft());
    paintScene(painter, rect);
    return image;
}

void AnimationBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // event->rect() is only the bounding box of the region, so the clip keeps the drawing to the
    // parts that need it.
    painter.setClipRegion(event->region());
    paintScene(painter, event->rect());
}

void AnimationBox::setHover(int id)
{
    if (id == m_hover)
        return;
    const int old = m_hover;
    // Stored before the signals go out, so a slot that asks for or changes objects meets the new
    // state. The old object is told first, and only if it still exists.
    m_hover = id;
    if (old != 0 && HasObject(old))
        emit objectLeft(old);
    if (id != 0)
        emit objectEntered(id);
}

void AnimationBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int id = ObjectAt(at);
    // Kept per button, so that a left and a right press held together are each matched with their
    // own release. A press on empty canvas is recorded as 0.
    m_pressedObjects[event->button()] = id;
    if (id)
        emit objectPressed(id, event->button());
    emit canvasPressed(event->button(), at);
}

void AnimationBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // While a button is held, Qt sends moves from outside the widget as well. Objects may reach
    // past its edge, so such points count as no object.
    setHover(rect().contains(at) ? ObjectAt(at) : 0);
    emit canvasMoved(at, event->buttons());
}

void AnimationBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const auto pressed = m_pressedObjects.find(event->button());
    const int pressedId = pressed == m_pressedObjects.end() ? 0 : pressed->second;
    // The press is used up before any signal is sent; a release without a recorded press counts as
    // 0 and gives no click.
    if (pressed != m_pressedObjects.end())
        m_pressedObjects.erase(pressed);
    // Clicks as every toolkit does: press and release on the same object.
    if (const int id = ObjectAt(at); id != 0 && id == pressedId)
        emit objectReleased(id, event->button());
    emit canvasReleased(event->button(), at);
}

void AnimationBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: its release is judged like any other.
    const QPoint at = event->position().toPoint();
    const int id = ObjectAt(at);
    // Recorded here because Qt sends this event in place of the second press; neither
    // objectPressed nor canvasPressed is emitted for it.
    m_pressedObjects[event->button()] = id;
    if (id)
        emit objectDoubleClicked(id, event->button());
}

void AnimationBox::wheelEvent(QWheelEvent* event)
{
    // Qt counts in eighths of a degree, so one notch of a common wheel gives 120 or -120.
    const int delta = event->angleDelta().y();
    if (const int id = ObjectAt(event->position().toPoint()))
        emit objectWheel(id, delta);
    emit canvasWheel(delta);
}

void AnimationBox::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer is outside, so the hovered object has to be released
    // here.
    setHover(0);
    QWidget::leaveEvent(event);
}

} // namespace tavrin
