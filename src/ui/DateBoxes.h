#pragma once

#include "base/DateTime.h"

#include <QObject>

class QLineEdit;
class QWidget;

namespace tavrin {

class Clock;
class TransparentLabel;

// Year, month and day boxes with their labels "年", "月", "日", placed in a frame, and their
// normalisation: a year outside 1901 … 2049 becomes the current year, a month outside
// 1 … 12 the current month, a day beyond the month its last day; month and day get a
// leading "0" below 10.
class DateBoxes : public QObject
{
    Q_OBJECT

public:
    // The boxes sit at yearX, monthX and dayX inside the frame; names are the boxes' names.
    DateBoxes(QWidget* frame, const QString& yearName, const QString& monthName, const QString& dayName,
              int yearX, int monthX, int dayX, const Clock& clock);

    void SetDate(DateTime date);
    void Normalise();
    // The normalised date at 00:00.
    DateTime Date();

    QLineEdit* Year() const { return m_year; }
    QLineEdit* Month() const { return m_month; }
    QLineEdit* Day() const { return m_day; }

signals:
    // The calendar drop-down was asked for.
    void calendarRequested();

private:
    const Clock& m_clock;
    QLineEdit* m_year;
    QLineEdit* m_month;
    QLineEdit* m_day;
};

} // namespace tavrin
