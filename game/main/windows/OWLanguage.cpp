/*
 * Fills a list box from SConfig::list_language and turns the chosen row back into a language id.
 * The list keeps the order of the configuration, so a row's index serves for both.
 * ChangeLanguage() either returns to the last window or, for a new language, reloads the interface
 * and closes all windows.
 */
#include "main/windows/OWLanguage.h"

#include "UI.h"
#include "Zorbinth.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/multipleer/IMultiplayer.h"
#include "main/util/SConfig.h"
#include "main/windows/WindowFlow.h"

using WindowFlow::IsSender;

OWLanguage::OWLanguage() : OWindow(UI::OWLanguageParam) {}

bool OWLanguage::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWLanguage> fields{{"iListBox", &OWLanguage::iListBox},
                                               {"btnChange", &OWLanguage::btnChange},
                                               {"btnCancel", &OWLanguage::btnCancel}};
    return fields.Bind(*this, name, index, element) || OWindow::BindField(name, index, element);
}

void OWLanguage::Init() {
    OWindow::Init();
    PosCenter();
    rt::Value names = rt::Value::array();
    rt::Value current;
    for (const auto& row : SConfig::list_language) {
        // Only the first row with a matching id is taken; without a match current stays undefined.
        if (row.id == SConfig::language && current.isUndefined()) current = row.name;
        names.asArray().push(row.name);
    }
    // The first row when none is the language in use; scrolled into view.
    iListBox->SetCurrentElement(current, names);
}

void OWLanguage::OnPress(rt::Event* event, const rt::Value& sender) {
    if (IsSender(sender, btnChange)) {
        ChangeLanguage();
        OStatisticSystem::languageChanged(SConfig::language);
    } else if (IsSender(sender, btnCancel)) {
        WindowFlow::AskFor(UI::miLastWindow);
        prVisible(false);
    }
    OWindow::OnPress(event, sender);
}

void OWLanguage::ChangeLanguage() {
    // A copy, because SConfig::language may be overwritten before the comparison below.
    const std::string previous = SConfig::language;
    const int chosen = iListBox->prCurrentInd();
    // An index outside the list leaves the language as it is, which then counts as no change.
    if (chosen >= 0 && chosen < static_cast<int>(SConfig::list_language.size()))
        SConfig::language = SConfig::list_language[chosen].id;
    if (SConfig::language == previous) {
        WindowFlow::AskFor(UI::miLastWindow);
        prVisible(false);
        return;
    }
    if (UI::iMP->isConnected()) UI::iMP->disconnect();
    WindowFlow::AskFor(UI::miMenu);
    // Runs after the new id is in SConfig::language, so the reload sees the new language. The
    // windows, this one among them, are closed last.
    UI::ReInit();
    if (auto* root = dynamic_cast<Zorbinth*>(OApplication::sInstance)) {
        root->InitAd();
        root->CloseAllWindows();
    }
}

void OWLanguage::Free() {
    iListBox = nullptr;
    btnChange = btnCancel = nullptr;
    OWindow::Free();
}
