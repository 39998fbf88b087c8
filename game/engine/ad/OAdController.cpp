/*
 * Updates a cached list of games through a chain of callbacks and answers draws from the copy in
 * memory. Three loaders drive the chain: one reads the local list, one fetches the server's list,
 * one fetches pictures one after another. A fetched list waits in tempXML while its pictures
 * arrive, and moreGamesXML keeps answering until the swap is over and the list is read again from
 * disk. mastHave gathers the file names the cache must keep, and updating stays set from the
 * request to the end of the swap or a failure.
 */
#include "engine/ad/OAdController.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/ad/AdDraws.h"
#include "engine/ad/AdEntryRecord.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OFileSystem.h"
#include "rt/IOErrorEvent.h"
#include "rt/MainLoop.h"
#include "rt/PercentEncoding.h"
#include "rt/Random.h"
#include "rt/System.h"
#include "rt/TimerEvent.h"
#include "rt/Trace.h"

namespace {

// The one instance lives to the end of the process (its timer and loaders with it), so it is never
// destroyed after the runtime they belong to; reset() frees it for tests.
OAdController*& theInstance() {
    static OAdController* instance = nullptr;
    return instance;
}

// Changes the first occurrence alone, and a text without the placeholder comes back as it was.
std::string replaced(std::string text, std::string_view placeholder, std::string_view value) {
    if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

// The result is a view into the argument's characters, so the caller must keep them alive; "/ad/"
// gives "ad" and "//" gives an empty view.
std::string_view trimmedSlashes(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

// The ad root in storage: where the storage facade puts "ad/", or storage's own "ad".
AdFolder adRoot() {
    if (auto address = OFileSystem::resolvePath("ad/")) {
        auto place = rt::files::parseAddress(*address);
        // An address that trims to nothing is refused, because the cache folders would then lie
        // directly in the top of storage.
        if (place && place->first == rt::FileRoot::Storage && !trimmedSlashes(place->second).empty()) {
            return {rt::FileRoot::Storage, std::string(trimmedSlashes(place->second))};
        }
    }
    return {rt::FileRoot::Storage, "ad"};
}

// A folder that cannot be listed counts as empty.
std::vector<std::string> filesIn(const AdFolder& folder) {
    return rt::files::list(folder.root, folder.path).value_or(std::vector<std::string>{});
}

void traceFileError(const std::string& address) {
    rt::trace("[AD] ERROR " + std::to_string(errno) + ":  " + address);
}

double uniform() { return rt::Random::random(); }

}  // namespace

void OAdController::init(int gameId, int platformId, std::string serverBase, std::string language) {
    if (theInstance()) return;
    theInstance() = new OAdController(gameId, platformId, std::move(serverBase), std::move(language));
    theInstance()->Start();
}

OAdController* OAdController::instanse() { return theInstance(); }

// The pointer is nulled before the destructor runs, so instanse() already answers null during the
// destruction.
void OAdController::reset() { delete std::exchange(theInstance(), nullptr); }

OAdController::OAdController(int gameId, int platformId, std::string serverBase, std::string language)
    : gameId(gameId),
      platformId(platformId != 0 ? platformId : OConfiguration::prPlatformId()),
      serverBase(std::move(serverBase)),
      adLanguage(std::move(language)) {
    listLoader.limits.maxBodyBytes = MAX_LIST_BYTES;
    serverLoader.limits.maxBodyBytes = MAX_LIST_BYTES;
    imageLoader.limits.maxBodyBytes = PICTURE_LIMITS.maxBytes;
    imageLoader.dataFormat = rt::URLLoaderDataFormat::BINARY;
    listLoader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onListRead(listLoader.data().toString()); });
    // A failed read goes through onListRead as well, so the fallback to the built-in list is
    // decided in one place.
    listLoader.addEventListener(rt::IOErrorEvent::IO_ERROR, [this](rt::Event&) { onListRead(std::nullopt); });
    serverLoader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onServerList(serverLoader.data().toString()); });
    serverLoader.addEventListener(rt::IOErrorEvent::IO_ERROR,
                                  [this](rt::Event&) { updateFailed("[AD] ERROR: more games not available"); });
    imageLoader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onImage(imageLoader.data().asBytes()); });
    imageLoader.addEventListener(rt::IOErrorEvent::IO_ERROR,
                                 [this](rt::Event&) { updateFailed("[AD] ERROR: image not loaded"); });
    updateTimer.addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { UpdateCache(); });
}

