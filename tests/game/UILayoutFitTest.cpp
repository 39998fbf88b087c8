// Every caption of the windows' tables fits, in every shipped language: its text, measured as the
// skin sets it, stays a margin inside its own box (a button's face, a list slot, a slider's value
// slot) and inside the dialog's frame, and keeps a margin from every other caption and control; a
// slider's arrows are large enough to hit.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GL.h"
#include "UILayoutFixture.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/OInterface.h"
#include "rt/BitmapData.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"

namespace {

// Design units between a caption's strokes and the edge of its own box or frame: the text's glow fits
// in it. Two glows lie between a caption and any other caption or control, and more between a
// slider's value and its arrows, whose glow reaches further.
constexpr double MARGIN = 3, CLEARANCE = 2 * MARGIN, ARROW_CLEARANCE = 10;
// The ring of a text button and of a big frame.
constexpr double BUTTON_RING = 5, FRAME_RING = 8;
// The least side of a slider's arrow, in design units: about 30 pixels of a 1280 x 800 window.
constexpr double LEAST_ARROW = 22;

// A piece of a table: a caption with the box it must stay inside (none: only the dialog's frame), or
// a control that captions must keep clear of.
struct Piece {
    std::string what;
    rt::Rectangle box;
    std::optional<rt::Rectangle> inside;
    bool caption = true;
};

// The text as the skin sets it: its box, by which makers place it, and the part of that box its
// strokes cover, both in design units from the box's corner.
struct Measured {
    rt::Rectangle box, ink;
};

const Measured& Measure(const rt::Value& text, double size) {
    static std::map<std::pair<std::string, double>, Measured> measured;
    const auto key = std::make_pair(text.toString(), size);
    if (auto found = measured.find(key); found != measured.end()) return found->second;
    Measured& result = measured[key];
    auto art = ODisplay::ArtObject(GL::Font());
    if (!art || !ODisplay::SetText(*art, size, GL::TextSpacing(size), key.first)) return result;
    result.box = art->getBounds(art.get());
    constexpr double zoom = 2;  // pixels a design unit, for an exact edge
    rt::BitmapData canvas(int(std::ceil(result.box.width * zoom)) + 1, int(std::ceil(result.box.height * zoom)) + 1,
                          true, 0);
    rt::BitmapData::DrawOptions options;
    options.matrix = rt::Matrix{zoom, 0, 0, zoom, -result.box.x * zoom, -result.box.y * zoom};
    canvas.draw(*art, options);
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if ((canvas.getPixel32(x, y) >> 24) > 0x40) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right >= 0) result.ink = {left / zoom, top / zoom, (right + 1 - left) / zoom, (bottom + 1 - top) / zoom};
    return result;
}

rt::Rectangle TextBox(const rt::Value& text, double size) { return Measure(text, size).box; }

rt::Rectangle Inset(const rt::Rectangle& box, double by, double byY) {
    return {box.x + by, box.y + byY, box.width - 2 * by, box.height - 2 * byY};
}
rt::Rectangle Inset(const rt::Rectangle& box, double by) { return Inset(box, by, by); }

