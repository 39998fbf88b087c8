#include "rt/BitmapData.h"

#include <atomic>
#include <cairo.h>
#include <string>

#include "rt/Trace.h"

namespace rt {
namespace {

std::atomic<std::uint64_t> nextBitmapId = 1;

bool validSize(int width, int height) {
    return width > 0 && height > 0 && width <= BitmapData::MAX_SIDE && height <= BitmapData::MAX_SIDE &&
           long(width) * height <= BitmapData::MAX_PIXELS;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : transparent_(transparent), id_(nextBitmapId++) {
    if (!validSize(width, height)) {
        trace("BitmapData: invalid size " + std::to_string(width) + " x " + std::to_string(height) +
              "; the bitmap is empty");
        return;
    }
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    width_ = width;
    height_ = height;
    fillRect(rect(), fillColor);
}

BitmapData::~BitmapData() { reset(); }

void BitmapData::reset() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
}

void BitmapData::dispose() {
    reset();
    markChanged();
}

PixelView BitmapData::pixels() const {
    if (!surface_) return {};
    cairo_surface_flush(surface_);
    return {cairo_image_surface_get_data(surface_), width_, height_, cairo_image_surface_get_stride(surface_)};
}

void BitmapData::markChanged() {
    if (surface_) cairo_surface_mark_dirty(surface_);
    ++version_;
}

std::uint32_t BitmapData::getPixel32(int, int) const { return 0; }
void BitmapData::setPixel32(int, int, std::uint32_t) {}
void BitmapData::fillRect(const Rectangle&, std::uint32_t) {}
void BitmapData::copyPixels(const BitmapData&, const Rectangle&, Point, const BitmapData*, Point, bool) {}
void BitmapData::draw(const DisplayObject&, const DrawOptions&) {}
void BitmapData::draw(const BitmapData&, const DrawOptions&) {}
std::shared_ptr<BitmapData> BitmapData::clone() const { return std::make_shared<BitmapData>(width_, height_, transparent_, 0); }

}  // namespace rt
