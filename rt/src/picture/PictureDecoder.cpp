/*
 * Turns PNG or JPEG bytes into a BitmapData with premultiplied ARGB pixels. The size limits are
 * tested against the header first, so an oversized picture is turned away before the decoder
 * allocates memory for it. loadPicture reads a file and goes on through decodePicture; on both
 * paths a failure leaves a trace line naming the source and gives null.
 */
#include "rt/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>

#include "files/WholeFile.h"
#include "picture/PictureHeader.h"
#include "rt/Trace.h"

namespace rt {
namespace {

std::shared_ptr<BitmapData> refuse(std::string_view source, const std::string& why) {
    trace("Picture: " + std::string(source) + ": " + why);
    return nullptr;
}

// Why the header's size is refused, or nothing when it is within the limits.
std::optional<std::string> sizeProblem(const PictureHeader& header, const PictureLimits& limits) {
    auto size = std::to_string(header.width) + " x " + std::to_string(header.height);
    if (header.width <= 0 || header.height <= 0) return "has no pixels (" + size + ")";
    // The product is widened to long before multiplying: 50000 x 50000 is 2,500,000,000, more than
    // a 32-bit int holds.
    if (header.width > limits.maxSide || header.height > limits.maxSide ||
        long(header.width) * header.height > limits.maxPixels) {
        return "is too large (" + size + ")";
    }
    return std::nullopt;
}

// The decoders load their libraries on first use; doing that once, up front, keeps it off the
// threads that decode at the same time.
void initDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

// Gives the reason as the rest of a sentence that starts with the source's name, or nothing when
// the picture may be decoded.
std::optional<std::string> pictureProblem(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
    if (bytes.size() > limits.maxBytes) return "is larger than " + std::to_string(limits.maxBytes) + " bytes";
    auto header = readPictureHeader(bytes);
    if (!header) return "is no PNG or JPEG picture";
    if (!header->intact) return "is cut short or damaged";
    return sizeProblem(*header, limits);
}

std::shared_ptr<BitmapData> decodePicture(std::span<const std::uint8_t> bytes, std::string_view source,
                                          const PictureLimits& limits) {
    if (auto problem = pictureProblem(bytes, limits)) return refuse(source, *problem);
    auto header = readPictureHeader(bytes);
    initDecoders();

    bool png = header->format == PictureHeader::Format::Png;
    // SDL reads straight from the caller's bytes without copying them, so they must stay in place
    // until the decoding below is done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, also when decoding fails.
    SDL_Surface* decoded = IMG_LoadTyped_RW(stream, 1, png ? "PNG" : "JPG");
    if (!decoded) return refuse(source, std::string("cannot be decoded (") + IMG_GetError() + ")");
    // Palette, grey and RGB pictures are all brought to one layout, the one the premultiplying
    // step is told to expect.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return refuse(source, std::string("cannot be converted (") + SDL_GetError() + ")");
    // The limits were tested on the header's numbers, so they say nothing about a picture that
    // decodes to another size.
    if (argb->w != header->width || argb->h != header->height) {
        SDL_FreeSurface(argb);
        return refuse(source, "decodes to another size than its header states");
    }
    // Any PNG is made as a transparent bitmap, even one without an alpha channel; a JPEG is made
    // opaque.
    auto bitmap = std::make_shared<BitmapData>(argb->w, argb->h, png, 0);
    auto pixels = bitmap->pixels();
    int status = SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                                      SDL_PIXELFORMAT_ARGB8888, pixels.data, pixels.strideBytes);
    // Freed before the status is looked at, so the failing path releases it too.
    SDL_FreeSurface(argb);
    if (status != 0) return refuse(source, std::string("cannot be converted (") + SDL_GetError() + ")");
    // The pixels were written directly into the bitmap's memory, so it has to be told.
    bitmap->markChanged();
    return bitmap;
}

std::shared_ptr<BitmapData> loadPicture(const std::filesystem::path& file, const PictureLimits& limits) {
    auto read = readWholeFile(file, limits.maxBytes);
    if (!read.bytes) return refuse(file.string(), read.error);
    return decodePicture(*read.bytes, file.string(), limits);
}

}  // namespace rt