OAdController::~OAdController() = default;

void OAdController::Start() {
    updateTimer.start();
    appAdDir = {rt::FileRoot::Application, "ad/" + std::to_string(platformId)};
    adDir = adRoot();
    cacheFolder = {rt::FileRoot::Storage, adDir.file("cache")};
    newDir = {rt::FileRoot::Storage, adDir.file("new")};
    rt::files::makeDirectories(cacheFolder.path);
    rt::files::makeDirectories(newDir.path);
    // A cache with list.xml alone is passed over, while list.xml and one picture are enough. The
    // choice must stand before loadListXML, which reads from cacheDir.
    cacheDir = filesIn(cacheFolder).size() > 1 ? cacheFolder : appAdDir;
    loadListXML();
    // If the list has not arrived yet, this call just leaves needUpdateCache set, and onListRead
    // starts the update later.
    UpdateCache();
}

void OAdController::loadListXML() {
    const std::string url = cacheDir.address(LIST_FILE);
    rt::trace("[AD] Load list:  " + url);
    listLoader.load(rt::URLRequest(url));
}

void OAdController::onListRead(std::optional<std::string> text) {
    auto list = text ? AdGameList::read(*text) : rt::Result<AdGameList>::failure("it cannot be read");
    // An update never caches a list without games, so such a cached list is damaged, too.
    if (list && list->games.empty() && cacheDir == cacheFolder) list = rt::Result<AdGameList>::failure("it names no game");
    // The fallback happens at most once per read: cacheDir is the built-in folder afterwards, so a
    // second failure goes on to the branch below. needUpdateCache survives the early return.
    if (!list && cacheDir == cacheFolder) {
        rt::trace("[AD] ERROR: the cached list is unusable (" + list.error() + "); the built-in list is read");
        cacheDir = appAdDir;
        loadListXML();
        return;
    }
    if (list) {
        rt::trace("[AD] MoreGamesXML updated");
        moreGamesXML = std::move(*list);
        auto& games = moreGamesXML->games;
        const std::string ownId = std::to_string(gameId);
        if (auto own = std::ranges::find(games, ownId, &AdGame::gameId); own != games.end()) {
            rt::trace("[AD] INFO: Was found advertising of this game, and it has been deleted");
            // The record must be made before the erase, which ends the life of the entry that own
            // points to.
            myGameData = AdEntryRecord::make(*own, [this](std::string_view id) { return imageUrl(id); });
            games.erase(own);
        }
    } else {
        rt::trace("[AD] ERROR: " + cacheDir.address(LIST_FILE) + ": " + list.error());
        rt::trace("[AD] ERROR: list not loaded");
        // An empty list, unlike no list, lets UpdateCache go ahead, so a broken local list can
        // still be replaced from the server.
        moreGamesXML = AdGameList{};
    }
    if (needUpdateCache) UpdateCache();
}

void OAdController::UpdateCache() {
    // listUrl reads lastUpdated from this list, so no request can be built before the first read
    // has ended.
    if (!moreGamesXML) {
        needUpdateCache = true;
        return;
    }
    needUpdateCache = false;
    if (updating) {
        rt::trace("[AD] INFO: an update is still running");
        return;
    }
    // From here every way out of the chain must pass through updateFailed or finishSwap; a path
    // that skips both would leave the flag set and block later updates.
    updating = true;
    // The list's own name goes in first, or removeUnusedFiles would delete the list together with
    // the old pictures.
    mastHave = {std::string(LIST_FILE)};
    // Leftovers of a failed update must go, because the swap copies whatever it finds in this
    // folder.
    for (const auto& name : filesIn(newDir)) rt::files::removeFile(newDir.file(name));
    const std::string url = listUrl();
    rt::trace("[AD] Load more games:  " + url);
    serverLoader.load(rt::URLRequest(url));
}

void OAdController::onServerList(const std::string& text) {
    auto list = AdGameList::read(text);
    auto problem = list ? list->unusableAsUpdate() : list.error();
    if (problem) rt::trace("[AD] ERROR: the ad service's list is unusable: " + *problem);
    if (problem || !rt::files::writeText(newDir.file(LIST_FILE), text)) {
        updateFailed("[AD] ERROR: more games not available");
        return;
    }
    rt::trace("[AD] More games list is loaded");
    tempXML = std::move(*list);
    currentGameNo = 0;
    currentImageNo = 0;
    // The list counts towards the disk bound before the first picture does.
    updateBytes = text.size();
    loadNextImage();
}

