// The English tables of the start and menu screens: intro, main menu, player chooser, name entry,
// options, language window, in-game menu and exit countdown.
#include "LibraryDefault.h"
#include "UI.h"
#include "UILayoutRows.h"
#include "UI_ENParts.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"

using namespace LayoutRows;

namespace UI_ENParts {

namespace {

// Each digit gets its own hue, 30 degrees apart: "1" gives "30", "7" gives "210" and "9" gives
// "270". A blank shares "0" with the digit zero, since subtracting '0' from a space would give a
// negative hue. The text must not be empty, because its first character is read unchecked.
rt::Value PlayersDigitColour(std::string_view digit) {
    return digit == " " ? "0" : std::to_string(30 * (digit[0] - '0'));
}

rt::Value Frame(double w, double h) { return BigFrame(w, h, FRAME_RING, FRAME_FILL, 0, 0); }

// Between the options dialog's accept and cancel buttons.
constexpr double BUTTON_GAP = 20;

// For buttons whose art does not change with their state: the one image fills all three places
// that the share buttons below fill with normal, pressed, pressed.
rt::Value Three(const rt::Value& art) { return List({art, art, art}); }

void BuildIntro(Tables& tables) {
    // The scale is read once, while the table is built, and stays in the hit area's numbers: at a
    // scale of 1.5 the rectangle is 1200 x 900. The other rows are given in unscaled 800 x 600
    // units.
    const double scale = OGlobal::Scale();
    rt::Value hitArea = List({List({ODisplay::SpriteRect(), 800 * scale, 600 * scale})});
    tables.Put("OWIntroParam", List({SpriteOf(hitArea, 0, 0, {.name = "iHit", .visible = false}),
                                     Header(800, 40, "white", UI::strSite, 0, 200, {.name = "iHeader"}),
                                     Header(800, 30, LINE, Text("strPresents"), 0, 250, {.name = "iFooter"}),
                                     ColorHeader(800, 80, UI::OWGameNameColor, UI::strGameName, nullptr, 0,
                                                 300, {.name = "iGameName"})}));
}

void BuildMainMenu(Tables& tables) {
    // The reference stays good while more tables are put, because a std::map does not move its
    // entries when it grows.
    const rt::Value& pages =
        tables.Put("OWPlayersCounterElement", ColouredDigitPages(27, 30, PlayersDigitColour));
    // "OTimerAnimator" is not put by this part, so it must already be in the set. A lookup of an
    // absent name gives null instead of failing, and the counter would then be built without its
    // animator.
    const rt::Value& counter =
        tables.Put("OWPlayersCounterF", DigitCounter(pages, 6, 27, 30, tables["OTimerAnimator"], 68, 30));
    // The button rows share the screen's middle, x 400. The play button spans 200 to 600, the pair
    // below it fills the same span with a gap of 10 (200 + 195 + 10 = 405), and the three framed
    // buttons step by 130, the middle one centred at 365 + 35 = 400.
    tables.Put(
        "OWMenu",
        List({Header(560, 36, TITLE, Text("strWelcome"), 120, 20, {.name = "iWelcome"}),
              Header(560, 24, LINE, Text("strChangePlayer"), 120, 62, {.name = "iTextChange"}),
              ColorHeader(800, 80, LibraryDefault::OWGameNameColor(), UI::strGameName, nullptr, 0, 105,
                          {.name = "iGameName"}),
              InvisibleButton(400, 75, 200, 15, {.name = "iBName"}),
              Placed(counter, 10, 222, {.name = "iCPlayers"}),
              ColorText(30, LibraryDefault::OWPlayersColor(), Text("strPlayersOnline"), nullptr, 300, 222,
                        {.name = "iPlayers"}),
              TextButton(400, 100, "yellow", 40, Text("strPlayOnline"), 200, 265,
                         {.name = "iPlayOnlineStrategy"}),
              TextButton(195, 60, "green", 26, Text("strMoreGames"), 200, 382, {.name = "iMoreGames"}),
              TextButton(195, 60, "red1", 26, Text("strRate"), 405, 382, {.name = "iRate"}),
              FramedImageButtonGel(70, 70, "green", Three(UI::OptionsBtn), 235, 462, true,
                                   {.name = "iOptions"}),
              FramedImageButtonGel(70, 70, "red1", Three(UI::InstructionsBtn), 365, 462, true,
                                   {.name = "iInstructions"}),
              FramedImageButtonGel(70, 70, "magenta", Three(UI::HighScoresBtn), 495, 462, true,
                                   {.name = "iHighScores"}),
              ImageButton(50, 50, "white", List({UI::letter_normal, UI::letter_pressed, UI::letter_pressed}),
                          600, 540, {.name = "iShareMail"}),
              ImageButton(50, 50, "white",
                          List({UI::twitter_normal, UI::twitter_pressed, UI::twitter_pressed}), 665, 540,
                          {.name = "iShareTwitter"}),
              ImageButton(50, 50, "white",
                          List({UI::facebook_normal, UI::facebook_pressed, UI::facebook_pressed}), 730, 540,
                          {.name = "iShareFacebook"})}));
    tables.Put("OWMenuReiting", List({Header(300, 30, "yellow", "W", 0, 0)}));
}

void BuildPlayers(Tables& tables) {
    // The order of rows is part of the contract with the other sets, whose differences address
    // them by number: 1 is the title, 3 to 6 are iNew, iDelete, iAccept and iCancel. A row
    // inserted before these would send the German widths to the wrong cells, without an error
    // wherever the cell exists.
    tables.Put("OWChoosePlayer",
               List({Frame(500, 500), Header(500, 50, TITLE, Text("strChoosePlayer"), 0, 20),
                     ListBoxText(360, 40, LINE, "yellow", 5, List({}), 30, 85, {.name = "iListBox"}),
                     TextButton(150, 50, "green", 30, Text("strNew"), 30, 335, {.name = "iNew"}),
                     TextButton(150, 50, "red", 30, Text("strDelete"), 320, 335, {.name = "iDelete"}),
                     TextButton(150, 50, "yellow", 30, Text("strAccept"), 90, 415, {.name = "iAccept"}),
                     TextButton(150, 50, "aqua", 30, Text("strCancel"), 260, 415, {.name = "iCancel"})}));
    tables.Put("OWEnterName",
               List({Frame(500, 320), Header(460, 50, TITLE, Text("strNewPlayer"), 20, 15),
                     Header(460, 30, LINE, Text("strEnterName"), 20, 75),
                     Header(460, 22, "aqua1", Text("strEnterNameLat"), 20, 115),
                     InputText(440, 60, LINE, "brack", List({60, 0.6, 1}), 11, 30, 145, {.name = "iName"}),
                     TextButton(200, 60, "yellow", 30, Text("strAccept"), 45, 235, {.name = "iAccept"}),
                     TextButton(200, 60, "aqua", 30, Text("strCancel"), 255, 235, {.name = "iCancel"})}));
}

// The options dialog: frame w x h, sliders sliderW wide with value slots slotW at text size, buttons
// buttonW x buttonH.
rt::Value Options(Tables& tables, double w, double h, double sliderW, double slotW, double size,
                  double buttonW, double buttonH) {
    // Both lists must be put before this runs, as a missing one would reach the sliders as null.
    const rt::Value& volume = tables["iWOptionsVolume"];
    const rt::Value& onOff = tables["iWOptionsOnOff"];
    const double sliderX = (w - sliderW) / 2;
    // Centres the pair with its gap: for w 540 and buttonW 150 accept starts at (540 - 300 - 20) /
    // 2 = 110 and cancel at 280, ending at 430. This is worked out only here, so a set that later
    // widens the buttons must also state their x: the German set's 220-wide accept moves to 40,
    // which keeps the gap of 20 before cancel at 280.
    const double acceptX = (w - 2 * buttonW - BUTTON_GAP) / 2;
    // iResolution, iFullScreen and the hidden iLanguageChange lie over one another between y 200
    // and 260, so they cannot all be shown together. The heights of the rows are the same in both
    // sizes of the dialog; only iPoweredBy follows h.
    return List(
        {Frame(w, h), Header(w, 50, TITLE, Text("strOptions"), 0, 20),
         HSlider(sliderW, 50, LINE, false, slotW, size, "yellow", Text("strSound"), volume, sliderX, 85,
                 {.name = "iSound"}),
         HSlider(sliderW, 50, LINE, false, slotW, size, "yellow", Text("strMusic"), volume, sliderX, 140,
                 {.name = "iMusic"}),
         HSlider(sliderW, 50, LINE, false, slotW, size, "yellow", Text("strWindow"), List({}), sliderX, 200,
                 {.name = "iResolution"}),
         HSlider(sliderW, 50, LINE, false, slotW, size, "yellow", Text("strFullScreen"), onOff, sliderX, 210,
                 {.name = "iFullScreen"}),
         TextButton(buttonW, buttonH, "yellow", 30, Text("strAccept"), acceptX, 330, {.name = "iAccept"}),
         TextButton(buttonW, buttonH, "aqua", 30, Text("strCancel"), acceptX + buttonW + BUTTON_GAP, 330,
                    {.name = "iCancel"}),
         TextButton(350, 50, "green", 30, Text("strLanguage"), (w - 350) / 2, 200,
                    {.name = "iLanguageChange", .visible = false}),
         Header(w, 16, "white", UI::strPoweredBy, 0, h - 55, {.name = "iPoweredBy", .visible = false})});
}

void BuildOptions(Tables& tables) {
    // The place in the list is the volume in tenths: 0 is "strOff", 1 is "10%" and 10 is "100%",
    // eleven entries in all.
    rt::Value volume = List({Text("strOff")});
    for (int percent = 10; percent <= 100; percent += 10)
        volume.asArray().push(std::to_string(percent) + "%");
    tables.Put("iWOptionsVolume", volume);
    tables.Put("iWOptionsOnOff", List({Text("strOff"), Text("strOn")}));
    // Both sizes come after the two lists above, which Options looks up by name.
    tables.Put("OWOptions", Options(tables, 540, 390, 520, 100, 40, 150, 50));
    tables.Put("OWOptionsBig", Options(tables, 650, 460, 630, 120, 46, 300, 50));
}

void BuildLanguage(Tables& tables) {
    tables.Put("OWLanguageParam",
               List({Frame(460, 385), Header(460, 50, TITLE, Text("strLanguage"), 0, 20),
                     ListBoxText(320, 40, LINE, "yellow", 5, List({}), 30, 80, {.name = "iListBox"}),
                     TextButton(170, 50, "yellow", 30, Text("strChange"), 50, 320, {.name = "btnChange"}),
                     TextButton(170, 50, "aqua", 30, Text("strCancel"), 240, 320, {.name = "btnCancel"})}));
}

// The in-game menu: a frame and its five buttons, one under the other.
rt::Value InGameMenu(double frameW, double frameH, double buttonW, double buttonH, double step) {
    rt::Value rows = List({Frame(frameW, frameH)});
    const char* buttons[][3] = {{"strMainMenu", "btnMainMenu", "red1"},
                                {"strOptions", "btnOptions", "green"},
                                {"strInstructions", "btnInstructions", "aqua"},
                                {"strMoreGames", "btnMoreGames", "magenta"},
                                {"strResume", "btnResume", "yellow"}};
    // Four steps and one button height make up the column, and what is left is halved above and
    // below it. For the small menu (330 - 4 * 58 - 46) / 2 = 26, so the last button starts at 258
    // and ends at 304, again 26 from the edge. A sixth button would need five steps here and a new
    // loop bound.
    const double top = (frameH - 4 * step - buttonH) / 2;
    for (int i = 0; i < 5; ++i) {
        // The frame is row 0, so button i becomes row i + 1.
        rows.asArray().push(TextButton(buttonW, buttonH, buttons[i][2], 25, Text(buttons[i][0]),
                                       (frameW - buttonW) / 2, top + i * step, {.name = buttons[i][1]}));
    }
    return rows;
}

void BuildInGameMenu(Tables& tables) {
    tables.Put("OWInGameMenuParam", InGameMenu(350, 330, 250, 46, 58));
    tables.Put("OWInGameMenuParamBig", InGameMenu(500, 480, 400, 60, 85));
}

void BuildCloseApp(Tables& tables) {
    const rt::Value& pages = tables.Put("OWCloseAppCounterElement", DigitPages(40, 50, "red"));
    // Takes its animator from a table that must be in the set before the menus are built.
    const rt::Value& counter = tables.Put(
        "OWCloseAppCounte", DigitCounter(pages, 2, 40, 50, tables["OWGameCounterAnimator"], 100, 50));
    // The counter's 100-wide box at x 300 has its middle at 350, the middle of the 700-wide frame.
    tables.Put("OWCloseApp", List({Frame(700, 200), Header(700, 30, TITLE, Text("strCloseApp"), 0, 45),
                                   Placed(counter, 300, 120, {.name = "iCount"})}));
}

}  // namespace

// None of these builders reads a table that another of them puts, so their order among themselves
// is free. They do rely on "OTimerAnimator" and "OWGameCounterAnimator" being in the set already.
void BuildMenus(Tables& tables) {
    BuildCloseApp(tables);
    BuildIntro(tables);
    BuildPlayers(tables);
    BuildMainMenu(tables);
    BuildOptions(tables);
    BuildLanguage(tables);
    BuildInGameMenu(tables);
}

}  // namespace UI_ENParts
