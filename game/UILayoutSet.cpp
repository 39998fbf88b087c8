/*
 * Fills in the addresses of a language region, keeps a set's tables by name with changes to single
 * cells, and maps set names to their builders for the whole process. A lookup runs the builder
 * when the entry holds no set yet or asks to be rebuilt, and hands out shared ownership of the
 * result. There is no locking, so lookups, registrations and resets belong on one thread.
 */
#include "UILayoutSet.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "LibraryDefault.h"
#include "UI_DE.h"
#include "UI_EN.h"
#include "UI_FR.h"
#include "UI_RU.h"
#include "rt/PercentEncoding.h"

std::string LayoutSettings::TellAFriend(std::string_view page) {
    return std::string(TELL_A_FRIEND) + "?url=" + rt::percentEncodePathSegment(page);
}

LayoutSettings LayoutSettings::English() { return Regional(""); }

// For "fr" the folder is "fr/" and the suffix "_fr", so sURLSite ends in "fr/?g=zorbinth_fr" and
// sLang is "FR". An empty region leaves both parts empty and falls back to "en" for the code and
// "us" for the store.
LayoutSettings LayoutSettings::Regional(std::string_view region) {
    const std::string folder = region.empty() ? "" : std::string(region) + "/";
    const std::string suffix = region.empty() ? "" : "_" + std::string(region);
    const std::string gamePage = "free_online/zorbinth/?g=zorbinth" + suffix;
    std::string code(region.empty() ? "en" : region);
    // The cast matters because toupper is undefined for a negative char.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    LayoutSettings settings;
    settings.sTBannerPrefix = folder + "top/";
    settings.sBBannerPrefix = folder + "bottom/";
    settings.sBannerID = "zorbinth";
    settings.sURLSite = PORTAL_ROOT + folder + "?g=zorbinth" + suffix;
    settings.sURLGame = PORTAL_ROOT + folder + gamePage;
    settings.strConnect1URL = settings.sURLGame;
    settings.strConnect2URL = settings.sURLSite;
    settings.strConnect3URL = TellAFriend(PORTAL_ROOT + gamePage);
    settings.downloadableURL =
        std::string(STORE_REDIRECT) + (region.empty() ? "us" : std::string(region)) + "/zorbinth";
    settings.sURLRating = std::string(PORTAL_ROOT) + "rating/brackratings.php";
    settings.sLang = code;
    return settings;
}

const rt::Value& LayoutSet::Table(std::string_view name) const {
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const rt::Value none = nullptr;
    auto found = tables_.find(name);
    return found == tables_.end() ? none : found->second;
}

void LayoutSet::SetTable(std::string name, rt::Value table) { tables_[std::move(name)] = std::move(table); }

void LayoutSet::Apply(const std::vector<LayoutDifference>& differences) {
    for (const auto& difference : differences) {
        const rt::Value& table = Table(difference.table);
        // The last branch makes the whole expression a temporary, so row is a copy of the value;
        // the write below reaches the set because copies of an array value share one array.
        const rt::Value& row = difference.row == LayoutDifference::WHOLE_TABLE ? table
                               : table.isArray()                               ? table[difference.row]
                                                                               : rt::Value();
        // A throw here leaves the differences before this one written.
        if (!row.isArray() || difference.cell < 0 ||
            static_cast<std::size_t>(difference.cell) >= row.asArray().size())
            throw std::logic_error("the layout set has no cell " + std::to_string(difference.cell) +
                                   " in row " + std::to_string(difference.row) + " of " + difference.table);
        row.asArray().set(difference.cell, difference.value);
    }
}

namespace {

struct Entry {
    LayoutSets::Builder build;
    bool rebuildEveryLookup = false;
    std::shared_ptr<LayoutSet> built;
};

using SetTable = std::map<std::string, Entry, std::less<>>;

SetTable Shipped() {
    SetTable sets;
    sets["UI_EN"] = Entry{UI_EN::Build, false, nullptr};
    sets["UI_DE"] = Entry{UI_DE::Build, false, nullptr};
    sets["UI_FR"] = Entry{UI_FR::Build, false, nullptr};
    sets["UI_RU"] = Entry{UI_RU::Build, false, nullptr};
    sets["LibraryDefault"] = Entry{LibraryDefault::Build, true, nullptr};
    return sets;
}

SetTable& Sets() {
    // Filled at the first call, so a set can also be registered while other files' statics are
    // being initialised.
    static SetTable sets = Shipped();
    return sets;
}

}  // namespace

void LayoutSets::Register(std::string name, Builder build, bool rebuildEveryLookup) {
    Sets()[std::move(name)] = Entry{std::move(build), rebuildEveryLookup, nullptr};
}

std::shared_ptr<LayoutSet> LayoutSets::Find(std::string_view name) {
    auto found = Sets().find(name);
    if (found == Sets().end()) return nullptr;
    Entry& entry = found->second;
    // A builder that throws leaves built as it was. Replacing it does not disturb callers that
    // still hold the previous set.
    if (!entry.built || entry.rebuildEveryLookup) entry.built = entry.build();
    return entry.built;
}

void LayoutSets::Reset() { Sets() = Shipped(); }