bool Within(const rt::Rectangle& inner, const rt::Rectangle& outer) {
    return inner.left() >= outer.left() && inner.top() >= outer.top() && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// The strokes of the text placed in the box by alignment codes (0 start, 1 centre, 2 end) on each
// axis.
rt::Rectangle Placed(const rt::Value& text, double size, const rt::Rectangle& box, int hAlign = 1, int vAlign = 1) {
    const Measured& measured = Measure(text, size);
    auto shift = [](int align, double room, double used) {
        return align == 0 ? 0 : align == 1 ? (room - used) / 2 : room - used;
    };
    return {box.x + shift(hAlign, box.width, measured.box.width) + measured.ink.x,
            box.y + shift(vAlign, box.height, measured.box.height) + measured.ink.y, measured.ink.width,
            measured.ink.height};
}

double N(const rt::Value& row, int cell) { return row[cell].toNumber(); }

// The pieces of a table's rows, their boxes moved by (dx, dy), the way the skin's makers lay them out.
// Rows named in `hidden` are left out: the window hides them.
void Collect(const rt::Value& table, double dx, double dy, std::vector<Piece>& pieces,
             const std::vector<std::string>& hidden = {}) {
    for (const rt::Value& row : table.asArray().items) {
        const rt::Value& maker = row[0];
        const rt::Value& name = row[row.asArray().size() - 3];
        const std::string what = name.isString() ? name.toString() : std::to_string(pieces.size());
        if (std::ranges::find(hidden, what) != hidden.end()) continue;
        if (maker == GL::Header()) {
            const rt::Rectangle box{dx + N(row, 5), dy + N(row, 6), N(row, 1), N(row, 2)};
            pieces.push_back({row[4].toString(), Placed(row[4], N(row, 2), box), std::nullopt});
        } else if (maker == GL::MakeTextButton()) {
            const rt::Rectangle box{dx + N(row, 7), dy + N(row, 8), N(row, 1), N(row, 2)};
            // Some fill shows between the ring and the caption at its ends.
            pieces.push_back({row[6].toString(), Placed(row[6], N(row, 5), box),
                              Inset(box, BUTTON_RING + 2 * MARGIN, BUTTON_RING - MARGIN)});
            pieces.push_back({what + " button", box, std::nullopt, false});
        } else if (maker == GL::TextAlign()) {
            const rt::Rectangle box{dx + N(row, 8), dy + N(row, 9), N(row, 1), N(row, 2)};
            pieces.push_back(
                {row[5].toString(), Placed(row[5], N(row, 3), box, row[6].toInt(), row[7].toInt()), std::nullopt});
        } else if (maker == GL::ColorHeader()) {
            const rt::Rectangle box{dx + N(row, 6), dy + N(row, 7), N(row, 1), N(row, 2)};
            pieces.push_back({row[4].toString(), Placed(row[4], N(row, 2), box, 1, 0), std::nullopt});
        } else if (maker == GL::ColorText()) {
            const rt::Rectangle box{dx + N(row, 5), dy + N(row, 6), 0, 0};
            pieces.push_back({row[3].toString(), Placed(row[3], N(row, 1), box, 0, 0), std::nullopt});
        } else if (maker == GL::ListBoxTextHSlider()) {
            const double w = N(row, 1), h = N(row, 2), slot = N(row, 5), size = N(row, 6), x = dx + N(row, 10),
                         y = dy + N(row, 11);
            const double arrow = size - 10;
            const rt::Rectangle captionBox{x + 15, y + (h - TextBox(row[8], size).height) / 2, 0, 0};
            pieces.push_back({row[8].toString(), Placed(row[8], size, captionBox, 0, 0), std::nullopt});
            const rt::Rectangle previous{x + w - slot - 75, y + (h - arrow) / 2, arrow, arrow};
            const rt::Rectangle next{x + w - 45, y + (h - arrow) / 2, arrow, arrow};
            pieces.push_back({what + " previous arrow", previous, std::nullopt, false});
            pieces.push_back({what + " next arrow", next, std::nullopt, false});
            const rt::Rectangle slotBox{x + w - 45 - slot, y + (h - size) / 2, slot, size};
            // Every value shows in turn in the one slot: each must fit it and clear both arrows.
            for (const rt::Value& value : row[9].asArray().items) {
                const rt::Rectangle shown = Placed(value, std::max(size - 10, 30.0), slotBox);
                for (const auto& arrowBox : {previous, next}) {
                    EXPECT_FALSE(Inset(shown, -ARROW_CLEARANCE).intersects(arrowBox))
                        << "the value \"" << value.toString() << "\" of " << what << " touches an arrow";
                }
            }
            EXPECT_GE(arrow, LEAST_ARROW) << "the arrows of " << what << " are too small to hit";
        } else if (maker == GL::ListBoxText()) {
            const double w = N(row, 1), h = N(row, 2), x = dx + N(row, 7), y = dy + N(row, 8);
            const int count = row[5].toInt();
            pieces.push_back({what + " list", {x, y, w + 80, h * count + 30}, std::nullopt, false});
            for (int slot = 0; slot < count && slot < static_cast<int>(row[6].asArray().size()); ++slot) {
                // Clear of the selection ring's sides.
                const rt::Rectangle slotBox{x + 15, y + 15 + slot * h, w, h};
                const rt::Rectangle inside{slotBox.x + 6 + MARGIN, slotBox.y, w - 2 * (6 + MARGIN), h};
                const rt::Value& value = row[6][slot];
                EXPECT_TRUE(Within(Placed(value, std::max(h - 10, 30.0), slotBox), inside))
                    << "\"" << value.toString() << "\" leaves its slot in " << what;
            }
        } else if (maker == GL::InputText()) {
            const rt::Rectangle box{dx + N(row, 7), dy + N(row, 8), N(row, 1), N(row, 2)};
            pieces.push_back({what + " input", box, std::nullopt, false});
        } else if (maker == GL::SmallBorder()) {
            const rt::Rectangle box{dx + N(row, 4), dy + N(row, 5), N(row, 1), N(row, 2)};
            pieces.push_back({what + " border", box, std::nullopt, false});
        } else if (maker == OInterface::OIObjectMake() && row[1].isArray()) {
            Collect(row[1], dx + N(row, 3), dy + N(row, 4), pieces);
        }
    }
}

struct WindowTable {
    const char* name;
    // A caption group the window adds at a place of its own, and that place.
    const char* added = nullptr;
    double addedX = 0, addedY = 0;
    std::vector<std::string> hidden = {};
};

class LayoutFit : public UILayoutFixture, public testing::WithParamInterface<ShippedLanguage> {};

TEST_P(LayoutFit, EveryCaptionStaysInsideItsBoxAndClearOfItsNeighbours) {
    SwitchToOnly(GetParam());
    // The texts the windows write into their tables before they build.
    UI::OWHighScores[2][9].asArray().set(0, SStrings::getString("strGlobal"));
    UI::OWHighScores[2][9].asArray().push(SStrings::getString("strLocal"));
    UI::OWLanguageParam[2].asArray().set(
        6, rt::Value::array({"English", "Deutsch", "Français", "Русский", "Українська"}));
    UI::OWOptions[0].asArray().set(2, 420);
    UI::OWOptions[5].asArray().set(11, 190);
    UI::OWOptions[6].asArray().set(8, 260);
    UI::OWOptions[7].asArray().set(8, 260);
    const WindowTable windows[] = {
        {"OWChoosePlayer"},         {"OWEnterName"},
        {"OWOptions", nullptr, 0, 0, {"iResolution", "iFullScreen"}},
        {"OWLanguageParam"},        {"OWInGameMenuParamBig"},  {"OWCloseApp"},
        {"OWCommingSoon"},          {"OWDeletePlayerConfirm"}, {"OWDeleteScoresConfirm"},
        {"OWExitApplicationConfirm"}, {"OWHighScores"},        {"OWResults"},
        {"OWInstructions", "OWInstrInfo1", 50, 440},           {"OWInstructions", "OWInstrInfo2", 50, 440},
    };
    for (const WindowTable& window : windows) {
        SCOPED_TRACE(window.name);
        const rt::Value& table = *UI::FindSlot(window.name);
        std::vector<Piece> pieces;
        Collect(table, 0, 0, pieces, window.hidden);
        if (window.added) Collect(*UI::FindSlot(window.added), window.addedX, window.addedY, pieces);
        // A dialog's frame is its first row; the results stand on the whole screen.
        const bool framed = table[0][0] == GL::BigFrame();
        const rt::Rectangle frame = framed ? Inset({N(table[0], 5), N(table[0], 6), N(table[0], 1), N(table[0], 2)},
                                                   FRAME_RING + MARGIN)
                                           : rt::Rectangle{0, 0, 800, 600};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            if (!piece.caption || piece.box.width == 0) continue;
            const rt::Rectangle around = Inset(piece.box, -CLEARANCE);
            EXPECT_TRUE(Within(piece.box, frame)) << "\"" << piece.what << "\" leaves the frame";
            if (piece.inside) {
                EXPECT_TRUE(Within(Inset(piece.box, -MARGIN), *piece.inside))
                    << "\"" << piece.what << "\" fills its box";
            }
            for (std::size_t j = 0; j < pieces.size(); ++j) {
                const Piece& other = pieces[j];
                if (j == i || other.box.width == 0) continue;
                // A button's own caption lies on it.
                if (!other.caption && piece.inside && Within(*piece.inside, other.box)) continue;
                EXPECT_FALSE(around.intersects(other.box))
                    << "\"" << piece.what << "\" touches \"" << other.what << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutFit, testing::ValuesIn(SHIPPED_LANGUAGES), LanguageName);

}  // namespace
