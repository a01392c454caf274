/*
 * Builds three line edits for a date in one of two shapes and keeps their text in order. Text
 * leaves and enters the boxes as DateFields through Fields and SetFields; Normalise passes it
 * through NormaliseDate with the current time and writes it back. The calendar button only
 * forwards its click as a signal. The clock is held by reference, so it must outlive the group.
 */
#include "DateBoxGroup.h"

#include "NumberBox.h"
#include "PictureButton.h"
#include "TransparentLabel.h"

#include "base/Clock.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace tavrin {

namespace {

QLineEdit* MakeBox(QWidget* parent, const QString& name, int x, int width, int digits)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, 0, width, DateBoxGroup::Height);
    box->setAlignment(Qt::AlignCenter);
    NumberBox::AcceptDigits(box, digits);
    return box;
}

void MakeDash(QWidget* parent, int x)
{
    auto* dash = new TransparentLabel(QStringLiteral("-"), parent);
    dash->setGeometry(x, 0, 8, DateBoxGroup::Height);
    dash->setAlignment(Qt::AlignCenter);
}

// A frameless box in a date frame, the label after it.
QLineEdit* MakeFramedBox(QWidget* parent, const QString& name, int x, int width, int digits, const QString& label)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, 1, width, 20);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(digits);
    // The label starts one pixel after the box: a box at 10 that is 36 wide puts it at 47.
    auto* after = new TransparentLabel(label, parent);
    after->setGeometry(x + width + 1, 1, 14, 20);
    return box;
}

} // namespace

// The places join up from left to right: year 0 to 40, dash to 48, month to 74, dash to 82, day to
// 108, then the button from 112 to 127 within a width of 128.
DateBoxGroup::DateBoxGroup(const Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_year(MakeBox(this, QStringLiteral("年框"), 0, 40, 4))
    , m_month(MakeBox(this, QStringLiteral("月框"), 48, 26, 2))
    , m_day(MakeBox(this, QStringLiteral("日框"), 82, 26, 2))
{
    MakeDash(this, 40);
    MakeDash(this, 74);
    addCalendarButton(QStringLiteral("月历下拉按钮"), QRect(112, 3, 15, 15));
    resize(128, Height);
    for (QLineEdit* box : { m_year, m_month, m_day })
        NumberBox::SelectAllOnClick(box, this);
}

DateBoxGroup::DateBoxGroup(const Clock& clock, const InFrame& places, QWidget* frame)
    : QWidget(frame)
    , m_clock(clock)
    , m_year(MakeFramedBox(this, places.yearName, places.yearX, 36, 4, QStringLiteral("年")))
    , m_month(MakeFramedBox(this, places.monthName, places.monthX, 20, 2, QStringLiteral("月")))
    , m_day(MakeFramedBox(this, places.dayName, places.dayX, 20, 2, QStringLiteral("日")))
{
    // Covering the frame from its top left corner makes the group's coordinates equal the frame's,
    // so the places can be used unchanged. The frame must not be null, and its size is read only
    // here.
    setGeometry(frame->rect());
    if (!places.calendarName.isEmpty())
        addCalendarButton(places.calendarName, places.calendarPlace);
}

void DateBoxGroup::addCalendarButton(const QString& name, const QRect& place)
{
    // Without this call m_calendar stays null, which SetCalendarButtonShown checks for.
    m_calendar = new PictureButton(QStringLiteral("月历下拉"), this);
    m_calendar->setObjectName(name);
    m_calendar->setGeometry(place);
    connect(m_calendar, &QAbstractButton::clicked, this, &DateBoxGroup::calendarRequested);
}

DateFields DateBoxGroup::Fields() const
{
    return { m_year->text(), m_month->text(), m_day->text() };
}

void DateBoxGroup::SetFields(const DateFields& fields)
{
    m_year->setText(fields.year);
    m_month->setText(fields.month);
    m_day->setText(fields.day);
}

void DateBoxGroup::SetDate(DateTime date)
{
    SetFields(DateFieldsOf(date));
}

std::optional<DateTime> DateBoxGroup::Date() const
{
    return DateOf(Fields());
}

void DateBoxGroup::Normalise()
{
    DateFields fields = Fields();
    NormaliseDate(fields, m_clock.now());
    SetFields(fields);
}

DateTime DateBoxGroup::NormalisedDate()
{
    // Normalising comes first and rewrites the visible boxes, so that incomplete input still
    // yields a day.
    Normalise();
    // Normalised boxes always name a day.
    return Date().value_or(m_clock.now().datePart());
}

void DateBoxGroup::SetBoxesEnabled(bool enabled)
{
    for (QLineEdit* box : { m_year, m_month, m_day })
        box->setEnabled(enabled);
}

void DateBoxGroup::SetCalendarButtonShown(bool shown)
{
    if (m_calendar)
        m_calendar->setVisible(shown);
}

bool DateBoxGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::MouseButtonRelease) {
        // The filter sees the release before the box does, so the selection waits for the next
        // turn of the event loop. With the box as context, the call is dropped if the box is
        // destroyed first.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box && event->type() == QEvent::FocusOut) {
        // Normalised before the signal, so that listeners read the corrected fields.
        Normalise();
        emit normalised();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tavrin
