#pragma once
// Surfaces derived from bitmaps, kept between frames: halved copies for strong downscales, colour
// transformed copies, and copies drawn once at a scale that stays the same from frame to frame.
//
// Entries are keyed by the bitmap's id and version, so a changed bitmap simply stops matching; what is
// not used for a while is dropped at the end of a frame. The bands of one frame share the cache: every
// call is guarded, and a surface handed out stays valid until endFrame.
//
// A large copy (a zoomed picture coming to rest) is made on a worker thread from a snapshot of its
// source, so that no frame spends the time: the frame that would have made it starts it, and the copy
// is used from the next frame on; with waitsForCopies that frame waits for it (every run then draws the
// same frames), without it the copy is used from the first frame that finds it ready.
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

#include "rt/BitmapData.h"
#include "rt/ColorTransform.h"
#include "rt/Matrix.h"

namespace rt {

// An owning handle to a Cairo surface.
class SurfaceHandle {
public:
    explicit SurfaceHandle(cairo_surface_t* surface = nullptr) : surface_(surface) {}
    SurfaceHandle(SurfaceHandle&& other) noexcept : surface_(other.release()) {}
    SurfaceHandle& operator=(SurfaceHandle&& other) noexcept;
    ~SurfaceHandle();
    cairo_surface_t* get() const { return surface_; }
    cairo_surface_t* release();

private:
    cairo_surface_t* surface_;
};

class SurfaceCache {
public:
    // A bitmap halved `level` times (each side rounded up) and transformed by `color`; identity and
    // alpha-only transforms are not applied (the painter applies the alpha). Level 0 without a colour
    // is the bitmap's own surface, or for an opaque bitmap an RGB24 view of its pixels: Cairo then
    // copies instead of blending. Derived surfaces of opaque bitmaps are RGB24 too.
    cairo_surface_t* source(const BitmapData& bitmap, int level, const ColorTransform& color);

    // A copy of a source drawn once through an axis-aligned, positive scale, placed at (x, y) in
    // device pixels for the translation it was made with.
    struct Scaled {
        cairo_surface_t* surface;
        int x, y;
        double tx, ty;
    };
    // The copy for this bitmap, level, colour and scale: made when the same scale was asked for in
    // the previous frame too, none otherwise (the caller then draws directly). `paint(cr, source)`
    // draws the source through the matrix onto a context whose origin is the copy's corner; for a
    // `large` copy it runs on a worker thread, so it must hold what it needs by value. Without a copy,
    // `rescaling` tells whether the bitmap was asked for at another scale in the previous frame (it is
    // being zoomed) or its copy is still being made.
    struct ScaledLookup {
        std::optional<Scaled> copy;
        bool rescaling = false;
    };
    template <class Paint>
    ScaledLookup scaled(const BitmapData& bitmap, int level, const ColorTransform& color, const Matrix& m, bool smooth,
                        cairo_surface_t* source, bool large, Paint paint);

    void setWaitsForCopies(bool wait) { waitsForCopies_ = wait; }

    // Surfaces made once per frame and shared by its bands (a filtered object's pixels), by key.
    struct FrameKey {
        const void* object;
        Matrix m;
        ColorTransform color;
        bool operator==(const FrameKey&) const = default;
    };
    cairo_surface_t* frameSurface(const FrameKey& key);
    cairo_surface_t* storeFrameSurface(const FrameKey& key, SurfaceHandle surface);

    // Whether every pixel of the bitmap is opaque: it was made opaque, or all its pixels are (decoded
    // pictures often carry an alpha channel they do not use). Opaque bitmaps are copied, not blended.
    bool opaque(const BitmapData& bitmap);

    // Call once all bands of a frame are done.
    void endFrame();

    SurfaceCache() = default;
    SurfaceCache(const SurfaceCache&) = delete;
    SurfaceCache& operator=(const SurfaceCache&) = delete;
    // Waits for the copies still being made.
    ~SurfaceCache();

private:
    struct DerivedKey {
        std::uint64_t id, version;
        int level;
        ColorTransform color;
        bool operator==(const DerivedKey&) const = default;
    };
    struct Derived {
        DerivedKey key;
        SurfaceHandle surface;
        std::uint64_t lastUsed;
    };
    struct ScaledKey {
        DerivedKey source;
        double a, d;
        bool smooth;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledEntry {
        ScaledKey key;
        SurfaceHandle surface;
        Scaled placement;
        std::uint64_t lastUsed;
    };
    struct Sighting {
        ScaledKey key;
        std::uint64_t frame;
    };
    struct PendingCopy {
        ScaledKey key;
        std::future<SurfaceHandle> surface;
        Scaled placement;
        std::uint64_t started, lastAsked;
    };

