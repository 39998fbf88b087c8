// A contact sheet of every skin maker's element and of the art the skin and the menus draw, for a
// person to look at: skin-makers.png, at a design scale that is not a whole number, so that texts,
// rings and silhouettes show how they land on pixels.
#include <filesystem>

#include "GLTest.h"
#include "UI.h"
#include "rt/Bitmap.h"

namespace {

using V = rt::Value;

// Lays out elements from the skin's makers at fixed design places on one stage, lets them animate
// for some frames and writes the stage to a picture. Row elements go through Add and are scaled by
// the skin, while the pointing hand is added by hand in pixels. Nothing compares the picture with
// an expected one: the test's own checks are that the elements get built and that the file gets
// written.
class SkinContactSheet : public GLTest {
protected:
    // Make has already added the element to the window and checked its type, so the returned
    // pointer is not needed.
    void Add(std::initializer_list<V> cells) { Make(cells); }
};

TEST_F(SkinContactSheet, WritesEveryMakersElementAndTheNewArt) {
    // The width decides the scale here: 1067 / 800 = 1.33375. The height then holds 1100 /
    // 1.33375, about 825 units, and anything placed lower would fall off the sheet.
    UseHost(1067, 1100);  // scale 1.33375: 800 x 825 design units
    Host().stage().setColor(0x1C2338);
    V names = V::array({"ANNA", "BORIS", "CLARA", "DMITRI", "EVA"});
    V colours = V::array({"aqua1", "yellow", "aqua", "magenta", "yellow1", "red1", "green"});
    V volumes = V::array({"Off", "10%", "50%", "100%"});

    // Texts.
    Add({GL::Header(), 200, 30, "yellow", "Header 30", 10, 10});
    Add({GL::Header(), 200, 50, "white", 1234567, 10, 45});
    Add({GL::Text(), 24, "green", "Text 24 gjpqy", 220, 14});
    // Has the same box as the aligned text that follows, so the sheet shows how that text sits
    // against the edges.
    Add({GL::MySmallBorder(), 260, 34, "blue", 530, 8});
    Add({GL::TextAlign(), 260, 34, 26, "aqua", "Aligned right", 2, 1, 530, 8});
    Add({GL::TextAlignMy(), 260, 30, 26, "red", "Half strength", 0, 1, 0.5, 530, 48});
    // Mixes Latin and Cyrillic letters, so that both can be compared in one line.
    Add({GL::ColorText(), 30, colours, "ColorText ЖЩЯ", nullptr, 220, 48});
    Add({GL::ColorHeader(), 780, 56, colours, "Vandrel Numbers", nullptr, 10, 86});

    // Frames and rings.
    Add({GL::BigFrame(), 200, 130, "red", "blue", 10, 160});
    Add({GL::SmallFrame(), 150, 100, "green", "green1", 225, 160});
    Add({GL::Frame(), 150, 100, "magenta", "aqua1", 390, 160, 40, 10});
    Add({GL::ActiveFrame(), 110, 60, "yellow", 555, 160});
    Add({GL::SmallBorder(), 110, 60, "aqua", 680, 160});
    Add({GL::MySmallBorder(), 110, 60, "white", 555, 230});
    Add({GL::SmallRectBorder(), 110, 60, "red1", 680, 230});

    // Buttons.
    Add({GL::MakeTextButton(), 200, 60, "green", "green", 30, "Play online", 10, 305});
    Add({GL::MakeTextButton(), 160, 50, "red", "red", 40, "Rate", 220, 305});
    Add({GL::MakeNFTextButton(), 140, 50, "yellow", 0, 30, "Menu", 390, 305});
    // Leaves nothing to see on the sheet, which is why the sprite button after it can take nearly
    // the same place.
    Add({GL::InvisibleButton(), 60, 60, 540, 305});
    Add({GL::MakeSpriteButton(), 50, 50, "aqua", 0, UI::Art("OIUp"), "text 60", 1, 540, 310});
    Add({GL::MakeSpriteButtonM(), 90, 50, UI::Art("OptionsBtn"), 600, 310});
    Add({GL::MakeCheckBox(), 60, 60, "blue", UI::Art("OIDown"), UI::Art("OIUp"), 700, 305});
    const char* shares[] = {"letter", "twitter", "facebook"};
    for (int i = 0; i < 3; ++i) {
        std::string name = shares[i];
        // The list has three places, so the pressed art fills both the second and the third.
        V images = V::array({UI::Art(name + "_normal"), UI::Art(name + "_pressed"), UI::Art(name + "_pressed")});
        Add({GL::MakeImageButton(), 60, 60, "", 20, "red", images, 10 + 70.0 * i, 385});
    }
    const char* gel[][2] = {{"OptionsBtn", "green"}, {"InstructionsBtn", "red1"}, {"HighScoresBtn", "magenta"}};
    for (int i = 0; i < 3; ++i) {
        V images = V::array({UI::Art(gel[i][0]), UI::Art(gel[i][0]), UI::Art(gel[i][0])});
        // The last button alone gets its frame, so both variants are on the sheet. Steps of 85
        // leave 15 units between buttons 70 wide.
        Add({GL::MakeFrameImageButtonGel(), 70, 70, "", 20, gel[i][1], images, 230 + 85.0 * i, 380, i == 2});
    }

    // Input, lists and sliders.
    Add({GL::InputText(), 300, 60, "blue", "ANNA", V::array({60, 0.3, 1}), 11, 490, 385});
    // Five names for three slots, so the list has something to scroll to.
    Add({GL::ListBoxText(), 250, 36, "aqua", "white", 3, names, 10, 470});
    Add({GL::ListBoxTextHSlider(), 450, 60, "green", true, 120, 40, "yellow", "Sound", volumes, 350, 460});
    Add({GL::ListBoxTextHSlider(), 450, 60, "magenta", false, 140, 30, "white", "Scores", volumes, 350, 525});
    Add({GL::ListBoxTextVSlider(), 200, 110, "red", true, 100, 30, 60, "yellow", "Level", 10, volumes, 350, 590});

    // Library bitmaps, the pointing hand and the new art as gel silhouettes.
    Add({GL::MakeBitmapFromLib(), 0, 0, UI::Art("OFreeze"), 10, 610});
    Add({GL::MakeBitmapFromLib(), 150, 60, UI::Art("OFreeze"), 150, 640});
    // ScaleBitmap knows nothing of design units, so the scale is multiplied in here and again in
    // the place below: half size becomes about 0.667.
    auto hand = GL::ScaleBitmap(*ODisplay::ArtObject(UI::Art("lib_hand")), OGlobal::Scale() * 0.5);
    hand->setX(600 * OGlobal::Scale());
    hand->setY(610 * OGlobal::Scale());
    Window().addChild(hand);
    const char* fresh[] = {"OIUp",
                           "letter_normal",
                           "letter_pressed",
                           "twitter_normal",
                           "twitter_pressed",
                           "facebook_normal",
                           "facebook_pressed",
                           "lib_hand"};
    // The bound must match the length of fresh, or the loop would read past its end.
    for (int i = 0; i < 8; ++i) {
        Add({ODisplay::OBitmapSpriteFillRect(), 60, 60, V::array({ODisplay::SpriteLib(), UI::Art(fresh[i])}), "GEL",
             i % 2 ? "aqua" : "yellow", "text 60", 1, 10 + 72.0 * i, 730});
    }

    // Text buttons start transparent and fade in, so a picture taken at once could miss them.
    Frames(30);
    // The folder must exist before the snapshot is written; one that is already there is no error.
    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    ASSERT_TRUE(Host().writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/skin-makers.png"));
}

}  // namespace
