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
    // Frames of up to 256 × 256: what the reader does with a larger one is
    // the same, only slower, and the limit itself is checked the same way.
    AviReader reader(256);
    try {
        reader.open(&buffer, QStringLiteral("clip"));
        for (int i = 0; i < 12; ++i)
            reader.nextFrame();
    } catch (const PausaError &) { }
    return 0;
}
