// A contact sheet of the widgets in the gel look, for a person to look at: a framed panel with a
// title, text buttons, gel image buttons and a list box with its arrows, drawn at the design scales
// 1 and 1.6 side by side into widgets-look.png.
#include <cairo.h>

#include <filesystem>
#include <string>

#include "GL.h"
#include "WidgetTest.h"
#include "engine/interface/elements/OListBox.h"
#include "main/objects/SButtonBitmap.h"
#include "rt/ArtRegistry.h"
#include "rt/BitmapData.h"
#include "rt/Sprite.h"

namespace {

using V = rt::Value;

// In an element row the first cell is the maker and the following cells are its parameters. Rows
// nest, so a widget is described by a row of its children's rows.
V Row(std::initializer_list<V> cells) { return V::array(cells); }

// The y axis points down, so the arrow pointing up has its base at y 70 and its tip at y 0, and
// the other one is the reverse.
std::shared_ptr<rt::DisplayObject> ArrowShape(bool down) {
    double tip = down ? 70 : 0, base = down ? 0 : 70;
    auto arrow = std::make_shared<rt::Sprite>();
    arrow->graphics().beginFill(0);
    arrow->graphics().moveTo(0, base);
    arrow->graphics().lineTo(100, base);
    arrow->graphics().lineTo(50, tip);
    arrow->graphics().lineTo(0, base);
    arrow->graphics().endFill();
    return arrow;
}

// The trailing cells of an unnamed row.
V Unnamed(V row, bool visible = true) {
    // These are the name, a 0 and the visible flag, the same three cells that named rows end with,
    // as in "iHit", 0, false. They are pushed onto the row passed in, so callers hand over a
    // freshly built one.
    for (V cell : {V(nullptr), V(0), V(visible)}) row.asArray().push(cell);
    return row;
}

// A hidden hit area with round corners. Its rectangle is not rasterised and takes pixels, hence
// the scaling here: 200 x 60 with corner 24 becomes 320 x 96 with corner 38.4 at scale 1.6. Faces
// are given in design units instead.
V RoundHit(double w, double h, double corner) {
    double s = OGlobal::Scale();
    V rect = Row({ODisplay::SpriteRoundRect(), w * s, h * s, corner * s});
    return Row({OSprite::Make(), Row({rect}), 0, 0, "iHit", 0, false});
}

// A text button as the skin draws one: ring, fill and text in one colour.
std::shared_ptr<OButton> TextButton(double w, double h, const char* colour, const char* text, double x, double y) {
    // The corner of 24 is repeated in the hit area below, so that the area that reacts follows the
    // drawn outline. Change both together.
    V face = Unnamed(Row({ODisplay::OBitmapRoundFrameText(),
                          w,
                          h,
                          24,
                          5,
                          "GEL",
                          colour,
                          "border",
                          1,
                          colour,
                          "spanel ns",
                          1,
                          GL::Font(),
                          25,
                          1,
                          text,
                          "GEL",
                          colour,
                          "text 30",
                          1,
                          0,
                          0}));
    auto button = New<OButton>(Row({face, RoundHit(w, h, 24)}));
    button->Pos(x, y);
    return button;
}

// Arrow silhouettes pointing up or down, 100 x 70 units.
V Arrow(bool down) {
    // Both art classes are made once, on the first call, and shared by later rows. They hold a
    // function that draws the shape, not a finished shape.
    static const auto up = std::make_shared<const rt::ArtClass>("TestArrowUp", [] { return ArrowShape(false); });
    static const auto below = std::make_shared<const rt::ArtClass>("TestArrowDown", [] { return ArrowShape(true); });
    return V(down ? below : up);
}

// A ring with a hole for the image buttons, 100 x 100 units.
V Ring() {
    static const auto art = std::make_shared<const rt::ArtClass>("TestRing", [] {
        auto ring = std::make_shared<rt::Sprite>();
        ring->graphics().beginFill(0);
        ring->graphics().drawCircle(50, 50, 50);
        // The second circle lies within the same fill, so the overlap stays empty and a band from
        // radius 22 to 50 remains.
        ring->graphics().drawCircle(50, 50, 22);
        ring->graphics().endFill();
        return ring;
    });
    return V(art);
}

V ArrowButtonRow(const char* colour, double x, double y, const char* name) {
    // The maker is static and built once, so it captures nothing: colour, position and name reach
    // it through the row it is called with. Capturing the arguments would freeze those of the
    // first call for every later button.
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        // The name also picks the art: "iDown" gives the arrow pointing down, and any other name
        // the one pointing up.
        V art = Row({ODisplay::SpriteLib(), Arrow(row[4].toString() == "iDown")});
        V face = Unnamed(Row({ODisplay::OBitmapSpriteFillRect(), 30, 30, art, "GEL", row[1], "text 60", 1, 0, 0}));
        // Read on each build, so the static maker still gives the right pixels after the scale
        // changes: 30 units are 30 pixels at scale 1 and 48 at 1.6.
        double s = OGlobal::Scale();
        V hit = Row({OSprite::Make(), Row({Row({ODisplay::SpriteRect(), 30 * s, 30 * s})}), 0, 0, "iHit", 0, false});
        auto button = New<OButton>(Row({face, hit}));
        button->Pos(row[2].toNumber(), row[3].toNumber());
        return button;
    });
    return Row({maker, colour, x, y, name, 0, true});
}

