/*
 * Builds the editor's mode panels once, stacked at one position and hidden, and then moves values
 * between them and an EditorForm. Show makes the panel of the form's mode visible but fills the
 * controls of all of them. Collect goes the other way for the two typed boxes only. Clicks on
 * weekdays leave as a signal carrying the weekday number, and the ticks are drawn from the form by
 * Show.
 */
#include "EditorModePanels.h"

#include "reminders/editing/EditorTexts.h"
#include "ui/ControlTag.h"
#include "ui/DropDownBox.h"
#include "ui/NumberBox.h"
#include "ui/PictureButton.h"
#include "ui/SkinEngine.h"
#include "ui/TransparentLabel.h"

#include <QLineEdit>

namespace tavrin {

namespace {

// The position is relative to the window, which owns the panel. It stays hidden until Show picks
// it, or all panels would lie on top of each other.
QWidget* MakePanel(QWidget* window, const QString& name)
{
    auto* panel = new QWidget(window);
    panel->setObjectName(name);
    panel->setGeometry(QRect(EditorModePanels::Position, EditorModePanels::Size));
    panel->hide();
    return panel;
}

void MakeLabel(QWidget* panel, const QString& text, int x, int width)
{
    auto* label = new TransparentLabel(text, panel);
    label->setGeometry(x, 1, width, 21);
}

DropDownBox* MakeList(QWidget* panel, const QString& name, int x, int width)
{
    auto* box = new DropDownBox(name, width, false, panel);
    box->move(x, 1);
    return box;
}

QLineEdit* MakeNumber(QWidget* panel, const QString& name, int x, int width)
{
    auto* box = new QLineEdit(panel);
    box->setObjectName(name);
    box->setGeometry(x, 1, width, 21);
    NumberBox::AcceptDigits(box, 10);
    return box;
}

// For lists whose entries are supplied again at each Show, unlike those the constructor fills
// once.
void ShowList(DropDownBox* box, const QString& text, const QStringList& items)
{
    box->SetText(text);
    box->SetItems(items);
}

} // namespace

EditorModePanels::EditorModePanels(QWidget* window)
    : QObject(window)
{
    // Stores each panel under its ModePanel number, the index by which Show and Panel find it.
    // Seven panels go into eight slots, so one slot stays null.
    auto panel = [&](ModePanel which, const char16_t* name) {
        QWidget* made = MakePanel(window, QString::fromUtf16(name));
        m_panels[static_cast<std::size_t>(which)] = made;
        return made;
    };

    QWidget* weekdays = panel(ModePanel::Weekdays, u"星期选择框");
    const char16_t* names[] = { u"周日选择按钮", u"周一选择按钮", u"周二选择按钮", u"周三选择按钮", u"周四选择按钮",
        u"周五选择按钮", u"周六选择按钮" };
    // Numbers run from 1 for Sunday to 7 for Saturday. Sunday gives column (1 + 5) % 7 = 6 and x =
    // 336, Monday gives 0, and Saturday gives 5 and x = 280.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // Monday leftmost, Sunday last.
        const int column = (weekday + 5) % 7;
        auto* box = new PictureButton(QStringLiteral("选择"), weekdays);
        box->setObjectName(QString::fromUtf16(names[weekday - 1]));
        box->setGeometry(column * 56, 4, 15, 15);
        box->setFocusPolicy(Qt::NoFocus);
        MakeLabel(weekdays, EditorTexts::WeekdayLabel(weekday), column * 56 + 19, 24);
        // Indexed by weekday number, not by column, so Sunday is at 0 although it is drawn last.
        m_weekdays[static_cast<std::size_t>(weekday - 1)] = box;
        // The number is captured by value, so each button keeps its own after the loop has moved
        // on.
        connect(box, &QAbstractButton::clicked, this, [this, weekday] { emit weekdayClicked(weekday); });
    }

    QWidget* monthly = panel(ModePanel::Monthly, u"每月选择框");
    MakeLabel(monthly, QStringLiteral("每月："), 0, 48);
    monthlyDay = MakeList(monthly, QStringLiteral("提醒日选择框_每月"), 48, 60);
    MakeLabel(monthly, QStringLiteral("日"), 112, 20);
    // Filled once, so Show sets only the text of this list.
    monthlyDay->SetItems(EditorTexts::NumberItems(31));

    QWidget* yearly = panel(ModePanel::Yearly, u"每年选择框");
    MakeLabel(yearly, QStringLiteral("每年："), 0, 48);
    yearlyMonth = MakeList(yearly, QStringLiteral("提醒月选择框_每年"), 48, 60);
    MakeLabel(yearly, QStringLiteral("月"), 112, 20);
    // Gets no entries here, unlike the month list beside it: its days come with the form in Show.
    yearlyDay = MakeList(yearly, QStringLiteral("提醒日选择框_每年"), 136, 60);
    MakeLabel(yearly, QStringLiteral("日"), 200, 20);
    yearlyMonth->SetItems(EditorTexts::NumberItems(12));

