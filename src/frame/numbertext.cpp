/*
 * Converts 32-bit numbers to text and back, and does arithmetic that reports an overflow instead
 * of wrapping. Parsing narrows the text to its digits from both ends, then builds the value in 64
 * bits so that the range can be checked digit by digit. Failures go through raiseError, and
 * parsing errors quote the text, shortened if it is long.
 */
#include "numbertext.h"

#include "pausaerror.h"

#include <QCoreApplication>

#include <limits>

QString decimalText(qint32 value)
{
    return QString::number(value);
}

namespace {

QString quoted(const QString &text)
{
    // Keep reports short when someone stores a huge text.
    constexpr qsizetype shown = 40;
    if (text.size() <= shown)
        return u'"' + text + u'"';
    return u'"' + text.left(shown) + QStringLiteral("…\"");
}

QString notAWholeNumber(const QString &text)
{
    return QCoreApplication::translate("NumberText", "%1 is not a whole number").arg(quoted(text));
}

// Other white space, such as a line break, is not trimmed and so fails later as a non-digit.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

qint32 integerOfText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    bool negative = false;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    // Empty text, blanks alone and a lone sign all end here.
    if (begin == end)
        raiseError(ErrorNumber::TypeMismatch, notAWholeNumber(text));

    // Accumulate as a negative magnitude so that -2147483648 fits, and stop
    // checking the range once it is exceeded (but keep checking the digits:
    // "99999999999x" is no number, not an overflow).
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    bool tooLarge = false;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            raiseError(ErrorNumber::TypeMismatch, notAWholeNumber(text));
        if (!tooLarge) {
            // The magnitude stops growing once it passes the limit, at 21474836489 at most, so 64
            // bits suffice however many digits follow.
            magnitude = magnitude * 10 + (c.unicode() - u'0');
            tooLarge = magnitude > limit;
        }
    }
    // 2147483648 equals the limit and passes the loop, but it is in range only with a minus sign.
    if (tooLarge || (!negative && magnitude == limit))
        raiseError(
            ErrorNumber::Overflow,
            QCoreApplication::translate("NumberText", "%1 lies outside -2147483648 to 2147483647")
                .arg(quoted(text)));
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

qint32 checkedAdd(qint32 a, qint32 b)
{
    qint32 result;
    if (qAddOverflow(a, b, &result))
        raiseError(ErrorNumber::Overflow, QStringLiteral("%1 + %2").arg(a).arg(b));
    return result;
}

qint32 checkedMultiply(qint32 a, qint32 b)
{
    qint32 result;
    if (qMulOverflow(a, b, &result))
        raiseError(ErrorNumber::Overflow, QStringLiteral("%1 × %2").arg(a).arg(b));
    return result;
}

qint16 checkedNarrow(qint32 value)
{
    // Both bounds are allowed: 32767 passes, 32768 raises the error.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        raiseError(ErrorNumber::Overflow,
                   QCoreApplication::translate("NumberText", "%1 lies outside -32768 to 32767")
                       .arg(value));
    return static_cast<qint16>(value);
}
