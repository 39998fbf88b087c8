/*
 * Turns the ad service's XML into an AdGameList and judges whether a list may replace the cache.
 * The reader checks the root element, then hands each game element to a helper that clamps its
 * numbers and caps its pictures. Broken input comes back as a failure result, while oversized
 * input is cut and traced once the games are read.
 */
#include "engine/ad/AdGameList.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "rt/Trace.h"
#include "rt/Xml.h"

namespace {

bool allDigits(std::string_view text) {
    // The unsigned char parameter keeps isdigit defined for bytes above 127; an empty text does
    // not count as digits.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The leading integer of the text after leading blanks, saturated to the 64-bit range; 0 for none.
std::int64_t leadingInteger(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    // from_chars accepts a minus sign but no plus, so " +12 a" needs this step to give 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars leaves value untouched, so the sign in the text picks the limit.
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return error == std::errc() ? value : 0;
}

int entryId(std::string_view text) {
    // Clamping before the cast keeps the sign: "3000000000" becomes 2147483647 instead of wrapping
    // to a negative id.
    return static_cast<int>(std::clamp<std::int64_t>(leadingInteger(text), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

AdGame readGame(const rt::XmlNode& game, bool& cut) {
    AdGame entry;
    entry.id = entryId(game.child("id").text());
    entry.gameId = game.child("game-id").text();
    entry.weight = std::clamp<std::int64_t>(leadingInteger(game.child("weight").text()), 0, AdGameList::kMaxWeight);
    entry.url = game.child("url").text();
    for (const auto& image : game.child("images").children("image")) {
        // Tested before the push, so exactly four pictures leave the flag alone and a fifth sets
        // it. The flag is shared by all games and never reset here.
        if (entry.pictures.size() == AdGameList::kMaxPicturesPerGame) {
            cut = true;
            break;
        }
        entry.pictures.push_back({image.text(), image.attribute("update") == "1", image.attribute("type")});
    }
    for (const auto& text : game.child("texts").children("text")) {
        entry.captions.push_back({text.attribute("type"), text.text()});
    }
    return entry;
}

}  // namespace

bool isSafePictureId(std::string_view id) {
    return id.size() <= AdGameList::kMaxPictureIdDigits && allDigits(id);
}

std::string pictureFileName(std::string_view id) { return std::string(id) + ".jpg"; }

bool AdGame::hasScreen() const {
    return std::ranges::any_of(pictures, [](const AdPicture& p) { return p.type == "screen" && isSafePictureId(p.id); });
}

rt::Result<AdGameList> AdGameList::read(std::string_view xml) try {
    auto root = rt::xml::parse(xml);
    if (!root) return rt::Result<AdGameList>::failure("not an XML document (" + root.error() + ")");
    if (root->localName() != "get-ads-response") {
        return rt::Result<AdGameList>::failure("the root element is " + root->name() + ", not an ad list");
    }
    AdGameList list;
    const auto games = root->child("games").children("game");
    bool picturesCut = false;
    for (const auto& game : games) {
        // Games past the bound are not read at all, so their pictures cannot set picturesCut.
        if (list.games.size() == kMaxGames) break;
        list.games.push_back(readGame(game, picturesCut));
    }
    if (games.size() > kMaxGames) {
        rt::trace("[AD] INFO: the list names " + std::to_string(games.size()) + " games; the first " +
                  std::to_string(kMaxGames) + " are kept");
    }
    if (picturesCut) {
        rt::trace("[AD] INFO: a game names more than " + std::to_string(kMaxPicturesPerGame) + " pictures; only its first " +
                  std::to_string(kMaxPicturesPerGame) + " are kept");
    }
    // A text that is empty, too long or not all digits leaves the default "0" in place.
    if (auto lastUpdated = root->child("last-updated").text();
        allDigits(lastUpdated) && lastUpdated.size() <= kMaxLastUpdatedDigits) {
        list.lastUpdated = lastUpdated;
    }
    return list;
} catch (const std::exception& error) {  // a failed allocation, say: the text comes from outside
    return rt::Result<AdGameList>::failure(std::string("cannot be read (") + error.what() + ")");
}

std::optional<std::string> AdGameList::unusableAsUpdate() const {
    // Checked first because the loop below would let an empty list through.
    if (games.empty()) return "it names no game";
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (games[i].pictures.empty()) {
            return "game " + std::to_string(i + 1) + " (id " + std::to_string(games[i].id) + ") has no image";
        }
    }
    return std::nullopt;
}
