#pragma once

#include <QAbstractButton>
#include <QImage>

namespace tavrin {

// A button that shows ready-made normal, hover and pressed pictures (composed by the skin
// painter once per paint) and no text of its own.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);
    PictureButton(const QString& tag, QWidget* parent);

    // An empty hover or pressed picture falls back to the normal one.
    void SetPictures(const QImage& normal, const QImage& hover, const QImage& pressed);
    const QImage& NormalPicture() const { return m_normal; }
    const QImage& HoverPicture() const { return m_hover; }
    const QImage& PressedPicture() const { return m_pressed; }
    // The picture for the current pointer state.
    const QImage& ShownPicture() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage m_normal;
    QImage m_hover;
    QImage m_pressed;
};

} // namespace tavrin
