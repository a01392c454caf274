#pragma once

#include "base/DateFields.h"

#include <QWidget>

class QLineEdit;

namespace tavrin {

class Clock;

// Hour, minute and second boxes: digits only, select all on a click, normalised when one
// loses the focus.
class TimeBoxGroup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 21;

    // The names give the boxes' object names ("时框", "分框", "秒框" and their variants).
    TimeBoxGroup(const Clock& clock, const QString& suffix, QWidget* parent = nullptr);

    TimeFields Fields() const;
    void SetFields(const TimeFields& fields);
    void Normalise();

    QLineEdit* HourBox() const { return m_hour; }
    QLineEdit* MinuteBox() const { return m_minute; }
    QLineEdit* SecondBox() const { return m_second; }

signals:
    void normalised();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Clock& m_clock;
    QLineEdit* m_hour;
    QLineEdit* m_minute;
    QLineEdit* m_second;
};

} // namespace tavrin
