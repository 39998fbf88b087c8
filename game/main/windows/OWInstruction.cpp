/*
 * Plays two scripted demonstrations in turn, each with its own caption. Init makes the player and
 * sets stNone, which passes straight on to stPlay, and entering stPlay shows the next page.
 * OnEnterFrame watches the player and enters stPlay again once the program has ended, so the
 * length of a page comes from its program and not from a timer here. The captions and the version
 * line come from the same functions when their looks are prepared and when they are shown.
 */
#include "main/windows/OWInstruction.h"

#include <string>

#include "UI.h"
#include "UILayoutRows.h"
#include "engine/display/ElementRow.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OButton.h"
#include "main/windows/OWDemo.h"
#include "main/windows/WindowFlow.h"
#include "rt/System.h"

using WindowFlow::IsSender;

namespace {

// The demonstration player's step codes, short for the programs below.
enum DemoStep : int {
    comStart = OWDemo::comStart,
    comMove = OWDemo::comMove,
    comWait = OWDemo::comWait,
    comClick = OWDemo::comClick,
    comEnd = OWDemo::comEnd,
    comZoom = OWDemo::comZoom,
    comTouchStart = OWDemo::comTouchStart,
    comTouchEnd = OWDemo::comTouchEnd,
    comTouchMove = OWDemo::comTouchMove,
};

// Positions in the window, whose frame lies at its origin: the demonstration under the title, the
// caption under it, the version line at the bottom left.
constexpr double DEMO_X = 200, DEMO_Y = 97;
constexpr double CAPTION_X = 50, CAPTION_Y = 440;
constexpr double VERSION_X = -215, VERSION_Y = 557, VERSION_WIDTH = 600, VERSION_SIZE = 15;

rt::Value Step(std::initializer_list<rt::Value> cells) { return rt::Value::array(cells); }

// Finding numbers.
rt::Value FindingProgram() {
    // Three finds, each made of a move, a wait of 500 and a click, with longer waits between them.
    return rt::Value::array({Step({comStart}), Step({comWait, 1000}), Step({comMove, 40, 150}),
                             Step({comWait, 500}), Step({comClick, 3, -10, -25}), Step({comWait, 1000}),
                             Step({comMove, 200, 30}), Step({comWait, 500}), Step({comClick, 2, -60, -5}),
                             Step({comWait, 1000}), Step({comMove, 170, 150}), Step({comWait, 500}),
                             Step({comClick, 0, -45, -25}), Step({comWait, 2000}), Step({comEnd})});
}

// Zooming, dragging and finding.
rt::Value ZoomingProgram() {
    // The zoom is 15 single steps between the touch's start and its end. With the 5 steps before
    // the loop and the 14 after it the program has 34.
    rt::Value program = rt::Value::array({Step({comStart}), Step({comMove, 150, 100}), Step({comWait, 1000}),
                                          Step({comTouchStart, 500, 300}), Step({comWait, 1000})});
    for (int i = 0; i < 15; ++i) program.asArray().push(Step({comZoom}));
    for (auto step :
         {Step({comWait, 1000}), Step({comTouchEnd}), Step({comWait, 2000}), Step({comTouchMove, 100, 100}),
          Step({comWait, 2000}), Step({comMove, 25, 100}), Step({comWait, 500}),
          Step({comClick, 4, -10, -25}), Step({comWait, 1000}), Step({comMove, 130, 180}),
          Step({comWait, 500}), Step({comClick, 0, -35, -35}), Step({comWait, 2000}), Step({comEnd})})
        program.asArray().push(step);
    return program;
}

}  // namespace

rt::Value OWInstruction::VersionLine() {
    return LayoutRows::Header(VERSION_WIDTH, VERSION_SIZE, "yellow", "v: " + rt::System::version(), VERSION_X,
                              VERSION_Y);
}

rt::Value OWInstruction::PageCaption(int page) {
    return LayoutRows::Group(UI::OWInstructionsInfo[page], nullptr, CAPTION_X, CAPTION_Y);
}

const rt::Value& OWInstruction::Program(int page) {
    // Built on the first call and kept, so the returned reference stays valid while a program
    // plays. The page is not checked: it must be 0 or 1.
    static const rt::Value programs[PAGES] = {FindingProgram(), ZoomingProgram()};
    return programs[page];
}

OWInstruction::OWInstruction() : OWindow(UI::OWInstructions) {}

void OWInstruction::PrepareArt() {
    OEffects::PrepareRows(UI::OWInstructions);
    // PrepareRows covers just the rows of UI::OWInstructions; the version line and the captions
    // are added in code and need this step of their own. The elements built here are dropped
    // again.
    OEffects::Prepare([] {
        ElementRow::Build(VersionLine());
        for (int page = 0; page < PAGES; ++page) ElementRow::Build(PageCaption(page));
    });
}

bool OWInstruction::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWInstruction> fields{{"iInfoText", &OWInstruction::iInfoText},
                                                  {"iClose", &OWInstruction::iClose}};
    return fields.Bind(*this, name, index, element) || OWindow::BindField(name, index, element);
}

void OWInstruction::Init() {
    OWindow::Init();
    PosCenter();
    // The player has to exist before State is called below, because that leads to ShowPage, which
    // starts a program on it.
    iDemo = New<OWDemo>();
    iDemo->Pos(DEMO_X, DEMO_Y);
    addChild(iDemo);
    iPage = 0;
    State(stNone);
    AddVersionLine();
}

void OWInstruction::AddVersionLine() { addChild(ElementRow::Build(VersionLine())); }

void OWInstruction::State(int state) {
    OWindow::State(state);
    if (state == stNone) {
        // The nested call shows the first page and leaves the window in stPlay, so stNone does not
        // last beyond this call.
        State(stPlay);
    } else if (state == stPlay) {
        ShowPage();
    }
}

void OWInstruction::ShowPage() {
    // The old caption goes first; otherwise both would stand at the same place, one over the
    // other.
    if (iInfoText) {
        removeChild(iInfoText.get());
        iInfoText->Free();
    }
    iInfoText = std::dynamic_pointer_cast<OIObject>(ElementRow::Build(PageCaption(iPage)));
    addChild(iInfoText);
    iDemo->Play(Program(iPage));
    // iPage names the page to come, so the one on show is kept apart for prPage: after the first
    // call iShownPage is 0 and iPage 1, after the second they are 1 and 0.
    iShownPage = iPage;
    iPage = (iPage + 1) % PAGES;
}

// Checked once per displayed frame: the demonstration player keeps its own pace.
void OWInstruction::OnEnterFrame(rt::Event& event) {
    // Setting the state the window already has is what turns the page, since State runs ShowPage
    // each time it is given stPlay.
    if (State() == stPlay && DemoEnded()) State(stPlay);
}

bool OWInstruction::DemoEnded() const { return iDemo->State() == OWDemo::stEnd; }

void OWInstruction::OnPress(rt::Event* event, const rt::Value& sender) {
    if (IsSender(sender, iClose)) prVisible(false);
}

void OWInstruction::Free() {
    if (iDemo) iDemo->Free();
    iDemo = nullptr;
    iInfoText = nullptr;
    iClose = nullptr;
    OWindow::Free();
}
