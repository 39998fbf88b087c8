#pragma once
// What each part of a display tree drew in the last frame, so that the next frame redraws only the
// device areas that changed.
//
// A part is an object's own content (its Graphics, its bitmap, a painted text field) or a group: an
// object drawn as a whole (blended, masked or filtered) with its subtree and mask. Each frame sums up
// every part in a digest of what decides its pixels: the revisions of the object and its ancestors
// (which a new place among siblings or an edited text raises), its matrix to the device, its colour,
// what it draws (a Graphics version, a bitmap, its version, smoothing and snapping; for a group its
// blend, filters and mask) and the device area it may cover (grown by a filter's reach, cut by the
// scroll rectangles and groups around it). A part whose digest differs from the last frame's, or that
// appears or disappears, damages its old and its new area; a group in which a part changed, appeared
// or disappeared damages all of its old and new area. Groups and resampled bitmaps that the damage
// touches are redrawn whole, since drawing part of them rounds differently from drawing all of them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "rt/DisplayObject.h"

namespace rt {

class SurfaceCache;

class DamageTracker {
public:
    // The areas (device pixels inside `frame`) where drawing the tree now differs from drawing it at
    // the last call. Bitmaps the tree shows keep their cached copies as drawing them would.
    std::vector<Rectangle> update(const DisplayObject& root, const Rectangle& frame, SurfaceCache& cache);
    // Whether the next frame draws a bitmap from a scaled copy that it drew directly in this one, so
    // that it changes even if the tree does not (render/BitmapPainter.h).
    bool copiesDue() const { return copiesDue_; }

    struct PartKey {
        const DisplayObject* object;
        bool group;
        bool operator==(const PartKey&) const = default;
    };
    struct Part {
        std::uint64_t digest;
        Rectangle area;
        int innerParts;      // of a group: the parts inside it
        std::uint64_t seen;  // the update that last found it
    };
    struct PartKeyHash {
        std::size_t operator()(const PartKey& key) const noexcept {
            return std::hash<const void*>()(key.object) ^ std::size_t(key.group);
        }
    };
    // Entries stay from update to update, marked with the update that last found them, so that a
    // tree that keeps its shape costs no allocation.
    using Parts = std::unordered_map<PartKey, Part, PartKeyHash>;
    struct Extent {
        Rectangle area;
        std::uint64_t seen;
    };
    using Extents = std::unordered_map<const DisplayObject*, Extent>;

    // Where the object drew at the last update, with its subtree (device pixels); null when it drew
    // nothing.
    const Rectangle* extentOf(const DisplayObject* object) const {
        auto found = extents_.find(object);
        return found != extents_.end() && found->second.seen == update_ ? &found->second.area : nullptr;
    }

private:
    Parts parts_;
    Extents extents_;
    std::uint64_t update_ = 0;
    bool copiesDue_ = false;
};

}  // namespace rt
