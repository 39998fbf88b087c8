// The skin's frames and rings.
#include <memory>

#include "GL.h"
#include "GLRows.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace {

using gl::Number;

// Corners and borders are in design units, like the w and h cells they are passed along with.
constexpr double BIG_CORNER = 64, BIG_BORDER = 8;
constexpr double SMALL_CORNER = 24, SMALL_BORDER = 5;
constexpr double ACTIVE_CORNER = 20, ACTIVE_BORDER = 3;
constexpr double RING_CORNER = 24, RING_WIDTH = 6, THIN_RING_WIDTH = 4;
constexpr double SQUARE_RING_WIDTH = 5;
constexpr double SQUARE_RING_STRENGTH = 0.5;
// The plate's corner, in design units.
constexpr double PLATE_CORNER = 16;

// Builds the element at once instead of returning a row for later. It uses x and y as given, so
// callers that want whole pixels snap them first.
std::shared_ptr<rt::DisplayObject> RoundFrame(const rt::Value& w, const rt::Value& h, double corner, double border,
                                              const rt::Value& ring, const rt::Value& fill, double x, double y) {
    return gl::Build({ODisplay::OBitmapRoundFrame(), w, h, corner, border, gl::GEL, ring, gl::RING_FILTER, 1, fill,
                      gl::FILL_FILTER, 1, x, y});
}

// Cells w, h, ring colour, fill colour, x, y.
rt::Value FrameMaker(double corner, double border) {
    // Corner and border are captured by value, because the maker outlives this call in a static of
    // BigFrame or SmallFrame.
    return gl::Maker([corner, border](const rt::Value& row) {
        return RoundFrame(row[1], row[2], corner, border, row[3], row[4], gl::Snap(row[5]), gl::Snap(row[6]));
    });
}

// Cells w, h, colour, x, y.
rt::Value RingMaker(double width) {
    // Only the ring's width differs between the makers built here; both share RING_CORNER.
    return gl::Maker([width](const rt::Value& row) {
        return gl::Build({ODisplay::OBitmapRoundBorder(), row[1], row[2], RING_CORNER, width, gl::GEL, row[3],
                          gl::RING_FILTER, 1, gl::Snap(row[4]), gl::Snap(row[5])});
    });
}

}  // namespace

const rt::Value& GL::BigFrame() {
    static const rt::Value maker = FrameMaker(BIG_CORNER, BIG_BORDER);
    return maker;
}

const rt::Value& GL::SmallFrame() {
    static const rt::Value maker = FrameMaker(SMALL_CORNER, SMALL_BORDER);
    return maker;
}

const rt::Value& GL::Frame() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        // Corner and border come after the position, in cells 7 and 8, so the first six cells
        // match those of BigFrame and SmallFrame.
        return RoundFrame(row[1], row[2], Number(row, 7), Number(row, 8), row[3], row[4], gl::Snap(row[5]),
                          gl::Snap(row[6]));
    });
    return maker;
}

const rt::Value& GL::ActiveFrame() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        auto holder = std::make_shared<OSprite>();
        // The frame lies at (0, 0) and the holder carries the position, so moving the holder later
        // moves the frame from a known origin. The colour cell is passed twice, for ring and fill.
        holder->addChild(RoundFrame(row[1], row[2], ACTIVE_CORNER, ACTIVE_BORDER, row[3], row[3], 0, 0));
        holder->Pos(Number(row, 4), Number(row, 5));
        return holder;
    });
    return maker;
}

const rt::Value& GL::SmallBorder() {
    static const rt::Value maker = RingMaker(RING_WIDTH);
    return maker;
}

const rt::Value& GL::MySmallBorder() {
    static const rt::Value maker = RingMaker(THIN_RING_WIDTH);
    return maker;
}

const rt::Value& GL::SmallRectBorder() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2), inset = SQUARE_RING_WIDTH;
        auto ring = std::make_shared<rt::Sprite>();
        ring->graphics().beginFill(0);
        ring->graphics().drawRect(0, 0, w, h);
        // The second rectangle lies in the same fill as the first and cuts the hole that leaves a
        // ring. For 100 x 60 the hole is 90 x 50 at (5, 5); w and h must exceed 10 for a hole to
        // remain.
        ring->graphics().drawRect(inset, inset, w - 2 * inset, h - 2 * inset);
        // The art here is the live sprite just drawn, not the name of a library symbol, and a new
        // one is made for each row.
        rt::Value art = rt::Value::array({ODisplay::SpriteLib(), rt::Value(std::shared_ptr<rt::DisplayObject>(ring))});
        rt::Value rotated = rt::Value::array({ODisplay::SpriteScaleRotate(), art, 1, 0, 0, 0});
        return gl::Build({ODisplay::OBitmapMake(), rotated, 1, gl::GEL, row[3], gl::RING_FILTER, SQUARE_RING_STRENGTH,
                          gl::Snap(row[4]), gl::Snap(row[5])});
    });
    return maker;
}

void GL::PlateBehind(rt::DisplayObjectContainer& group) {
    // Measured before the plate is added, so the plate does not count towards its own size. The
    // plate becomes a child of the group, so these bounds must be in the group's own coordinates.
    const rt::Rectangle own = group.getBounds(nullptr);
    // A group that shows nothing gets no plate.
    if (own.width <= 0 || own.height <= 0) return;
    // The bounds are already in pixels, so only the corner needs scaling: 16 units at scale 1.5
    // give 24 pixels.
    const double corner = PLATE_CORNER * OGlobal::Scale();
    auto plate = std::make_shared<rt::Shape>();
    plate->graphics().beginFill(0x000000, PLATE_OPACITY);
    // drawRoundRect takes the full width and height of the corner ellipse, hence twice the radius.
    plate->graphics().drawRoundRect(own.x, own.y, own.width, own.height, 2 * corner, 2 * corner);
    // Index 0 puts the plate behind the content and moves each existing child up by one index.
    // Another call adds another plate, which darkens the backing further.
    group.addChildAt(plate, 0);
}
