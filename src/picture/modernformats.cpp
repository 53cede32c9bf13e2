/*
 * Recognises HEIF, AVIF and JPEG XL data by its first bytes and turns it into a QImage with
 * libheif or libjxl. Neither test decodes anything, and the decoders do not call the tests, so
 * choosing the right decoder is left to the caller. Both decoders check the declared size, gather
 * an ICC profile if there is one, decode to 8 bits a channel and attach the profile last, through
 * withProfile. Bad input leaves through invalidPicture, a failed allocation through
 * std::bad_alloc. No state is kept here between calls.
 */
#include "modernformats.h"

#include "picturelimits.h"

#include <QColorSpace>
#include <QCoreApplication>

#include <jxl/decode.h>
#include <libheif/heif.h>

#include <memory>
#include <vector>

namespace ModernFormats {

namespace {

// The brands of ISO media files that hold HEIF or AVIF pictures.
constexpr const char *HeifBrands[]
    = { "heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1", "avif", "avis" };

// A library's object, freed by the library's own function.
template<auto Free>
struct Freer
{
    // The function is part of the type, so the deleter stores nothing and the owning pointer stays
    // as small as a plain one.
    template<typename T>
    void operator()(T *object) const
    {
        Free(object);
    }
};
// A unique_ptr does not call its deleter on null, so a failed allocation can be wrapped first and
// tested afterwards.
template<typename T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

// Returns only on success, so the code after a call can rely on what libheif handed out.
void checkHeif(const heif_error &error, const QString &name)
{
    if (error.code == heif_error_Ok)
        return;
    // libheif ends some of its messages with a line break.
    const QString said = QString::fromUtf8(error.message ? error.message : "").trimmed();
    invalidPicture(
        name,
        said.isEmpty() ? QCoreApplication::translate("ModernFormats", "not a HEIF picture") : said);
}

// Only labels the pixels with the colour space, converting none of them. A profile Qt cannot read
// is dropped without failing the picture.
QImage withProfile(QImage image, const QByteArray &profile)
{
    if (!profile.isEmpty()) {
        const QColorSpace space = QColorSpace::fromIccProfile(profile);
        if (space.isValid())
            image.setColorSpace(space);
    }
    return image;
}

} // namespace

bool isHeif(const QByteArray &bytes)
{
    // Bytes 4 to 7 must spell "ftyp" and bytes 8 to 11 hold the major brand, hence the minimum of
    // 12. The compatible brands that follow are not looked at.
    if (bytes.size() < 12 || bytes.mid(4, 4) != "ftyp")
        return false;
    const QByteArray brand = bytes.mid(8, 4);
    for (const char *heif : HeifBrands)
        if (brand == heif)
            return true;
    return false;
}

bool isJpegXl(const QByteArray &bytes)
{
    // The length 12 is given because the container's signature starts with zero bytes, where a
    // plain C string would end.
    return bytes.startsWith("\xFF\x0A")
        || bytes.startsWith(QByteArray("\0\0\0\x0CJXL \r\n\x87\n", 12));
}

QImage decodeHeif(const QByteArray &bytes, const QString &name)
{
    // Declared before the handle and the image, so it is destroyed after them.
    const Owned<heif_context, heif_context_free> context(heif_context_alloc());
    if (!context)
        throw std::bad_alloc();
    // libheif's own bound on a side, so that a grid of tiles claiming a huge
    // canvas is refused before anything is allocated for it; well above
    // the limit on a side, so that a picture merely too large is told so in
    // the words every kind of picture uses.
    heif_context_set_maximum_image_size_limit(context.get(), 4 * MaxPictureSide);
    // libheif's own threads for a grid's tiles, within the decoder's limit.
    heif_context_set_max_decoding_threads(context.get(), 4);
    // The context reads straight from the caller's bytes, which must stay unchanged and alive
    // until it is freed.
    checkHeif(heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                         size_t(bytes.size()), nullptr),
              name);
    heif_image_handle *rawHandle = nullptr;
    checkHeif(heif_context_get_primary_image_handle(context.get(), &rawHandle), name);
    const Owned<heif_image_handle, heif_image_handle_release> handle(rawHandle);
    checkPictureSize(name, heif_image_handle_get_width(handle.get()),
                     heif_image_handle_get_height(handle.get()));

