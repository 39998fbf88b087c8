// The skin's buttons: text buttons, the invisible button, sprite buttons, image buttons and the check
// box.
#include <algorithm>
#include <memory>

#include "GL.h"
#include "GLRows.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OA_Scale.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/elements/OButton.h"
#include "main/objects/OCheckBox.h"
#include "main/objects/SButtonBitmap.h"

namespace {

using gl::Number;

// The corner serves both the drawn frame and the hit area, so touches follow the visible outline.
constexpr double TEXT_BUTTON_CORNER = 24, TEXT_BUTTON_BORDER = 5;
constexpr int FRAMELESS_FILTER_LOW = 30;
constexpr int TEXT_BUTTON_FADE_STEPS = 6, TEXT_BUTTON_PRESS_STEPS = 4;
constexpr double PRESSED_SCALE = 0.8;
// The check box: its frame's corner and border as fractions of its height, the marks' scale per unit
// of its smaller side and their size at scale 1, and the strength of its frame.
constexpr double CHECK_CORNER_PER_HEIGHT = 1.0 / 4, CHECK_BORDER_PER_HEIGHT = 1.0 / 12;
constexpr double CHECK_MARK_SCALE_PER_UNIT = 1.0 / 150, CHECK_MARK_SIZE = 100;
constexpr double CHECK_FRAME_STRENGTH = 0.5;

// Shared last step of the text, invisible and sprite buttons: the rows hold the parts at positions
// relative to the button, and only the button itself is placed and snapped. With nullptr for the
// animators the button uses its own defaults.
std::shared_ptr<OButton> Button(rt::Value rows, rt::Value animators, const rt::Value& x, const rt::Value& y) {
    auto button = New<OButton>(std::move(rows), std::move(animators));
    gl::PlaceSnapped(button, x, y);
    return button;
}

// Cells w, h, colour, (not read), text size, text, x, y; the face drawn by `face` from them.
rt::Value TextButtonMaker(rt::Value (*face)(const rt::Value& row)) {
    // The face function is captured by value because the maker is kept in a static and runs long
    // after this call. It gets the whole row and picks its own cells.
    return gl::Maker([face](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2);
        rt::Value rows = rt::Value::array({face(row), gl::HitRoundRect(w, h, TEXT_BUTTON_CORNER)});
        return Button(std::move(rows), GL::iDefTextButtonAnimators(), row[7], row[8]);
    });
}

// Ring, fill and text share one colour, so the text uses the caption family, whose darker tone
// keeps it readable on the fill. The size is not clamped: 36 asks for "caption 40", while 96 asks
// for "caption 100", which is not registered.
rt::Value FramedFace(const rt::Value& row) {
    double size = Number(row, 5);
    const rt::Value& colour = row[3];
    return gl::GroupedRow({{ODisplay::OBitmapRoundFrameText(), row[1], row[2], TEXT_BUTTON_CORNER, TEXT_BUTTON_BORDER},
                           {gl::GEL, colour, gl::RING_FILTER, 1, colour, gl::FILL_FILTER, 1},
                           {GL::Font(), size, GL::TextSpacing(size), row[6].toString()},
                           {gl::GEL, colour, GL::TextFilter(size, gl::NO_LOW, gl::NO_HIGH, GL::CAPTION_LOOK), 1, 0, 0}});
}

// With no fill behind it the text keeps the plain family. The lower bound lifts small sizes: 18
// rounds to 20 and is raised to "text 30", though the font size and spacing still follow 18.
rt::Value FramelessFace(const rt::Value& row) {
    double size = Number(row, 5);
    return gl::Row({ODisplay::OBitmapTextInRect(), GL::Font(), size, GL::TextSpacing(size), row[6].toString(), gl::GEL,
                    row[3], GL::TextFilter(size, FRAMELESS_FILTER_LOW, gl::NO_HIGH), 1, row[1], row[2], 0, 0});
}

// Spec maker [_, art, w, h]: a container holding a new instance of the art stretched to w x h design
// units in pixels of the current scale, each axis by its own factor.
const rt::Value& StretchedArt() {
    // Cell 0 of the spec is this maker itself, so the art is cell 1 and the size cells 2 and 3.
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        auto holder = std::make_shared<OSprite>();
        if (auto art = ODisplay::ArtObject(spec[1])) {
            // Width and height are set in pixels, so design units are multiplied by the current
            // scale: 120 units at scale 1.5 become 180 pixels. The two axes are independent, so
            // the art's proportions are not kept. If no art object is made, the holder is returned
            // empty.
            art->setWidth(Number(spec, 2) * OGlobal::Scale());
            art->setHeight(Number(spec, 3) * OGlobal::Scale());
            holder->addChild(art);
        }
        return holder;
    });
    return maker;
}

// Cells w, h, text, text size, colour, [out, over, down], x, y, then for gel mode whether framed.
std::shared_ptr<SButtonBitmap> ImageButton(const rt::Value& row, bool gel, bool framed) {
    // Cell 6 is itself an array and is read in the fixed order out, over, down.
    const rt::Value& images = row[6];
    auto button = New<SButtonBitmap>(Number(row, 1), Number(row, 2), images[0], images[1], images[2], row[3].toString(),
                                     Number(row, 4), row[5].toString(), gel, framed);
    // Placed directly rather than through PlaceSnapped, so a fractional position is kept.
    button->Pos(Number(row, 7), Number(row, 8));
    return button;
}

}  // namespace

