/*
 * Stores the tag as a Qt property on the control itself; a null or untagged control reads as an
 * empty string.
 */
#include "ControlTag.h"

#include <QObject>
#include <QVariant>

namespace tavrin {

QString ControlTag::Of(const QObject* control)
{
    return control ? control->property(Property).toString() : QString();
}

void ControlTag::Set(QObject* control, const QString& tag)
{
    if (control)
        control->setProperty(Property, tag);
}

bool ControlTag::IsLeftAlone(const QObject* control)
{
    return Of(control) == QString::fromUtf16(LeaveAlone);
}

} // namespace tavrin