    QWidget* cyclic = panel(ModePanel::Cyclic, u"循环选择框");
    MakeLabel(cyclic, QStringLiteral("重复时间："), 0, 72);
    repeatTime = MakeNumber(cyclic, QStringLiteral("重复时间框"), 72, 60);
    // Has to follow MakeNumber, which has just set the box up for digits; the repeat count below
    // keeps that setting.
    NumberBox::AcceptDecimal(repeatTime);
    repeatUnit = MakeList(cyclic, QStringLiteral("重复单位标签"), 136, 52);
    MakeLabel(cyclic, QStringLiteral("重复次数："), 206, 72);
    repeatCount = MakeNumber(cyclic, QStringLiteral("重复次数框"), 278, 60);
    repeatCountUnit = MakeList(cyclic, QStringLiteral("重复次数单位标签"), 342, 52);
    repeatUnit->SetItems(EditorTexts::RepeatUnitItems());
    repeatCountUnit->SetItems(EditorTexts::RepeatCountUnitItems());

    QWidget* lunarOnce = panel(ModePanel::LunarOnce, u"农历一次选择框");
    MakeLabel(lunarOnce, QStringLiteral("农历："), 0, 48);
    // The three lists of this panel stay empty until Show brings their entries from the form.
    lunarYear = MakeList(lunarOnce, QStringLiteral("提醒年选择框_农历一次"), 48, 70);
    MakeLabel(lunarOnce, QStringLiteral("年"), 122, 20);
    lunarMonth = MakeList(lunarOnce, QStringLiteral("提醒月选择框_农历一次"), 144, 100);
    MakeLabel(lunarOnce, QStringLiteral("月"), 248, 20);
    lunarDay = MakeList(lunarOnce, QStringLiteral("提醒日选择框_农历一次"), 270, 70);

    QWidget* lunarMonthly = panel(ModePanel::LunarMonthly, u"农历每月选择框");
    MakeLabel(lunarMonthly, QStringLiteral("农历每月："), 0, 76);
    lunarMonthlyDay = MakeList(lunarMonthly, QStringLiteral("提醒日选择框_农历每月"), 76, 70);

    QWidget* lunarYearly = panel(ModePanel::LunarYearly, u"农历每年选择框");
    MakeLabel(lunarYearly, QStringLiteral("农历每年："), 0, 76);
    lunarYearlyMonth = MakeList(lunarYearly, QStringLiteral("提醒月选择框_农历每年"), 76, 100);
    MakeLabel(lunarYearly, QStringLiteral("月"), 180, 20);
    lunarYearlyDay = MakeList(lunarYearly, QStringLiteral("提醒日选择框_农历每年"), 202, 70);
}

QWidget* EditorModePanels::Panel(ModePanel panel) const
{
    // Null for the one mode number that has no panel, so a caller must be ready for that.
    return m_panels[static_cast<std::size_t>(panel)];
}

PictureButton* EditorModePanels::WeekdayBox(int weekday) const
{
    // Takes 1 (Sunday) to 7 (Saturday) and does not check it; 0 would index far outside the array.
    return m_weekdays[static_cast<std::size_t>(weekday - 1)];
}

void EditorModePanels::Show(const EditorForm& form, SkinEngine& skin)
{
    // Hides the other panels in the same pass. The null check covers the slot without a panel; a
    // form in that mode leaves every panel hidden.
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        if (m_panels[i])
            m_panels[i]->setVisible(static_cast<ModePanel>(i) == form.modePanel);
    }
    // Ticks are set even while the weekday panel is hidden, so it is already right when its mode
    // is chosen.
    for (int weekday = 1; weekday <= 7; ++weekday)
        skin.SetCheckBox(WeekdayBox(weekday), form.weekday(weekday));
    monthlyDay->SetText(form.monthlyDay);
    yearlyMonth->SetText(form.yearlyMonth);
    ShowList(yearlyDay, form.yearlyDay, form.yearlyDayList);
    // Replaces whatever was typed, so the box's text must have gone into the form through Collect
    // first if it is to survive.
    repeatTime->setText(form.repeatTime);
    repeatUnit->SetText(form.repeatUnit);
    repeatCount->setText(form.repeatCount);
    repeatCountUnit->SetText(form.repeatCountUnit);
    ShowList(lunarYear, form.lunarYear, form.lunarYearList);
    ShowList(lunarMonth, form.lunarMonth, form.lunarMonthList);
    ShowList(lunarDay, form.lunarDay, form.lunarDayList);
    ShowList(lunarMonthlyDay, form.lunarMonthlyDay, form.lunarMonthlyDayList);
    // These month entries do not depend on the form, whereas the day entries on the next line do.
    ShowList(lunarYearlyMonth, form.lunarYearlyMonth, EditorTexts::LunarMonthItems());
    ShowList(lunarYearlyDay, form.lunarYearlyDay, form.lunarYearlyDayList);
}

void EditorModePanels::Collect(EditorForm& form) const
{
    // Only the two line edits are read back. Every other field of the form keeps its value,
    // including the list choices and weekday ticks.
    form.repeatTime = repeatTime->text();
    form.repeatCount = repeatCount->text();
}

} // namespace tavrin
