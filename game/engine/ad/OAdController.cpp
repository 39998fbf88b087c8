#include "engine/ad/OAdController.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/ad/AdDraws.h"
#include "engine/ad/AdEntryRecord.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OFileSystem.h"
#include "rt/IOErrorEvent.h"
#include "rt/PercentEncoding.h"
#include "rt/Random.h"
#include "rt/System.h"
#include "rt/TimerEvent.h"
#include "rt/Trace.h"

namespace {

constexpr std::size_t kMaxListBytes = 1u << 20;
constexpr std::size_t kMaxImageBytes = 4u << 20;

// The one instance lives to the end of the process (its timer and loaders with it), so it is never
// destroyed after the runtime they belong to; reset() frees it for tests.
OAdController*& theInstance() {
    static OAdController* instance = nullptr;
    return instance;
}

std::string replaced(std::string text, std::string_view placeholder, std::string_view value) {
    if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

std::string_view trimmedSlashes(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

// The ad root in storage: where the storage facade puts "ad/", or storage's own "ad".
AdFolder adRoot() {
    if (auto address = OFileSystem::resolvePath("ad/")) {
        auto place = rt::files::parseAddress(*address);
        if (place && place->first == rt::FileRoot::Storage && !trimmedSlashes(place->second).empty()) {
            return {rt::FileRoot::Storage, std::string(trimmedSlashes(place->second))};
        }
    }
    return {rt::FileRoot::Storage, "ad"};
}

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

void OAdController::reset() { delete std::exchange(theInstance(), nullptr); }

OAdController::OAdController(int gameId, int platformId, std::string serverBase, std::string language)
    : gameId(gameId),
      platformId(platformId != 0 ? platformId : OConfiguration::prPlatformId()),
      serverBase(std::move(serverBase)),
      adLanguage(std::move(language)) {
    listLoader.limits.maxBodyBytes = kMaxListBytes;
    serverLoader.limits.maxBodyBytes = kMaxListBytes;
    imageLoader.limits.maxBodyBytes = kMaxImageBytes;
    imageLoader.dataFormat = rt::URLLoaderDataFormat::BINARY;
    listLoader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onListRead(listLoader.data().toString()); });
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
    cacheDir = filesIn(cacheFolder).size() > 1 ? cacheFolder : appAdDir;
    loadListXML();
    UpdateCache();
}

void OAdController::loadListXML() {
    const std::string url = cacheDir.address(LIST_FILE);
    rt::trace("[AD] Load list:  " + url);
    listLoader.load(rt::URLRequest(url));
}

void OAdController::onListRead(std::optional<std::string> text) {
    auto list = text ? AdGameList::read(*text) : rt::Result<AdGameList>::failure("not read");
    if (list) {
        rt::trace("[AD] MoreGamesXML updated");
        moreGamesXML = std::move(*list);
        auto& games = moreGamesXML->games;
        const std::string ownId = std::to_string(gameId);
        if (auto own = std::ranges::find(games, ownId, &AdGame::gameId); own != games.end()) {
            rt::trace("[AD] INFO: Was found advertising of this game, and it has been deleted");
            myGameData = AdEntryRecord::make(*own, [this](std::string_view id) { return imageUrl(id); });
            games.erase(own);
        }
    } else {
        rt::trace("[AD] ERROR: list not loaded");
        moreGamesXML = AdGameList{};
    }
    if (needUpdateCache) UpdateCache();
}

void OAdController::UpdateCache() {
    if (!moreGamesXML) {
        needUpdateCache = true;
        return;
    }
    needUpdateCache = false;
    if (updating) {
        rt::trace("[AD] INFO: an update is still running");
        return;
    }
    updating = true;
    mastHave = {std::string(LIST_FILE)};
    for (const auto& name : filesIn(newDir)) rt::files::removeFile(newDir.file(name));
    const std::string url = listUrl();
    rt::trace("[AD] Load more games:  " + url);
    serverLoader.load(rt::URLRequest(url));
}

void OAdController::onServerList(const std::string& text) {
    auto list = AdGameList::read(text);
    if (!list || !list->usableAsUpdate() || !rt::files::writeText(newDir.file(LIST_FILE), text)) {
        updateFailed("[AD] ERROR: more games not available");
        return;
    }
    rt::trace("[AD] More games list is loaded");
    tempXML = std::move(*list);
    currentGameNo = 0;
    currentImageNo = 0;
    loadNextImage();
}

void OAdController::loadNextImage() {
    while (currentGameNo < tempXML.games.size()) {
        const auto& pictures = tempXML.games[currentGameNo].pictures;
        if (currentImageNo >= pictures.size()) {
            ++currentGameNo;
            currentImageNo = 0;
            continue;
        }
        const AdPicture& picture = pictures[currentImageNo++];
        if (!isSafePictureId(picture.id)) {
            rt::trace("[AD] ERROR: a picture id is not a number of 1 to 18 digits; the picture is skipped");
            continue;
        }
        currentImageFile = pictureFileName(picture.id);
        mastHave.insert(currentImageFile);
        if (picture.update || !rt::files::exists(cacheDir.root, cacheDir.file(currentImageFile))) {
            const std::string url = imageUrl(picture.id);
            rt::trace("[AD] Load image:  " + url);
            imageLoader.load(rt::URLRequest(url));
            return;
        }
    }
    fromTempDirToMain();
    removeUnusedFiles();
    updating = false;
    loadListXML();
}

void OAdController::onImage(const rt::Bytes& bytes) {
    const std::string path = newDir.file(currentImageFile);
    if (rt::files::exists(newDir.root, path)) rt::files::removeFile(path);
    if (!rt::files::writeBytes(path, bytes)) {
        updateFailed("[AD] ERROR: more games not available");
        return;
    }
    loadNextImage();
}

void OAdController::updateFailed(std::string_view line) {
    rt::trace(line);
    updating = false;
}

void OAdController::fromTempDirToMain() {
    if (cacheDir == appAdDir) {
        cacheDir = cacheFolder;
        for (const auto& name : filesIn(appAdDir)) {
            if (mastHave.contains(name) && !rt::files::copy(appAdDir.root, appAdDir.file(name), cacheDir.file(name), kMaxImageBytes)) {
                traceFileError(appAdDir.address(name));
            }
        }
    }
    const auto fetched = filesIn(newDir);
    for (const auto& name : fetched) {
        if (!rt::files::copy(newDir.root, newDir.file(name), cacheDir.file(name), kMaxImageBytes)) traceFileError(newDir.address(name));
    }
    for (const auto& name : fetched) {
        if (!rt::files::removeFile(newDir.file(name))) traceFileError(newDir.address(name));
    }
    if (!rt::files::makeDirectories(newDir.path)) traceFileError(newDir.address());
    rt::trace(fetched.size() > 1 ? "[AD] Cache updated" : "[AD] INFO: nothing to update");
    rt::Event done(rt::Event::COMPLETE);
    dispatchEvent(done);
}

void OAdController::removeUnusedFiles() {
    for (const auto& name : filesIn(cacheDir)) {
        if (!mastHave.contains(name)) rt::files::removeFile(cacheDir.file(name));
    }
}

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
        order.asArray().push(index ? record(moreGamesXML->games[*index]) : AdEntryRecord::none());
    }
    return order;
}

rt::Value OAdController::getMyGameIconURL() const {
    return myGameData.isObject() ? myGameData["icon"] : rt::Value(nullptr);
}