const rt::Value& GL::iDefTextButtonAnimators() {
    static const rt::Value set = [] {
        using M = OAnimatorManager;
        // Starts from the fade set and overwrites just the press and unpress slots; showing,
        // hiding, activating and deactivating stay fades.
        rt::Value slots = OInterface::FadeAnimators(TEXT_BUTTON_FADE_STEPS);
        slots.asArray().set(M::anPress, OA_Scale::Preset(1, PRESSED_SCALE, TEXT_BUTTON_PRESS_STEPS));
        // Must start at the scale where the press animation ends, or the button would jump on
        // release.
        slots.asArray().set(M::anUnpress, OA_Scale::Preset(PRESSED_SCALE, 1, TEXT_BUTTON_PRESS_STEPS));
        return slots;
    }();
    return set;
}

const rt::Value& GL::MakeTextButton() {
    static const rt::Value maker = TextButtonMaker(FramedFace);
    return maker;
}

const rt::Value& GL::MakeNFTextButton() {
    static const rt::Value maker = TextButtonMaker(FramelessFace);
    return maker;
}

const rt::Value& GL::InvisibleButton() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        rt::Value rows = rt::Value::array({gl::HitRect(Number(row, 1), Number(row, 2))});
        // iNullAnimators is passed rather than nullptr, which would bring in the button's default
        // animators. With nothing to animate it in, the button is made visible and active by hand
        // just below.
        auto button = Button(std::move(rows), OAnimatorManager::iNullAnimators(), row[3], row[4]);
        button->SetVisible(true);
        button->prActive(true);
        return button;
    });
    return maker;
}

const rt::Value& GL::MakeSpriteButton() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2);
        // The face sits at (0, 0) inside the button, since the row's x and y place the button.
        // Cell 4 is skipped but must be present, or the art, filter and strength would be read
        // from the wrong cells; the list arrows fill it with a value for that reason.
        rt::Value face =
            gl::Row({ODisplay::OBitmapSpriteFillRect(), w, h, rt::Value::array({ODisplay::SpriteLib(), row[5]}),
                     gl::GEL, row[3], row[6], row[7], 0, 0});
        return Button(rt::Value::array({face, gl::HitRect(w, h)}), nullptr, row[8], row[9]);
    });
    return maker;
}

const rt::Value& GL::MakeSpriteButtonM() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2);
        rt::Value art = gl::Row({StretchedArt(), row[3], w, h});
        // The art bypasses the gel look, so this row has no colour, filter or strength cells and
        // its position follows the art directly.
        return Button(rt::Value::array({gl::HitRect(w, h), art}), nullptr, row[4], row[5]);
    });
    return maker;
}

const rt::Value& GL::MakeImageButton() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) { return ImageButton(row, false, false); });
    return maker;
}

const rt::Value& GL::MakeFrameImageButtonGel() {
    // The framed flag is cell 9, after the position, so the cells before it match those of
    // MakeImageButton and both can share ImageButton.
    static const rt::Value maker =
        gl::Maker([](const rt::Value& row) { return ImageButton(row, true, row[9].toBoolean()); });
    return maker;
}

const rt::Value& GL::MakeCheckBox() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2);
        const rt::Value& colour = row[3];
        // The smaller side sets the scale, so a mark fits a box that is not square.
        double markScale = std::min(w, h) * CHECK_MARK_SCALE_PER_UNIT, mark = CHECK_MARK_SIZE * markScale;
        // Both marks get the same centred place, so one replaces the other exactly. In a 120 x 60
        // box a mark of 40 lies at ((120 - 40) / 2, (60 - 40) / 2) = (40, 10).
        auto markRow = [&](const rt::Value& art, const char* field) {
            return gl::Row({ODisplay::OBitmapMake(), rt::Value::array({ODisplay::SpriteLib(), art}), markScale, gl::GEL,
                            colour, gl::RING_FILTER, 1, (w - mark) / 2, (h - mark) / 2},
                           field);
        };
        // Corner and border follow the height alone: at h = 60 the corner is 15 and the border 5.
        // The field names tell the two marks and the hit button apart, so they must stay with
        // their rows.
        rt::Value rows = rt::Value::array({
            gl::Row({ODisplay::OBitmapRoundFrame(), w, h, h * CHECK_CORNER_PER_HEIGHT, h * CHECK_BORDER_PER_HEIGHT,
                     gl::GEL, colour, gl::RING_FILTER, CHECK_FRAME_STRENGTH, colour, gl::FILL_FILTER,
                     CHECK_FRAME_STRENGTH, 0, 0}),
            markRow(row[4], "iCheck"),
            markRow(row[5], "iUnCheck"),
            gl::Row({InvisibleButton(), w, h, 0, 0}, "iHit"),
        });
        return gl::PlaceSnapped(New<OCheckBox>(std::move(rows)), row[6], row[7]);
    });
    return maker;
}
