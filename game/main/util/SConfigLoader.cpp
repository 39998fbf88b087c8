/*
 * Works through a queue of files one at a time and gathers the results in the static iListFile,
 * from which the getters read. The constructor queues the configuration and starts nextFile; the
 * events of SLoadData lead to fileLoaded or fileFailed, both of which pass content to registerFile
 * and go on to nextFile. Registering the configuration or a list adds further rows to the queue.
 * When the queue is empty, finish fills the language list, checks the current language and calls
 * the completion handler.
 */
#include "main/util/SConfigLoader.h"

#include <algorithm>

#include "Preloader.h"
#include "engine/utils/SStrings.h"
#include "main/util/BuiltInDocuments.h"
#include "main/util/SConfig.h"
#include "rt/Trace.h"

namespace {

constexpr std::string_view kConfigurationId = "config.xml";
constexpr std::string_view kConfigurationPath = "global/config.xml";
constexpr std::string_view kLanguagePattern = "[LANG]";

// Only these two ids, compared exactly, make a registered document a source of further queue rows.
bool isList(std::string_view id) { return id == "list_assets.xml" || id == "list_localized.xml"; }

bool isLanguageCode(std::string_view code) {
    return code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
}

// Preloader::baseUrl when set, else Preloader::sPath up to and including its last "/".
std::string basePath() {
    // Used exactly as given: nothing is put between it and the listed path, so it has to end with
    // its own separator.
    if (!Preloader::baseUrl.empty()) return Preloader::baseUrl;
    const auto slash = Preloader::sPath.rfind('/');
    // "a/b/main.swf" gives "a/b/"; a path without a slash gives an empty base, which leaves the
    // listed paths as they are.
    return slash == std::string::npos ? std::string() : Preloader::sPath.substr(0, slash + 1);
}

// Runs when a load starts, not when the row is queued, so it sees the language that the
// configuration has set by then. With "de", "localized/[LANG]/text.xml" becomes
// "localized/de/text.xml".
std::string withLanguage(const std::string& path) {
    if (path.find(kLanguagePattern) == std::string::npos) return path;
    std::string code = SConfig::language;
    if (!isLanguageCode(code)) {
        // Only the path falls back to English here; SConfig::language keeps its value until
        // ValidLanguage runs in finish.
        rt::trace("SConfigLoader: \"" + code + "\" is not a language code; " + path + " loads the English file");
        code = "en";
    }
    return SStrings::replace(path, kLanguagePattern, code);
}

// Decides whether content may be registered: there must be some, a document must not be an empty
// node, and the configuration must be a document with at least one "language" child. A refusal in
// fileLoaded leads to the same fallback as a failed load.
bool isUsable(std::string_view id, const FileContent& content) {
    if (std::holds_alternative<std::monostate>(content)) return false;
    const auto* document = std::get_if<rt::XmlNode>(&content);
    if (document && !*document) return false;
    return id != kConfigurationId || (document && document->child("language"));
}

// The content of the first registered file with this id and kind; an empty node or null otherwise.
template <class Content>
Content registered(std::string_view id, std::string_view kind) {
    const auto& files = SConfigLoader::iListFile;
    // Id and kind must both match, so one id can stand for files of different kinds. Among rows
    // with the same pair the earliest wins.
    const auto row = std::ranges::find_if(files, [&](const auto& file) { return file.id == id && file.kind == kind; });
    // get_if gives null when the row holds another type than the one asked for, and the caller
    // then gets an empty value instead of an exception.
    const auto* content = row == files.end() ? nullptr : std::get_if<Content>(&row->content);
    return content ? *content : Content();
}

}  // namespace

SConfigLoader::SConfigLoader(std::function<void()> onComplete, LaunchParameters launchParameters)
    : i_func_complete(std::move(onComplete)), iLaunchParameters(std::move(launchParameters)) {
    // The list is static and outlives each loader, so files of an earlier run have to go before
    // this one registers its own.
    iListFile.clear();
    // Going through enqueue also records the configuration's id and path, so that an entry naming
    // the same file again is recognised and left out.
    enqueue({std::string(kConfigurationId), std::string(kConfigurationPath), std::string(SLoadData::FILE_XML)});
    rt::xml::setKeepWhitespace(true);
    iLoadData = std::make_shared<SLoadData>();
    // Both handlers capture this, and the loader object must exist whenever they run; the
    // destructor calls Free, which shuts down and releases iLoadData.
    iLoadData->addEventListener(SLoadData::EVENT_COMPLETE, [this](rt::Event&) { fileLoaded(); });
    iLoadData->addEventListener(SLoadData::EVENT_ERROR, [this](rt::Event&) { fileFailed(); });
    nextFile();
}

SConfigLoader::~SConfigLoader() { Free(); }

// May be called repeatedly: once iLoadData is gone the rest is skipped, so the destructor can
// follow an explicit call.
void SConfigLoader::Free() {
    i_func_complete = nullptr;
    iLaunchParameters.clear();
    if (!iLoadData) return;
    iLoadData->Free();
    iLoadData.reset();
}

rt::XmlNode SConfigLoader::getXMLFile(std::string_view id) { return registered<rt::XmlNode>(id, SLoadData::FILE_XML); }

std::shared_ptr<const rt::Bytes> SConfigLoader::getDataFile(std::string_view id) {
    return registered<std::shared_ptr<const rt::Bytes>>(id, SLoadData::FILE_DATA);
}

std::shared_ptr<rt::Sound> SConfigLoader::getSoundFile(std::string_view id) {
    return registered<std::shared_ptr<rt::Sound>>(id, SLoadData::FILE_SOUND);
}

