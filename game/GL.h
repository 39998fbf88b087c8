#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rt/Value.h"

namespace rt {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

// The skin: the element makers that layout rows name in their first cell, all drawn through the
// "GEL" look with the presets registered here. Each maker reads its own cells by position (listed
// below after the maker, before the row's name, index and visibility) and returns its element placed
// at its design position, snapped down to a whole pixel unless said otherwise.
//
// Typography: every text is drawn in the skin's font art Font() with the letter spacing of its size
// (TextSpacing) and the text filter of its size (TextFilter) within the maker's bounds; a size that
// rounds outside the registered "text 20" to "text 90" asks for a filter that does not exist, and
// the look then keeps its previous filter. Frames ring in "border" and fill in "spanel ns".
//
// Every maker relies on iRegistered(): the first use of the skin registers the look and its presets.
struct GL {
    // Registers a new OEffectGelSimple as "GEL", then its thirteen colours ("red", "red1", "yellow",
    // "yellow1", "green", "green1", "aqua", "aqua1", "blue", "blue1", "magenta", "magenta1", "white")
    // and fifteen filter presets ("bpanel", "text 18", "text 20" to "text 90" in steps of 10, "spanel",
    // "border", "bpanel ns", "spanel ns", "border ns"), each "text" preset also in the "caption" and
    // "plate" families (TextFilter); returns true. The " ns" presets throw no shadow.
    static bool Register();
    // The result of Register, run on the first call.
    static bool iRegistered();

    // Texts, in gel at strength 1. A text cell that holds a number shows its decimal text.
    // w, h, colour, text, x, y: one line of size h centred in w x h; filter of h at most "text 90".
    static const rt::Value& Header();
    // The same on a dim plate as far as its art's padding reaches: a one-line message over the picture.
    static const rt::Value& PlateHeader();
    // size, colour, text, x, y: the text's top-left at (x, y); filter at most "text 90".
    static const rt::Value& Text();
    // w, h, size, colour, text, hAlign, vAlign, x, y: aligned in w x h (codes of ODisplay); spacing and
    // filter follow h, not the font size, the filter from "text 30" to "text 90".
    static const rt::Value& TextAlign();
    // w, h, size, colour, text, hAlign, vAlign, strength, x, y: TextAlign at that strength.
    static const rt::Value& TextAlignMy();
    // size, colours, text, animator set, x, y: an interface object with one bitmap per character at its
    // place in the whole text; the k-th character that is not a space takes colours[k modulo their
    // count]. Filter at most "text 90".
    static const rt::Value& ColorText();
    // w, h, colours, text, animator set, x, y: ColorText of size h, the whole text centred in w; filter
    // from "text 30" to "text 90".
    static const rt::Value& ColorHeader();

    // The opacity of the dim plates behind messages over the picture.
    static constexpr double PLATE_OPACITY = 0.7;
    // Lays one dim black plate with rounded corners behind all that the group shows, as far as its
    // art's padding reaches; the content keeps its place. A message of several lines over the picture
    // then reads on any part of it.
    static void PlateBehind(rt::DisplayObjectContainer& group);

    // Frames: a rounded ring with a fill inside, both at strength 1.
    // w, h, ring colour, fill colour, x, y: corner 64, border 8.
    static const rt::Value& BigFrame();
    // w, h, ring colour, fill colour, x, y: corner 24, border 5.
    static const rt::Value& SmallFrame();
    // w, h, ring colour, fill colour, x, y, corner, border.
    static const rt::Value& Frame();
    // w, h, colour, x, y: corner 20, border 3, ring and fill in the colour, inside a container placed at
    // (x, y) unsnapped.
    static const rt::Value& ActiveFrame();
    // Rings alone, in "border" at strength 1. w, h, colour, x, y: corner 24, width 6.
    static const rt::Value& SmallBorder();
    // w, h, colour, x, y: corner 24, width 4.
    static const rt::Value& MySmallBorder();
    // w, h, colour, x, y: a square ring 5 wide in "border" at strength 0.5, rendered without the cache.
    static const rt::Value& SmallRectBorder();