    cairo_surface_t* derivedSource(const BitmapData& bitmap, int level, const ColorTransform& color);
    bool knownOpaque(const BitmapData& bitmap);
    ScaledEntry* findScaled(const ScaledKey& key);
    bool seenLastFrame(const ScaledKey& key);
    bool otherScaleSeenLastFrame(const ScaledKey& key) const;
    Scaled storeScaled(const ScaledKey& key, SurfaceHandle surface, Scaled placement);
    std::optional<Scaled> landedCopy(const ScaledKey& key, bool& pending);

    struct FrameEntry {
        FrameKey key;
        SurfaceHandle surface;
    };
    struct Opacity {
        std::uint64_t id, version;
        bool opaque;
        std::uint64_t lastUsed;
    };

    std::mutex mutex_;
    std::vector<Derived> derived_;
    std::vector<FrameEntry> frameSurfaces_;
    std::vector<ScaledEntry> scaled_;
    std::vector<Sighting> sightings_;
    std::vector<Opacity> opacity_;
    std::vector<PendingCopy> pending_;
    // Copies no longer wanted whose worker has not finished: dropped once it has, never waited for.
    std::vector<std::future<SurfaceHandle>> abandoned_;
    bool waitsForCopies_ = true;
    std::uint64_t frame_ = 1;
};

// A copy of the surface's pixels that owns them.
SurfaceHandle snapshot(cairo_surface_t* surface);

// Only the alpha is changed, which painters apply while compositing rather than in a copy.
inline ColorTransform colorForCopy(const ColorTransform& color) {
    return color.isAlphaOnly() ? ColorTransform{} : color;
}

template <class Paint>
SurfaceCache::ScaledLookup SurfaceCache::scaled(const BitmapData& bitmap, int level, const ColorTransform& color,
                                                const Matrix& m, bool smooth, cairo_surface_t* source, bool large,
                                                Paint paint) {
    std::lock_guard lock(mutex_);
    ScaledKey key{{bitmap.id(), bitmap.version(), level, colorForCopy(color)}, m.a, m.d, smooth};
    if (ScaledEntry* entry = findScaled(key)) {
        entry->lastUsed = frame_;
        return {entry->placement};
    }
    bool pending = false;
    if (auto landed = landedCopy(key, pending)) return {landed};
    if (pending) return {std::nullopt, true};
    if (!seenLastFrame(key)) return {std::nullopt, otherScaleSeenLastFrame(key)};
    // The copy covers exactly the whole pixels that drawing the scaled bitmap fills.
    int x0 = static_cast<int>(std::round(m.tx)), y0 = static_cast<int>(std::round(m.ty));
    int x1 = static_cast<int>(std::round(m.tx + m.a * bitmap.width()));
    int y1 = static_cast<int>(std::round(m.ty + m.d * bitmap.height()));
    constexpr long maxPixels = 8L << 20;
    if (long(x1 - x0) * (y1 - y0) > maxPixels || x1 <= x0 || y1 <= y0) return {};
    bool opaque = knownOpaque(bitmap) && key.source.color.alphaMultiplier == 1 && key.source.color.alphaOffset == 0;
    auto make = [=](cairo_surface_t* from) {
        SurfaceHandle surface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0));
        cairo_t* cr = cairo_create(surface.get());
        cairo_translate(cr, -x0, -y0);
        paint(cr, from);
        cairo_destroy(cr);
        return surface;
    };
    Scaled placement{nullptr, x0, y0, m.tx, m.ty};
    if (!large) return {storeScaled(key, make(source), placement)};
    pending_.push_back({key, std::async(std::launch::async, [make, from = snapshot(source)] { return make(from.get()); }),
                        placement, frame_, frame_});
    return {std::nullopt, true};
}

}  // namespace rt
