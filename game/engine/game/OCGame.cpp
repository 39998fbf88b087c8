/*
 * Adds languages and launch counting to the general game state and stores both through it. The
 * constructor runs Init, so the save is loaded before other calls read from it. Launch counts form
 * one object of custom data keyed by version; it is read, changed and written back whole, and
 * writing it saves the file.
 */
#include "engine/game/OCGame.h"

#include <algorithm>

#include "engine/game/WrappedSum.h"
#include "main/util/SConfig.h"
#include "rt/System.h"
#include "rt/Trace.h"

namespace {

constexpr int kModes = 3;
constexpr int kTableRows = 5;
constexpr std::string_view kAppCounter = "app_counter";
constexpr std::string_view kSysLanguage = "iSysLastLanguege";

}  // namespace

OCGame::OCGame() : OGame(kModes, kTableRows) { Init(); }

std::string OCGame::prLang() const { return iPlayer ? iPlayer->iLang() : SConfig::language; }

void OCGame::prLang(std::string code) {
    if (iPlayer) iPlayer->iLang(std::move(code));
}

std::string OCGame::prSysLang() {
    rt::Value extended = prPlayerData();
    if (!extended.isObject()) return SConfig::language;
    rt::ObjectData& values = extended.asObject();
    if (!values.get(kSysLanguage).isString()) values.set(kSysLanguage, SConfig::language);
    return values.get(kSysLanguage).asString();
}

void OCGame::prSysLang(std::string code) {
    rt::Value extended = prPlayerData();
    if (extended.isObject()) extended.asObject().set(kSysLanguage, std::move(code));
}

void OCGame::addCounter() {
    std::string version = getAppVersion();
    rt::Value counts = LaunchCounts();
    if (counts.isNull()) counts = rt::Value::object({{version, 0}});
    rt::ObjectData& byVersion = counts.asObject();
    // A new object was seeded with 0 above, so the first launch ever becomes 1, while a version
    // missing from an existing object starts at 0.
    byVersion.set(version, byVersion.has(version) ? wrappedSum(byVersion.get(version).toInt(), 1) : 0);
    SetCustomData(kAppCounter, counts);
}

bool OCGame::isShowPlayHaven() {
    std::string version = getAppVersion();
    rt::Value counts = LaunchCounts();
    // With addCounter run once per launch, the first version passes at its third launch (count 3),
    // a later one at its fourth (0, 1, 2, 3).
    if (counts.isObject() && counts.asObject().has(version)) return counts[version].toNumber() > 2;
    if (counts.isNull()) counts = rt::Value::object();
    counts.asObject().set(version, 0);
    SetCustomData(kAppCounter, counts);
    return false;
}

std::string OCGame::getAppVersion() const {
    std::string version = rt::System::version();
    std::replace(version.begin(), version.end(), '.', '_');
    return version;
}

// Anything but an object or null becomes null, which lets callers use asObject after testing for
// null alone.
rt::Value OCGame::LaunchCounts() const {
    rt::Value counts = GetCustomData(kAppCounter);
    if (counts.isObject() || counts.isNull()) return counts;
    rt::trace("[OCGame] custom_app_counter holds " + counts.describe() + ", not launch counts; counted as absent");
    return rt::Value(nullptr);
}