// A walk that can be resumed: it returns when a download starts, and onImage calls it again to go
// on from the two saved indexes. With one picture held and the next missing, the first is merely
// counted and the second is loaded.
void OAdController::loadNextImage() {
    while (currentGameNo < tempXML.games.size()) {
        const auto& pictures = tempXML.games[currentGameNo].pictures;
        if (currentImageNo >= pictures.size()) {
            ++currentGameNo;
            currentImageNo = 0;
            continue;
        }
        // The index moves on before the load, so the resumed walk takes the following picture and
        // does not ask for a dropped one again.
        const AdPicture& picture = pictures[currentImageNo++];
        if (!isSafePictureId(picture.id)) {
            rt::trace("[AD] ERROR: a picture id is not a number of 1 to 18 digits; the picture is skipped");
            continue;
        }
        currentImageFile = pictureFileName(picture.id);
        // The name is noted before the download, so a held copy outlives a replacement that is
        // dropped.
        mastHave.insert(currentImageFile);
        const auto held = cacheDir.fileSize(currentImageFile);
        if (picture.update || !held) {
            const std::string url = imageUrl(picture.id);
            rt::trace("[AD] Load image:  " + url);
            imageLoader.load(rt::URLRequest(url));
            return;
        }
        // Leaving the loop still swaps in what was gathered; pictures not reached are missing from
        // mastHave, so their old copies are deleted unless an earlier entry named them.
        if (!withinCacheBytes(*held)) break;
    }
    fromTempDirToMain();
}

void OAdController::onImage(const rt::Bytes& bytes) {
    if (auto problem = rt::pictureProblem(bytes, PICTURE_LIMITS)) {
        rt::trace("[AD] ERROR: the picture " + currentImageFile + " from the ad service " + *problem +
                  "; it is dropped and the copy held, if any, kept");
        // The copy that stays in use takes up room too, so its size is counted in place of the
        // dropped download; without a copy the count is 0.
        if (!withinCacheBytes(cacheDir.fileSize(currentImageFile).value_or(0))) return fromTempDirToMain();
        return loadNextImage();
    }
    if (!withinCacheBytes(bytes.size())) return fromTempDirToMain();
    const std::string path = newDir.file(currentImageFile);
    if (!newDir.removeEntry(currentImageFile) || !rt::files::writeBytes(path, bytes)) {
        updateFailed("[AD] ERROR: more games not available");
        return;
    }
    loadNextImage();
}

// Counts a kept picture into the update's bytes; past the bound, the walk stops there and the picture
// is not kept.
bool OAdController::withinCacheBytes(std::uintmax_t bytes) {
    // The bound itself is allowed. With 33,000,000 bytes counted, a picture of 600,000 would make
    // 33,600,000, above the 33,554,432 allowed, so it is refused and the count stays at
    // 33,000,000.
    if (updateBytes + bytes <= MAX_CACHE_BYTES) {
        updateBytes += bytes;
        return true;
    }
    rt::trace("[AD] ERROR: the ad cache would pass " + std::to_string(MAX_CACHE_BYTES) +
              " bytes; no more pictures are fetched");
    mastHave.erase(currentImageFile);
    return false;
}

// Ends the update before any swap has begun. A picture that cannot be loaded comes here and gives
// up the whole update, whereas one with an unfit content is merely skipped by onImage.
void OAdController::updateFailed(std::string_view line) {
    rt::trace(line);
    updating = false;
}

void OAdController::fromTempDirToMain() {
    pendingCopies.clear();
    if (cacheDir == appAdDir) {
        // Built-in files are queued ahead of the fetched ones, so where both have a name the
        // fetched file is copied last. Built-in 1.jpg and list.xml with fetched 2.jpg and list.xml
        // run as 1.jpg, old list, 2.jpg, new list.
        for (const auto& name : filesIn(appAdDir)) {
            if (mastHave.contains(name)) pendingCopies.emplace_back(appAdDir, name);
        }
    }
    auto fetched = filesIn(newDir);
    // The list is part of this count, hence finishSwap's test for more than one.
    fetchedFiles = fetched.size();
    // The list goes last: a swap cut short leaves the old list, whose pictures are still there.
    std::stable_partition(fetched.begin(), fetched.end(), [](const std::string& name) { return name != LIST_FILE; });
    for (auto& name : fetched) pendingCopies.emplace_back(newDir, std::move(name));
    std::ranges::reverse(pendingCopies);  // taken from the back
    copyNextFile();
}

