#pragma once

#include <QString>
#include <QtGlobal>

// The decimal text of a number: digits, a leading minus for negatives,
// no blank and no digit grouping.
QString decimalText(qint32 value);

// The number a text stands for. Accepted: optional blanks (spaces, tabs)
// around an optional sign ('+' or '-') and decimal digits. Anything else
// (empty text, fractions, exponents, other bases, grouping) fails with a
// type mismatch; digits beyond the signed 32-bit range fail with an overflow.
qint32 integerOfText(const QString &text);

// Checked 32-bit arithmetic: fails with an overflow instead of wrapping.
qint32 checkedAdd(qint32 a, qint32 b);
qint32 checkedMultiply(qint32 a, qint32 b);
qint16 checkedNarrow(qint32 value);
