/*
 * Turns a picture name into a newly built scene by searching a fixed table that pairs names with
 * maker functions. Names must match exactly, and just the maker of the matching entry is called.
 */
#include <string_view>
#include <utility>

#include "Scene.h"
#include "scenes/Scenes.h"

std::unique_ptr<Scene> sceneFor(std::string_view artName) {
    using Maker = std::unique_ptr<Scene> (*)();
    static constexpr std::pair<std::string_view, Maker> makers[] = {
        {"Level1", makeGardenScene},        {"Level2", makeHarbourScene},  {"Level3", makeNightCityScene},
        {"Level4", makeForestScene},        {"Level5", makeMarketScene},   {"Level6", makeReefScene},
        {"Level7", makeWinterVillageScene}, {"Level8", makeDesertCaravanScene}, {"Level9", makeToyRoomScene},
        {"Level10", makeFairgroundScene},   {"Demo", makeDemoScene},
    };
    for (const auto& [name, make] : makers) {
        if (name == artName) return make();
    }
    // A name outside the table gives a null pointer, so the caller has to test the result.
    return nullptr;
}
