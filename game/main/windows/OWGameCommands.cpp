// The in-game screen's handlers of the commands that the level's rules object and play field send.
#include "main/windows/OWGame.h"

#include "UI.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OSound.h"
#include "main/objects/digits_panel/OGDigitsPanel.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/ogtimer/OGInfo.h"
#include "main/objects/ogtimer/OGTimer.h"
#include "main/objects/sendreceive/Command.h"
#include "rt/Clock.h"

// The level's pieces exist only while a level is built, but the handlers stay registered in
// between, so they test the pointers they use; ChangeTime and RemoveObject also need a first
// argument and ignore an empty list.
void OWGame::RegisterCommands() {
    using Args = std::span<const rt::Value>;
    iReceiver.AddListener(Command::ChangeTime, [this](Args args) {
        if (iGTimer && !args.empty()) iGTimer->ChangeTime(args[0].toInt());
    });
    // The penalty label starts at the field's last press point, taken into design units.
    iReceiver.AddListener(Command::DecreaseTime, [this](Args) {
        if (iInfoGame && iGame) {
            // With a scale of 2 a press at (300, 120) puts the label at (150, 60). Without a panel
            // or a game the label is left out, while the clock part below still runs.
            const rt::Point at = iGame->Field()->GetPosClick();
            iInfoGame->AddInfo(at.x / OGlobal::Scale(), at.y / OGlobal::Scale());
        }
        if (iGTimer) iGTimer->FonVisible(true);
        iShowTime = rt::getTimer();
    });
    iReceiver.AddListener(Command::TimeEnd, [this](Args) {
        // A repeated TimeEnd leaves a timer already in this state alone instead of entering the
        // state again.
        if (iGTimer && iGTimer->State() != OGTimer::stSplashBorder) iGTimer->State(OGTimer::stSplashBorder);
    });
    iReceiver.AddListener(Command::AddScoreSound, [](Args) { OSound::PlaySound(UI::OSBubbleBang05); });
    iReceiver.AddListener(Command::CurrentObjectSound, [](Args) { OSound::PlaySound(UI::OSBubbleBang01); });
    iReceiver.AddListener(Command::WrongObjectSound, [](Args) { OSound::PlaySound(UI::OSBubbleBang02); });
    iReceiver.AddListener(Command::RemoveObject, [this](Args args) {
        if (iDigitsPanel && !args.empty()) iDigitsPanel->RemoveDigit(args[0].toInt());
    });
}
