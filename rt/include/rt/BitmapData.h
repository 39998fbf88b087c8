#pragma once
// A rectangle of pixels: premultiplied ARGB32 in a Cairo image surface.
//
// Colours at this interface are un-premultiplied 0xAARRGGBB, as the game's platform uses them;
// getPixel32 of a premultiplied pixel therefore rounds its colour. A bitmap that is not transparent
// keeps every pixel opaque (what is copied or drawn onto it is painted over what is there).
// Coordinates outside the bitmap read 0 and write nothing; rectangles are rounded to whole pixels.
//
// Sizes: each side from 1 to MAX_SIDE pixels and at most MAX_PIXELS in all. Other sizes (zero,
// negative, absurd) give an empty bitmap of 0 x 0, and a trace line; every operation on an empty or
// disposed bitmap does nothing and reads 0.
//
// Pixels written through pixels() need markChanged() afterwards, so that caches see the change.
#include <cstdint>
#include <memory>
#include <optional>

#include "rt/BlendMode.h"
#include "rt/ColorTransform.h"
#include "rt/Matrix.h"
#include "rt/PixelView.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

using cairo_surface_t = struct _cairo_surface;

namespace rt {

class DisplayObject;

class BitmapData {
public:
    static constexpr int MAX_SIDE = 8191;
    static constexpr long MAX_PIXELS = 16777215;

    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
    bool empty() const { return width_ == 0; }

    std::uint32_t getPixel32(int x, int y) const;
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);
    void setPixel(int x, int y, std::uint32_t rgb) { setPixel32(x, y, 0xFF000000 | rgb); }
    void fillRect(const Rectangle& rect, std::uint32_t argb);

    // Copies a rectangle of the source to destPoint. With an alpha bitmap, the copy takes its alpha
    // from it (the alpha pixel at alphaPoint matching the source rectangle's corner). mergeAlpha
    // paints over what is there instead of replacing it.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
                    const BitmapData* alphaBitmap = nullptr, Point alphaPoint = {}, bool mergeAlpha = false);

    // Draws a display object (as if it were the root of a tree, its own transform ignored) or a bitmap
    // through matrix into this bitmap, clipped to clipRect (in this bitmap's pixels).
    struct DrawOptions {
        Matrix matrix;
        ColorTransform colorTransform;
        BlendMode blendMode = BlendMode::Normal;
        std::optional<Rectangle> clipRect;
        bool smoothing = false;
    };
    void draw(const DisplayObject& source, const DrawOptions& options);
    void draw(const DisplayObject& source) { draw(source, DrawOptions{}); }
    void draw(const BitmapData& source, const DrawOptions& options);
    void draw(const BitmapData& source) { draw(source, DrawOptions{}); }

    std::shared_ptr<BitmapData> clone() const;
    // Frees the pixels; the bitmap becomes empty.
    void dispose();

    PixelView pixels() const;
    // Flushes Cairo's pending drawing and raises the version; call after writing through pixels().
    void markChanged();
    // The surface to draw with (null when empty); drawing on it must be followed by markChanged().
    cairo_surface_t* surface() const { return surface_; }
    // A number unique to this bitmap for the program's life, and one raised by every change: together
    // they identify its current pixels for caches.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    void reset();
    std::uint32_t opaqueIfNeeded(std::uint32_t argb) const;

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    cairo_surface_t* surface_ = nullptr;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
};

}  // namespace rt
