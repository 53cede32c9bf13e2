// The picture loader over any bytes, read from memory, whatever kind they
// claim to be (bitmap, icon, JPEG, GIF or metafile, told by content): a
// picture of bounded size or an invalid-picture error, never a crash.

#include "pausaerror.h"
#include "pictureloader.h"

#include "offscreenapp.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startOffscreenApplication("fuzz_pictureloader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const Picture picture = decodePicture(
            QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)),
            QStringLiteral("picture"), QSizeF(96, 96));
        if (picture.image.width() > MaxPictureSide || picture.image.height() > MaxPictureSide)
            std::abort();
    } catch (const PausaError &error) {
        if (error.number != 481)
            std::abort();
    }
    return 0;
}
