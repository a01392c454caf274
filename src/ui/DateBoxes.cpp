/*
 * Puts three frameless boxes and their labels straight into a given frame, which also becomes the
 * parent of this object. SetDate writes the text; Normalise reads it, replaces what is out of
 * range and writes it back through SetDate, and Date builds on that. The clock is held by
 * reference and must outlive the object.
 */
#include "DateBoxes.h"

#include "TransparentLabel.h"

#include "base/Clock.h"

#include <QLineEdit>

namespace tavrin {

namespace {

QLineEdit* AddBox(QWidget* frame, const QString& name, int x, int width)
{
    auto* box = new QLineEdit(frame);
    box->setObjectName(name);
    box->setGeometry(x, 1, width, 20);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    // The width tells the boxes apart: the year box is 36 wide and takes four characters, the
    // others are 20 wide and take two.
    box->setMaxLength(width > 30 ? 4 : 2);
    return box;
}

void AddLabel(QWidget* frame, const QString& text, int x)
{
    auto* label = new TransparentLabel(text, frame);
    label->setGeometry(x, 1, 14, 20);
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

DateBoxes::DateBoxes(QWidget* frame, const QString& yearName, const QString& monthName, const QString& dayName,
                     int yearX, int monthX, int dayX, const Clock& clock)
    : QObject(frame)
    , m_clock(clock)
    , m_year(AddBox(frame, yearName, yearX, 36))
    , m_month(AddBox(frame, monthName, monthX, 20))
    , m_day(AddBox(frame, dayName, dayX, 20))
{
    AddLabel(frame, QStringLiteral("年"), yearX + 37);
    AddLabel(frame, QStringLiteral("月"), monthX + 21);
    AddLabel(frame, QStringLiteral("日"), dayX + 21);
}

void DateBoxes::SetDate(DateTime date)
{
    m_year->setText(QString::number(date.year()));
    m_month->setText(TwoDigits(date.month()));
    m_day->setText(TwoDigits(date.day()));
}

void DateBoxes::Normalise()
{
    const DateTime now = m_clock.now();
    bool ok = false;
    int year = m_year->text().trimmed().toInt(&ok);
    if (!ok || year < 1901 || year > 2049)
        year = now.year();
    int month = m_month->text().trimmed().toInt(&ok);
    if (!ok || month < 1 || month > 12)
        month = now.month();
    // The day comes last because its limit depends on the corrected year and month: 30 in month 2
    // of 2023 becomes 28. An empty or zero day also becomes the last day, not the first.
    int day = m_day->text().trimmed().toInt(&ok);
    const int length = DateTime::daysInMonth(year, month);
    if (!ok || day < 1 || day > length)
        day = length;
    SetDate(DateTime::fromParts(year, month, day));
}

DateTime DateBoxes::Date()
{
    // This may change the visible text; afterwards the three conversions cannot fail.
    Normalise();
    return DateTime::fromParts(m_year->text().toInt(), m_month->text().toInt(), m_day->text().toInt());
}

} // namespace tavrin
