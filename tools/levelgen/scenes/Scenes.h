/*
 * Declares one factory per scene; each hands its caller sole ownership through a unique_ptr, so
 * the concrete scene classes can stay private to their source files.
 */
#pragma once
// The eleven scenes, one per picture.
#include <memory>

#include "Scene.h"

std::unique_ptr<Scene> makeGardenScene();
std::unique_ptr<Scene> makeHarbourScene();
std::unique_ptr<Scene> makeNightCityScene();
std::unique_ptr<Scene> makeForestScene();
std::unique_ptr<Scene> makeMarketScene();
std::unique_ptr<Scene> makeReefScene();
std::unique_ptr<Scene> makeWinterVillageScene();
std::unique_ptr<Scene> makeDesertCaravanScene();
std::unique_ptr<Scene> makeToyRoomScene();
std::unique_ptr<Scene> makeFairgroundScene();
std::unique_ptr<Scene> makeDemoScene();
