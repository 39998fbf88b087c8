/*
 * Turns specs and art values into display objects, writes and measures text in font art, and
 * converts colours. A spec is run by calling its first cell, so MakeArt needs no knowledge of the
 * single makers; IDisplayObjectMake builds an element through it and then positions it. TextRect
 * goes through ArtObject and SetText, so a measured text has the same format as a drawn one.
 */
#include "engine/display/ODisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/display/ElementRow.h"
#include "engine/display/IDisplayObject.h"
#include "rt/ArtRegistry.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/TextField.h"

std::shared_ptr<rt::DisplayObject> ODisplay::MakeArt(const rt::Value& spec) {
    // The spec is handed to its own maker, which is why makers read their parameters from cell 1
    // on.
    rt::Value made = spec[0].call({spec});
    return made.isDisplay() ? made.asDisplay() : nullptr;
}

std::shared_ptr<rt::DisplayObject> ODisplay::ArtObject(const rt::Value& art) {
    if (art.isDisplay()) return art.asDisplay();
    if (art.isArt() && art.asArt()) return art.asArt()->instantiate();
    return nullptr;
}

std::shared_ptr<rt::TextField> ODisplay::SetText(rt::DisplayObject& fontArt, double size, double spacing,
                                                 std::string_view text) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&fontArt);
    if (!container || container->numChildren() == 0) return nullptr;
    auto field = std::dynamic_pointer_cast<rt::TextField>(container->getChildAt(0));
    if (!field) return nullptr;
    field->setAutoSize(rt::TextField::AutoSize::Left);
    field->setText(text);
    rt::TextFormat format = field->defaultTextFormat();
    format.size = size;
    format.letterSpacing = spacing;
    // The format goes on after the text so that it covers the new characters; the field's default
    // format stays as it was.
    field->setTextFormat(format);
    return field;
}

std::optional<rt::Rectangle> ODisplay::TextRect(const rt::Value& font, double size, double spacing,
                                                std::string_view text) {
    auto art = ArtObject(font);
    // When font is an art object, the measured text and format stay on it afterwards.
    if (!art || !SetText(*art, size, spacing, text)) return std::nullopt;
    return art->getBounds(art.get());
}

std::uint32_t ODisplay::HSBToRGB(double h, double s, double b) {
    h = std::fmod(h, 360);
    s = std::min(s, 1.0);
    b = std::min(b, 1.0);
    auto channel = [](double value) { return static_cast<std::uint32_t>(value * 255); };
    auto pack = [&](double red, double green, double blue) {
        return channel(red) << 16 | channel(green) << 8 | channel(blue);
    };
    if (s == 0) return pack(b, b, b);
    double sector = h / 60;
    int i = static_cast<int>(std::floor(sector));
    double f = sector - i;
    // For h 90, s 1, b 1 the sector is 1.5, so i is 1, f is 0.5, p is 0 and q is 0.5; case 1 packs
    // (127, 255, 0), which is 0x7FFF00.
    double p = b * (1 - s), q = b * (1 - s * f), t = b * (1 - s * (1 - f));
    switch (i) {
        case 0: return pack(b, t, p);
        case 1: return pack(q, b, p);
        case 2: return pack(p, b, t);
        case 3: return pack(p, q, b);
        case 4: return pack(t, p, b);
        default: return pack(b, p, q);
    }
}

std::uint32_t ODisplay::HSBAToRGBA(double h, double s, double b, double a) {
    return static_cast<std::uint32_t>(255 * a) << 24 | HSBToRGB(h, s, b);
}

const rt::Value& ODisplay::IDisplayObjectMake() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        auto made = MakeArt(row[1]);
        // Art that is no IDisplayObject is returned unplaced, and so is null.
        if (auto* element = dynamic_cast<IDisplayObject*>(made.get())) {
            element->Pos(row[2].toNumber(), row[3].toNumber());
        }
        return made;
    });
    return maker;
}
