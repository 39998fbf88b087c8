#pragma once
// A layout set: one language's window tables and its per-set settings, and the table of sets by name
// through which the layout-set switch (UI::ReInit) finds the set that a language row names.
//
// Every set is the English set's tables built by one builder (UI_EN::Build) with the texts current at
// that moment, then changed by the set's own list of differing cells (LayoutDifference). So every set
// has the same tables with the same rows, makers, fields and text ids by construction, and a set
// states only how it differs. A set keeps every table by name, the private building blocks too, so a
// difference can reach a nested table.
//
// A set is built at its first lookup and kept, so a window's patches into its tables stay; a set
// registered as rebuilt (the default set) is built anew at every lookup.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BuildSettings.h"
#include "rt/Value.h"

// The per-set settings that the switch copies into the registry, and the set's own store-search
// address, which it does not copy.
struct LayoutSettings {
    // The build's addresses (BuildSettings.h); their paths, query keys and region parts are fixed.
    static constexpr const char* PORTAL_ROOT = BuildSettings::portalRoot;
    static constexpr const char* TELL_A_FRIEND = BuildSettings::tellAFriend;
    static constexpr const char* STORE_REDIRECT = BuildSettings::storeRedirect;

    std::string sTBannerPrefix;
    std::string sBBannerPrefix;
    std::string sBannerID;
    std::string sURLSite;
    std::string sURLGame;
    std::string downloadableURL;
    std::string strConnect1URL;
    std::string strConnect2URL;
    std::string strConnect3URL;
    std::string sURLRating;
    std::string sLang;

    // The tell-a-friend link to a page, the page percent-encoded as the value of "url".
    static std::string TellAFriend(std::string_view page);
    // The English values: no region folder, the plain "g" value, the store region "us".
    static LayoutSettings English();
    // A region's values ("de", "fr", "ru"): banner folders and portal pages under the region's
    // folder, "_" and the region appended to the value of "g" (the tell-a-friend link's game page
    // gains only that suffix), the store in that region and the region's code in capitals.
    static LayoutSettings Regional(std::string_view region);
};

// One cell of a set that differs from the English set: table, row and cell, counted from 0 (cell 0 is
// the maker), and the set's value. Row WHOLE_TABLE addresses a table that is itself one row or list.
struct LayoutDifference {
    static constexpr int WHOLE_TABLE = -1;

    std::string table;
    int row;
    int cell;
    rt::Value value;
};

class LayoutSet {
public:
    explicit LayoutSet(LayoutSettings settings) : settings(std::move(settings)) {}

    LayoutSettings settings;

    // The table of that name, or null when the set has none.
    const rt::Value& Table(std::string_view name) const;
    // Adds or replaces a table; a set declares its tables in building order.
    void SetTable(std::string name, rt::Value table);
    // Writes each differing cell into the table it names; a difference that names no table, row or cell
    // of the set is a defect of the set and throws std::logic_error.
    void Apply(const std::vector<LayoutDifference>& differences);

    const std::map<std::string, rt::Value, std::less<>>& Tables() const { return tables_; }

private:
    std::map<std::string, rt::Value, std::less<>> tables_;
};

// The sets by name, with the shipped ones ("UI_EN", "UI_DE", "UI_FR", "UI_RU", "LibraryDefault")
// registered from the start.
struct LayoutSets {
    using Builder = std::function<std::shared_ptr<LayoutSet>()>;

    // Registers or replaces a set; a kept set is built at its first lookup only.
    static void Register(std::string name, Builder build, bool rebuildEveryLookup = false);
    // The set of that name, built when needed; null for a name no set has.
    static std::shared_ptr<LayoutSet> Find(std::string_view name);
    // Back to the shipped sets, none built yet.
    static void Reset();
};
