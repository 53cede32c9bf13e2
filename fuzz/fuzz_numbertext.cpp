// The conversion of a text to a number over any text: a number, a type
// mismatch or an overflow, and for every number its text converts back to it.

#include "numbertext.h"
#include "pausaerror.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const qint32 value = integerOfText(text);
        if (integerOfText(decimalText(value)) != value)
            std::abort();
    } catch (const PausaError &error) {
        if (error.number != 6 && error.number != 13)
            std::abort();
    }
    return 0;
}
