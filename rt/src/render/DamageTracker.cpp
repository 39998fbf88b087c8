#include "render/DamageTracker.h"

#include <algorithm>
#include <bit>
#include <variant>

#include "render/BitmapPainter.h"
#include "render/DrawingRules.h"
#include "render/SurfaceCache.h"
#include "rt/Bitmap.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace rt {
namespace {

// A 64-bit summary of values; equal inputs give equal digests, different ones almost surely not.
class Digest {
public:
    explicit Digest(std::uint64_t seed = 0) : value_(seed) {}
    std::uint64_t value() const { return value_; }

    Digest& add(std::uint64_t v) {
        // The splitmix64 finaliser spreads every input bit over the whole digest.
        std::uint64_t z = (value_ ^ v) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        value_ = z ^ (z >> 31);
        return *this;
    }
    Digest& add(double v) { return add(std::bit_cast<std::uint64_t>(v)); }
    Digest& add(const void* p) { return add(std::uint64_t(reinterpret_cast<std::uintptr_t>(p))); }
    Digest& add(const Matrix& m) { return add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty); }
    Digest& add(const ColorTransform& c) {
        return add(c.redMultiplier).add(c.greenMultiplier).add(c.blueMultiplier).add(c.alphaMultiplier)
            .add(c.redOffset).add(c.greenOffset).add(c.blueOffset).add(c.alphaOffset);
    }
    Digest& add(const BitmapData& data) { return add(data.id()).add(data.version()); }
    Digest& add(const Graphics& graphics) {
        add(graphics.version());
        // A bitmap fill shows its bitmap's pixels, which change without the Graphics knowing.
        for (const auto& element : graphics.elements()) {
            auto* filled = std::get_if<Graphics::FilledPath>(&element);
            auto* fill = filled ? std::get_if<Graphics::BitmapFill>(&filled->fill) : nullptr;
            if (fill && fill->bitmap) add(*fill->bitmap);
        }
        return *this;
    }

private:
    std::uint64_t value_;
};

bool hasBitmapFill(const Graphics& graphics) {
    return std::any_of(graphics.elements().begin(), graphics.elements().end(), [](const Graphics::Element& element) {
        auto* filled = std::get_if<Graphics::FilledPath>(&element);
        return filled && std::holds_alternative<Graphics::BitmapFill>(filled->fill);
    });
}

// Where a subtree is drawn: its matrix to the device, its colour, the clip around it, and the digest
// of its ancestors' revisions. The walk starts at the root, whose space is the device's.
struct Scope {
    Matrix m;
    ColorTransform color;
    Rectangle clip;
    std::uint64_t lineage;
};

// What the parts inside a group did this frame.
struct Inside {
    int parts = 0;
    bool changed = false;
};

class Walk {
public:
    Walk(const DisplayObject& root, SurfaceCache& cache, DamageTracker::Parts& parts, DamageTracker::Extents& extents,
         std::uint64_t update, std::vector<Rectangle>& damage, std::vector<Rectangle>& wholes, bool& copiesDue)
        : root_(root), cache_(cache), parts_(parts), extents_(extents), update_(update), damage_(damage),
          wholes_(wholes), copiesDue_(copiesDue) {}

    // Returns where the object and its subtree draw.
    Rectangle content(const DisplayObject& object, const Scope& scope, Inside& inside);

private:
    void child(const DisplayObject& object, const Scope& parent, Inside& inside);
    Rectangle group(const DisplayObject& object, const Scope& scope, Inside& inside);
    std::uint64_t ownDrawing(const DisplayObject& object, const Scope& scope, bool& whole);
    void part(DamageTracker::PartKey key, std::uint64_t digest, const Rectangle& area, const Inside& parts,
              Inside& inside);
    void damage(const Rectangle& area) {
        if (!area.isEmpty()) damage_.push_back(area);
    }

    const DisplayObject& root_;
    SurfaceCache& cache_;
    DamageTracker::Parts& parts_;
    DamageTracker::Extents& extents_;
    std::uint64_t update_;
    std::vector<Rectangle>& damage_;
    std::vector<Rectangle>& wholes_;
    bool& copiesDue_;
};

void Walk::child(const DisplayObject& object, const Scope& parent, Inside& inside) {
    ColorTransform color = parent.color.concatenated(ownColor(object));
    if (leftOut(object, color)) return;
    Matrix m = object.localToParentMatrix().concatenated(parent.m);
    if (!drawable(m)) return;
    Scope scope{m, color, parent.clip, Digest(parent.lineage).add(object.revision()).value()};
    if (const auto& scroll = object.scrollRect()) {
        scope.clip = scope.clip.intersection(pixelBounds(m.transformBounds(*scroll), 0));
    }
    Rectangle drawn = drawnAsGroup(object) ? group(object, scope, inside) : content(object, scope, inside);
    if (!drawn.isEmpty()) extents_[&object] = {drawn, update_};
}

