// The metafile path on its own, over any bytes after a placeable header's
// magic: the header and record check, then libwmf's SVG output drawn by
// QtSvg. Whatever the bytes, a checked refusal or a picture of the asked
// size, never a crash, a hang or unbounded output.

#include "pausaerror.h"
#include "wmfrenderer.h"

#include "offscreenapp.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startOffscreenApplication("fuzz_metafile");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.size() > MaxMetafileBytes || !isPlaceableMetafile(bytes))
        return -1; // not kept in the corpus: the loader never gets this far
    try {
        const MetafileBounds bounds = placeableBounds(bytes, QStringLiteral("metafile"));
        // The picture's size does not change what libwmf parses; a small one
        // keeps the executions fast.
        const QSize pixels(std::clamp(bounds.width / 8, 1, 96),
                           std::clamp(bounds.height / 8, 1, 96));
        const QImage image = renderMetafile(bytes, pixels, QStringLiteral("metafile"));
        if (image.size() != pixels)
            std::abort();
    } catch (const PausaError &error) {
        if (error.number != 481 || error.description.isEmpty())
            std::abort();
    }
    return 0;
}
