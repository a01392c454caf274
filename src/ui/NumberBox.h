#pragma once

class QLineEdit;
class QObject;

namespace tavrin::NumberBox {

// Lets the box take digits only, up to the given count (0: no limit of its own).
void AcceptDigits(QLineEdit* box, int maxDigits = 0);
// Digits with at most one decimal point, for numbers the user may type with a fraction.
void AcceptDecimal(QLineEdit* box);
// Selects the whole box when the mouse button is released in it.
void SelectAllOnClick(QLineEdit* box, QObject* filterOwner);

} // namespace tavrin::NumberBox
