#pragma once

#include "AnimationBox.h"
#include "DrawnElementSet.h"
#include "SkinBoxes.h"
#include "SkinPaintOptions.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

namespace tavrin {

class PictureButton;
class SkinSession;

// One window's skin painter: paints the window background, its frame of lines, its icon
// and the translucent content rectangle from the skin, and themes the window's controls
// by kind and tag. Picture buttons get their three pictures composed once per paint.
class SkinEngine
{
public:
    using Boxes = SkinBoxes;
    using PaintOptions = SkinPaintOptions;

    // Names of the frame elements.
    static constexpr const char16_t* ContentRectangleName = u"背景矩形860";
    static constexpr const char16_t* HorizontalLineName = u"横线860_1";
    static constexpr const char16_t* VerticalLineName = u"纵线600_1";
    static constexpr const char16_t* IconName = u"图标";
    static constexpr int InnerLineTransparency = 35;

    explicit SkinEngine(const SkinSession& session);

    // Copies a rectangle of what the source box shows into the target box's background
    // picture and returns the copy.
    QImage SnapshotToBackground(const AnimationBox* source, AnimationBox* target, const QRect& rect) const;

    // Paints a window: background colour, boxes, background picture, frame elements,
    // controls. In child mode only the controls and the panel's drawing board are done.
    void PaintWindow(const Boxes& boxes, const QRect& panelArea, const QByteArray& background, int transparency,
                     const PaintOptions& options = {});
    // Paints a panel that has its own animation box: as PaintWindow without the child box,
    // the painted marker and the frame elements, with the panel picture as background.
    void PaintPanel(QWidget* panel, AnimationBox* background, AnimationBox* work, const QRect& panelArea,
                    const QImage& panelBackground, int transparency, const PaintOptions& options = {});

    QByteArray GetSkinItem(const QString& name) const;
    // The picture for a screen of the given pixel ratio.
    QImage SkinImage(const QString& name, qreal pixelRatio = 1.0) const;
    QColor SkinColour(const QString& name) const;

    // Tags the button "选择选中" or "选择" and gives it that tag's pictures; returns ticked.
    bool SetCheckBox(PictureButton* button, bool ticked);
    // Ticked when tagged "选择选中"; any other tag becomes "选择" and reads unticked.
    bool IsCheckBoxChecked(PictureButton* button);

    QString SkinVersion() const;
    QString SkinName() const;
    // Forgets the painted window and destroys the frame elements (and every other object)
    // on its background box.
    void ReleasePainter();
    QString FestivalName() const;
    int IconElementId() const { return m_iconId; }
    int PaintedMarker() const { return m_paintedMarker; }

    // Appends "选中" to the button's tag (or removes it) and gives it that tag's pictures.
    void SetSelected(PictureButton* button, bool selected);
    bool IsSelected(const PictureButton* button) const;

    // Gives every label, edit box, super edit box, super list box and transparent label of
    // the window that is not tagged "N" the face "宋体" and the size.
    void SetFonts(QWidget* window, int size) const;

    DrawnElementSet& FrameElements() { return m_frame; }
    const DrawnElementSet& FrameElements() const { return m_frame; }
    const SkinSession& Session() const { return m_session; }

    // The three pictures of a picture button with tag T, composed at the button's size.
    struct ButtonPictures
    {
        QImage normal;
        QImage hover;
        QImage pressed;
    };
    ButtonPictures ComposeButton(const QString& tag, const QImage& behind, const QSize& size, qreal ratio) const;

private:
    void addFrameElements(const QRect& panelArea, int width, int height, int transparency, bool icon);
    void themeControls(QWidget* root, AnimationBox* behindBox, const PaintOptions& options);
    void themeButton(PictureButton* button, QWidget* root, AnimationBox* behindBox);
    QImage behindPicture(const QWidget* control, QWidget* root, AnimationBox* behindBox) const;
    qreal composeRatio(const QWidget* window) const;

    const SkinSession& m_session;
    DrawnElementSet m_frame;
    int m_paintedMarker = 0;
    int m_iconId = 0;
    // Where the last paint took the pictures behind the controls from, for later re-tags.
    QPointer<QWidget> m_root;
    QPointer<AnimationBox> m_behindBox;
};

} // namespace tavrin
