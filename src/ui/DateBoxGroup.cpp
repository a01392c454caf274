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

} // namespace

DateBoxGroup::DateBoxGroup(const Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_year(MakeBox(this, QStringLiteral("年框"), 0, 40, 4))
    , m_month(MakeBox(this, QStringLiteral("月框"), 48, 26, 2))
    , m_day(MakeBox(this, QStringLiteral("日框"), 82, 26, 2))
    , m_calendar(new PictureButton(QStringLiteral("月历下拉"), this))
{
    MakeDash(this, 40);
    MakeDash(this, 74);
    m_calendar->setObjectName(QStringLiteral("月历下拉按钮"));
    m_calendar->setGeometry(112, 3, 15, 15);
    m_calendar->setFocusPolicy(Qt::NoFocus);
    resize(128, Height);
    for (QLineEdit* box : { m_year, m_month, m_day })
        NumberBox::SelectAllOnClick(box, this);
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

void DateBoxGroup::SetBoxesEnabled(bool enabled)
{
    for (QLineEdit* box : { m_year, m_month, m_day })
        box->setEnabled(enabled);
}

void DateBoxGroup::SetCalendarButtonShown(bool shown)
{
    m_calendar->setVisible(shown);
}

bool DateBoxGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::MouseButtonRelease) {
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box && event->type() == QEvent::FocusOut) {
        Normalise();
        emit normalised();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tavrin
