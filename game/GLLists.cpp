// The skin's text input, list box and value sliders.
#include <algorithm>
#include <memory>
#include <vector>

#include "GL.h"
#include "GLRows.h"
#include "UI.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/elements/OInput.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/interface/elements/OListBoxElement.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace {

using gl::Number;

constexpr int ELEMENT_TEXT_CELL = 4;
// The list element: the corner and width of its selection ring, how much smaller than the element its
// text is and the least text size.
constexpr double ELEMENT_CORNER = 12, ELEMENT_RING = 6, ELEMENT_TEXT_INSET = 10, ELEMENT_TEXT_LEAST = 30;
// The input line: its field is this much smaller than the frame, lies at (5, 8) in it and has a font
// this much smaller than the frame's height.
constexpr double INPUT_FIELD_INSET = 10, INPUT_FIELD_X = 5, INPUT_FIELD_Y = 8, INPUT_FONT_INSET = 30;
// The list box: the ring around the slots is this much wider and taller and the slots start this far
// in; the arrows are this large, their left edges this far in from the ring's right edge, the up
// arrow this far below its top and the down arrow's top as far above its bottom.
constexpr double LIST_EXTRA_WIDTH = 80, LIST_EXTRA_HEIGHT = 30, LIST_SLOT_INSET = 15;
constexpr double LIST_ARROW = 30, LIST_ARROW_IN = 50, LIST_ARROW_TOP = 20;
// The slider: its caption's left margin, and how far its arrows and value lie from its right edge.
constexpr double SLIDER_CAPTION_X = 15, SLIDER_NEXT_RIGHT = 45, SLIDER_PREVIOUS_RIGHT = 75;
// A slider's arrows are this much smaller than its text.
constexpr double SLIDER_ARROW_INSET = 10;

// The element spec of a list's values: each value is written over the "w" in the text cell.
rt::Value ElementSpec(const rt::Value& w, const rt::Value& h, const rt::Value& ring, const rt::Value& textColour) {
    return rt::Value::array({GL::ListBoxTextElement(), w, h, ring, "w", textColour, 0, 0});
}

rt::Value Arrow(double size, const rt::Value& colour, const rt::Value& unread, const char* entry, double x, double y,
                const char* field) {
    return gl::Row({GL::MakeSpriteButton(), size, size, colour, unread, UI::Art(entry), gl::ART_FILTER, 1, x, y}, field,
                   false);
}

rt::Value Ring(const rt::Value& w, const rt::Value& h, const rt::Value& colour) {
    return gl::Row({GL::SmallBorder(), w, h, colour, 0, 0});
}

std::shared_ptr<OListBox> ListBox(rt::Value rows, rt::Value spec, std::vector<rt::Point> slots) {
    return New<OListBox>(std::move(rows), std::move(spec), GL::ListBoxTextElementP, std::move(slots));
}

// Both arrows get the animators; then the modes and the values are set, in that order.
std::shared_ptr<rt::DisplayObject> Finish(const std::shared_ptr<OListBox>& list, const rt::Value& arrowAnimators,
                                          bool selection, bool cycling, const rt::Value& values, const rt::Value& x,
                                          const rt::Value& y) {
    if (list->iUp) list->iUp->prAnimatorParams(arrowAnimators);
    if (list->iDown) list->iDown->prAnimatorParams(arrowAnimators);
    list->prSelection(selection);
    list->prCycling(cycling);
    list->prLBParams(values);
    return gl::PlaceSnapped(list, x, y);
}

// The caption of a slider: its text, size, colour and place.
struct Caption {
    rt::Value text;
    double size;
    rt::Value colour;
    double x, y;
};

rt::Value CaptionRow(const Caption& caption) {
    return gl::Row({ODisplay::OBitmapText(), GL::Font(), caption.size, GL::TextSpacing(caption.size), caption.text,
                    gl::GEL, caption.colour, GL::TextFilter(caption.size, gl::NO_LOW, gl::NO_HIGH), 1, caption.x,
                    caption.y});
}

rt::Rectangle CaptionRect(const rt::Value& text, double size) {
    return ODisplay::TextRect(GL::Font(), size, GL::TextSpacing(size), text.toString()).value_or(rt::Rectangle{});
}

}  // namespace

const rt::Value& GL::InputText() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2);
        rt::Value field =
            gl::Row({OInterface::OInputTextFieldMake(), w - INPUT_FIELD_INSET, h - INPUT_FIELD_INSET, Font(),
                     h - INPUT_FONT_INSET, 1, false, row[5], row[4], row[6], INPUT_FIELD_X, INPUT_FIELD_Y},
                    "iText");
        return gl::PlaceSnapped(New<OInput>(rt::Value::array({Ring(w, h, row[3]), field})), row[7], row[8]);
    });
    return maker;
}

