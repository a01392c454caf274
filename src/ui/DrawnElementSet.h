#pragma once

#include "DrawnElement.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>

#include <vector>

namespace tavrin {

class AnimationBox;

// Drawn buttons and pictures on one AnimationBox: each element swaps between its normal,
// hover and pressed pictures as the pointer enters, leaves, presses and releases it, and
// runs the routines it was given. Records are only ever appended; ClearCanvas empties them
// together with the canvas. Ids and names that are not in the set are ignored.
class DrawnElementSet
{
public:
    DrawnElementSet() = default;
    // Copies share the canvas binding; the records (and their pictures) are copied.
    DrawnElementSet(const DrawnElementSet&) = default;
    DrawnElementSet& operator=(const DrawnElementSet&) = default;

    // Destroys every object of the canvas, also those not made through this set.
    void ClearCanvas();
    void BindCanvas(AnimationBox* box);
    AnimationBox* Canvas() const { return m_canvas; }

    int AddElement(const QString& name, int x, int y, int width, int height, int layer,
                   const QByteArray& normal, const QByteArray& hover = {}, const QByteArray& pressed = {},
                   DrawnElement::Routine click = {}, DrawnElement::Routine press = {}, int state = 0);
    int AddPlainElement(const QString& name, int x, int y, int width, int height, int layer,
                        const QByteArray& picture, int transparency = 0);
    void SetElementPictures(int id, const QByteArray& normal, const QByteArray& hover, const QByteArray& pressed);
    // Shows a picture without changing the record.
    void ShowElementPicture(int id, const QByteArray& picture);
    void ShowElementImage(int id, const QImage& picture);
    void SetElementTransparency(int id, int percent);
    // Scales the first element of that name to width × height from its natural size.
    void ResizeElementByName(const QString& name, int width, int height);
    void MoveElement(int id, int x, int y);
    void ScaleElement(int id, int width, int height, int naturalWidth, int naturalHeight);
    void SetCanvasBackground(const QByteArray& picture, int placement);

    void OnElementEnter(int id);
    void OnElementLeave(int id);
    void OnElementPress(int id);
    void OnElementRelease(int id);

    // Gives the object the text, then moves it to (x, y), or centres it vertically in a
    // box of boxHeight starting at y.
    void SetElementText(int id, int x, int y, const QString& text, const QString& face = QStringLiteral("宋体"),
                        int size = 9, const QColor& colour = Qt::black, bool bold = false,
                        bool centreVertically = false, int boxHeight = 0);
    // Gives the object the text and centres it in the box as asked (vertically first).
    void SetElementTextInBox(int id, const QString& text, const QString& face, int size, const QColor& colour,
                             bool bold, bool centreHorizontally, bool centreVertically, int x, int y,
                             int boxWidth, int boxHeight);
    int FindElement(const QString& name) const;
    void SetElementVisible(int id, bool visible);
    void SetElementName(int id, const QString& name);

    int ElementHeight(int id) const;
    int ElementWidth(int id) const;
    int ElementLeft(int id) const;
    int ElementTop(int id) const;
    QString ElementText(int id) const;
    QString ElementName(int id) const;
    bool IsElementVisible(int id) const;

    const std::vector<DrawnElement>& Elements() const { return m_elements; }
    // The first record with the id, or nullptr.
    const DrawnElement* Element(int id) const;

private:
    struct Pictures
    {
        QImage normal;
        QImage hover;
        QImage pressed;
    };
    int indexOf(int id) const;
    QImage decode(const QByteArray& picture) const;
    void applyScale(int id, int width, int height, int naturalWidth, int naturalHeight);

    QPointer<AnimationBox> m_canvas;
    std::vector<DrawnElement> m_elements;
    std::vector<Pictures> m_decoded; // parallel to m_elements, decoded once
};

} // namespace tavrin
