#pragma once

#include "CanvasObject.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <map>
#include <vector>

class QTimer;

namespace tavrin {

// The canvas every skinned window draws on: numbered picture and text objects with a
// position, a per-mille scale, a layer, a transparency, a name and a visibility, over a
// background picture. It reports pointer events per object (the topmost visible object
// whose rectangle holds the pointer) and for the canvas as a whole. A button's release is
// reported for an object only when that button went down on the same object, so a press
// that began elsewhere never ends as a click.
class AnimationBox : public QWidget
{
    Q_OBJECT

public:
    // How the background picture is laid out.
    enum Placement { AtOrigin = 0, Stretched = 1, Tiled = 2 };

    explicit AnimationBox(QWidget* parent = nullptr);
    ~AnimationBox() override;

    // Returns the new object's id (ids start at 1 and are never reused in one box).
    int CreateObject(const QString& name, int x, int y, int layer = 1);
    // Removes one object, for owners that share the box with others; unknown ids are ignored.
    void DestroyObject(int id);
    void DestroyAllObjects();
    bool HasObject(int id) const;
    int ObjectCount() const { return static_cast<int>(m_objects.size()); }

    // The object keeps its per-mille scale; an empty or undecodable picture shows nothing.
    void SetObjectPicture(int id, const QByteArray& picture);
    void SetObjectImage(int id, const QImage& picture);
    QImage ObjectImage(int id) const;
    void SetObjectAnimation(int id, const QList<QImage>& frames, const QList<int>& delaysMs);

    void SetObjectScale(int id, int perMilleX, int perMilleY);
    void MoveObject(int id, int x, int y);
    void SetObjectLayer(int id, int layer);
    void SetObjectTransparency(int id, int percent);
    void SetObjectVisible(int id, bool visible);
    void SetObjectName(int id, const QString& name);
    void SetObjectEmphasis(int id, int percent);
    // A text object is as large as its text; lines are separated by CR LF.
    void SetObjectText(int id, const QString& text, const QFont& font, const QColor& colour);

    // Queries answer 0, empty or false for an unknown id.
    int ObjectLeft(int id) const;
    int ObjectTop(int id) const;
    int ObjectWidth(int id) const;
    int ObjectHeight(int id) const;
    QString ObjectName(int id) const;
    QString ObjectText(int id) const;
    bool IsObjectVisible(int id) const;
    int ObjectTransparency(int id) const;
    int ObjectEmphasis(int id) const;
    // The first object with the name, in creation order; 0 when none.
    int FindObject(const QString& name) const;
    // The topmost visible object under a point; 0 when none.
    int ObjectAt(QPoint point) const;

    void SetBackgroundPicture(const QByteArray& picture, int placement);
    void SetBackgroundImage(const QImage& picture, int placement);
    const QImage& BackgroundImage() const { return m_background; }
    int BackgroundPlacement() const { return m_placement; }

    // What the box shows inside rect (box coordinates), drawn at the given pixel ratio,
    // whether or not the box is visible.
    QImage RenderRect(const QRect& rect, qreal pixelRatio = 1.0) const;

signals:
    void objectEntered(int id);
    void objectLeft(int id);
    void objectPressed(int id, Qt::MouseButton button);
    // Only for the object the button went down on (the pointer may have left and come back).
    void objectReleased(int id, Qt::MouseButton button);
    void objectDoubleClicked(int id, Qt::MouseButton button);
    void objectWheel(int id, int delta);
    // Canvas-wide events, sent whether or not an object is under the pointer.
    void canvasPressed(Qt::MouseButton button, QPoint position);
    void canvasMoved(QPoint position, Qt::MouseButtons buttons);
    void canvasReleased(Qt::MouseButton button, QPoint position);
    void canvasWheel(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CanvasObject* find(int id);
    const CanvasObject* find(int id) const;
    void paintScene(QPainter& painter, const QRect& area) const;
    void paintObject(QPainter& painter, const CanvasObject& object) const;
    const std::vector<const CanvasObject*>& paintOrder() const;
    void changed(const CanvasObject& object, const QRect& before);
    void setHover(int id);
    void advanceFrame(int id);

    std::map<int, CanvasObject> m_objects;
    std::map<int, QTimer*> m_animations;
    mutable std::vector<const CanvasObject*> m_order;
    mutable bool m_orderValid = false;
    int m_nextId = 1;
    int m_nextOrder = 0;
    int m_hover = 0;
    // The object under each button when it went down (0: none); the release looks here.
    std::map<Qt::MouseButton, int> m_pressedObjects;
    QImage m_background;
    int m_placement = AtOrigin;
};

} // namespace tavrin
