#pragma once
// The ad list service: keeps the list of the maker's other games, with their pictures, and hands out
// entry records (AdEntryRecord) drawn at random by weight, for the more-games window and the in-house
// advert.
//
// Folders. The built-in list lies in the application directory under "ad/<platform id>"; the cache
// under the ad root in storage (OFileSystem::resolvePath("ad/"), else storage's own "ad/"): "cache/"
// holds the list and pictures in use, "new/" what a running update fetched. The read folder is the
// cache when it holds more than one file, else the built-in folder; the first completed update
// switches it to the cache for good. Every list holds "list.xml" and pictures named <image id>.jpg.
//
// Life. init makes the one instance: it reads the list, then updates the cache from the ad service,
// and updates again every 30 minutes. An update empties "new/", asks the service for the list
// (LIST_PATH), writes it into "new/", fetches one picture at a time (IMAGE_PATH) into "new/" when it
// is marked update="1" or the read folder lacks it, then copies "new/" into the cache (the first time
// with the built-in files the new list names), one file a main-loop pass so that no frame waits for
// the copies, empties "new/", switches the read folder to the cache, sends Event::COMPLETE, deletes
// every cache entry the new list does not name, and reads the list again. A failed update leaves the
// list and the cache as they were. A tick that comes while an update runs is skipped.
//
// Outside data is bounded: the lists are at most 1 MiB and cut to AdGameList's bounds; a picture is
// kept only when its header shows a PNG or JPEG within PICTURE_LIMITS (else the copy already held
// stays); the pictures and list of one update stop at MAX_CACHE_BYTES on disk. A cached list that
// cannot be read gives way to the built-in one, and the next swap replaces whatever stands in the
// place of a cache file (a folder, say).
//
// Failures are trace lines tagged "[AD]"; nothing is thrown or shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ad/AdFolder.h"
#include "engine/ad/AdGameList.h"
#include "rt/EventDispatcher.h"
#include "rt/PictureDecoder.h"
#include "rt/Timer.h"
#include "rt/URLLoader.h"
#include "rt/Value.h"

class OAdController : public rt::EventDispatcher {
public:
    static constexpr std::int64_t UPDATE_PERIOD_MS = 1'800'000;
    static constexpr std::string_view LIST_PATH =
        "/game-server/ad-system/get-ads/{game-id}/{platform-id}/{locale}/{last-updated}";
    static constexpr std::string_view IMAGE_PATH = "/game-server/ad-system/get-image?id={id}";
    static constexpr std::string_view LIST_FILE = "list.xml";
    static constexpr std::size_t MAX_LIST_BYTES = 1u << 20;
    // Pictures from the ad service: an icon or a banner needs far less; the sides bound the pixels a
    // reader decodes (16 MiB at most) before it sees them.
    static constexpr rt::PictureLimits PICTURE_LIMITS{.maxBytes = 4u << 20, .maxSide = 2048, .maxPixels = 2048 * 2048};
    // The list and pictures one update keeps on disk: room for every game of a full list with an icon
    // and a banner of ordinary size. The cache holds at most this after a swap, "new/" at most this
    // during an update; while the swap copies, the cache also still holds the old list's files.
    static constexpr std::uintmax_t MAX_CACHE_BYTES = 32u << 20;

    // Makes and starts the one instance; later calls do nothing. A platform id of 0 takes the
    // configuration's; an empty language takes the runtime's when the locale is built.
    static void init(int gameId, int platformId, std::string serverBase, std::string language = "");
    // The instance, null before init.
    static OAdController* instanse();
    // Drops the instance (test isolation).
    static void reset();

    ~OAdController() override;

    // One entry with a banner picture; null before the first read, or without such an entry.
    rt::Value getGameDataRandom() const;
    // Every entry of the list in weighted random order; null before the first read.
    rt::Value getGameListRandom() const;
    // The icon address (on the server) of this game's own entry, null when the list had none.
    rt::Value getMyGameIconURL() const;

    // The folder the list is read from.
    const AdFolder& readFolder() const { return cacheDir; }

private:
    OAdController(int gameId, int platformId, std::string serverBase, std::string language);

    void Start();
    void loadListXML();
    void onListRead(std::optional<std::string> text);
    void UpdateCache();
    void onServerList(const std::string& text);
    void loadNextImage();
    void onImage(const rt::Bytes& bytes);
    bool withinCacheBytes(std::uintmax_t bytes);
    void updateFailed(std::string_view line);
    void fromTempDirToMain();
    void copyNextFile();
    void finishSwap();
    void removeUnusedFiles();

    std::string listUrl() const;
    std::string imageUrl(std::string_view id) const;
    rt::Value record(const AdGame& game) const;

    int gameId;
    int platformId;
    std::string serverBase;
    std::string adLanguage;

    AdFolder appAdDir;
    AdFolder adDir;
    AdFolder cacheDir;
    AdFolder cacheFolder;
    AdFolder newDir;

    std::optional<AdGameList> moreGamesXML;
    AdGameList tempXML;
    std::size_t currentGameNo = 0;
    std::size_t currentImageNo = 0;
    std::string currentImageFile;
    std::set<std::string> mastHave;
    bool needUpdateCache = false;
    bool updating = false;
    std::uintmax_t updateBytes = 0;  // what the running update keeps on disk so far
    std::vector<std::pair<AdFolder, std::string>> pendingCopies;  // the swap's copies not yet made
    std::size_t fetchedFiles = 0;
    std::shared_ptr<int> alive = std::make_shared<int>();  // the swap's posted passes end with the instance
    rt::Value myGameData = nullptr;

    rt::URLLoader listLoader;
    rt::URLLoader serverLoader;
    rt::URLLoader imageLoader;
    rt::Timer updateTimer{UPDATE_PERIOD_MS};
};
