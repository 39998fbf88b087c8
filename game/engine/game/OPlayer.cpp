/*
 * Builds a player together with its nested saved values and gives typed access to them, where a
 * missing or foreign value yields nothing and a trace line.
 */
#include "engine/game/OPlayer.h"

#include <cmath>

#include "rt/Random.h"
#include "rt/Trace.h"

namespace {

rt::Value freshProgress(int modes) {
    rt::Value progress = rt::Value::array();
    for (int mode = 0; mode < modes; ++mode) progress.asArray().push(OGameParams().value());
    return progress;
}

// Rounds to the nearest integer: range 10 gives random() * 9 + 0.5, from 0.5 to below 9.5, so 0
// and 9 each get half the share of the others.
int randomFactor(int range) { return static_cast<int>(std::floor(rt::Random::random() * (range - 1) + 0.5)); }

}  // namespace

OPlayer::OPlayer(std::string name, std::string uniqueCode, std::string password, int modes, int rows, int randomRange,
                 std::string lang)
    : SavedObject(kTraits, {std::move(name), std::move(uniqueCode), std::move(password), 0, randomFactor(randomRange),
                            freshProgress(modes), OScoresTable(modes, rows).value(), std::move(lang)}) {}

std::optional<OGameParams> OPlayer::GameParams(int mode) const {
    // The sign is tested first, since the cast would turn -1 into a huge index.
    auto found = mode >= 0 ? OGameParams::From(field("iGParams")[static_cast<std::size_t>(mode)]) : std::nullopt;
    if (!found) rt::trace("[OPlayer] " + iName() + " holds no progress for mode " + std::to_string(mode));
    return found;
}

std::optional<OScoresTable> OPlayer::ScoreTable() const {
    auto found = OScoresTable::From(field("iScoreTable"));
    if (!found) rt::trace("[OPlayer] " + iName() + " holds no score table");
    return found;
}
