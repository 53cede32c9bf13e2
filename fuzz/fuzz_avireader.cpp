// The clip reader over any bytes, read from memory: opening and playing a
// dozen frames must never crash, hang or run away with memory; failing is fine.

#include "avireader.h"
#include "pausaerror.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    buffer.open(QIODevice::ReadOnly);
    AviReader reader;
    try {
        reader.open(&buffer, QStringLiteral("clip"));
        for (int i = 0; i < 12; ++i)
            reader.nextFrame();
    } catch (const PausaError &) { }
    return 0;
}