    QByteArray profile;
    const heif_color_profile_type profileType
        = heif_image_handle_get_color_profile_type(handle.get());
    // Only these two types carry ICC data. Colours described in another way leave the profile
    // empty, and the picture then gets no colour space.
    if (profileType == heif_color_profile_type_prof
        || profileType == heif_color_profile_type_rICC) {
        profile.resize(qsizetype(heif_image_handle_get_raw_color_profile_size(handle.get())));
        // The buffer already has its full size here, so a failed read must empty it, or
        // withProfile would be given meaningless bytes.
        if (heif_image_handle_get_raw_color_profile(handle.get(), profile.data()).code
            != heif_error_Ok)
            profile.clear();
    }

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    heif_image *rawImage = nullptr;
    // The file's rotation and mirroring are applied: the picture comes upright.
    checkHeif(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                                alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                nullptr),
              name);
    const Owned<heif_image, heif_image_release> image(rawImage);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    // Measured again, because the QImage below is built on the decoded image's sides and not on
    // those the handle declared.
    checkPictureSize(name, width, height);
    // Rows may be padded: 1001 RGB pixels fill 3003 bytes, but the next row can start later.
    // Without the stride the picture would come out skewed.
    int stride = 0;
    const uint8_t *pixels
        = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || width < 1 || height < 1)
        invalidPicture(name,
                       QCoreApplication::translate("ModernFormats", "no picture in the file"));
    // Borrows libheif's pixels without copying. The format must match the chroma asked for above:
    // four bytes a pixel with alpha, three without.
    const QImage view(pixels, width, height, stride,
                      alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage copy = view.copy(); // the library's buffer goes with the image
    if (copy.isNull())
        throw std::bad_alloc();
    return withProfile(copy, profile);
}

QImage decodeJpegXl(const QByteArray &bytes, const QString &name)
{
    const Owned<JxlDecoder, JxlDecoderDestroy> decoder(JxlDecoderCreate(nullptr));
    if (!decoder)
        throw std::bad_alloc();
    // The request for an output buffer is not subscribed to; the decoder makes it by itself when
    // it is ready for pixels.
    if (JxlDecoderSubscribeEvents(decoder.get(),
                                  JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE)
        != JXL_DEC_SUCCESS)
        throw std::bad_alloc();
    JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t *>(bytes.constData()),
                       size_t(bytes.size()));
    // The whole file was given at once, so the decoder is told that nothing more will come.
    JxlDecoderCloseInput(decoder.get());

    // Four channels even without alpha, and no row padding (the final 0), which matches the layout
    // of Qt's 32-bit formats.
    const JxlPixelFormat format{ 4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0 };
    JxlBasicInfo info{};
    QByteArray profile;
    // Lives outside the loop because the decoder writes into its buffer during later rounds.
    QImage image;
    for (;;) {
        switch (JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_BASIC_INFO: {
            if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS)
                invalidPicture(
                    name, QCoreApplication::translate("ModernFormats", "a damaged JPEG XL header"));
            checkPictureSize(name, info.xsize, info.ysize);
            break;
        }
        case JXL_DEC_COLOR_ENCODING: {
            size_t size = 0;
            // A profile that is empty, or of 16777216 bytes (16 MiB) or more, is ignored and the
            // picture still decodes.
            if (JxlDecoderGetICCProfileSize(decoder.get(), nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                            &size)
                    == JXL_DEC_SUCCESS
                && size > 0 && size < (1u << 24)) {
                profile.resize(qsizetype(size));
                if (JxlDecoderGetColorAsICCProfile(
                        decoder.get(), nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                        reinterpret_cast<uint8_t *>(profile.data()), size)
                    != JXL_DEC_SUCCESS)
                    profile.clear();
            }
            break;
        }
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
            // Turned upright by the decoder: a picture turned a quarter
            // comes with its sides swapped.
            const bool swapped = info.orientation > JXL_ORIENT_ROTATE_180;
            const int width = int(swapped ? info.ysize : info.xsize);
            const int height = int(swapped ? info.xsize : info.ysize);
            image = QImage(width, height,
                           info.alpha_bits > 0 ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
            if (image.isNull())
                throw std::bad_alloc();
            size_t needed = 0;
            // The decoder writes directly into the QImage, so both must agree on the byte count:
            // 100 by 50 pixels need 100 × 4 × 50 = 20000 bytes.
            if (JxlDecoderImageOutBufferSize(decoder.get(), &format, &needed) != JXL_DEC_SUCCESS
                || needed != size_t(image.sizeInBytes())
                || JxlDecoderSetImageOutBuffer(decoder.get(), &format, image.bits(), needed)
                    != JXL_DEC_SUCCESS)
                invalidPicture(name,
                               QCoreApplication::translate(
                                   "ModernFormats", "a JPEG XL picture of an unexpected size"));
            break;
        }
        case JXL_DEC_FULL_IMAGE: // the first frame of an animation is enough
            if (image.isNull())
                invalidPicture(
                    name, QCoreApplication::translate("ModernFormats", "no picture in the file"));
            return withProfile(image, profile);
        case JXL_DEC_NEED_MORE_INPUT:
            invalidPicture(name,
                           QCoreApplication::translate("ModernFormats", "the file is cut short"));
        // Takes decoder errors, and also an end of decoding reached without a full image.
        default:
            invalidPicture(name,
                           QCoreApplication::translate("ModernFormats",
                                                       "not a JPEG XL picture, or a damaged one"));
        }
    }
}

// Both objects are dropped at once and no failure is reported; each decode makes its own.
void loadDecoders()
{
    // libheif makes its decoders' tables on first use; a picture of nothing
    // reaches that point without decoding.
    heif_context *context = heif_context_alloc();
    heif_context_free(context);
    JxlDecoderDestroy(JxlDecoderCreate(nullptr));
}

} // namespace ModernFormats
