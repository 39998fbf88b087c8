#pragma once
// The ad list: the maker's other games that the game advertises, read from the ad service's XML.
//
// The document's root is `get-ads-response` (in the maker's namespace, under any prefix); `games`
// holds the `game` elements in order and `last-updated` the time of the list's last change. The text
// comes from the network or from a cache the network filled, so the reader trusts none of it:
// - a picture id becomes part of a file name, so only 1 to 18 decimal digits count as an id
//   (isSafePictureId); pictures with any other id are kept in the model but never used;
// - `last-updated` goes into a request path, so it is kept only when it is all digits, else "0";
// - a weight is the leading integer of its text, clamped to 0 ... kMaxWeight; no number counts as 0;
// - a list over kMaxGames games, or a game over kMaxPicturesPerGame pictures, is cut to the bound, and
//   one trace line says so.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Result.h"

struct AdPicture {
    std::string id;    // as written; see isSafePictureId
    bool update = false;  // fetched again at every cache update
    std::string type;  // as written: "icon", "screen", ...
};

struct AdCaption {
    std::string type;  // as written: "small_caption", "big_caption", "body_caption", ...
    std::string text;
};

struct AdGame {
    int id = 0;              // the entry's id on the ad server
    std::string gameId;      // the advertised game's id on the game server, as written
    std::int64_t weight = 0;  // clamped, see above
    std::string url;
    std::vector<AdPicture> pictures;
    std::vector<AdCaption> captions;

    // Whether the game has a picture whose type is exactly "screen" and whose id is safe.
    bool hasScreen() const;
};

struct AdGameList {
    static constexpr std::int64_t kMaxWeight = 1'000'000;
    static constexpr std::size_t kMaxPictureIdDigits = 18;
    // Sixteen pages of the more-games strip. Every game costs its pictures on disk, a download at
    // each update and decoded pixels in the window, so the list's length bounds all three.
    static constexpr std::size_t kMaxGames = 64;
    // An icon and a banner, with room for a few kinds the service may add.
    static constexpr std::size_t kMaxPicturesPerGame = 4;
    // A time in milliseconds fits in 19 digits; the text goes back into every list request's path.
    static constexpr std::size_t kMaxLastUpdatedDigits = 19;

    std::vector<AdGame> games;
    std::string lastUpdated = "0";

    // Reads the XML text; fails, saying why, when it is not XML or its root is not an ad list.
    static rt::Result<AdGameList> read(std::string_view xml);

    // Why a reply of the ad service cannot replace the cache (no game, or a game without a picture);
    // nothing when it can.
    std::optional<std::string> unusableAsUpdate() const;
};

bool isSafePictureId(std::string_view id);
// The file that holds a picture: its id followed by ".jpg".
std::string pictureFileName(std::string_view id);
