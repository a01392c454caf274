#pragma once

#include "reminders/editing/EditorForm.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <array>

class QLineEdit;
class QWidget;

namespace tavrin {

class DropDownBox;
class PictureButton;
class SkinEngine;

// The reminder editor's mode panels, one shown at a time at the same place: weekdays,
// monthly day, yearly month and day, cycle, and the three lunar pickers.
class EditorModePanels : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Position{ 314, 146 };
    static constexpr QSize Size{ 419, 23 };

    explicit EditorModePanels(QWidget* window);

    // Shows the form's panel with its texts, lists and ticks.
    void Show(const EditorForm& form, SkinEngine& skin);
    // What the user typed into the panels' free boxes.
    void Collect(EditorForm& form) const;

    QWidget* Panel(ModePanel panel) const;
    // Monday first, as the panel shows them; WeekdayOf gives their numbers 1 (Sunday) … 7.
    PictureButton* WeekdayBox(int weekday) const;

    DropDownBox* monthlyDay;
    DropDownBox* yearlyMonth;
    DropDownBox* yearlyDay;
    QLineEdit* repeatTime;
    DropDownBox* repeatUnit;
    QLineEdit* repeatCount;
    DropDownBox* repeatCountUnit;
    DropDownBox* lunarYear;
    DropDownBox* lunarMonth;
    DropDownBox* lunarDay;
    DropDownBox* lunarMonthlyDay;
    DropDownBox* lunarYearlyMonth;
    DropDownBox* lunarYearlyDay;

signals:
    void weekdayClicked(int weekday);

private:
    std::array<QWidget*, 8> m_panels{};
    std::array<PictureButton*, 7> m_weekdays{}; // Sunday first
};

} // namespace tavrin
