/*
 * Makes the surfaces that a frame's bands draw bitmaps from, and ages them by a frame counter. A
 * request for a derived bitmap recurses towards the bitmap's own pixels and stores the surfaces it
 * makes on the way, so a later request starts from the nearest one kept. A copy at a fixed scale
 * begins as a sighting, may wait as a pending future while a worker draws it, and ends as a stored
 * entry. Lookups compare or set frame stamps under one mutex; endFrame drops what those stamps
 * show to be stale and then advances the counter, so it has to follow the last use of the frame's
 * surfaces.
 */
#include "render/SurfaceCache.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "display/Premultiply.h"

namespace rt {

// Drops the surface held so far and empties the other handle, so one reference keeps one owner.
// Without the self check, a handle assigned to itself would destroy its surface and then keep the
// dangling pointer.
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

// The caller takes over the reference and must destroy it; the handle is left null, which its
// destructor passes over.
cairo_surface_t* SurfaceHandle::release() { return std::exchange(surface_, nullptr); }

// Gives a worker pixels that later drawing into the source cannot change. Rows are copied one at a
// time because the two surfaces may pad them differently; the smaller stride bounds both the read
// and the write.
SurfaceHandle snapshot(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    int height = cairo_image_surface_get_height(surface);
    SurfaceHandle copy(cairo_image_surface_create(cairo_image_surface_get_format(surface),
                                                  cairo_image_surface_get_width(surface), height));
    int fromStride = cairo_image_surface_get_stride(surface), toStride = cairo_image_surface_get_stride(copy.get());
    const unsigned char* from = cairo_image_surface_get_data(surface);
    unsigned char* to = cairo_image_surface_get_data(copy.get());
    for (int y = 0; y < height; ++y) std::memcpy(to + y * toStride, from + y * fromStride, std::min(fromStride, toStride));
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

SurfaceCache::~SurfaceCache() {
    for (auto& copy : pending_) copy.surface.wait();
    for (auto& copy : abandoned_) copy.wait();
}

namespace {

// The view borrows the surface's memory. The flush completes Cairo's pending drawing before the
// pixels are touched directly; whoever writes through the view must mark the surface dirty
// afterwards.
PixelView viewOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

// Each pixel of the result is the mean of a 2 x 2 block (the last row or column repeated).
SurfaceHandle halved(cairo_surface_t* source, cairo_format_t format) {
    PixelView in = viewOf(source);
    int width = (in.width + 1) / 2, height = (in.height + 1) / 2;
    SurfaceHandle result(cairo_image_surface_create(format, width, height));
    PixelView out = viewOf(result.get());
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row0 = in.row(2 * y);
        const std::uint32_t* row1 = in.row(std::min(2 * y + 1, in.height - 1));
        std::uint32_t* target = out.row(y);
        for (int x = 0; x < width; ++x) {
            // An odd side has no partner for its last pixel: 5 columns give 3, and the third reads
            // column 4 twice, since min(5, 4) is 4.
            int left = 2 * x, right = std::min(2 * x + 1, in.width - 1);
            std::uint32_t block[] = {row0[left], row0[right], row1[left], row1[right]};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 rounds the mean to the nearest value instead of down: 255, 255,
                // 255 and 254 sum to 1019, and 1021 / 4 gives 255 where 1019 / 4 would give 254.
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

SurfaceHandle colorTransformed(cairo_surface_t* source, const ColorTransform& color, cairo_format_t format) {
    PixelView in = viewOf(source);
    SurfaceHandle result(cairo_image_surface_create(format, in.width, in.height));
    PixelView out = viewOf(result.get());
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            // The transform works on unpremultiplied colour and so needs a true alpha. Cairo
            // leaves the top byte of an RGB24 pixel undefined, so it is set to full when the
            // result is opaque.
            std::uint32_t pixel = in.at(x, y) | (format == CAIRO_FORMAT_RGB24 ? 0xFF000000 : 0);
            out.at(x, y) = premultiply(color.apply(unpremultiply(pixel)));
        }
    }
    cairo_surface_mark_dirty(result.get());
    return result;
}

// The same pixels seen as RGB24, so that Cairo knows them to be opaque and copies instead of blending.
SurfaceHandle opaqueAlias(const BitmapData& bitmap) {
    // The alias shares the bitmap's memory and does not keep it alive; destroying the alias leaves
    // the pixels alone.
    PixelView pixels = bitmap.pixels();
    return SurfaceHandle(
        cairo_image_surface_create_for_data(pixels.data, CAIRO_FORMAT_RGB24, pixels.width, pixels.height, pixels.strideBytes));
}

}  // namespace

// Locks once and leaves the work to derivedSource, which calls itself: std::mutex is not
// recursive, so the private helpers expect the lock to be held already.
cairo_surface_t* SurfaceCache::source(const BitmapData& bitmap, int level, const ColorTransform& color) {
    std::lock_guard lock(mutex_);
    return derivedSource(bitmap, level, color);
}

cairo_surface_t* SurfaceCache::derivedSource(const BitmapData& bitmap, int level, const ColorTransform& color) {
    ColorTransform applied = colorForCopy(color);
    // A colour that changes only alpha has become the identity here, so an opaque bitmap drawn at
    // half alpha still gets its RGB24 surface. A tint that also changes alpha needs ARGB32.
    bool opaque = knownOpaque(bitmap) && applied.alphaMultiplier == 1 && applied.alphaOffset == 0;
    if (level == 0 && applied.isIdentity() && !opaque) return bitmap.surface();
    DerivedKey key{bitmap.id(), bitmap.version(), level, applied};
    auto it = std::find_if(derived_.begin(), derived_.end(), [&](const Derived& d) { return d.key == key; });
    if (it != derived_.end()) {
        it->lastUsed = frame_;
        return it->surface.get();
    }
    cairo_format_t format = opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    // Colour comes last, over the halved pixels. An opaque bitmap at level 2 with a tint leaves
    // four entries: the alias, level 1, level 2 and the tinted level 2. The recursion may grow
    // derived_, so the iterator above is no longer valid after it.
    SurfaceHandle surface = level == 0 && applied.isIdentity() ? opaqueAlias(bitmap)
                            : applied.isIdentity() ? halved(derivedSource(bitmap, level - 1, {}), format)
                                                   : colorTransformed(derivedSource(bitmap, level, {}), applied, format);
    derived_.push_back({key, std::move(surface), frame_});
    // Later growth of the vector moves the handles, not the Cairo surfaces, so this pointer
    // outlives it.
    return derived_.back().surface.get();
}

bool SurfaceCache::opaque(const BitmapData& bitmap) {
    std::lock_guard lock(mutex_);
    return knownOpaque(bitmap);
}

// The scan stops at the first pixel that is not opaque, and its answer is kept by id and version,
// so an unchanged bitmap is not read again while the entry lives.
bool SurfaceCache::knownOpaque(const BitmapData& bitmap) {
    if (!bitmap.transparent()) return true;
    if (bitmap.empty()) return false;
    auto it = std::find_if(opacity_.begin(), opacity_.end(),
                           [&](const Opacity& o) { return o.id == bitmap.id() && o.version == bitmap.version(); });
    if (it == opacity_.end()) {
        PixelView pixels = bitmap.pixels();
        bool opaque = true;
        for (int y = 0; y < pixels.height && opaque; ++y) {
            const std::uint32_t* row = pixels.row(y);
            opaque = std::all_of(row, row + pixels.width, [](std::uint32_t p) { return p >> 24 == 0xFF; });
        }
        it = opacity_.insert(opacity_.end(), {bitmap.id(), bitmap.version(), opaque, frame_});
    }
    it->lastUsed = frame_;
    return it->opaque;
}

// The pointer is good only until scaled_ next grows or shrinks.
SurfaceCache::ScaledEntry* SurfaceCache::findScaled(const ScaledKey& key) {
    auto it = std::find_if(scaled_.begin(), scaled_.end(), [&](const ScaledEntry& e) { return e.key == key; });
    return it == scaled_.end() ? nullptr : &*it;
}

// Records the request as well as answering. Asked in frame 7 and again in frame 8, the first call
// in frame 8 returns true and moves the stamp to 8; a second call in that frame returns false. The
// caller therefore makes or starts the copy under the same lock, where later bands find it.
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

// The same pixels (at any halving) asked for in the previous frame at another scale.
bool SurfaceCache::otherScaleSeenLastFrame(const ScaledKey& key) const {
    return std::any_of(sightings_.begin(), sightings_.end(), [&](const Sighting& s) {
        const DerivedKey& seen = s.key.source;
        // With scale 0.5 asked for in frame 7 and 0.52 in frame 8, the stamp 7 + 1 matches and the
        // scales differ, so the picture counts as being zoomed.
        return s.frame + 1 == frame_ && seen.id == key.source.id && seen.version == key.source.version &&
               seen.color == key.source.color && s.key.smooth == key.smooth && (s.key.a != key.a || s.key.d != key.d);
    });
}

// The copy being made for the key, once it is in: from the frame after the one that started it, at once
// when the cache waits for copies, else once its worker is done. `pending` tells that it is still being
// made.
std::optional<SurfaceCache::Scaled> SurfaceCache::landedCopy(const ScaledKey& key, bool& pending) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingCopy& p) { return p.key == key; });
    if (it == pending_.end()) return std::nullopt;
    // Asking keeps the copy wanted; endFrame abandons pending copies that went a whole frame
    // without this.
    it->lastAsked = frame_;
    // Never in the frame that started it, which has been told that it draws the bitmap directly.
    bool ready = it->started != frame_ &&
                 (waitsForCopies_ || it->surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    if (!ready) {
        pending = true;
        return std::nullopt;
    }
    // When the cache waits for copies, get() blocks here with the mutex held, so the other bands
    // wait too. It also empties the future, which is why the entry is erased next.
    Scaled placed = storeScaled(key, it->surface.get(), it->placement);
    pending_.erase(it);
    return placed;
}

