// The layout-set switch: the current language's texts and layout set become active.
#include "UI.h"
#include "UILayoutSet.h"
#include "engine/game/OCGame.h"
#include "engine/utils/SStrings.h"
#include "main/util/SConfig.h"
#include "main/util/SConfigLoader.h"
#include "rt/Trace.h"

namespace {

constexpr const char* FALLBACK_SET = "UI_EN";

// The current language's row; the first row when the list lacks it.
SConfig::LanguageRow CurrentRow() {
    for (const auto& row : SConfig::list_language) {
        if (row.id == SConfig::language) return row;
    }
    if (!SConfig::list_language.empty()) return SConfig::list_language.front();
    return {SConfig::language, "", "", FALLBACK_SET};
}

// The set the row names; the English set, with a trace line, for a name that no set has.
std::shared_ptr<LayoutSet> SetOf(const SConfig::LanguageRow& row) {
    if (auto set = LayoutSets::Find(row.ui)) return set;
    rt::trace("[UI] no layout set \"" + row.ui + "\" for the language \"" + row.id + "\"; using " +
              FALLBACK_SET);
    return LayoutSets::Find(FALLBACK_SET);
}

}  // namespace

void UI::CopySettings(const LayoutSettings& settings) {
    sTBannerPrefix = settings.sTBannerPrefix;
    sBBannerPrefix = settings.sBBannerPrefix;
    sBannerID = settings.sBannerID;
    sURLSite = settings.sURLSite;
    sURLGame = settings.sURLGame;
    downloadableURL = settings.downloadableURL;
    strConnect1URL = settings.strConnect1URL;
    strConnect3URL = settings.strConnect3URL;
    sURLRating = settings.sURLRating;
    sLang = settings.sLang;
}

void UI::ReInit() {
    const SConfig::LanguageRow row = CurrentRow();
    if (iGAME && !iGAME->prPlayerName().empty()) iGAME->prLang(SConfig::language);
    if (rt::XmlNode texts = SConfigLoader::getXMLFile(row.xml)) SStrings::AddStrings(texts);

    const std::shared_ptr<LayoutSet> set = SetOf(row);
    CopySettings(set->settings);
    // Copied whatever the set holds.
    for (const auto& [name, slot] : CopiedSlots()) *slot = set->Table(name);
    // Shared, never copied: a cell written through a slot lands in the set's own table.
    for (const auto& [name, slot] : ActiveSlots()) {
        const rt::Value& table = set->Table(name);
        if (table.isArray() && table.asArray().size() > 0) *slot = table;
    }
}