    // Buttons; every one takes its touches on a hidden hit area "iHit" the size of the button.
    // w, h, colour, (not read), text size, text, x, y: a rounded frame (corner 24, border 5) with the
    // text centred, ring, fill and text in the colour; text filter without bounds; animators
    // iDefTextButtonAnimators.
    static const rt::Value& MakeTextButton();
    // w, h, colour, (not read), text size, text, x, y: the text alone centred in w x h, filter at least
    // "text 30"; animators iDefTextButtonAnimators.
    static const rt::Value& MakeNFTextButton();
    // w, h, x, y: only a hit area, no animators; visible and active at once.
    static const rt::Value& InvisibleButton();
    // w, h, colour, (not read), art, filter, strength, x, y: the art filled into w x h in gel; the
    // button's default animators.
    static const rt::Value& MakeSpriteButton();
    // w, h, art, x, y: a new instance of the art stretched to w x h, shown as vector art; the button's
    // default animators.
    static const rt::Value& MakeSpriteButtonM();
    // w, h, text, text size, colour, [out, over, down art], x, y: SButtonBitmap in image mode, placed
    // at (x, y) unsnapped.
    static const rt::Value& MakeImageButton();
    // w, h, text, text size, colour, [out, over, down art], x, y, framed: SButtonBitmap in gel mode,
    // with a frame when framed, placed at (x, y) unsnapped.
    static const rt::Value& MakeFrameImageButtonGel();
    // w, h, colour, check art, uncheck art, x, y: OCheckBox on a half-strength frame with the two marks
    // fitted into the middle and an invisible button over it all.
    static const rt::Value& MakeCheckBox();
    // Shows alpha 0 to 1, hides to 0, activates to 1 and deactivates to 0.2 in 6 steps each (all but
    // the show from the current alpha); press scales 1 to 0.8 and unpress back in 4 steps.
    static const rt::Value& iDefTextButtonAnimators();

    // Input, lists and sliders.
    // w, h, border colour, text, text colour [hue, saturation, brightness], max chars, x, y: OInput of a
    // SmallBorder and the editable field "iText" (w - 10 by h - 10 at (5, 8), font size h - 30).
    static const rt::Value& InputText();
    // w, h, ring colour, text, text colour, x, y: an OListBoxElement of the selection ring (hidden),
    // the text of size max(h - 10, 30) centred in w x h, and the hit area.
    static const rt::Value& ListBoxTextElement();
    // The fill function of the skin's lists: writes the value into the element spec's text cell.
    static void ListBoxTextElementP(const rt::Value& spec, const rt::Value& value);
    // w, h, colour, text colour, count, values, x, y: a list box of count slots of w x h in a ring of
    // (w + 80) x (h count + 30), with the registry's arrows OIUp and OIDown at its right; selection on,
    // cycling off.
    static const rt::Value& ListBoxText();
    // w, h, colour, framed, slot width, size, value colour, caption, values, x, y: the caption at the
    // left and one value between the registry's arrows OILeft ("iUp") and OIRight ("iDown") at the right,
    // the arrows size - 10 square; selection off, cycling on.
    static const rt::Value& ListBoxTextHSlider();
    // w, h, colour, framed, slot width, size, slot y, value colour, caption, caption y, values, x, y: the
    // same with the value centred at the slot's height and the caption centred above.
    static const rt::Value& ListBoxTextVSlider();

    // Library bitmaps.
    // w, h, art, x, y: a new instance of the art rasterised plainly (no look, no cache) at scale 1;
    // when w and h are both set, shown stretched to cover w x h, while prWidth and prHeight still
    // report the art's own size.
    static const rt::Value& MakeBitmapFromLib();
    // A new bitmap of ceil(width x scale) by ceil(height x scale) pixels, transparent where the object
    // is not, with the object drawn from its origin scaled by the factor and smoothed. A bitmap given
    // has its smoothing turned on.
    static std::shared_ptr<rt::Bitmap> ScaleBitmap(rt::DisplayObject& object, double scale);

    // The letter spacing of a text of that size: round(1 + size / 70), halves up.
    static double TextSpacing(double size);
    // The families of text filters, each from 20 to 90: "text", the plain look; "caption", the text in
    // a darker tone of its colour's hue, which reads on a face of that colour; "plate", the text on a
    // dim plate, which reads over any picture.
    static constexpr const char* TEXT_LOOK = "text";
    static constexpr const char* CAPTION_LOOK = "caption";
    static constexpr const char* PLATE_LOOK = "plate";
    // The text filter of a text of that size: the family, a space and round(size / 10) x 10 (halves
    // up) kept within low and high.
    static std::string TextFilter(double size, int low, int high, std::string_view look = TEXT_LOOK);
    // The skin's font art, the registry's OFont.
    static rt::Value Font();
};
