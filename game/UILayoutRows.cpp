/*
 * Turns typed arguments into the untyped arrays that layout tables are made of; nothing is drawn
 * or created here. A row starts with its maker at cell 0, goes on with that maker's own cells, and
 * ends with the three Bind cells that Row appends. TabSpec and CounterSpec stop before position
 * and Bind, since their result is meant to sit inside a Placed row. The digit functions build on
 * one another: pages go into a tab spec, the tab into placed rows, and those rows into a counter
 * spec.
 */
#include "UILayoutRows.h"

#include <string>

#include "GL.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "engine/interface/OInterface.h"
#include "engine/utils/SStrings.h"

namespace LayoutRows {

namespace {

// Appending the Bind cells last keeps a maker's own cells at the fixed positions that LayoutCells
// names. A Header has maker to y in cells 0 to 6, so its name, index and visibility land in 7, 8
// and 9. A cell inserted earlier shifts everything after it, and the matching LayoutCells
// constants must move too. An unnamed row still gets a null name cell, so the index and visibility
// keep their places.
rt::Value Row(std::initializer_list<rt::Value> cells, const Bind& bind) {
    rt::Value row = rt::Value::array(cells);
    auto& items = row.asArray();
    items.push(bind.name ? rt::Value(bind.name) : rt::Value(nullptr));
    items.push(bind.index);
    items.push(bind.visible);
    return row;
}

}  // namespace

// The lookup happens while the row is being built, so a finished table keeps the words of that
// moment; a language switch needs rows built after the new texts are loaded.
rt::Value Text(std::string_view id) { return SStrings::getString(id); }
rt::Value List(std::initializer_list<rt::Value> items) { return rt::Value::array(items); }

rt::Value Header(double w, double h, rt::Value colour, rt::Value text, double x, double y, Bind bind) {
    return Row({GL::Header(), w, h, colour, text, x, y}, bind);
}

// Same cell order as Header, so the LayoutCells::Header positions fit this row as well.
rt::Value PlateHeader(double w, double h, rt::Value colour, rt::Value text, double x, double y, Bind bind) {
    return Row({GL::PlateHeader(), w, h, colour, text, x, y}, bind);
}

rt::Value TextAlign(double w, double h, double size, rt::Value colour, rt::Value text, int hAlign, int vAlign,
                    double x, double y, Bind bind) {
    return Row({GL::TextAlign(), w, h, size, colour, text, hAlign, vAlign, x, y}, bind);
}

rt::Value ColorText(double size, rt::Value colours, rt::Value text, rt::Value animators, double x, double y,
                    Bind bind) {
    return Row({GL::ColorText(), size, colours, text, animators, x, y}, bind);
}

rt::Value ColorHeader(double w, double h, rt::Value colours, rt::Value text, rt::Value animators, double x,
                      double y, Bind bind) {
    return Row({GL::ColorHeader(), w, h, colours, text, animators, x, y}, bind);
}

rt::Value BigFrame(double w, double h, rt::Value ring, rt::Value fill, double x, double y, Bind bind) {
    return Row({GL::BigFrame(), w, h, ring, fill, x, y}, bind);
}

rt::Value SmallFrame(double w, double h, rt::Value ring, rt::Value fill, double x, double y, Bind bind) {
    return Row({GL::SmallFrame(), w, h, ring, fill, x, y}, bind);
}

rt::Value SmallBorder(double w, double h, rt::Value colour, double x, double y, Bind bind) {
    return Row({GL::SmallBorder(), w, h, colour, x, y}, bind);
}

rt::Value MySmallBorder(double w, double h, rt::Value colour, double x, double y, Bind bind) {
    return Row({GL::MySmallBorder(), w, h, colour, x, y}, bind);
}

rt::Value TextButton(double w, double h, rt::Value colour, double size, rt::Value text, double x, double y,
                     Bind bind) {
    // The one colour fills cells 3 and 4, which is why the size sits in cell 5 and x and y in 7
    // and 8.
    return Row({GL::MakeTextButton(), w, h, colour, colour, size, text, x, y}, bind);
}

rt::Value InvisibleButton(double w, double h, double x, double y, Bind bind) {
    return Row({GL::InvisibleButton(), w, h, x, y}, bind);
}

rt::Value ImageButton(double w, double h, rt::Value colour, rt::Value arts, double x, double y, Bind bind) {
    // The constant "" and 0 hold cells 3 and 4, putting the colour in 5 and the art list in 6.
    return Row({GL::MakeImageButton(), w, h, "", 0, colour, arts, x, y}, bind);
}

rt::Value FramedImageButtonGel(double w, double h, rt::Value colour, rt::Value arts, double x, double y,
                               bool framed, Bind bind) {
    // Here a maker cell follows the position: framed is cell 9, after x and y in 7 and 8, so the
    // Bind cells begin at 10.
    return Row({GL::MakeFrameImageButtonGel(), w, h, "", 0, colour, arts, x, y, framed}, bind);
}

rt::Value InputText(double w, double h, rt::Value border, rt::Value text, rt::Value textColour, int maxChars,
                    double x, double y, Bind bind) {
    return Row({GL::InputText(), w, h, border, text, textColour, maxChars, x, y}, bind);
}

rt::Value ListBoxText(double w, double h, rt::Value colour, rt::Value textColour, int count, rt::Value values,
                      double x, double y, Bind bind) {
    return Row({GL::ListBoxText(), w, h, colour, textColour, count, values, x, y}, bind);
}

rt::Value HSlider(double w, double h, rt::Value colour, bool framed, double slotWidth, double size,
                  rt::Value valueColour, rt::Value caption, rt::Value values, double x, double y, Bind bind) {
    return Row(
        {GL::ListBoxTextHSlider(), w, h, colour, framed, slotWidth, size, valueColour, caption, values, x, y},
        bind);
}

rt::Value Group(rt::Value rows, rt::Value animators, double x, double y, Bind bind) {
    return Row({OInterface::OIObjectMake(), rows, animators, x, y}, bind);
}

rt::Value Placed(rt::Value spec, double x, double y, Bind bind) {
    return Row({ODisplay::IDisplayObjectMake(), spec, x, y}, bind);
}

rt::Value TabSpec(rt::Value pages, double w, double h, rt::Value pageAnimator, rt::Value animators) {
    return rt::Value::array({OInterface::OTabMake(), pages, w, h, pageAnimator, animators});
}

rt::Value CounterSpec(rt::Value digitRows, double w, double h, rt::Value animators) {
    return rt::Value::array({OInterface::OCounterMake(), digitRows, w, h, animators});
}

rt::Value ColouredDigitPages(double pageW, double pageH,
                             const std::function<rt::Value(std::string_view digit)>& colourOf) {
    rt::Value pages = rt::Value::array();
    // The blank comes first, so digit d is page d + 1: "7" is page 8. colourOf is also called with
    // " " and must return a colour for it.
    for (const char* digit : {" ", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        pages.asArray().push(Header(pageW, pageH, colourOf(digit), digit, 0, 0, {.visible = false}));
    return pages;
}

rt::Value DigitPages(double pageW, double pageH, const rt::Value& colour) {
    // Capturing by reference is enough, because the callback is used only until ColouredDigitPages
    // returns.
    return ColouredDigitPages(pageW, pageH, [&colour](std::string_view) { return colour; });
}

rt::Value DigitCounter(const rt::Value& pages, int digits, double pageW, double pageH, rt::Value pageAnimator,
                       double boxW, double boxH) {
    // One tab spec serves every digit row, so a change made to it or to its pages later would show
    // in all digits of the counter.
    rt::Value tab = TabSpec(pages, pageW, pageH, pageAnimator);
    rt::Value rows = rt::Value::array();
    // Each digit stands one page width right of the last: with pageW 20 and three digits, x is 0,
    // 20 and 40, and the indices 0 to 2 run from left to right. The box size is passed on as
    // given, not worked out from the digits.
    for (int i = 0; i < digits; ++i)
        rows.asArray().push(Placed(tab, i * pageW, 0, {.name = "iDigits", .index = i}));
    return CounterSpec(rows, boxW, boxH);
}

rt::Value GelArt(rt::Value art, double scale, rt::Value colour, rt::Value filter, double strength, double x,
                 double y, Bind bind) {
    // The art is wrapped in a sprite spec of its own, which takes cell 1 of the bitmap row; scale
    // follows in cell 2.
    rt::Value spec = rt::Value::array({ODisplay::SpriteLib(), art});
    return Row({ODisplay::OBitmapMake(), spec, scale, "GEL", colour, filter, strength, x, y}, bind);
}

rt::Value SpriteOf(rt::Value specs, double x, double y, Bind bind) {
    return Row({OSprite::Make(), specs, x, y}, bind);
}

}  // namespace LayoutRows
