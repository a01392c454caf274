#pragma once

#include <QString>

class QObject;

namespace tavrin {

// The free text every control of a form carries; the skin painter themes controls by it
// and a control tagged "N" is left alone.
class ControlTag
{
public:
    static constexpr const char* Property = "tag";
    static constexpr const char16_t* LeaveAlone = u"N";

    static QString Of(const QObject* control);
    static void Set(QObject* control, const QString& tag);
    static bool IsLeftAlone(const QObject* control);
};

} // namespace tavrin
