/*
 * Builds a row of three two-digit boxes with colons between them and keeps their contents a valid
 * time. The event filter drives it: when a box loses the focus, the three texts are read together,
 * corrected against the clock's current time, written back, and normalised() is emitted.
 */
#include "TimeBoxGroup.h"

#include "NumberBox.h"
#include "TransparentLabel.h"

#include "base/Clock.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace tavrin {

namespace {

QLineEdit* MakeBox(QWidget* parent, const QString& name, int x)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, 0, 26, TimeBoxGroup::Height);
    box->setAlignment(Qt::AlignCenter);
    NumberBox::AcceptDigits(box, 2);
    return box;
}

void MakeColon(QWidget* parent, int x)
{
    auto* colon = new TransparentLabel(QStringLiteral(":"), parent);
    colon->setGeometry(x, 0, 8, TimeBoxGroup::Height);
    colon->setAlignment(Qt::AlignCenter);
}

} // namespace

TimeBoxGroup::TimeBoxGroup(const Clock& clock, const QString& suffix, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_hour(MakeBox(this, QStringLiteral("时框") + suffix, 0))
    , m_minute(MakeBox(this, QStringLiteral("分框") + suffix, 34))
    , m_second(MakeBox(this, QStringLiteral("秒框") + suffix, 68))
{
    // The boxes are 26 wide and start at 0, 34 and 68, which leaves 8-pixel gaps at 26 and 60 for
    // the colons and a total width of 68 + 26 = 94.
    MakeColon(this, 26);
    MakeColon(this, 60);
    resize(94, Height);
    for (QLineEdit* box : { m_hour, m_minute, m_second })
        NumberBox::SelectAllOnClick(box, this);
}

TimeFields TimeBoxGroup::Fields() const
{
    return { m_hour->text(), m_minute->text(), m_second->text() };
}

void TimeBoxGroup::SetFields(const TimeFields& fields)
{
    m_hour->setText(fields.hour);
    m_minute->setText(fields.minute);
    m_second->setText(fields.second);
}

void TimeBoxGroup::Normalise()
{
    TimeFields fields = Fields();
    NormaliseTime(fields, m_clock.now());
    SetFields(fields);
}

bool TimeBoxGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::MouseButtonRelease) {
        // Deferred to the event loop because the box handles this release only after the filter
        // returns.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box && event->type() == QEvent::FocusOut) {
        Normalise();
        emit normalised();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tavrin