std::shared_ptr<rt::Bitmap> SConfigLoader::getImageFile(std::string_view id) {
    return registered<std::shared_ptr<rt::Bitmap>>(id, SLoadData::FILE_IMAGE);
}

// Codes are compared exactly, so "DE" does not match a row "de". With an empty list the language
// becomes "en" as well, whether or not a row offers it.
void SConfigLoader::ValidLanguage() {
    const bool listed = std::ranges::any_of(SConfig::list_language,
                                            [](const auto& row) { return row.id == SConfig::language; });
    if (!listed) SConfig::language = "en";
}

void SConfigLoader::readConfigXML(const LaunchParameters& parameters, const rt::XmlNode& configuration) {
    // A launch parameter that exists ends the search even when it is empty, so it hides the
    // configuration's value, and the callers below then leave the setting as it was.
    const auto setting = [&](const std::string& key) {
        if (const auto parameter = parameters.find(key); parameter != parameters.end()) return parameter->second;
        const auto vars = configuration.children("var");
        const auto var = std::ranges::find_if(vars, [&](const auto& node) { return node.attribute("id") == key; });
        return var == vars.end() ? std::string() : var->text();
    };
    // The order decides which one wins: with "language" giving "fr" and "Lang" giving "de", the
    // language is first "fr" and then "de".
    for (const char* key : {"language", "Lang"}) {
        if (auto language = setting(key); !language.empty()) SConfig::language = std::move(language);
    }
    if (auto area = setting("area"); !area.empty()) SConfig::AREA = std::move(area);
    if (const auto cheats = setting("cheatsEnabled"); !cheats.empty()) {
        // "true" in exactly this spelling or a number equal to 1 switches it on; any other value
        // that is not empty switches it off.
        SConfig::cheatsEnabled = cheats == "true" || rt::stringToNumber(cheats) == 1;
    }
}

void SConfigLoader::enqueue(QueueRow row) {
    // Recorded before the row is moved into the queue, since the move may leave its strings empty.
    // Rows stay recorded after they have loaded, which is how a finished file is recognised later.
    iQueued.emplace(row.id, row.path);
    iLoadList.push_back(std::move(row));
}

void SConfigLoader::queueEntries(const rt::XmlNode& document, bool fromList) {
    for (const auto& file : document.children("file")) {
        QueueRow row{file.attribute("id"), file.attribute("path"), file.attribute("type")};
        // An ordinary file that the configuration names twice is loaded and registered twice, and
        // the getters return the first. Repeats are dropped for entries of a list and for entries
        // that would themselves queue files.
        const bool queuesFiles = row.id == kConfigurationId || isList(row.id);
        // Id and path are compared together, so the same id with a different path counts as
        // another file and is queued.
        if ((fromList || queuesFiles) && iQueued.contains({row.id, row.path})) continue;
        enqueue(std::move(row));
    }
}

void SConfigLoader::nextFile() {
    // The completion handler may destroy the loader inside finish, so no member may be touched
    // after this call; the event handlers therefore call nextFile as their last step.
    if (iLoadList.empty()) return finish();
    const QueueRow row = std::move(iLoadList.front());
    iLoadList.pop_front();
    // Kept until the load has ended, because fileFailed needs the length of exactly this base path
    // to cut it off again.
    pathSwf = basePath();
    iLoadData->Load(pathSwf + withLanguage(row.path), row.id, row.kind);
}

void SConfigLoader::fileLoaded() {
    // Content that arrived but is not usable, such as a configuration without languages, is
    // treated like a failed load and gets its chance of a built-in copy.
    if (registerFile(iLoadData->getData())) nextFile();
    else fileFailed();
}

void SConfigLoader::fileFailed() {
    // The copy goes on as if the file had loaded; there is one only for some files of kind "xml",
    // looked up under the path as listed.
    if (iLoadData->getType() == SLoadData::FILE_XML) {
        // Cutting off the base path turns "game/localized/de/text.xml" into
        // "localized/de/text.xml", the form in which the copies are listed; "[LANG]" has been
        // replaced by then. Without a copy the node is empty, registerFile refuses it, and the
        // file is skipped.
        registerFile(builtInDocument(std::string_view(iLoadData->getPath()).substr(pathSwf.size())));
    }
    nextFile();
}

bool SConfigLoader::registerFile(FileContent content) {
    const std::string& id = iLoadData->getID();
    if (!isUsable(id, content)) return false;
    // The content has been moved into the row, so the document is read from there. The reference
    // to the row stays valid because nothing below adds to iListFile.
    const auto& row = iListFile.emplace_back(FileRow{id, std::move(content), iLoadData->getType()});
    const auto* document = std::get_if<rt::XmlNode>(&row.content);
    // The settings are read before the next load starts, so every later "[LANG]" path uses them.
    // The pointer is not null here, as isUsable accepts the configuration only as a document.
    if (id == kConfigurationId) readConfigXML(iLaunchParameters, *document);
    // New rows go to the end of the queue, behind whatever is already waiting.
    if (document && (id == kConfigurationId || isList(id))) queueEntries(*document, isList(id));
    return true;
}

void SConfigLoader::finish() {
    // The list is static too, so rows of an earlier run would otherwise stay in front of the new
    // ones.
    SConfig::list_language.clear();
    for (const auto& language : getXMLFile(kConfigurationId).children("language")) {
        const std::string ui = language.attribute("ui");
        SConfig::list_language.push_back(
            {language.attribute("id"), language.attribute("xml"), language.attribute("name"), ui.empty() ? "LibraryDefault" : ui});
    }
    // Has to follow the filling of the list: checked against an empty list, any language would be
    // reset to "en".
    ValidLanguage();
    // Taken out first: the handler may free and destroy this loader.
    if (const auto complete = std::exchange(i_func_complete, nullptr)) complete();
}
