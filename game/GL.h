#pragma once

#include <string>

#include "rt/Value.h"

// The skin: the element makers that layout rows name in their first cell, all drawn through the
// "GEL" look with the presets registered here. So far it holds the presets and the header maker; the
// other makers follow. Makers draw in the skin's font art "UI_OFont" and place their art at the
// position snapped down to a whole pixel.
//
// Every maker relies on iRegistered(): the first use of the skin registers the look and its presets.
struct GL {
    // Registers a new OEffectGelSimple as "GEL", then its thirteen colours ("red", "red1", "yellow",
    // "yellow1", "green", "green1", "aqua", "aqua1", "blue", "blue1", "magenta", "magenta1", "white")
    // and fifteen filter presets ("bpanel", "text 18", "text 20" to "text 90" in steps of 10, "spanel",
    // "border", "bpanel ns", "spanel ns", "border ns"); returns true. The " ns" presets throw no shadow.
    static bool Register();
    // The result of Register, run on the first call.
    static bool iRegistered();

    // Row maker [Header, w, h, colour, text, x, y, name, index, visible]: an OBitmap of the text (a
    // number shows as its decimal text) in one line of size h, centred in w x h, in the colour with
    // the text filter of h (at most "text 90") at strength 1.
    static const rt::Value& Header();

    // The other row makers; each reads the cells of its row as the skin's tables give them.
    static const rt::Value& Text();
    static const rt::Value& TextAlign();
    static const rt::Value& TextAlignMy();
    static const rt::Value& ColorText();
    static const rt::Value& ColorHeader();
    static const rt::Value& BigFrame();
    static const rt::Value& SmallFrame();
    static const rt::Value& Frame();
    static const rt::Value& ActiveFrame();
    static const rt::Value& SmallBorder();
    static const rt::Value& MySmallBorder();
    static const rt::Value& SmallRectBorder();
    static const rt::Value& MakeTextButton();
    static const rt::Value& MakeNFTextButton();
    static const rt::Value& InvisibleButton();
    static const rt::Value& MakeSpriteButton();
    static const rt::Value& MakeSpriteButtonM();
    static const rt::Value& MakeImageButton();
    static const rt::Value& MakeFrameImageButtonGel();
    static const rt::Value& MakeCheckBox();
    static const rt::Value& InputText();
    static const rt::Value& ListBoxTextElement();
    static const rt::Value& ListBoxText();
    static const rt::Value& ListBoxTextHSlider();
    static const rt::Value& ListBoxTextVSlider();
    static const rt::Value& MakeBitmapFromLib();

    // The letter spacing of a text of that size: round(1 + size / 70), halves up.
    static double TextSpacing(double size);
    // The text filter of a text of that size: "text " and round(size / 10) x 10 (halves up) kept
    // within low and high.
    static std::string TextFilter(double size, int low, int high);
    // The skin's font art.
    static rt::Value Font();
};
