/*
 * Manages picture and text elements on a bound AnimationBox and swaps their pictures as the
 * pointer acts on them. An element's pictures are decoded when it is added or given new ones, and
 * kept in m_decoded at the same index as its record in m_elements, so both lists must grow and
 * shrink together. The OnElement handlers look up the id, show the picture for the new state and
 * then run the element's routine. A canvas must be bound before elements can be added.
 */
#include "DrawnElementSet.h"

#include "AnimationBox.h"
#include "ProgramFont.h"
#include "SkinPicture.h"

namespace tavrin {

namespace {

// trunc(size / natural × 1000): the canvas's per-mille scale for a requested size.
int PerMille(int size, int natural)
{
    // The fraction is cut off, not rounded: 50 over 120 gives 416. The natural size must not be
    // zero, which applyScale checks.
    return static_cast<int>(static_cast<double>(size) / natural * 1000.0);
}

} // namespace

QImage DrawnElementSet::decode(const QByteArray& picture) const
{
    // Decodes for the canvas's pixel ratio at the time of the call, or for 1.0 while no canvas is
    // bound.
    return SkinPicture::Decode(picture, m_canvas ? m_canvas->devicePixelRatioF() : 1.0);
}

// Besides finding the index, this tells whether an id belongs to this set; callers use -1 to
// ignore objects that others put on the same canvas.
int DrawnElementSet::indexOf(int id) const
{
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into the vector, so adding an element or clearing the canvas can invalidate
// it.
const DrawnElement* DrawnElementSet::Element(int id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &m_elements[static_cast<size_t>(i)];
}

void DrawnElementSet::ClearCanvas()
{
    // This removes all objects of the canvas, including any that were not made through this set.
    if (m_canvas)
        m_canvas->DestroyAllObjects();
    m_elements.clear();
    m_decoded.clear();
}

void DrawnElementSet::BindCanvas(AnimationBox* box)
{
    m_canvas = box;
}

void DrawnElementSet::applyScale(int id, int width, int height, int naturalWidth, int naturalHeight)
{
    // A picture that could not be decoded has no natural size; its scale is left alone rather than
    // divided by zero.
    if (!m_canvas || naturalWidth <= 0 || naturalHeight <= 0)
        return;
    m_canvas->SetObjectScale(id, PerMille(width, naturalWidth), PerMille(height, naturalHeight));
}

int DrawnElementSet::AddElement(const QString& name, int x, int y, int width, int height, int layer,
                                const QByteArray& normal, const QByteArray& hover, const QByteArray& pressed,
                                DrawnElement::Routine click, DrawnElement::Routine press, int state)
{
    if (!m_canvas)
        return 0;
    DrawnElement record;
    record.name = name;
    record.x = x;
    record.y = y;
    record.width = width;
    record.height = height;
    record.layer = layer;
    record.normal = normal;
    record.hover = hover;
    record.pressed = pressed;
    record.click = std::move(click);
    record.press = std::move(press);
    record.state = state;

    Pictures pictures{decode(normal), decode(hover), decode(pressed)};
    record.id = m_canvas->CreateObject(name, x, y, layer);
    m_canvas->SetObjectImage(record.id, pictures.normal);
    // The size is read back after the picture is set and before any scaling, while the object is
    // still at 1000 per mille, so it is the picture's own size. A 40 by 20 picture wanted at 80 by
    // 30 then gets the scales 2000 and 1500.
    record.naturalWidth = m_canvas->ObjectWidth(record.id);
    record.naturalHeight = m_canvas->ObjectHeight(record.id);
    // Only the width decides whether to scale, so a positive width must come with its height.
    if (width > 0)
        applyScale(record.id, width, height, record.naturalWidth, record.naturalHeight);

    // Both lists grow together to keep their indexes equal. The record is moved from here on, so
    // the id is read from the stored copy.
    m_elements.push_back(std::move(record));
    m_decoded.push_back(std::move(pictures));
    return m_elements.back().id;
}

int DrawnElementSet::AddPlainElement(const QString& name, int x, int y, int width, int height, int layer,
                                     const QByteArray& picture, int transparency)
{
    const int id = AddElement(name, x, y, width, height, layer, picture);
    // Id 0 means that no canvas is bound, so m_canvas must not be used then.
    if (id != 0)
        m_canvas->SetObjectTransparency(id, transparency);
    return id;
}

void DrawnElementSet::SetElementPictures(int id, const QByteArray& normal, const QByteArray& hover,
                                         const QByteArray& pressed)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    DrawnElement& record = m_elements[static_cast<size_t>(i)];
    record.normal = normal;
    record.hover = hover;
    record.pressed = pressed;
    Pictures& pictures = m_decoded[static_cast<size_t>(i)];
    // The bytes and the decoded images are replaced together, because the handlers test the bytes
    // for emptiness but show the images.
    pictures = {decode(normal), decode(hover), decode(pressed)};
    ShowElementImage(id, pictures.normal);
}

void DrawnElementSet::ShowElementPicture(int id, const QByteArray& picture)
{
    // Decodes on each call and leaves the stored pictures alone, so the next pointer event may
    // replace what is shown here.
    ShowElementImage(id, decode(picture));
}

void DrawnElementSet::ShowElementImage(int id, const QImage& picture)
{
    if (m_canvas && indexOf(id) >= 0)
        m_canvas->SetObjectImage(id, picture);
}

void DrawnElementSet::SetElementTransparency(int id, int percent)
{
    if (m_canvas && indexOf(id) >= 0)
        m_canvas->SetObjectTransparency(id, percent);
}

void DrawnElementSet::ResizeElementByName(const QString& name, int width, int height)
{
    // Compares the name given to AddElement; when several elements share it, only the first is
    // resized.
    for (const DrawnElement& record : m_elements) {
        if (record.name == name) {
            applyScale(record.id, width, height, record.naturalWidth, record.naturalHeight);
            return;
        }
    }
}

void DrawnElementSet::MoveElement(int id, int x, int y)
{
    if (m_canvas && indexOf(id) >= 0)
        m_canvas->MoveObject(id, x, y);
}

void DrawnElementSet::ScaleElement(int id, int width, int height, int naturalWidth, int naturalHeight)
{
    // Scales against the caller's natural size instead of the recorded one.
    if (indexOf(id) >= 0)
        applyScale(id, width, height, naturalWidth, naturalHeight);
}

void DrawnElementSet::SetCanvasBackground(const QByteArray& picture, int placement)
{
    if (m_canvas)
        m_canvas->SetBackgroundPicture(picture, placement);
}

void DrawnElementSet::OnElementEnter(int id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    const DrawnElement& record = m_elements[static_cast<size_t>(i)];
    // An element without a hover picture keeps its look, but its enter routine still runs.
    if (!record.hover.isEmpty())
        ShowElementImage(id, m_decoded[static_cast<size_t>(i)].hover);
    if (record.enter)
        record.enter();
}

void DrawnElementSet::OnElementLeave(int id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    const DrawnElement& record = m_elements[static_cast<size_t>(i)];
    if (!record.hover.isEmpty())
        ShowElementImage(id, m_decoded[static_cast<size_t>(i)].normal);
    if (record.leave)
        record.leave();
}

void DrawnElementSet::OnElementPress(int id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    const DrawnElement& record = m_elements[static_cast<size_t>(i)];
    if (!record.hover.isEmpty()) {
        // Without a pressed picture the element keeps its normal look rather than vanishing.
        const Pictures& pictures = m_decoded[static_cast<size_t>(i)];
        ShowElementImage(id, record.pressed.isEmpty() ? pictures.normal : pictures.pressed);
    }
    // The routine may clear the canvas and with it this record.
    const DrawnElement::Routine press = record.press;
    // Neither the record nor the index may be used after this call.
    if (press)
        press();
}

void DrawnElementSet::OnElementRelease(int id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    const DrawnElement& record = m_elements[static_cast<size_t>(i)];
    // The hover picture marks an element as clickable: without one, a release runs no click
    // routine, even if one was given.
    if (record.hover.isEmpty())
        return;
    const Pictures& pictures = m_decoded[static_cast<size_t>(i)];
    // The picture changes before the routine runs, as the element may be gone afterwards. The
    // routine is copied for the same reason.
    ShowElementImage(id, record.state == 1 ? pictures.normal : pictures.hover);
    const DrawnElement::Routine click = record.click;
    if (click)
        click();
}

void DrawnElementSet::SetElementText(int id, int x, int y, const QString& text, const QString& face, int size,
                                     const QColor& colour, bool bold, bool centreVertically, int boxHeight)
{
    if (!m_canvas || indexOf(id) < 0)
        return;
    m_canvas->SetObjectText(id, text, ProgramFont::Make(face, size, bold), colour);
    // The text must be set first, since it determines the height. With y 10, a box height of 40
    // and a text 16 high, the top is 10 + 24 / 2 = 22; a text taller than the box starts above y.
    const int top = centreVertically ? y + (boxHeight - m_canvas->ObjectHeight(id)) / 2 : y;
    m_canvas->MoveObject(id, x, top);
}

void DrawnElementSet::SetElementTextInBox(int id, const QString& text, const QString& face, int size,
                                          const QColor& colour, bool bold, bool centreHorizontally,
                                          bool centreVertically, int x, int y, int boxWidth, int boxHeight)
{
    if (!m_canvas || indexOf(id) < 0)
        return;
    m_canvas->SetObjectText(id, text, ProgramFont::Make(face, size, bold), colour);
    // Each centring keeps the other coordinate, so with neither flag the object stays where it is
    // and x and y go unused. With x 5, a box 100 wide and a text 61 wide, the left edge is 5 + 39
    // / 2 = 24.
    if (centreVertically)
        m_canvas->MoveObject(id, m_canvas->ObjectLeft(id), y + (boxHeight - m_canvas->ObjectHeight(id)) / 2);
    if (centreHorizontally)
        m_canvas->MoveObject(id, x + (boxWidth - m_canvas->ObjectWidth(id)) / 2, m_canvas->ObjectTop(id));
}

int DrawnElementSet::FindElement(const QString& name) const
{
    // The canvas does the search, so names set through SetElementName count, and the answer can be
    // an object outside this set.
    return m_canvas ? m_canvas->FindObject(name) : 0;
}

void DrawnElementSet::SetElementVisible(int id, bool visible)
{
    if (m_canvas && indexOf(id) >= 0)
        m_canvas->SetObjectVisible(id, visible);
}

void DrawnElementSet::SetElementName(int id, const QString& name)
{
    const int i = indexOf(id);
    if (i < 0 || !m_canvas)
        return;
    m_canvas->SetObjectName(id, name);
}

int DrawnElementSet::ElementHeight(int id) const
{
    // This is the size shown, with the scale applied, not the natural size in the record.
    return m_canvas && indexOf(id) >= 0 ? m_canvas->ObjectHeight(id) : 0;
}

int DrawnElementSet::ElementWidth(int id) const
{
    return m_canvas && indexOf(id) >= 0 ? m_canvas->ObjectWidth(id) : 0;
}

int DrawnElementSet::ElementLeft(int id) const
{
    return m_canvas && indexOf(id) >= 0 ? m_canvas->ObjectLeft(id) : 0;
}

int DrawnElementSet::ElementTop(int id) const
{
    return m_canvas && indexOf(id) >= 0 ? m_canvas->ObjectTop(id) : 0;
}

QString DrawnElementSet::ElementText(int id) const
{
    return m_canvas && indexOf(id) >= 0 ? m_canvas->ObjectText(id) : QString();
}

QString DrawnElementSet::ElementName(int id) const
{
    return m_canvas && indexOf(id) >= 0 ? m_canvas->ObjectName(id) : QString();
}

bool DrawnElementSet::IsElementVisible(int id) const
{
    // An unknown id or an unbound canvas counts as not visible.
    return m_canvas && indexOf(id) >= 0 && m_canvas->IsObjectVisible(id);
}

} // namespace tavrin