// Element spec [maker, w, h, ring colour, text, text colour] of a list element as the skin builds it.
V ListElementSpec() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        // The text is 10 units smaller than the element but never below 30: height 40 gives 30,
        // and height 60 would give 50.
        double w = spec[1].toNumber(), h = spec[2].toNumber(), size = std::max(h - 10, 30.0);
        // The ring is built invisible, while the text after it starts visible.
        V ring = Unnamed(Row({ODisplay::OBitmapMake(), Row({ODisplay::SpriteRoundBorder(), w, h, 12, 6}), 1, "GEL",
                              spec[3], "border", 1, 0, 0}),
                         false);
        V text = Unnamed(Row(
            {ODisplay::OBitmapMake(),
             Row({ODisplay::SpriteTextInRect(), GL::Font(), size, GL::TextSpacing(size), spec[4], w, h}), 1,
             "GEL", spec[5], GL::TextFilter(size, 0, 90), 1, 0, 0}));
        return New<OListBoxElement>(Row({ring, text, RoundHit(w, h, 12)}));
    });
    // The "w" only holds the place of cell 4, which the list box's callback overwrites with the
    // value to show.
    return Row({maker, 220, 40, "aqua", "w", "white"});
}

// Four elements of 40 with 15 above and below make a box 300 x 190. The slots start at y 15, 55,
// 95 and 135, and the elements end at x 235, clear of the arrow buttons at x 250.
std::shared_ptr<OListBox> ListBox(double x, double y) {
    const int count = 4;
    double W = 220 + 80, H = 40 * count + 30;
    V border = Unnamed(Row({ODisplay::OBitmapRoundBorder(), W, H, 24, 6, "GEL", "aqua", "border", 1, 0, 0}));
    V rows = Row({border, ArrowButtonRow("aqua", W - 50, 20, "iUp"), ArrowButtonRow("aqua", W - 50, H - 50, "iDown")});
    std::vector<rt::Point> slots;
    for (int i = 0; i < count; ++i) slots.push_back({15, i * 40.0 + 15});
    auto list = New<OListBox>(
        rows, ListElementSpec(), [](const V& spec, const V& value) { spec.asArray().set(4, value); }, slots);
    // Six names for four slots, so the list holds more than it can show at once.
    list->prLBParams(Row({"Anna", "Boris", "Chloe", "Dmitri", "Emma", "Farid"}));
    list->prCurrentInd(1);
    list->Pos(x, y);
    return list;
}

// The sheet goes into whatever window is current, so BuildSheet can run again after UseHost has
// replaced host and window.
class WidgetsLook : public WidgetTest {
protected:
    // Builds the sheet in the window at the current scale and lets every fade finish.
    void BuildSheet() {
        Window().addChild(ElementRow::Build(Unnamed(Row({ODisplay::OBitmapRoundFrame(), 780, 580, 64, 8, "GEL", "blue",
                                                         "border", 1, "blue1", "spanel ns", 1, 10, 10}))));
        Window().addChild(ElementRow::Build(Unnamed(Row({GL::Header(), 780, 50, "yellow", "Widgets", 10, 30}))));
        const char* colours[] = {"red", "green", "magenta", "yellow1"};
        const char* texts[] = {"Play", "Options", "Scores", "Exit"};
        // The buttons stand 80 apart at y 110, 190, 270 and 350, and the pressed one continues the
        // column at 430.
        for (int i = 0; i < 4; ++i) Window().addChild(TextButton(200, 60, colours[i], texts[i], 60, 110 + i * 80.0));
        auto pressed = TextButton(200, 60, "aqua1", "Pressed", 60, 430);
        Window().addChild(pressed);
        pressed->prPress(true);
        for (int i = 0; i < 3; ++i) {
            const char* colour[] = {"red1", "green1", "white"};
            auto image = New<SButtonBitmap>(70, 70, Ring(), Ring(), Ring(), "", 20, colour[i], true, i != 2);
            image->Pos(300 + i * 100.0, 470);
            Window().addChild(image);
        }
        Window().addChild(ListBox(300, 110));
        Frames(40);
    }
};

TEST_F(WidgetsLook, TheSheetAtScalesOneAndOnePointSixIsWritten) {
    BuildSheet();
    // A copy is needed because the frame belongs to the host that UseHost destroys next.
    auto atOne = Host().frame().clone();
    // 1280 x 960 is 1.6 times the fixture's 800 x 600, which is scale 1.
    UseHost(1280, 960);
    BuildSheet();
    const rt::BitmapData& atOnePointSix = Host().frame();

    // The sheet is 2080 x 960. The first picture is only 600 high, so the strip beneath it stays
    // white.
    rt::BitmapData sheet(800 + 1280, 960, false, 0xFFFFFFFF);
    sheet.copyPixels(*atOne, atOne->rect(), {0, 0});
    sheet.copyPixels(atOnePointSix, atOnePointSix.rect(), {800, 0});
    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    EXPECT_EQ(cairo_surface_write_to_png(sheet.surface(), ZORBINTH_ARTEFACTS_DIR "/widgets-look.png"),
              CAIRO_STATUS_SUCCESS);

    // The first text button's face is drawn in its colour at both scales, over the panel's fill.
    for (double scale : {1.0, 1.6}) {
        // The point is 12 units in from the button's left edge and halfway down its height: (72,
        // 140) at scale 1, and (915, 224) at 1.6, where the second picture's offset of 800 is
        // added after scaling.
        int x = int((60 + 12) * scale) + (scale == 1 ? 0 : 800), y = int((110 + 30) * scale);
        std::uint32_t rgb = sheet.getPixel(x, y);
        // The panel behind is blue, so a button that was not drawn would fail this.
        EXPECT_GT(rgb >> 16 & 0xFF, rgb & 0xFF) << "a red face at scale " << scale;
    }
}

}  // namespace