SurfaceCache::Scaled SurfaceCache::storeScaled(const ScaledKey& key, SurfaceHandle surface, Scaled placement) {
    // Taken before the move below empties the handle; the stored entry then keeps the surface
    // alive.
    placement.surface = surface.get();
    scaled_.push_back({key, std::move(surface), placement, frame_});
    return placement;
}

// Finding and storing lock separately, so the caller must hold a lock of its own across both, as
// drawFiltered does, or two bands could each render the same object.
cairo_surface_t* SurfaceCache::frameSurface(const FrameKey& key) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(frameSurfaces_.begin(), frameSurfaces_.end(), [&](const FrameEntry& e) { return e.key == key; });
    return it == frameSurfaces_.end() ? nullptr : it->surface.get();
}

cairo_surface_t* SurfaceCache::storeFrameSurface(const FrameKey& key, SurfaceHandle surface) {
    std::lock_guard lock(mutex_);
    frameSurfaces_.push_back({key, std::move(surface)});
    return frameSurfaces_.back().surface.get();
}

void SurfaceCache::endFrame() {
    std::lock_guard lock(mutex_);
    frameSurfaces_.clear();
    // Scaled copies are large: keep only those of this frame. Derived sources live a couple of seconds.
    constexpr std::uint64_t derivedLifetime = 120;
    std::erase_if(scaled_, [&](const ScaledEntry& e) { return e.lastUsed != frame_; });
    std::erase_if(sightings_, [&](const Sighting& s) { return s.frame != frame_; });
    // An entry last used in frame 10 survives the end of frame 130 and goes at the end of frame
    // 131.
    std::erase_if(derived_, [&](const Derived& d) { return d.lastUsed + derivedLifetime < frame_; });
    std::erase_if(opacity_, [&](const Opacity& o) { return o.lastUsed + derivedLifetime < frame_; });
    // The destructor of an unfinished std::async future blocks until its worker is done. Unwanted
    // copies are therefore parked in abandoned_ and destroyed only once ready, which keeps the
    // frame from stalling.
    std::erase_if(abandoned_, [](auto& copy) { return copy.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    std::erase_if(pending_, [&](PendingCopy& copy) {
        if (copy.lastAsked == frame_) return false;
        abandoned_.push_back(std::move(copy.surface));
        return true;
    });
    // Advanced last, because the comparisons above need the number of the frame just finished.
    ++frame_;
}

}  // namespace rt
