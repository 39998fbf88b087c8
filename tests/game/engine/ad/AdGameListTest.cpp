/*
 * Follows an ad list from the service's XML to the record that the rest of the program reads.
 * AdGameList::read yields either an error for a document that is no ad list, or a list with
 * cleaned ids, weights and time stamp; unusableAsUpdate then says whether that list may replace
 * the present one. AdEntryRecord::make turns one game into a keyed value, calling back for the
 * address of each picture. The tests also cover the size bounds and the check that AdLink makes
 * before an address is opened.
 */
#include "engine/ad/AdGameList.h"

#include <gtest/gtest.h>

#include "engine/ad/AdEntryRecord.h"
#include "engine/ad/AdLink.h"
#include "game/engine/ad/AdListXml.h"
#include "rt/Trace.h"

namespace {

// Passed to AdEntryRecord::make, which calls it with a picture id: "71" becomes "cache/71.jpg".
std::string address(std::string_view id) { return "cache/" + std::string(id) + ".jpg"; }

}  // namespace

TEST(AdGameList, ReadsGamesPicturesCaptionsAndLastUpdated) {
    TestAdGame game = adGame("7", "15");
    // The type is written with capitals here and read back below as "body_caption", so keys end up
    // in lower case.
    game.texts.push_back({"Body_Caption", "Long text"});
    auto list = AdGameList::read(adListXml({game}, "1700000000123"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->games.size(), 1u);
    EXPECT_EQ(list->lastUpdated, "1700000000123");

    const rt::Value record = AdEntryRecord::make(list->games[0], address);
    EXPECT_EQ(record["id"].toInt(), 7);
    EXPECT_EQ(record["gameId"].toString(), "97");
    EXPECT_EQ(record["weight"].toInt(), 15);
    EXPECT_EQ(record["url"].toString(), "https://games.example.com/go");
    EXPECT_EQ(record["icon"].toString(), "cache/71.jpg");
    EXPECT_EQ(record["screen"].toString(), "cache/72.jpg");
    EXPECT_EQ(record["small_caption"].toString(), "Game");
    EXPECT_EQ(record["body_caption"].toString(), "Long text");

    // The record for no game still answers some keys, with id -1 and an empty screen, but its
    // gameId is undefined.
    const rt::Value none = AdEntryRecord::none();
    EXPECT_EQ(none["id"].toInt(), -1);
    EXPECT_EQ(none["screen"].toString(), "");
    EXPECT_TRUE(none["gameId"].isUndefined());
}

TEST(AdGameList, WeightsAreLeadingWholeNumbersClampedToTheirRange) {
    // Leading blanks are skipped and reading stops at the first character that is no digit, so
    // "2.9" gives 2. Negative or unreadable texts give 0, and a number too long for the integer
    // type lands on the maximum instead of wrapping.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"38", 38}, {"12abc", 12}, {" 7", 7}, {"-5", 0}, {"abc", 0}, {"", 0}, {"2.9", 2},
        {"1000000000000", AdGameList::kMaxWeight}, {"99999999999999999999999", AdGameList::kMaxWeight},
    };
    for (const auto& [text, weight] : cases) {
        auto list = AdGameList::read(adListXml({adGame("1", text)}));
        ASSERT_TRUE(list) << text;
        EXPECT_EQ(list->games[0].weight, weight) << text;
    }
}

TEST(AdGameList, OnlyPlainNumbersServeAsPictureIdsAndLastUpdated) {
    // The ids become parts of file names, so signs, blanks, slashes and percent signs rule them
    // out. The longest number in this list has 19 digits; the 18-digit one below is accepted.
    for (const char* id : {"../x", "1/2", "%2e%2e", "", "12a", "-3", "1234567890123456789", " 1"}) {
        EXPECT_FALSE(isSafePictureId(id)) << id;
    }
    EXPECT_TRUE(isSafePictureId("123456789012345678"));
    for (const char* stamp : {"", "../../x", "17e3", "-1"}) {
        // A bad stamp does not make the list unreadable; it is replaced by "0".
        EXPECT_EQ(AdGameList::read(adListXml({adGame("1")}, stamp))->lastUpdated, "0") << stamp;
    }
}

