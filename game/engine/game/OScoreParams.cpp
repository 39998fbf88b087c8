/*
 * Stamps each newly made row with the system clock's time.
 */
#include "engine/game/OScoreParams.h"

#include "rt/System.h"

OScoreParams::OScoreParams(std::string name, int score, int level)
    : SavedObject(kTraits, {std::move(name), score, level, rt::System::epochMs()}) {}