// One copy a main-loop pass, and the fetched file it came from removed; whatever stands in the copy's
// place and is no file goes first.
void OAdController::copyNextFile() {
    if (pendingCopies.empty()) return finishSwap();
    auto [from, name] = std::move(pendingCopies.back());
    pendingCopies.pop_back();
    if (!cacheFolder.fileSize(name)) cacheFolder.removeEntry(name);
    if (!rt::files::copy(from.root, from.file(name), cacheFolder.file(name), PICTURE_LIMITS.maxBytes)) {
        traceFileError(from.address(name));
    }
    if (from == newDir && !newDir.removeEntry(name)) traceFileError(newDir.address(name));
    // The pass may run after reset() has deleted the instance, so the token is tested before this
    // is touched.
    rt::MainLoop::instance().post([this, token = std::weak_ptr<int>(alive)] {
        if (token.lock()) copyNextFile();
    });
}

void OAdController::finishSwap() {
    for (const auto& name : filesIn(newDir)) {  // what could not be copied
        if (!newDir.removeEntry(name)) traceFileError(newDir.address(name));
    }
    if (!rt::files::makeDirectories(newDir.path)) traceFileError(newDir.address());
    cacheDir = cacheFolder;
    rt::trace(fetchedFiles > 1 ? "[AD] Cache updated" : "[AD] INFO: nothing to update");
    // Listeners run while the old list is still in memory and updating is set; the new list is
    // read after they return.
    rt::Event done(rt::Event::COMPLETE);
    dispatchEvent(done);
    removeUnusedFiles();
    updating = false;
    loadListXML();
}

// Must run after cacheDir has been switched to the cache, since it deletes from whatever folder
// that names.
void OAdController::removeUnusedFiles() {
    for (const auto& name : filesIn(cacheDir)) {
        if (!mastHave.contains(name)) cacheDir.removeEntry(name);
    }
}

// Needs moreGamesXML to be set, which UpdateCache checks. Game 12 on platform 5 with language "en"
// gives "/game-server/ad-system/get-ads/12/5/en-en/" and then the list's lastUpdated, all behind
// the server base.
std::string OAdController::listUrl() const {
    const std::string language = adLanguage.empty() ? rt::System::language() : adLanguage;
    std::string path(LIST_PATH);
    path = replaced(path, "{game-id}", std::to_string(gameId));
    path = replaced(path, "{platform-id}", std::to_string(platformId));
    path = replaced(path, "{locale}", rt::percentEncodePathSegment(language + "-" + language));
    path = replaced(path, "{last-updated}", moreGamesXML->lastUpdated);
    return serverBase + path;
}

std::string OAdController::imageUrl(std::string_view id) const {
    return serverBase + replaced(std::string(IMAGE_PATH), "{id}", id);
}

// Picture addresses point into the current read folder, so a record made before the first swap
// names built-in files.
rt::Value OAdController::record(const AdGame& game) const {
    return AdEntryRecord::make(game, [this](std::string_view id) { return cacheDir.address(pictureFileName(id)); });
}

rt::Value OAdController::getGameDataRandom() const {
    if (!moreGamesXML) return nullptr;
    auto banner = AdDraws::banner(moreGamesXML->games, uniform);
    return banner ? record(moreGamesXML->games[*banner]) : rt::Value(nullptr);
}

rt::Value OAdController::getGameListRandom() const {
    if (!moreGamesXML) return nullptr;
    rt::Value order = rt::Value::array();
    for (auto index : AdDraws::strip(moreGamesXML->games, uniform)) {
        // A drawn place without a game gets the empty record, so the array keeps the length and
        // order of the draw.
        order.asArray().push(index ? record(moreGamesXML->games[*index]) : AdEntryRecord::none());
    }
    return order;
}

rt::Value OAdController::getMyGameIconURL() const {
    return myGameData.isObject() ? myGameData["icon"] : rt::Value(nullptr);
}