Rectangle Walk::content(const DisplayObject& object, const Scope& scope, Inside& inside) {
    Rectangle drawn;
    // An empty Graphics or bitmap draws nothing: it has no place, not one at its origin.
    Rectangle own = object.ownBounds(true);
    bool nothingDrawn = own.isEmpty() && (object.drawing() || object.asBitmap());
    Rectangle area = nothingDrawn ? Rectangle{} : pixelBounds(scope.m.transformBounds(own), 2).intersection(scope.clip);
    if (!area.isEmpty()) {
        bool whole = false;
        if (std::uint64_t digest = ownDrawing(object, scope, whole)) {
            part({&object, false}, digest, area, {}, inside);
            if (whole) wholes_.push_back(area);
            drawn = area;
        }
    }
    if (auto* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            this->child(*child, scope, inside);
            auto found = extents_.find(child.get());
            if (found == extents_.end() || found->second.seen != update_) continue;
            drawn = drawn.isEmpty() ? found->second.area : drawn.unionWith(found->second.area);
        }
    }
    return drawn;
}

// The digest of what the object draws itself; 0 when it draws nothing of its own. `whole` tells
// whether the drawing resamples a bitmap, so that a redraw of part of it would step through the
// bitmap from another start than a whole frame does, and rounds differently: it is redrawn whole.
std::uint64_t Walk::ownDrawing(const DisplayObject& object, const Scope& scope, bool& whole) {
    Digest digest(scope.lineage);
    digest.add(scope.m).add(scope.color);
    if (auto* graphics = object.drawing()) {
        whole = hasBitmapFill(*graphics);
        return digest.add(*graphics).value();
    }
    if (auto* bitmap = object.asBitmap()) {
        const auto& data = bitmap->bitmapData();
        if (!data) return 0;
        if (leafExtent(object, scope.m).intersects(scope.clip)) {
            BitmapSource source = keepBitmapCopies(cache_, *data, scope.m, scope.color, bitmap->smoothing(),
                                                   bitmap->pixelSnapping());
            digest.add(std::uint64_t(source.fromCopy)).add(source.copyTx).add(source.copyTy).add(std::uint64_t(source.smoothed));
            copiesDue_ = copiesDue_ || source.copyNextFrame;
            whole = !source.fromCopy && !snapped(scope.m, bitmap->pixelSnapping()).isTranslation();
        }
        digest.add(*data).add(std::uint64_t(bitmap->smoothing())).add(std::uint64_t(bitmap->pixelSnapping()));
        return digest.value();
    }
    return findPainter(object) ? digest.value() : 0;
}

Rectangle Walk::group(const DisplayObject& object, const Scope& scope, Inside& inside) {
    Rectangle whole = groupArea(object, scope.m);
    Rectangle area = whole.intersection(scope.clip);
    if (area.isEmpty()) return {};
    Digest digest(scope.lineage);
    digest.add(scope.m).add(scope.color).add(std::uint64_t(object.blendMode())).add(object.mask().get());
    for (const auto& filter : object.filters()) digest.add(filter.get());

    // The group's content is drawn opaque; a filtered one on pixels of its own, whole.
    ColorTransform opaque = scope.color;
    opaque.alphaMultiplier = 1;
    opaque.alphaOffset = 0;
    bool filtered = !object.filters().empty() && filterSupport();
    Inside parts;
    content(object, {scope.m, opaque, filtered ? whole : area, scope.lineage}, parts);
    if (const auto& mask = object.mask()) {
        Matrix maskToDevice = mask->transformTo(&root_);
        content(*mask, {maskToDevice, {}, area, Digest(scope.lineage).add(mask->revision()).value()}, parts);
    }
    part({&object, true}, digest.value(), area, parts, inside);
    // Drawn on pixels of its own the size of what the clip leaves of it, a group is redrawn whole.
    wholes_.push_back(area);
    return area;
}

void Walk::part(DamageTracker::PartKey key, std::uint64_t digest, const Rectangle& area, const Inside& parts,
                Inside& inside) {
    ++inside.parts;
    auto [entry, made] = parts_.try_emplace(key);
    DamageTracker::Part& part = entry->second;
    bool same = !made && part.digest == digest && part.area == area && part.innerParts == parts.parts && !parts.changed;
    if (!same) {
        if (!made) damage(part.area);
        damage(area);
        inside.changed = true;
    }
    part = {digest, area, parts.parts, update_};
}

// Adds each area to be redrawn whole that the damage touches, until no more do.
void redrawWhole(std::vector<Rectangle>& wholes, std::vector<Rectangle>& damage) {
    for (bool grown = true; grown;) {
        grown = false;
        for (auto whole = wholes.begin(); whole != wholes.end();) {
            bool touched =
                std::any_of(damage.begin(), damage.end(), [&](const Rectangle& r) { return r.intersects(*whole); });
            if (!touched) {
                ++whole;
                continue;
            }
            damage.push_back(*whole);
            whole = wholes.erase(whole);
            grown = true;
        }
    }
}

}  // namespace

std::vector<Rectangle> DamageTracker::update(const DisplayObject& root, const Rectangle& frame, SurfaceCache& cache) {
    std::vector<Rectangle> damage;
    std::vector<Rectangle> wholes;
    Inside top;
    copiesDue_ = false;
    ++update_;
    Walk(root, cache, parts_, extents_, update_, damage, wholes, copiesDue_)
        .content(root, {{}, {}, frame, Digest().add(root.revision()).value()}, top);
    // What was drawn at the last update and is not now.
    std::erase_if(parts_, [&](const auto& entry) {
        const Part& part = entry.second;
        if (part.seen == update_) return false;
        if (!part.area.isEmpty()) damage.push_back(part.area);
        return true;
    });
    std::erase_if(extents_, [&](const auto& entry) { return entry.second.seen != update_; });
    redrawWhole(wholes, damage);
    return damage;
}

}  // namespace rt
