#pragma once

#include <QStringView>

#include <optional>

namespace tavrin {

// What the skin panel's transparency box may hold: a whole number from 0 to 90, the range
// the start-up reading keeps. Anything else is refused and the transparency in force stays.
struct TransparencyText
{
    static constexpr int Highest = 90;

    // The transparency the text stands for (spaces around it allowed), or nullopt.
    static std::optional<int> Accepted(QStringView text);
    // The accepted value, or the one in force when the text is refused.
    static int OrInForce(QStringView text, int inForce);
};

} // namespace tavrin
