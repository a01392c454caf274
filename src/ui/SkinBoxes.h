#pragma once

class QWidget;

namespace tavrin {

class AnimationBox;

// The three animation boxes every skinned window carries.
struct SkinBoxes
{
    QWidget* window = nullptr;
    AnimationBox* background = nullptr;      // 背景动画框: covers the window
    AnimationBox* work = nullptr;            // 按钮动画框: hidden work surface
    AnimationBox* childBackground = nullptr; // 子窗口背景动画框: the panel area, hidden
};

} // namespace tavrin
