/*
 * Fills in the build's two directories, given as macros, for levelArtFiles.
 */
#include "LevelArtLocation.h"

LevelArtFiles generatedLevelArtFiles(const LevelItemList& list) {
    return levelArtFiles(list, LEVELART_ART_DIR, LEVELART_INK_DIR);
}
