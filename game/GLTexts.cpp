// The skin's texts: headers, aligned texts and the titles coloured character by character.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GL.h"
#include "GLRows.h"
#include "UI.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/OIObject.h"
#include "rt/Rectangle.h"
#include "rt/TextField.h"
#include "rt/Trace.h"

namespace {

using gl::Number;

constexpr int TEXT_FILTER_HIGH = 90;
constexpr int ALIGNED_FILTER_LOW = 30;

double RoundHalfUp(double value) { return std::floor(value + 0.5); }

// The text split into its characters (Unicode code points), as the text field counts them.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        bool continuation = i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        characters.push_back(text.substr(start, i - start));
        start = i;
    }
    return characters;
}

// The k-th entry of a colour list, counting round; a cell that is no list is one colour for all.
rt::Value ColourAt(const rt::Value& colours, std::size_t k) {
    if (!colours.isArray() || colours.asArray().size() == 0) return colours;
    return colours[k % colours.asArray().size()];
}

// One bitmap row per character other than a space, at the character's box in the whole text set in
// the font art, the whole text centred in a width when one is given: colours change per character
// while spaces keep their width.
rt::Value CharacterRows(double size, const rt::Value& colours, const std::string& text, int filterLow,
                        std::optional<double> centreWidth) {
    rt::Value rows = rt::Value::array();
    double spacing = GL::TextSpacing(size);
    auto font = ODisplay::ArtObject(GL::Font());
    auto field = font ? ODisplay::SetText(*font, size, spacing, text) : nullptr;
    if (!field) {
        rt::trace("GL: the font art has no text field, so \"" + text + "\" shows nothing");
        return rows;
    }
    double dx = centreWidth ? (*centreWidth - font->getBounds(font.get()).width) / 2 : 0;
    std::string filter = GL::TextFilter(size, filterLow, TEXT_FILTER_HIGH);
    std::size_t taken = 0;
    std::vector<std::string_view> characters = Characters(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == " ") continue;
        std::optional<rt::Rectangle> box = field->getCharBoundaries(static_cast<int>(i));
        if (!box) continue;
        rt::Value glyph = rt::Value::array({ODisplay::SpriteText(), GL::Font(), size, spacing, characters[i]});
        rows.asArray().push(gl::Row(
            {ODisplay::OBitmapMake(), glyph, 1, gl::GEL, ColourAt(colours, taken++), filter, 1, box->x + dx, box->y}));
    }
    return rows;
}

std::shared_ptr<rt::DisplayObject> ColouredText(rt::Value rows, const rt::Value& animators, const rt::Value& x,
                                                const rt::Value& y) {
    return gl::PlaceSnapped(New<OIObject>(std::move(rows), animators), x, y);
}

// TextAlign and TextAlignMy: cells w, h, size, colour, text, hAlign, vAlign, then the strength when
// given, then x and y.
std::shared_ptr<rt::DisplayObject> AlignedText(const rt::Value& row, const rt::Value& strength, int xCell) {
    double h = Number(row, 2);
    return gl::Build({ODisplay::OBitmapTextAlign(), GL::Font(), row[3], GL::TextSpacing(h), row[5].toString(), row[6],
                      row[7], gl::GEL, row[4], GL::TextFilter(h, ALIGNED_FILTER_LOW, TEXT_FILTER_HIGH), strength,
                      row[1], h, gl::Snap(row[xCell]), gl::Snap(row[xCell + 1])});
}

}  // namespace

double GL::TextSpacing(double size) { return RoundHalfUp(1 + size / 70); }

std::string GL::TextFilter(double size, int low, int high, std::string_view look) {
    int rounded = static_cast<int>(RoundHalfUp(size / 10)) * 10;
    return std::string(look) + " " + std::to_string(std::clamp(rounded, low, high));
}

rt::Value GL::Font() { return UI::Art("OFont"); }

namespace {

// The header's maker in one family of text filters.
rt::Value HeaderMaker(const char* look) {
    return gl::Maker([look](const rt::Value& row) {
        double h = Number(row, 2);
        return gl::Build({ODisplay::OBitmapTextInRect(), GL::Font(), h, GL::TextSpacing(h), row[4].toString(),
                          gl::GEL, row[3], GL::TextFilter(h, gl::NO_LOW, TEXT_FILTER_HIGH, look), 1, row[1], h,
                          gl::Snap(row[5]), gl::Snap(row[6])});
    });
}

}  // namespace

const rt::Value& GL::Header() {
    static const rt::Value maker = HeaderMaker(TEXT_LOOK);
    return maker;
}

const rt::Value& GL::PlateHeader() {
    static const rt::Value maker = HeaderMaker(PLATE_LOOK);
    return maker;
}

const rt::Value& GL::Text() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double size = Number(row, 1);
        return gl::Build({ODisplay::OBitmapText(), Font(), size, TextSpacing(size), row[3].toString(), gl::GEL, row[2],
                          TextFilter(size, gl::NO_LOW, TEXT_FILTER_HIGH), 1, gl::Snap(row[4]), gl::Snap(row[5])});
    });
    return maker;
}

const rt::Value& GL::TextAlign() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) { return AlignedText(row, 1, 8); });
    return maker;
}

const rt::Value& GL::TextAlignMy() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) { return AlignedText(row, row[8], 9); });
    return maker;
}

const rt::Value& GL::ColorText() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        rt::Value rows = CharacterRows(Number(row, 1), row[2], row[3].toString(), gl::NO_LOW, std::nullopt);
        return ColouredText(std::move(rows), row[4], row[5], row[6]);
    });
    return maker;
}

const rt::Value& GL::ColorHeader() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        rt::Value rows = CharacterRows(Number(row, 2), row[3], row[4].toString(), ALIGNED_FILTER_LOW, Number(row, 1));
        return ColouredText(std::move(rows), row[5], row[6], row[7]);
    });
    return maker;
}
