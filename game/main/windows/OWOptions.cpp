/*
 * Shows the stored settings on sliders and writes them back on request. Init() patches the table,
 * builds the dialog, and sets each slider's index from the game state, the screen and the stage.
 * Store() does the reverse, turning indices into volumes, a window size and a full-screen flag.
 * iSizes links the two: it holds the sizes in the same order as the captions of the size slider.
 * Cancel only hides the dialog, so moved sliders are not stored.
 */
#include "main/windows/OWOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "UI.h"
#include "Zorbinth.h"
#include "engine/core/OGlobal.h"
#include "engine/display/IDisplayObject.h"
#include "engine/game/OCGame.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OListBox.h"
#include "main/windows/OWLanguage.h"
#include "main/windows/WindowFlow.h"
#include "rt/Stage.h"
#include "rt/System.h"

using WindowFlow::IsSender;

namespace {

// Rows and cells of the UI::OWOptions table that PatchTable() overwrites; they must follow any
// change to that table's layout.
constexpr std::size_t FRAME_ROW = 0, ACCEPT_ROW = 6, CANCEL_ROW = 7;
constexpr std::size_t FRAME_HEIGHT_CELL = 2, BUTTON_Y_CELL = 8;
constexpr int VOLUME_STEPS = 10;
constexpr int FAR_AWAY = 10000;

const OWOptions::WindowSize USUAL_SIZES[] = {{640, 480},  {800, 600},  {1024, 600},
                                             {1024, 768}, {1280, 768}, {1280, 1024}};

// The big table on a phone-sized iOS device, the normal one everywhere else.
const rt::Value& Table() {
    std::string os = rt::System::os();
    // The conversion to unsigned char matters, because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const bool phone = os.find("iphone") != std::string::npos && os.find("ipad") == std::string::npos;
    return phone ? UI::OWOptionsBig : UI::OWOptions;
}

}  // namespace

OWOptions::OWOptions() : ODialog(Table()) {}

bool OWOptions::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWOptions> fields{{"iSound", &OWOptions::iSound},
                                              {"iMusic", &OWOptions::iMusic},
                                              {"iResolution", &OWOptions::iResolution},
                                              {"iFullScreen", &OWOptions::iFullScreen},
                                              {"iAccept", &OWOptions::iAccept},
                                              {"iCancel", &OWOptions::iCancel},
                                              {"iLanguageChange", &OWOptions::iLanguageChange},
                                              {"iPoweredBy", &OWOptions::iPoweredBy}};
    return fields.Bind(*this, name, index, element) || ODialog::BindField(name, index, element);
}

void OWOptions::Init() {
    // Comes before ODialog::Init(), so that the new height and button positions are in the table
    // when the base class uses it.
    PatchTable();
    ODialog::Init();
    iResolution->SetVisible(false);
    iSound->prCurrentInd(VolumeIndex(UI::iGAME->prSoundVolume()));
    iMusic->prCurrentInd(VolumeIndex(UI::iGAME->prMusicVolume()));
    // Also needed while the size slider is hidden: Store() reads its index and iSizes.
    OfferSizes();
    iFullScreen->SetVisible(false);
    iLanguageChange->prVisible(true);
    // iPoweredBy is held as a plain display object, so this casts across to the interface. An
    // object that does not implement it makes the reference cast throw std::bad_cast.
    dynamic_cast<IDisplayObject&>(*iPoweredBy).prVisible(true);
}

// Always the normal table, also when the big one is built.
void OWOptions::PatchTable() {
    UI::OWOptions[FRAME_ROW].asArray().set(FRAME_HEIGHT_CELL, FRAME_HEIGHT);
    UI::OWOptions[ACCEPT_ROW].asArray().set(BUTTON_Y_CELL, BUTTONS_Y);
    UI::OWOptions[CANCEL_ROW].asArray().set(BUTTON_Y_CELL, BUTTONS_Y);
}

