#pragma once

#include "ui/AnimationBox.h"
#include "ui/SkinnedWindow.h"
#include "ui/WindowServices.h"

namespace tavrin {

class PictureBox;
class PictureButton;
class LiveSettings;
class TransparentLabel;

// The notice "提示：" (499 × 337) shown after the main window is minimised: where the
// program went and how to get it back, with "下次不再提示".
class MinimisedNotice final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 499;
    static constexpr int Height = 337;
    explicit MinimisedNotice(const WindowServices& services, QWidget* parent = nullptr);

    // Ticks or unticks "下次不再提示" and stores it.
    void ToggleDoNotShowAgain();
    bool DoNotShowAgain();

    PictureButton* CheckBox() const { return m_checkBox; }
    PictureButton* OkButton() const { return m_okButton; }
    PictureButton* CloseButton() const { return m_closeButton; }
    TransparentLabel* CheckLabel() const { return m_checkLabel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnSkinApplied() override;

private:
    void paint();

    LiveSettings& m_settings;
    TransparentLabel* m_title;
    TransparentLabel* m_text;
    PictureBox* m_picture;
    PictureButton* m_okButton;
    PictureButton* m_checkBox;
    TransparentLabel* m_checkLabel;
    PictureButton* m_closeButton;
    bool m_ticked = false;
};

} // namespace tavrin
