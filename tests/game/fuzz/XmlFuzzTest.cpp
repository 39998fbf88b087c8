// The readers of the shipped XML files, mutated: the XML parser itself (a document written out parses
// again), the text table and the configuration's settings and engine properties.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/OConfiguration.h"
#include "engine/utils/SStrings.h"
#include "main/util/SConfig.h"
#include "main/util/SConfigLoader.h"
#include "rt/Trace.h"
#include "rt/Xml.h"
#include "support/Fuzz.h"

namespace {

// Every element from the root down, read the way the readers read them.
void readEveryElement(const rt::XmlNode& root) {
    // The nodes still to visit are kept in a vector instead of on the call stack, so a deeply
    // nested document cannot exhaust the stack through this walk.
    std::vector<rt::XmlNode> pending{root};
    while (!pending.empty()) {
        // The node is moved out before pop_back destroys its slot; the children pushed below may
        // also reallocate the vector.
        rt::XmlNode node = std::move(pending.back());
        pending.pop_back();
        (void)node.localName();
        (void)node.text();
        for (const char* name : {"id", "path", "type", "name", "xml", "ui", "platform"}) (void)node.attribute(name);
        for (auto& child : node.children()) pending.push_back(std::move(child));
    }
}

bool readDocument(fuzz::Input input) {
    rt::TraceCapture quiet;
    bool parsed = false;
    // Whitespace handling changes which nodes the readers meet, so each input is read both ways. A
    // failure in one mode does not skip the other, and one successful parse is enough for a true
    // result.
    for (bool keepWhitespace : {false, true}) {
        rt::xml::setKeepWhitespace(keepWhitespace);
        auto root = rt::xml::parse(fuzz::text(input));
        if (!root) continue;
        parsed = true;
        readEveryElement(*root);
        EXPECT_TRUE(rt::xml::parse(root->toXmlString())) << "written out, the document does not parse";

        // The table is not reset between inputs, so texts of earlier documents may still be
        // present while this one is added and looked up.
        SStrings::AddStrings(*root);
        for (const auto& text : root->children("text")) (void)SStrings::stringToArray(text.attribute("id"));
        SConfigLoader::readConfigXML({}, *root);
        SConfigLoader::ValidLanguage();
        // The same root serves as both arguments, so settings and engine properties are each read
        // from a document that was not written for them.
        OConfiguration::init(*root, *root);
        (void)OConfiguration::prPlatformId();
        (void)OConfiguration::prServerUrl();
        (void)OConfiguration::prGameId();
        (void)OConfiguration::prRateShift();
    }
    return parsed;
}

}  // namespace

TEST(XmlFuzz, TextsAndConfigurationOfAnyShapeAreRead) {
    fuzz::run({.name = "xml-files",
               .folder = fuzz::folder("game", "xml-files"),
               .dictionary = fuzz::kXmlTokens,
               .target = readDocument,
               .runs = 4000});
    // These settings are global to the process, and the target's last pass leaves whitespace kept.
    // Without the resets, tests that run later in the same program would start with leftovers of
    // mutated documents.
    rt::xml::setKeepWhitespace(false);
    SStrings::reset();
    OConfiguration::reset();
    SConfig::language = "en";
    SConfig::AREA.clear();
    SConfig::cheatsEnabled = false;
}
