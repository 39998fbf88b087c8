// The ad list reader, mutated: the ad list comes from the network, so whatever the reader accepts
// must keep its promises, and the entry records and draws built on it must hold for any list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/ad/AdDraws.h"
#include "engine/ad/AdEntryRecord.h"
#include "engine/ad/AdGameList.h"
#include "rt/Trace.h"
#include "support/Fuzz.h"

namespace {

std::string address(std::string_view id) {
    EXPECT_TRUE(isSafePictureId(id)) << "an address for an unsafe picture id";
    return "app-storage:/ad/cache/" + std::string(id) + ".jpg";
}

bool readAdList(fuzz::Input input) {
    rt::TraceCapture quiet;
    auto list = AdGameList::read(fuzz::text(input));
    if (!list) return false;
    EXPECT_TRUE(std::ranges::all_of(list->lastUpdated, [](unsigned char c) { return std::isdigit(c) != 0; }));
    for (const auto& game : list->games) {
        EXPECT_GE(game.weight, 0);
        EXPECT_LE(game.weight, AdGameList::kMaxWeight);
        const rt::Value record = AdEntryRecord::make(game, address);
        EXPECT_EQ(record["url"].toString(), game.url);
        for (const char* key : {"icon", "screen", "small_caption", "big_caption", "body_caption"}) {
            EXPECT_TRUE(record[key].isString()) << key;
        }
    }
    std::mt19937 draws(static_cast<unsigned>(input.size()));
    auto uniform = [&] { return std::uniform_real_distribution<double>(0, 1)(draws); };
    EXPECT_EQ(AdDraws::strip(list->games, uniform).size(), list->games.size());
    if (auto banner = AdDraws::banner(list->games, uniform)) {
        EXPECT_TRUE(list->games[*banner].hasScreen());
    }
    return true;
}

}  // namespace

TEST(AdListFuzz, ListsOfAnyShapeAreReadSafely) {
    fuzz::run({.name = "ad-list",
               .folder = fuzz::folder("game", "ad-list"),
               .dictionary = fuzz::kXmlTokens,
               .target = readAdList});
}
