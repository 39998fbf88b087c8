#pragma once
// The start-up loader: reads the configuration "global/config.xml" and then every file it lists,
// strictly one after another, keeps each loaded file under its file id for the whole run, fills
// SConfig, and calls its completion handler once, when the last file has loaded or failed.
//
// Paths. Listed paths are relative to the base path (Preloader::baseUrl when set, else the folder of
// Preloader::sPath). Every "[LANG]" in a path stands for the language code read from the settings,
// but only when that is two lower-case letters: any other value loads the English file and writes
// a trace line, so a launch parameter can never steer a path.
//
// Lists. A file registered as "list_assets.xml" or "list_localized.xml" lists further files, queued
// after everything queued before them. An entry of a list that names a file (the same id and path)
// already loaded or queued is not queued again; neither is such an entry of the configuration when
// it names the configuration or a list. So no set of files can make the loading endless.
//
// Failures never stop the start. A file of kind "xml" that cannot be read or parsed takes its
// built-in copy when there is one (the configuration and four of the text files), registered under
// its own id; so does a configuration that names no language. Any other failed file is skipped:
// nothing is registered under its id.
//
// Settings. "language", "Lang", "area" and "cheatsEnabled" come from the launch parameters when they
// hold the name at all, even with an empty value, else from the configuration's first `var` of that
// id. An empty value changes nothing; "Lang" is read after "language" and so wins.
//
// Making the loader switches on the process-wide XML mode that keeps whitespace, so every document
// parsed from then on keeps the blanks at the edges of its texts.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/util/SLoadData.h"
#include "rt/Xml.h"

class SConfigLoader {
public:
    using LaunchParameters = std::map<std::string, std::string>;

    // One registered file.
    struct FileRow {
        std::string id;
        FileContent content;
        std::string kind;
    };

    // Starts loading at once. The files arrive on later main-loop passes; onComplete runs on the
    // pass that ends the loading.
    SConfigLoader(std::function<void()> onComplete, LaunchParameters launchParameters);
    ~SConfigLoader();
    SConfigLoader(const SConfigLoader&) = delete;
    SConfigLoader& operator=(const SConfigLoader&) = delete;

    // The content of the first registered file with this id and kind "xml", "data", "sound" or
    // "img"; an empty node or null when there is none.
    static rt::XmlNode getXMLFile(std::string_view id);
    static std::shared_ptr<const rt::Bytes> getDataFile(std::string_view id);
    static std::shared_ptr<rt::Sound> getSoundFile(std::string_view id);
    static std::shared_ptr<rt::Bitmap> getImageFile(std::string_view id);

    // Sets SConfig::language to "en" unless a row of SConfig::list_language has it.
    static void ValidLanguage();
    // Reads the four settings into SConfig from the launch parameters and the configuration's root.
    static void readConfigXML(const LaunchParameters& parameters, const rt::XmlNode& configuration);

    // Drops the completion handler and stops loading; the registered files stay readable. The
    // completion handler may call it, and destroy the loader, from inside.
    void Free();

    // Every file registered by the latest loader, in order of completion; kept after Free.
    static inline std::vector<FileRow> iListFile;

private:
    struct QueueRow {
        std::string id;
        std::string path;  // as listed, before "[LANG]" is replaced
        std::string kind;
    };

    void nextFile();
    void fileLoaded();
    void fileFailed();
    // Registers the content under the current file's id and queues what it lists; false, with
    // nothing registered, when the content is nothing or a configuration without languages.
    bool registerFile(FileContent content);
    void queueEntries(const rt::XmlNode& document, bool fromList);
    void enqueue(QueueRow row);
    void finish();

    std::shared_ptr<SLoadData> iLoadData;
    std::function<void()> i_func_complete;
    LaunchParameters iLaunchParameters;
    std::deque<QueueRow> iLoadList;
    std::set<std::pair<std::string, std::string>> iQueued;  // id and path of every row ever queued
    std::string pathSwf;                                      // base path of the current load
};
