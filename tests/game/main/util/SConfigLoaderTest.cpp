// The start-up loading: order, built-in copies, list files, paths and the completion, on files in a
// temporary application directory.
#include "main/util/SConfigLoader.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupLoading.h"
#include "main/util/BuiltInDocuments.h"
#include "rt/Bitmap.h"
#include "rt/Sound.h"
#include "support/WavSamples.h"

namespace {

using Ids = std::vector<std::string>;

// The registry order for the shipped files, with the configuration itself as the first row. It is
// compared as a whole vector, so a missing, doubled or swapped entry fails; Russian stands before
// Ukrainian.
const Ids kShippedOrder = {"config.xml", "text_en", "text_de", "text_fr", "text_ru", "text_uk", "text_es"};

// The body goes in unescaped, so callers can pass whole elements but must keep them well-formed.
std::string configuration(const std::string& body) {
    return R"(<?xml version="1.0" encoding="utf-8"?><root>)" + body + "</root>";
}

// Makes a document with a single text element. The id and text go in unescaped, so neither may
// hold markup characters.
std::string textFile(const std::string& id, const std::string& text) {
    return R"(<root><text id=")" + id + R"(">)" + text + "</text></root>";
}

// An opaque blue PNG.
std::string bluePng(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string png;
    // Cairo may deliver the PNG in several pieces, so the callback appends. It captures nothing,
    // which lets it convert to the C function pointer, and it reaches the string through the
    // closure pointer instead.
    const auto append = [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, append, &png);
    cairo_surface_destroy(surface);
    return png;
}

std::vector<std::string> languageNames() {
    std::vector<std::string> names;
    for (const auto& row : SConfig::list_language) names.push_back(row.name);
    return names;
}

TEST_F(StartupLoading, ShippedFilesLoadOneAfterAnotherAndCompleteOnce) {
    copyShipped("global");
    copyShipped("localized");
    // Does the work of load() by hand, because the registry has to be looked at between passes.
    completions_ = 0;
    loader_ = std::make_unique<SConfigLoader>([this] { ++completions_; }, SConfigLoader::LaunchParameters{});
    for (int pass = 0; pass < kMaxPasses && completions_ == 0; ++pass) {
        // Taken before the pass and compared after it: growing from 2 rows to 3 is accepted, from
        // 2 to 4 means that one pass registered two files.
        const auto before = SConfigLoader::iListFile.size();
        runPass();
        EXPECT_LE(SConfigLoader::iListFile.size(), before + 1) << "two files in flight";
    }
    // Three more passes give a repeated completion the chance to show up in the count.
    for (int pass = 0; pass < 3; ++pass) runPass();

    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(registeredIds(), kShippedOrder);
    EXPECT_EQ(languageNames(), (Ids{"English", "Deutsch", "Français", "Русский", "Українська", "Español"}));
    // Index 4 is the fifth language. Comparing the row also covers its ids and last value, which
    // languageNames() leaves out.
    EXPECT_EQ(SConfig::list_language[4], (SConfig::LanguageRow{"uk", "text_uk", "Українська", "LibraryDefault"}));
    EXPECT_EQ(SConfig::language, "en");
    EXPECT_FALSE(SConfig::cheatsEnabled);
    // The message is evaluated only on failure, so front() is not called on an empty trace.
    EXPECT_TRUE(trace_.lines().empty()) << trace_.lines().front();
}

TEST_F(StartupLoading, EveryShippedTextFileLoadsWithAllItsIds) {
    copyShipped("global");
    copyShipped("localized");
    ASSERT_EQ(load(), 1);
    for (const char* id : {"text_en", "text_de", "text_fr", "text_uk", "text_es"})
        EXPECT_EQ(textCount(SConfigLoader::getXMLFile(id)), 117u) << id;
    // The Russian file holds one text element more than the other five, so it is counted apart.
    EXPECT_EQ(textCount(SConfigLoader::getXMLFile("text_ru")), 118u);
}

TEST_F(StartupLoading, MissingConfigurationGivesTheBuiltInOneWithFourLanguages) {
    // Without the global folder the configuration is missing, while the Ukrainian and Spanish
    // texts are on disk. They stay unregistered because the built-in configuration does not list
    // them.
    copyShipped("localized");
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(registeredIds(), (Ids{"config.xml", "text_en", "text_de", "text_fr", "text_ru"}));
    EXPECT_EQ(languageNames(), (Ids{"English", "Deutsch", "Français", "Русский"}));
    EXPECT_EQ(textCount(SConfigLoader::getXMLFile("text_en")), 117u) << "the shipped English file, not the copy";
}

TEST_F(StartupLoading, ConfigurationWithoutLanguagesCountsAsFailed) {
    copyShipped("localized");
    // Well-formed XML, but with no language element, so the built-in configuration replaces it.
    // The text_es entry goes with it although its file exists, which is why the registry ends with
    // text_ru.
    put("global/config.xml", configuration(R"(<var id="language">de</var>
        <file id="text_es" path="localized/es/text.xml" type="xml"/>)"));
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(registeredIds(), (Ids{"config.xml", "text_en", "text_de", "text_fr", "text_ru"}));
    EXPECT_EQ(SConfig::language, "en") << "the failed file's settings are not read";
}

TEST_F(StartupLoading, MalformedGermanTakesItsCopyAndMissingUkrainianIsSkipped) {
    copyShipped("global");
    copyShipped("localized");
    // The text element is not closed, so parsing fails although the file is there.
    put("localized/de/text.xml", "<root><text id=\"strPlay\">Spielen</root>");
    std::filesystem::remove(appDir() / "localized/uk/text.xml");
    ASSERT_EQ(load(), 1);

    // Ukrainian has no built-in copy, so its row drops out, and Spanish behind it still loads.
    EXPECT_EQ(registeredIds(), (Ids{"config.xml", "text_en", "text_de", "text_fr", "text_ru", "text_es"}));
    // Comparing the serialised XML shows that the whole document is the copy's, not just a single
    // text.
    EXPECT_EQ(SConfigLoader::getXMLFile("text_de").toXmlString(),
              builtInDocument("localized/de/text.xml").toXmlString());
    EXPECT_FALSE(SConfigLoader::getXMLFile("text_uk"));
    EXPECT_EQ(SConfig::list_language.size(), 6u) << "a failed language stays in the list";
}

TEST_F(StartupLoading, AllFilesMissingStillCompletesExactlyOnce) {
    // Missing files of five kinds, plus an unknown type. None of these paths has a built-in copy,
    // so the loader must skip the entries and still reach its completion.
    put("global/config.xml", configuration(R"(
        <file id="a" path="missing/a.xml" type="xml"/>
        <file id="b" path="missing/b.txt" type="text"/>
        <file id="c" path="missing/c.bin" type="data"/>
        <file id="d" path="missing/d.mp3" type="sound"/>
        <file id="e" path="missing/e.png" type="img"/>
        <file id="f" path="missing/f" type="bogus"/>
        <language id="en" xml="a" name="English"/>)"));
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(registeredIds(), Ids{"config.xml"});

    // A second load in the same test. Its registry holds config.xml once, not twice, so the rows
    // of the former run must be gone.
    std::filesystem::remove(appDir() / "global/config.xml");
    EXPECT_EQ(load(), 1) << "nothing at all: the copies stand in";
    EXPECT_EQ(registeredIds(), (Ids{"config.xml", "text_en", "text_de", "text_fr", "text_ru"}));
}

TEST_F(StartupLoading, KindsRegisterTheirContentUnderTheirGetters) {
    // The id text_en is listed twice with different paths. Both rows are registered and
    // getXMLFile() returns the first, so the order of the entries decides which document is found.
    put("global/config.xml", configuration(R"(
        <file id="text_en" path="first.xml" type="xml"/>
        <file id="chime" path="sounds/chime.wav" type="sound"/>
        <file id="text_en" path="second.xml" type="xml"/>
        <file id="notes" path="notes.txt" type="text"/>
        <file id="logo" path="pictures/logo.png" type="img"/>
        <file id="blob" path="blob.bin" type="data"/>
        <language id="en" xml="text_en" name="English"/>)"));
    put("first.xml", textFile("strPlay", "first"));
    put("second.xml", textFile("strPlay", "second"));
    put("sounds/chime.wav", samples::toneWav(250, 8000));
    // The three leading bytes are the UTF-8 byte order mark, which must not reach the registered
    // text.
    put("notes.txt", "\xEF\xBB\xBFplain text");
    put("pictures/logo.png", bluePng(5, 3));
    // The length is given because the first byte is zero: read as a C string, the content would
    // end at once and leave an empty file.
    put("blob.bin", std::string("\x00\x01\xFF", 3));
    ASSERT_EQ(load(), 1);

    EXPECT_EQ(registeredIds(), (Ids{"config.xml", "text_en", "chime", "text_en", "notes", "logo", "blob"}));
    EXPECT_EQ(SConfigLoader::getXMLFile("text_en").child("text").text(), "first");
    // Row 4 is notes, counting config.xml as row 0. The content is read from the row directly, and
    // std::get throws if the row holds another kind.
    EXPECT_EQ(std::get<std::string>(SConfigLoader::iListFile[4].content), "plain text");
    ASSERT_TRUE(SConfigLoader::getDataFile("blob"));
    EXPECT_EQ(*SConfigLoader::getDataFile("blob"), (rt::Bytes{0x00, 0x01, 0xFF}));
    ASSERT_TRUE(SConfigLoader::getSoundFile("chime"));
    EXPECT_NEAR(SConfigLoader::getSoundFile("chime")->length(), 250, 1);
    const auto logo = SConfigLoader::getImageFile("logo");
    ASSERT_TRUE(logo && logo->bitmapData());
    EXPECT_EQ(logo->bitmapData()->width(), 5);
    // The far corner of the 5 by 3 picture, counting from 0. The value is in ARGB order: alpha FF,
    // red and green 00, blue FF.
    EXPECT_EQ(logo->bitmapData()->getPixel32(4, 2), 0xFF0000FFu);
    EXPECT_EQ(SConfigLoader::getImageFile("logo"), logo) << "one display object per registered picture";

    // A getter finds only its own kind.
    EXPECT_FALSE(SConfigLoader::getDataFile("text_en"));
    EXPECT_FALSE(SConfigLoader::getXMLFile("blob"));
    EXPECT_FALSE(SConfigLoader::getSoundFile("logo"));
    EXPECT_FALSE(SConfigLoader::getImageFile("chime"));

    loader_->Free();
    EXPECT_TRUE(SConfigLoader::getXMLFile("text_en")) << "the registry outlives the loader";
    EXPECT_TRUE(SConfigLoader::getSoundFile("chime"));
}

TEST_F(StartupLoading, MissingOrCorruptSoundsAndPicturesAreSkipped) {
    // The language names text_en although no entry loads it. It is needed all the same, since a
    // configuration without languages counts as failed and would be replaced by the built-in one.
    put("global/config.xml", configuration(R"(
        <file id="gone" path="sounds/gone.wav" type="sound"/>
        <file id="noise" path="sounds/noise.wav" type="sound"/>
        <file id="absent" path="pictures/absent.png" type="img"/>
        <file id="scrawl" path="pictures/scrawl.png" type="img"/>
        <file id="last" path="last.txt" type="text"/>
        <language id="en" xml="text_en" name="English"/>)"));
    put("sounds/noise.wav", "RIFF but no wave at all");
    // Twenty bytes cover the 8-byte PNG signature and the length, type and width of the header
    // chunk at 4 bytes each. The height and all pixels are cut off.
    put("pictures/scrawl.png", bluePng(4, 4).substr(0, 20));
    put("last.txt", "last");
    ASSERT_EQ(load(), 1);

    // The entry last stands behind four failures, so its row shows that loading went on past them.
    EXPECT_EQ(registeredIds(), (Ids{"config.xml", "last"}));
    for (const char* id : {"gone", "noise"}) EXPECT_FALSE(SConfigLoader::getSoundFile(id)) << id;
    for (const char* id : {"absent", "scrawl"}) EXPECT_FALSE(SConfigLoader::getImageFile(id)) << id;
}

TEST_F(StartupLoading, ListFilesQueueTheirEntriesOnceAfterEverythingBefore) {
    // After config.xml the queue is list_assets.xml, one. Loading list_assets.xml adds
    // list_localized.xml and two behind one, and list_localized.xml then adds three. The repeated
    // entries match an earlier one in id and path; a shared id alone does not drop an entry from
    // the configuration, as the two text_en files above show.
    put("global/config.xml", configuration(R"(
        <file id="list_assets.xml" path="lists/assets.xml" type="xml"/>
        <file id="one" path="one.txt" type="text"/>
        <file id="config.xml" path="global/config.xml" type="xml"/>
        <language id="en" xml="text_en" name="English"/>)"));
    // The entry for the list itself, and the one leading back to it from localized.xml, would
    // queue the lists without end if repeats were not dropped.
    put("lists/assets.xml", configuration(R"(
        <file id="list_assets.xml" path="lists/assets.xml" type="xml"/>
        <file id="list_localized.xml" path="lists/localized.xml" type="xml"/>
        <file id="one" path="one.txt" type="text"/>
        <file id="two" path="two.txt" type="text"/>)"));
    put("lists/localized.xml", configuration(R"(
        <file id="list_assets.xml" path="lists/assets.xml" type="xml"/>
        <file id="three" path="three.txt" type="text"/>)"));
    for (const char* name : {"one", "two", "three"}) put(std::string(name) + ".txt", name);
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(registeredIds(), (Ids{"config.xml", "list_assets.xml", "one", "list_localized.xml", "two", "three"}));
}

TEST_F(StartupLoading, LanguageFillsPathsOnlyAsATwoLetterCode) {
    struct Case {
        const char* language;
        const char* loadedText;  // the text of the file that loaded
        bool traced;
        const char* finalLanguage;
    };
    // The code xx has the right form, so its path is filled and its file loads without a trace,
    // but no language row has that id and the language ends as en. EN, ../en and eng lack the form
    // of two lower-case letters: the path gets en at once, and a trace says so.
    const Case cases[] = {
        {"de", "German", false, "de"},
        {"xx", "unlisted", false, "en"},
        {"EN", "English", true, "en"},
        {"../en", "English", true, "en"},
        {"eng", "English", true, "en"},
    };
    put("localized/en/text.xml", textFile("strPlay", "English"));
    put("localized/de/text.xml", textFile("strPlay", "German"));
    put("localized/xx/text.xml", textFile("strPlay", "unlisted"));
    for (const auto& [language, loadedText, traced, finalLanguage] : cases) {
        // The language is global and outlasts a load, so without this reset a case would start
        // from the result of the one before. The trace is cleared for the same reason.
        SConfig::language = "en";
        trace_.clear();
        put("global/config.xml", configuration(std::string(R"(<var id="language">)") + language + R"(</var>
            <file id="text" path="localized/[LANG]/text.xml" type="xml"/>
            <language id="en" xml="text" name="English"/><language id="de" xml="text" name="Deutsch"/>)"));
        ASSERT_EQ(load(), 1) << language;
        EXPECT_EQ(SConfigLoader::getXMLFile("text").child("text").text(), loadedText) << language;
        EXPECT_EQ(trace_.contains("loads the English file"), traced) << language;
        EXPECT_EQ(SConfig::language, finalLanguage) << language;
    }
}

TEST_F(StartupLoading, BasePathComesFromBaseUrlOrTheFolderOfSPath) {
    struct Case {
        const char* baseUrl;
        const char* sPath;
        const char* configurationFolder;
    };
    // An empty baseUrl gives way to sPath up to its last slash, so apps/game/main.bin yields
    // apps/game/ and a bare main.bin yields the application directory itself. A baseUrl that is
    // set wins over sPath.
    const Case cases[] = {
        {"", "apps/game/main.bin", "apps/game/"},
        {"", "main.bin", ""},
        {"elsewhere/", "apps/game/main.bin", "elsewhere/"},
    };
    for (const auto& [baseUrl, sPath, folder] : cases) {
        // Removes the configuration of the previous case, which could otherwise be found in the
        // wrong folder.
        std::filesystem::remove_all(appDir());
        put(std::string(folder) + "global/config.xml",
            configuration(R"(<language id="es" xml="text_es" name="Español"/>)"));
        Preloader::baseUrl = baseUrl;
        Preloader::sPath = sPath;
        ASSERT_EQ(load(), 1) << sPath;
        // The built-in configuration has no Spanish, so this single name proves that the file in
        // the expected folder was read.
        EXPECT_EQ(languageNames(), Ids{"Español"}) << baseUrl << " " << sPath;
    }
}

TEST_F(StartupLoading, CompletionHandlerMayFreeAndDestroyTheLoader) {
    copyShipped("global");
    copyShipped("localized");
    int completions = 0;
    loader_ = std::make_unique<SConfigLoader>(
        [&] {
            // Counted first, because the reset below destroys the loader that is calling this
            // handler. The handler reaches the loader through loader_, which is set only once the
            // constructor has returned, so completion has to come in a later pass.
            ++completions;
            loader_->Free();
            loader_.reset();
        },
        SConfigLoader::LaunchParameters{});
    // Runs until the handler has emptied loader_, not until a count changes.
    for (int pass = 0; pass < kMaxPasses && loader_; ++pass) runPass();
    // One pass more, so that work still pending for the destroyed loader would show itself.
    runPass();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(registeredIds(), kShippedOrder);
}

}  // namespace
