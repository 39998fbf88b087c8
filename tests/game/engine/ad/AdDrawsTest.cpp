/*
 * Checks the weighted choice of advertised games: a banner picks one game, a strip orders them
 * all. Both take their randomness as a function giving values from 0 up to 1, so most tests pass
 * fixed values and can name the exact winner, while the last one uses the seeded generator and
 * checks shares. Results are optional indices into the game list, empty where no game could be
 * drawn.
 */
#include "engine/ad/AdDraws.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "engine/ad/OAdController.h"
#include "rt/Random.h"

namespace {

std::vector<AdGame> gamesWeighing(std::initializer_list<std::int64_t> weights, bool withScreens = true) {
    std::vector<AdGame> games;
    // Ids count from 1 in list order, so index 0 is game 1, and its picture gets the plain number
    // "101" as id.
    int id = 1;
    for (auto weight : weights) {
        AdGame game;
        game.id = id++;
        game.weight = weight;
        if (withScreens) game.pictures.push_back({std::to_string(100 + game.id), false, "screen"});
        games.push_back(game);
    }
    return games;
}

// A source that answers the given values in turn.
AdDraws::Uniform scripted(std::deque<double> values) {
    // The lambda owns its copy of the values and uses one per call. The script must be long enough
    // for all draws, since taking from an empty deque is undefined.
    return [values]() mutable {
        double u = values.front();
        values.pop_front();
        return u;
    };
}

std::vector<int> stripIds(const std::vector<AdGame>& games, const AdDraws::Uniform& uniform) {
    std::vector<int> ids;
    // An empty place becomes -1, which no game made here has as its id.
    for (auto index : AdDraws::strip(games, uniform)) ids.push_back(index ? games[*index].id : -1);
    return ids;
}

}  // namespace

TEST(AdDraws, TheBannerFallsOnTheGameWhoseRunningSumFirstReachesTheDraw) {
    const auto games = gamesWeighing({38, 36, 15});  // W = 89
    struct Case {
        double u;
        int id;
    };
    // r = floor(u x 89): 0 to 38 fall on the first game (r = 38 leaves 0), 39 to 74 on the second.
    const Case cases[] = {{0.0, 1}, {38.5 / 89, 1}, {39.5 / 89, 2}, {74.5 / 89, 2}, {75.5 / 89, 3}, {0.9999, 3}};
    // The halves keep u x 89 well away from whole numbers, so rounding cannot move the floor: 39.5
    // / 89 gives r = 39, which the first sum of 38 misses and the second, 74, reaches.
    for (const auto& c : cases) {
        auto index = AdDraws::banner(games, [&] { return c.u; });
        ASSERT_TRUE(index) << c.u;
        EXPECT_EQ(games[*index].id, c.id) << c.u;
    }
}

TEST(AdDraws, TheBannerOnlyConsidersGamesWithAScreenPicture) {
    auto games = gamesWeighing({3, 0});
    EXPECT_EQ(AdDraws::banner(games, [] { return 0.0; }), std::optional<std::size_t>(0));

    auto zeroFirst = gamesWeighing({0, 3});
    EXPECT_EQ(AdDraws::banner(zeroFirst, [] { return 0.0; }), std::optional<std::size_t>(0));  // r = 0
    // 0.5 of the total 3 gives r = 1, which the first sum of 0 does not reach. With r = 0 above,
    // that sum was already enough, so a weightless game in front could win.
    EXPECT_EQ(AdDraws::banner(zeroFirst, [] { return 0.5; }), std::optional<std::size_t>(1));

    // Each game now loses its place for its own reason: one picture has the wrong type, the other
    // an id that is not a plain number.
    zeroFirst[1].pictures[0].type = "icon";
    zeroFirst[0].pictures[0].id = "../1";
    EXPECT_FALSE(AdDraws::banner(zeroFirst, [] { return 0.5; }));
    EXPECT_FALSE(AdDraws::banner(gamesWeighing({5}, false), [] { return 0.5; }));
}

TEST(AdDraws, TheStripDrawsWithoutReplacementAndLeavesWeightlessGamesEmpty) {
    const auto games = gamesWeighing({38, 36, 15});
    // 0.5 of 89 is 44 (game 2); of the 53 left 0.9 is 47 (game 3); then game 1.
    EXPECT_EQ(stripIds(games, scripted({0.5, 0.9, 0.1})), (std::vector<int>{2, 3, 1}));
    // The weightless game stays out whatever the draw, but its place is kept as an empty one, so
    // the strip is as long as the list.
    for (double u : {0.0, 0.5, 0.999}) {
        EXPECT_EQ(stripIds(gamesWeighing({3, 0}), [u] { return u; }), (std::vector<int>{1, -1}));
    }
    EXPECT_EQ(stripIds(gamesWeighing({0, 0}), [] { return 0.5; }), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(AdDraws::strip({}, [] { return 0.5; }).empty());
}

TEST(AdDraws, TheStripFollowsTheWeightsOverManyDraws) {
    const auto games = gamesWeighing({38, 36, 15, 4, 3, 2});
    // A fixed seed makes the counts the same on every run.
    rt::Random::seed(11);
    std::map<int, int> firsts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++firsts[games[*AdDraws::strip(games, rt::Random::random)[0]].id];
    // The weights add up to 98, so the expected shares are 38/98 = 0.388, 15/98 = 0.153 and 2/98 =
    // 0.020, all inside the tolerances.
    EXPECT_NEAR(firsts[1] / double(kDraws), 0.38, 0.02);
    EXPECT_NEAR(firsts[3] / double(kDraws), 0.15, 0.015);
    EXPECT_NEAR(firsts[6] / double(kDraws), 0.02, 0.006);
}
