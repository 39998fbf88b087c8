#include "render/SurfaceCache.h"

#include <algorithm>
#include <utility>

#include "display/Premultiply.h"

namespace rt {

SurfaceHandle& SurfaceHandle::operator=(SurfaceHandle&& other) noexcept {
    if (this != &other) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = other.release();
    }
    return *this;
}

SurfaceHandle::~SurfaceHandle() {
    if (surface_) cairo_surface_destroy(surface_);
}

cairo_surface_t* SurfaceHandle::release() { return std::exchange(surface_, nullptr); }

namespace {

PixelView viewOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

// Each pixel of the result is the mean of a 2 x 2 block (the last row or column repeated).
SurfaceHandle halved(cairo_surface_t* source) {
    PixelView in = viewOf(source);
    int width = (in.width + 1) / 2, height = (in.height + 1) / 2;
    SurfaceHandle result(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    PixelView out = viewOf(result.get());
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row0 = in.row(2 * y);
        const std::uint32_t* row1 = in.row(std::min(2 * y + 1, in.height - 1));
        std::uint32_t* target = out.row(y);
        for (int x = 0; x < width; ++x) {
            int left = 2 * x, right = std::min(2 * x + 1, in.width - 1);
            std::uint32_t block[] = {row0[left], row0[right], row1[left], row1[right]};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 2;
                for (std::uint32_t p : block) sum += (p >> shift) & 0xFF;
                mean |= (sum / 4) << shift;
            }
            target[x] = mean;
        }
    }
    cairo_surface_mark_dirty(result.get());
    return result;
}

SurfaceHandle colorTransformed(cairo_surface_t* source, const ColorTransform& color) {
    PixelView in = viewOf(source);
    SurfaceHandle result(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, in.width, in.height));
    PixelView out = viewOf(result.get());
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) out.at(x, y) = premultiply(color.apply(unpremultiply(in.at(x, y))));
    }
    cairo_surface_mark_dirty(result.get());
    return result;
}

}  // namespace

cairo_surface_t* SurfaceCache::source(const BitmapData& bitmap, int level, const ColorTransform& color) {
    ColorTransform applied = colorForCopy(color);
    if (level == 0 && applied.isIdentity()) return bitmap.surface();
    DerivedKey key{bitmap.id(), bitmap.version(), level, applied};
    auto it = std::find_if(derived_.begin(), derived_.end(), [&](const Derived& d) { return d.key == key; });
    if (it != derived_.end()) {
        it->lastUsed = frame_;
        return it->surface.get();
    }
    SurfaceHandle surface = applied.isIdentity()
                                ? halved(source(bitmap, level - 1, {}))
                                : colorTransformed(source(bitmap, level, {}), applied);
    derived_.push_back({key, std::move(surface), frame_});
    return derived_.back().surface.get();
}

SurfaceCache::ScaledEntry* SurfaceCache::findScaled(const ScaledKey& key) {
    auto it = std::find_if(scaled_.begin(), scaled_.end(), [&](const ScaledEntry& e) { return e.key == key; });
    return it == scaled_.end() ? nullptr : &*it;
}

bool SurfaceCache::seenLastFrame(const ScaledKey& key) {
    auto it = std::find_if(sightings_.begin(), sightings_.end(), [&](const Sighting& s) { return s.key == key; });
    bool seen = it != sightings_.end() && it->frame + 1 == frame_;
    if (it == sightings_.end()) {
        sightings_.push_back({key, frame_});
    } else {
        it->frame = frame_;
    }
    return seen;
}

SurfaceCache::Scaled SurfaceCache::storeScaled(const ScaledKey& key, SurfaceHandle surface, Scaled placement) {
    placement.surface = surface.get();
    scaled_.push_back({key, std::move(surface), placement, frame_});
    return placement;
}

void SurfaceCache::endFrame() {
    // Scaled copies are large: keep only those of this frame. Derived sources live a couple of seconds.
    constexpr std::uint64_t derivedLifetime = 120;
    std::erase_if(scaled_, [&](const ScaledEntry& e) { return e.lastUsed != frame_; });
    std::erase_if(sightings_, [&](const Sighting& s) { return s.frame != frame_; });
    std::erase_if(derived_, [&](const Derived& d) { return d.lastUsed + derivedLifetime < frame_; });
    ++frame_;
}

}  // namespace rt