TEST(AdGameList, UnknownTypesAddKeysButNeverReplaceKnownOnes) {
    TestAdGame game = adGame("3");
    // Four of the five types meet a key that the record already knows or fills itself; "ICON" does
    // so once it is in lower case. Only "tagline" adds a key.
    game.texts = {{"small_caption", "Name"}, {"url", "https://evil.example.com/"}, {"ICON", "x"},
                  {"gameId", "1"}, {"tagline", "Fun"}};
    game.pictures.push_back({"39", "big_caption", "1"});
    game.pictures.push_back({"38", "Thumb", "1"});
    const rt::Value record = AdEntryRecord::make(AdGameList::read(adListXml({game}))->games[0], address);
    EXPECT_EQ(record["url"].toString(), "https://games.example.com/go");
    EXPECT_EQ(record["icon"].toString(), "cache/31.jpg");
    EXPECT_EQ(record["gameId"].toString(), "93");
    EXPECT_EQ(record["big_caption"].toString(), "");  // not the picture typed big_caption
    EXPECT_EQ(record["tagline"].toString(), "Fun");
    EXPECT_EQ(record["thumb"].toString(), "cache/38.jpg");
}

TEST(AdGameList, SaysWhyItRefusesWhatIsNoAdList) {
    // These fail to read at all and carry their reason in the error. The cases of the second table
    // below do read, and give their reason through unusableAsUpdate.
    const std::pair<std::string, const char*> unreadable[] = {
        {"not xml", "not an XML document"},
        {"", "not an XML document"},
        {std::string("<\0g\0e\0t\0/\0>\0", 12), "not an XML document"},  // UTF-16
        {std::string(100000, '<'), "not an XML document"},
        {"<html><games/></html>", "the root element is html"},
    };
    for (const auto& [xml, reason] : unreadable) {
        auto list = AdGameList::read(xml);
        ASSERT_FALSE(list) << reason;
        EXPECT_NE(list.error().find(reason), std::string::npos) << list.error();
    }
    // One game without a picture spoils the whole list as an update, although game 1 is complete.
    const std::pair<std::string, const char*> noUpdates[] = {
        {"<get-ads-response/>", "it names no game"},
        {adListXml({adGame("1"), {"5", "95", "10", {}}}), "game 2 (id 5) has no image"},
    };
    for (const auto& [xml, reason] : noUpdates) {
        auto list = AdGameList::read(xml);
        ASSERT_TRUE(list) << reason;
        EXPECT_EQ(list->unusableAsUpdate(), reason);
    }
    EXPECT_EQ(AdGameList::read(adListXml({adGame("1")}))->unusableAsUpdate(), std::nullopt);
}

TEST(AdGameList, ListsOverTheirBoundsAreCutWithOneTraceLine) {
    std::vector<TestAdGame> games;
    for (int i = 1; i <= 200; ++i) games.push_back(adGame(std::to_string(i)));
    // Game 1 now names eight pictures, over the limit of four, while game 2 gets a third and stays
    // below it.
    for (int extra = 0; extra < 6; ++extra) games[0].pictures.push_back({"9" + std::to_string(extra)});
    games[1].pictures.push_back({"88"});
    rt::TraceCapture trace;
    // One digit more than allowed, so the stamp is expected to come back as "0"; the last check
    // takes the longest permitted one unchanged.
    auto list = AdGameList::read(adListXml(games, std::string(AdGameList::kMaxLastUpdatedDigits + 1, '7')));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->games.size(), AdGameList::kMaxGames);
    EXPECT_EQ(list->games.back().id, 64);
    EXPECT_EQ(list->games[0].pictures.size(), AdGameList::kMaxPicturesPerGame);
    EXPECT_EQ(list->games[1].pictures.size(), 3u);
    EXPECT_EQ(list->lastUpdated, "0");
    // Equality with the full trace proves that the cut is reported once for the games and once for
    // the pictures, with no line per dropped entry.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"[AD] INFO: the list names 200 games; the first 64 are kept",
                                                      "[AD] INFO: a game names more than 4 pictures; only its first 4 are kept"}));
    const std::string longest(AdGameList::kMaxLastUpdatedDigits, '7');
    EXPECT_EQ(AdGameList::read(adListXml({adGame("1")}, longest))->lastUpdated, longest);
}

TEST(AdLink, OpensOnlyWebAddressesWithoutControlCharacters) {
    // The scheme is compared without regard to case.
    for (const char* url : {"http://a.example/", "HTTPS://a.example/x?y=1"}) EXPECT_TRUE(AdLink::isOpenable(url)) << url;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "ftp://a.example/",
                            "https://a.example/\nx", "https://a.example/\x7f", "", "http:/"}) {
        EXPECT_FALSE(AdLink::isOpenable(url)) << url;
    }
    // The prefix comes on top of kMaxLength characters, so the address is too long although each
    // character in it is allowed.
    EXPECT_FALSE(AdLink::isOpenable("https://a.example/" + std::string(AdLink::kMaxLength, 'a')));
}