const rt::Value& GL::ListBoxTextElement() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2);
        double size = std::max(h - ELEMENT_TEXT_INSET, ELEMENT_TEXT_LEAST);
        rt::Value ring = rt::Value::array({ODisplay::SpriteRoundBorder(), w, h, ELEMENT_CORNER, ELEMENT_RING});
        rt::Value text =
            rt::Value::array({ODisplay::SpriteTextInRect(), Font(), size, TextSpacing(size), row[4].toString(), w, h});
        rt::Value rows = rt::Value::array({
            gl::Row({ODisplay::OBitmapMake(), ring, 1, gl::GEL, row[3], gl::RING_FILTER, 1, 0, 0}, nullptr, false),
            gl::Row({ODisplay::OBitmapMake(), text, 1, gl::GEL, row[5], TextFilter(size, gl::NO_LOW, gl::NO_HIGH), 1, 0,
                     0}),
            gl::HitRoundRect(w, h, ELEMENT_CORNER),
        });
        return gl::PlaceSnapped(New<OListBoxElement>(std::move(rows)), row[6], row[7]);
    });
    return maker;
}

void GL::ListBoxTextElementP(const rt::Value& spec, const rt::Value& value) {
    spec.asArray().set(ELEMENT_TEXT_CELL, value);
}

const rt::Value& GL::ListBoxText() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2), ringW = w + LIST_EXTRA_WIDTH;
        int count = row[5].toInt();
        double ringH = h * count + LIST_EXTRA_HEIGHT;
        const rt::Value &colour = row[3], &textColour = row[4];
        double arrowX = ringW - LIST_ARROW_IN;
        rt::Value rows = rt::Value::array({
            Ring(ringW, ringH, colour),
            Arrow(LIST_ARROW, colour, textColour, "OIUp", arrowX, LIST_ARROW_TOP, "iUp"),
            Arrow(LIST_ARROW, colour, textColour, "OIDown", arrowX, ringH - LIST_ARROW_IN, "iDown"),
        });
        std::vector<rt::Point> slots;
        for (int i = 0; i < count; ++i) slots.push_back({LIST_SLOT_INSET, i * h + LIST_SLOT_INSET});
        auto list = ListBox(std::move(rows), ElementSpec(row[1], row[2], colour, textColour), std::move(slots));
        return Finish(list, OInterface::iDefLBButtonAnimators(), true, false, row[6], row[7], row[8]);
    });
    return maker;
}

const rt::Value& GL::ListBoxTextHSlider() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2), slotW = Number(row, 5), size = Number(row, 6);
        const rt::Value &colour = row[3], &framed = row[4], &valueColour = row[7];
        double arrow = size - SLIDER_ARROW_INSET, arrowY = (h - arrow) * 0.5;
        double captionH = CaptionRect(row[8], size).height;
        rt::Value rows = rt::Value::array();
        if (framed.toBoolean()) rows.asArray().push(Ring(w, h, colour));
        rows.asArray().push(CaptionRow({row[8].toString(), size, colour, SLIDER_CAPTION_X, (h - captionH) * 0.5}));
        rows.asArray().push(Arrow(arrow, colour, framed, "OILeft", w - slotW - SLIDER_PREVIOUS_RIGHT, arrowY, "iUp"));
        rows.asArray().push(Arrow(arrow, colour, framed, "OIRight", w - SLIDER_NEXT_RIGHT, arrowY, "iDown"));
        rt::Point slot{w - SLIDER_NEXT_RIGHT - slotW, (h - size) * 0.5};
        auto list = ListBox(std::move(rows), ElementSpec(slotW, size, valueColour, valueColour), {slot});
        return Finish(list, iDefTextButtonAnimators(), false, true, row[9], row[10], row[11]);
    });
    return maker;
}

const rt::Value& GL::ListBoxTextVSlider() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = Number(row, 1), h = Number(row, 2), slotW = Number(row, 5), size = Number(row, 6);
        double slotY = Number(row, 7);
        const rt::Value &colour = row[3], &framed = row[4], &valueColour = row[8];
        double arrow = size - SLIDER_ARROW_INSET;
        rt::Point slot{(w - slotW) * 0.5, slotY};
        double arrowY = slotY + (size - arrow) * 0.5;
        double captionW = CaptionRect(row[9], size).width;
        rt::Value rows = rt::Value::array();
        if (framed.toBoolean()) rows.asArray().push(Ring(w, h, colour));
        rows.asArray().push(CaptionRow({row[9].toString(), size, colour, (w - captionW) * 0.5, Number(row, 10)}));
        rows.asArray().push(Arrow(arrow, colour, framed, "OILeft", slot.x - arrow, arrowY, "iUp"));
        rows.asArray().push(Arrow(arrow, colour, framed, "OIRight", slot.x + slotW, arrowY, "iDown"));
        auto list = ListBox(std::move(rows), ElementSpec(slotW, size, valueColour, valueColour), {slot});
        return Finish(list, OInterface::iDefLBButtonAnimators(), false, true, row[11], row[12], row[13]);
    });
    return maker;
}