int OWOptions::VolumeIndex(double volume) {
    // A stored tenth such as 0.7 may come back a hair below seven tenths; it still means seven.
    const int index = static_cast<int>(std::floor(volume * VOLUME_STEPS + 1e-6));
    // Keeps odd stored values on the slider: 0.75 gives 7, 1.3 gives 13 and is cut to 10, and -0.2
    // ends at 0.
    return std::clamp(index, 0, VOLUME_STEPS);
}

std::vector<OWOptions::WindowSize> OWOptions::SizesFor(WindowSize screen) {
    std::vector<WindowSize> sizes(std::begin(USUAL_SIZES), std::end(USUAL_SIZES));
    // The screen fits itself, so the list is never empty. A 1280 x 800 screen drops only 1280 x
    // 1024 and ends with its own size. A screen of a usual size appears twice.
    sizes.push_back(screen);
    std::erase_if(sizes, [&](const WindowSize& size) {
        return size.width > screen.width || size.height > screen.height;
    });
    return sizes;
}

// For a 1000 x 700 stage and all the usual sizes, 1024 x 600 is 24 + 100 = 124 away and 1024 x 768
// is 24 + 68 = 92 away, so index 3 wins.
int OWOptions::NearestSize(const std::vector<WindowSize>& sizes, WindowSize stage) {
    int nearest = 0;
    int best = FAR_AWAY;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int distance =
            std::abs(sizes[i].width - stage.width) + std::abs(sizes[i].height - stage.height);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void OWOptions::OfferSizes() {
    const rt::ScreenSize screen = rt::System::screenSize();
    const auto& stage = OGlobal::prStage();
    // Without a stage the size counts as 0 x 0.
    const WindowSize stageSize =
        stage ? WindowSize{stage->stageWidth(), stage->stageHeight()} : WindowSize{0, 0};
    iSizes = SizesFor({screen.width, screen.height});
    rt::Value captions = rt::Value::array();
    for (const auto& size : iSizes)
        captions.asArray().push(std::to_string(size.width) + " X " + std::to_string(size.height));
    iResolution->prLBParams(captions);
    iResolution->prCurrentInd(NearestSize(iSizes, stageSize));
    iFullScreen->prCurrentInd(stageSize == WindowSize{screen.width, screen.height} ? 1 : 0);
}

void OWOptions::OnPress(rt::Event* event, const rt::Value& sender) {
    if (IsSender(sender, iCancel)) {
        prVisible(false);
    } else if (IsSender(sender, iAccept)) {
        prVisible(false);
        Store();
    } else if (IsSender(sender, iLanguageChange)) {
        prVisible(false);
        Store();
        auto* root = dynamic_cast<Zorbinth*>(OApplication::sInstance);
        // Looked up after this dialog has been hidden. A language window already on top is not
        // requested again; without a root the request is made.
        const bool languageOnTop = root && std::dynamic_pointer_cast<OWLanguage>(root->getTopWindow());
        if (!languageOnTop) WindowFlow::AskFor(UI::miLanguage);
    }
}

void OWOptions::Store() {
    // The division must be in double: index 7 gives 0.7, while whole numbers would give 0.
    UI::iGAME->prSoundVolume(iSound->prCurrentInd() / double(VOLUME_STEPS));
    UI::iGAME->prMusicVolume(iMusic->prCurrentInd() / double(VOLUME_STEPS));
    const int chosen = iResolution->prCurrentInd();
    // With an index outside the list the stored window size stays as it was.
    if (chosen >= 0 && chosen < static_cast<int>(iSizes.size())) {
        UI::iGAME->prResX(iSizes[chosen].width);
        UI::iGAME->prResY(iSizes[chosen].height);
    }
    UI::iGAME->prFullScreen(iFullScreen->prCurrentInd() != 0);
}

void OWOptions::Free() {
    iSound = iMusic = iResolution = iFullScreen = nullptr;
    iAccept = iCancel = iLanguageChange = nullptr;
    iPoweredBy = nullptr;
    ODialog::Free();
}
