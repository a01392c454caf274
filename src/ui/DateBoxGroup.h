#pragma once

#include "base/DateFields.h"

#include <QWidget>

class QLineEdit;

namespace tavrin {

class Clock;
class PictureButton;

// Year, month and day boxes with the calendar drop-down button beside them. The boxes take
// digits only, select all on a click and are normalised when one loses the focus; the
// button asks the owner for the calendar. Editors of reminders, contacts and notes use it.
class DateBoxGroup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 21;

    DateBoxGroup(const Clock& clock, QWidget* parent = nullptr);

    DateFields Fields() const;
    void SetFields(const DateFields& fields);
    // The day the boxes name, when they name one.
    std::optional<DateTime> Date() const;
    void Normalise();
    // The boxes only; the calendar button follows the owner's own rule.
    void SetBoxesEnabled(bool enabled);
    void SetCalendarButtonShown(bool shown);

    QLineEdit* YearBox() const { return m_year; }
    QLineEdit* MonthBox() const { return m_month; }
    QLineEdit* DayBox() const { return m_day; }
    PictureButton* CalendarButton() const { return m_calendar; }

signals:
    void calendarRequested();
    // A box lost the focus and was normalised.
    void normalised();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Clock& m_clock;
    QLineEdit* m_year;
    QLineEdit* m_month;
    QLineEdit* m_day;
    PictureButton* m_calendar;
};

} // namespace tavrin
