#pragma once
// Row writers for the layout tables: one function per maker, taking the maker's cells in its own
// order and ending with where the row's element goes (Bind). Sizes and positions are design units.
//
//     Header(540, 50, "yellow", Text("strOptions"), 0, 20)
//     TextButton(150, 50, "green", 30, Text("strAccept"), 110, 300, {.name = "iAccept"})
#include <functional>
#include <initializer_list>
#include <string_view>

#include "rt/Value.h"

namespace LayoutRows {

// The three trailing cells of a row: the owner's field, its index for a list field, and the initial
// visibility.
struct Bind {
    const char* name = nullptr;
    int index = 0;
    bool visible = true;
};

// The text of a text id as the text table holds it now.
rt::Value Text(std::string_view id);
rt::Value List(std::initializer_list<rt::Value> items);

// Texts and titles.
rt::Value Header(double w, double h, rt::Value colour, rt::Value text, double x, double y, Bind bind = {});
// A header on a dim plate, for a message over the picture.
rt::Value PlateHeader(double w, double h, rt::Value colour, rt::Value text, double x, double y, Bind bind = {});
rt::Value TextAlign(double w, double h, double size, rt::Value colour, rt::Value text, int hAlign, int vAlign,
                    double x, double y, Bind bind = {});
rt::Value ColorText(double size, rt::Value colours, rt::Value text, rt::Value animators, double x, double y,
                    Bind bind = {});
rt::Value ColorHeader(double w, double h, rt::Value colours, rt::Value text, rt::Value animators, double x,
                      double y, Bind bind = {});

// Frames and borders.
rt::Value BigFrame(double w, double h, rt::Value ring, rt::Value fill, double x, double y, Bind bind = {});
rt::Value SmallFrame(double w, double h, rt::Value ring, rt::Value fill, double x, double y, Bind bind = {});
rt::Value SmallBorder(double w, double h, rt::Value colour, double x, double y, Bind bind = {});
rt::Value MySmallBorder(double w, double h, rt::Value colour, double x, double y, Bind bind = {});

// Buttons.
rt::Value TextButton(double w, double h, rt::Value colour, double size, rt::Value text, double x, double y,
                     Bind bind = {});
rt::Value InvisibleButton(double w, double h, double x, double y, Bind bind = {});
// Normal, pointed-at and pressed art.
rt::Value ImageButton(double w, double h, rt::Value colour, rt::Value arts, double x, double y,
                      Bind bind = {});
rt::Value FramedImageButtonGel(double w, double h, rt::Value colour, rt::Value arts, double x, double y,
                               bool framed, Bind bind = {});

// Input, lists and sliders.
rt::Value InputText(double w, double h, rt::Value border, rt::Value text, rt::Value textColour, int maxChars,
                    double x, double y, Bind bind = {});
rt::Value ListBoxText(double w, double h, rt::Value colour, rt::Value textColour, int count, rt::Value values,
                      double x, double y, Bind bind = {});
rt::Value HSlider(double w, double h, rt::Value colour, bool framed, double slotWidth, double size,
                  rt::Value valueColour, rt::Value caption, rt::Value values, double x, double y,
                  Bind bind = {});

// Groups, placed specs and widgets.
rt::Value Group(rt::Value rows, rt::Value animators, double x, double y, Bind bind = {});
rt::Value Placed(rt::Value spec, double x, double y, Bind bind = {});
rt::Value TabSpec(rt::Value pages, double w, double h, rt::Value pageAnimator, rt::Value animators = nullptr);
rt::Value CounterSpec(rt::Value digitRows, double w, double h, rt::Value animators = nullptr);
// The 11 pages of a digit tab: headers of pageW x pageH with the texts " ", "0" ... "9", built hidden,
// each in the colour that colourOf gives for its text.
rt::Value ColouredDigitPages(double pageW, double pageH,
                             const std::function<rt::Value(std::string_view digit)>& colourOf);
// The same, all in one colour.
rt::Value DigitPages(double pageW, double pageH, const rt::Value& colour);
// The spec of a counter of `digits` tabs side by side, each showing `pages` and switching them with
// the page animator (null: the tab's own cross-fade).
rt::Value DigitCounter(const rt::Value& pages, int digits, double pageW, double pageH, rt::Value pageAnimator,
                       double boxW, double boxH);
// An art element rasterised through the GEL look: the art at that element scale.
rt::Value GelArt(rt::Value art, double scale, rt::Value colour, rt::Value filter, double strength, double x,
                 double y, Bind bind = {});
// A container holding what the specs make.
rt::Value SpriteOf(rt::Value specs, double x, double y, Bind bind = {});

}  // namespace LayoutRows
