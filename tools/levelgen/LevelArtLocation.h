#pragma once
// Where this build's generator wrote the level art.
#include "LevelArtFiles.h"

LevelArtFiles generatedLevelArtFiles(const LevelItemList& list);
