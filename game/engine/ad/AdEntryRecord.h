#pragma once
// The entry record: the plain key/value object that the ad list service hands out for one game.
//
// Keys: `id` (the entry id, -1 for none), `gameId`, `url`, `weight`, the picture addresses `icon` and
// `screen`, and the captions `small_caption`, `big_caption` and `body_caption`; pictures and captions
// are "" when the game has none. A picture or caption of any other type (lower-cased) adds a key of
// its own name, but never one of the keys above: a caption typed "url" cannot replace the link. Only
// pictures with a safe id (isSafePictureId) get an address.
#include <functional>
#include <string>
#include <string_view>

#include "engine/ad/AdGameList.h"
#include "rt/Value.h"

struct AdEntryRecord {
    AdEntryRecord() = delete;

    // The address of a picture, from its id.
    using PictureAddress = std::function<std::string(std::string_view pictureId)>;

    static rt::Value make(const AdGame& game, const PictureAddress& address);
    // The record of no game: id -1, link, pictures and captions "".
    static rt::Value none();
};
