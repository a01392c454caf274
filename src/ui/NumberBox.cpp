/*
 * Limits what a line edit accepts through a validator owned by the box, and leaves click handling
 * to another object's event filter.
 */
#include "NumberBox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace tavrin::NumberBox {

void AcceptDigits(QLineEdit* box, int maxDigits)
{
    // A limit of 4 gives [0-9]{0,4}; the lower bound 0 keeps an empty box acceptable.
    const QString pattern = maxDigits > 0 ? QStringLiteral("[0-9]{0,%1}").arg(maxDigits) : QStringLiteral("[0-9]*");
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    if (maxDigits > 0)
        box->setMaxLength(maxDigits);
}

void AcceptDecimal(QLineEdit* box)
{
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), box));
}

void SelectAllOnClick(QLineEdit* box, QObject* filterOwner)
{
    box->installEventFilter(filterOwner);
}

} // namespace tavrin::NumberBox
