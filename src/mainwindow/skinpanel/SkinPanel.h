#pragma once

#include "ui/DrawnElementSet.h"
#include "ui/SkinEngine.h"
#include "ui/WindowServices.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <map>

class QComboBox;
class QLineEdit;

namespace tavrin {

class AnimationBox;
class PictureButton;
class ShapeBox;
class TransparentLabel;

// The main window's "更换皮肤" panel: the plain-colour backgrounds as thumbnails (a release
// on one chooses it) and the transparency of the content rectangle. Choosing either stores
// it and applies the skin to every open window.
class SkinPanel : public QWidget
{
    Q_OBJECT

public:
    // Where a panel sits when its parent is the main window itself.
    static constexpr QRect PlaceInMainWindow{2, 116, 1096, 588};
    static constexpr int ThumbnailEmphasis = 20;
    static constexpr const char16_t* WaitText = u"正在更换皮肤，请稍等。。。";

    // Made hidden. A panel area that is a window (the main window) gets the panel at its
    // place; any other panel area is filled.
    SkinPanel(QWidget* panelArea, const WindowServices& services);
    ~SkinPanel() override;

    // Stores plain colour n and applies it with the transparency of the box (the one in
    // force when the box holds something it does not take). Ignored while a skin is applied.
    void ChoosePlainColour(int n);
    // Sets the box to the combo's item, stores it and applies it. Ignored while applying.
    void ChooseTransparency(int comboIndex);
    bool IsApplying() const { return m_applying; }

    AnimationBox* Canvas() const { return m_box; }
    // The canvas object of thumbnail n; 0 when it is not drawn.
    int ThumbnailObject(int n) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildThumbnails();
    void paint();
    QImage panelBackground() const;
    void applySkin(const QByteArray& background, int transparency);
    void onSkinApplied();
    void onTransparencyEdited();
    void showTransparency(int transparency);
    int thumbnailAt(int object) const;

    WindowServices m_services;
    SkinEngine m_skin;
    AnimationBox* m_box;
    AnimationBox* m_work;
    DrawnElementSet m_thumbnails;
    // Canvas object of each thumbnail → its background number.
    std::map<int, int> m_thumbnailNumbers;
    TransparentLabel* m_plainLabel;
    TransparentLabel* m_transparencyLabel;
    ShapeBox* m_transparencyFrame;
    QLineEdit* m_transparencyBox;
    QComboBox* m_transparencyCombo;
    PictureButton* m_dropButton;
    TransparentLabel* m_waitLabel;
    bool m_applying = false;
};

} // namespace tavrin
