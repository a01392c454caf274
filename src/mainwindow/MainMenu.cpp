/*
 * Builds a menu that keeps no settings itself: a click goes out as a signal, and the Show methods
 * set the ticks from the values passed in. They use setChecked, which does not emit triggered, so
 * updating the ticks cannot send a choice back.
 */
#include "MainMenu.h"

#include <QActionGroup>

namespace tavrin {

MainMenu::MainMenu(QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("菜单2"));
    connect(addAction(QStringLiteral("显示今日提醒窗口")), &QAction::triggered, this, &MainMenu::todayWindowRequested);
    addSeparator();

    QMenu* sizes = addMenu(QStringLiteral("列表字体大小"));
    auto* sizeGroup = new QActionGroup(this);
    // A click on the ticked size unticks it under this policy and still emits its signal; the main
    // window answers by calling ShowFontSize, which ticks it again.
    sizeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (size_t i = 0; i < FontSizes.size(); ++i) {
        const int size = FontSizes[i];
        const QString text = size == 11 ? QStringLiteral("11 (默认)") : QString::number(size);
        QAction* item = sizes->addAction(text);
        item->setCheckable(true);
        sizeGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, size] { emit fontSizeChosen(size); });
        // Same index as in FontSizes, which ShowFontSize relies on.
        m_fontSizes[i] = item;
    }

    QMenu* styles = addMenu(QStringLiteral("列表样式"));
    auto* styleGroup = new QActionGroup(this);
    m_multiLine = styles->addAction(QStringLiteral("多行显示"));
    m_singleLine = styles->addAction(QStringLiteral("单行显示"));
    for (QAction* item : {m_multiLine, m_singleLine}) {
        item->setCheckable(true);
        styleGroup->addAction(item);
    }
    connect(m_multiLine, &QAction::triggered, this, [this] { emit styleChosen(1); });
    connect(m_singleLine, &QAction::triggered, this, [this] { emit styleChosen(0); });
    addSeparator();

    m_clock = addAction(QStringLiteral("数字时钟"));
    m_clock->setCheckable(true);
    // The click has already flipped the tick when this goes out, so the receiver sets it again
    // through ShowClockOpen from whether the clock is really open.
    connect(m_clock, &QAction::triggered, this, &MainMenu::clockToggled);
    addSeparator();
    connect(addAction(QStringLiteral("关于")), &QAction::triggered, this, &MainMenu::aboutRequested);
    connect(addAction(QStringLiteral("退出登录")), &QAction::triggered, this, &MainMenu::logOutRequested);
}

void MainMenu::ShowFontSize(int size)
{
    for (size_t i = 0; i < FontSizes.size(); ++i)
        m_fontSizes[i]->setChecked(FontSizes[i] == size);
}

void MainMenu::ShowStyle(int style)
{
    m_multiLine->setChecked(style == 1);
    m_singleLine->setChecked(style != 1);
}

void MainMenu::ShowClockOpen(bool open)
{
    m_clock->setChecked(open);
}

QAction* MainMenu::Item(const QString& text) const
{
    // The text must match in full: "10" finds its item, "11" does not, as that one reads "11
    // (默认)".
    for (QAction* action : findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace tavrin
