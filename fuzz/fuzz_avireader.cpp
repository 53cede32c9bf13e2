// The clip reader over any bytes: opening and playing a dozen frames must
// never crash, hang or run away with memory; failing is fine.

#include "avireader.h"
#include "pausaerror.h"
#include "scratchfile.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AviReader reader;
    try {
        reader.open(scratchFile(data, size));
        for (int i = 0; i < 12; ++i)
            reader.nextFrame();
    } catch (const PausaError &) { }
    return 0;
}
