#pragma once
// The registry initialised on a temporary storage folder, with the shipped fonts, art and English
// texts, the configuration offering English, and helpers to build a table into an owner that takes
// every field its rows name. The registry and the layout sets are reset after each test.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "UI.h"
#include "UILayoutSet.h"
#include "engine/game/GameStateFixture.h"
#include "engine/display/OSprite.h"
#include "engine/interface/OIObject.h"
#include "engine/utils/SStrings.h"
#include "main/util/SConfig.h"
#include "rt/ArtRegistry.h"
#include "rt/Fonts.h"
#include "rt/HeadlessHost.h"
#include "rt/Xml.h"

// An interface object that takes every field its rows name and remembers which element went where.
class AnyOwner : public OIObject {
public:
    using OIObject::OIObject;

    std::map<std::string, std::vector<Element>, std::less<>> fields;

    const Element& Field(std::string_view name, std::size_t index = 0) const {
        static const Element none;
        auto found = fields.find(name);
        return found == fields.end() || found->second.size() <= index ? none : found->second[index];
    }

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override {
        auto& slots = fields[std::string(name)];
        if (slots.size() <= index) slots.resize(index + 1);
        slots[index] = element;
        return true;
    }
};

// A shipped language and the layout set its configuration row names.
struct ShippedLanguage {
    const char* id;
    const char* set;
};
inline const ShippedLanguage SHIPPED_LANGUAGES[] = {{"en", "UI_EN"},          {"de", "UI_DE"},
                                                    {"fr", "UI_FR"},          {"ru", "UI_RU"},
                                                    {"uk", "LibraryDefault"}, {"es", "LibraryDefault"}};
inline void PrintTo(const ShippedLanguage& language, std::ostream* out) {
    *out << language.id << " " << language.set;
}
// Names parameterised tests by their language.
inline std::string LanguageName(const testing::TestParamInfo<ShippedLanguage>& info) { return info.param.id; }

class UILayoutFixture : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        // The shipped sounds, fonts and art; the save file in the test's own folder.
        rt::files::setRoots(ZORBINTH_DATA_DIR, storageDir());
        SConfig::language = "en";
        // Art rendered at another test's scale must not be reused.
        OGlobal::ClearLocalCache();
        rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts");
        rt::ArtRegistry::instance().setArtDirectory(ZORBINTH_DATA_DIR "/art");
        SStrings::reset();
        SStrings::AddStrings(Texts("en"));
        // The rows name no text file: the tests merge the texts themselves.
        SConfig::list_language = {{"en", "", "English", "UI_EN"}};
        UI::Reset();
        UI::Init();
    }
    void TearDown() override {
        CloseStage();
        OGlobal::ClearLocalCache();
        UI::Reset();
        OSound::PlayListClear();
        SConfig::list_language.clear();
        SStrings::reset();
        GameStateFixture::TearDown();
    }

    // The shipped text file of a language, read as the start-up loader reads it: keeping the blanks at
    // the edges of the texts. Without the text of `without` when one is named.
    static rt::XmlNode Texts(const std::string& language, const std::string& without = "") {
        std::ifstream file(ZORBINTH_SOURCE_DIR "/assets/localized/" + language + "/text.xml",
                           std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        std::string text = content.str();
        if (!without.empty())
            text = std::regex_replace(text, std::regex("<text id=\"" + without + "\">[^<]*</text>"), "");
        const bool keeps = rt::xml::keepsWhitespace();
        rt::xml::setKeepWhitespace(true);
        auto document = rt::xml::parse(text);
        rt::xml::setKeepWhitespace(keeps);
        EXPECT_TRUE(document) << language;
        return document ? *document : rt::XmlNode();
    }

    // Makes the language current with only its own texts in the text table, so that an id its file
    // lacks shows, and switches to its set.
    static void SwitchToOnly(const ShippedLanguage& language) {
        SStrings::reset();
        SStrings::AddStrings(Texts(language.id));
        SConfig::list_language = {{language.id, "", language.id, language.set}};
        SConfig::language = language.id;
        UI::ReInit();
    }

    static std::shared_ptr<AnyOwner> Build(const rt::Value& table) { return New<AnyOwner>(table); }

    // A headless host's stage of that size in the program's colour, the game's stage, with the design
    // scale taken from it, the current language's tables, and `layer` holding the design area as the
    // application root places its window layer. This fixture's TearDown closes it.
    void OpenStage(int width, int height) {
        host = std::make_unique<rt::HeadlessHost>(width, height);
        host->stage().setColor(0x1B2838);
        OGlobal::prStage(host->application().stagePointer());
        layer = std::make_shared<OSprite>();
        OGlobal::Rescale(*layer);
        UI::ReInit();
        host->stage().addChild(layer);
    }

    // A layout built from its table and shown on the layer, centred on the design area or where the
    // table puts it; freed when the stage closes.
    std::shared_ptr<AnyOwner> Show(const rt::Value& table, bool centred = false) {
        auto owner = Build(table);
        if (centred) owner->PosCenter();
        layer->addChild(owner);
        owners.push_back(owner);
        return owner;
    }
    // Frees what Show showed, then drops the layer and the host.
    void CloseStage() {
        for (auto& owner : owners) owner->Free();
        owners.clear();
        layer.reset();
        host.reset();
    }

    std::unique_ptr<rt::HeadlessHost> host;
    std::shared_ptr<OSprite> layer;
    std::vector<std::shared_ptr<AnyOwner>> owners;
};
