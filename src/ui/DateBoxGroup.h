#pragma once

#include "base/DateFields.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace tavrin {

class Clock;
class PictureButton;

// Year, month and day boxes and their normalisation: a year outside 1901 … 2049 becomes the
// current year, a month outside 1 … 12 the current month, a day beyond the month its last
// day; month and day get a leading "0" below 10. The reminder, contact and note editors use
// it in one of two shapes:
// - the reminder editor's: framed boxes that take digits only, select all on a click and are
//   normalised when one loses the focus, dashes between them and the calendar button after;
// - inside an editor's date frame (InFrame): frameless boxes at the frame's places with the
//   labels "年", "月", "日" after them, normalised when the editor asks, and the calendar
//   button where the editor wants one.
// The calendar button asks the owner for the calendar through calendarRequested.
class DateBoxGroup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 21;

    // Boxes inside an editor's date frame: their names and left edges in the frame, and the
    // calendar button's name and place there (none when the name is empty).
    struct InFrame
    {
        QString yearName;
        QString monthName;
        QString dayName;
        int yearX = 0;
        int monthX = 0;
        int dayX = 0;
        QString calendarName;
        QRect calendarPlace;
    };

    // The reminder editor's shape.
    explicit DateBoxGroup(const Clock& clock, QWidget* parent = nullptr);
    // Over the whole frame, in the frame's shape.
    DateBoxGroup(const Clock& clock, const InFrame& places, QWidget* frame);

    DateFields Fields() const;
    void SetFields(const DateFields& fields);
    // The date's year, month and day, month and day with two digits.
    void SetDate(DateTime date);
    // The day the boxes name, when they name one.
    std::optional<DateTime> Date() const;
    void Normalise();
    // Normalises the boxes and answers their day at 00:00.
    DateTime NormalisedDate();
    // The boxes only; the calendar button follows the owner's own rule.
    void SetBoxesEnabled(bool enabled);
    void SetCalendarButtonShown(bool shown);

    QLineEdit* YearBox() const { return m_year; }
    QLineEdit* MonthBox() const { return m_month; }
    QLineEdit* DayBox() const { return m_day; }
    // Null when the group has no calendar button.
    PictureButton* CalendarButton() const { return m_calendar; }

signals:
    void calendarRequested();
    // A box lost the focus and was normalised (the reminder editor's shape only).
    void normalised();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addCalendarButton(const QString& name, const QRect& place);

    const Clock& m_clock;
    QLineEdit* m_year;
    QLineEdit* m_month;
    QLineEdit* m_day;
    PictureButton* m_calendar = nullptr;
};

} // namespace tavrin
