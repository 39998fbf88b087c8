// The default set: the English tables with its own cells, and the region's addresses.
#include "LibraryDefault.h"
#include "Preloader.h"
#include "UILayoutFixture.h"

namespace {

class DefaultSet : public UILayoutFixture {
protected:
    // The area and the application's address are static and would otherwise reach the next test,
    // where a set would be built for a region.
    void TearDown() override {
        SConfig::AREA.clear();
        Preloader::sPath.clear();
        UILayoutFixture::TearDown();
    }
};

// Two indices name a row and its cell; the tables read with one index are flat lists.
TEST_F(DefaultSet, DiffersFromTheEnglishSetInItsOwnCells) {
    auto set = LibraryDefault::Build();
    EXPECT_EQ(set->Table("OWOptions")[0][1].toInt(), 720);
    EXPECT_EQ(set->Table("OWOptions")[7][7].toInt(), 410);
    EXPECT_EQ(set->Table("OWChoosePlayer")[1][2].toInt(), 40);
    EXPECT_EQ(set->Table("OWIntroParam")[3][4].toString(), "Vandrel Numbers!");
    EXPECT_EQ(set->Table("OWHighScoresType")[0].toString(), "Global");
    EXPECT_EQ(set->Table("OWGameConnection")[7].toInt(), 50);
    EXPECT_EQ(set->settings.sLang, "EN") << "no area: the English values";
}

// An empty segment is skipped, as in "//es", and the case of the letters is kept. A segment of
// three letters, a port, another scheme or no scheme at all gives no area.
TEST_F(DefaultSet, TheRegionOfAnAddressIsItsFirstPathSegmentOfTwoCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://games.example.com/uk/zorbinth.swf", "uk"},
        {"http://games.example.com/UK/", "UK"},
        {"http://games.example.com/usa/", ""},
        {"http://games.example.com//es/x", "es"},
        {"http://games.example.com:8080/uk/", ""},
        {"file:///home/uk/", ""},
        {"games.example.com/uk/", ""},
        {"", ""},
    };
    for (const auto& [address, area] : cases) EXPECT_EQ(LibraryDefault::AreaOf(address), area) << address;
}

// The area goes into the addresses in lower case and into the language code in upper case,
// whatever case it was set in.
TEST_F(DefaultSet, AnAreaGivesTheRegionsAddressesAndLanguageCode) {
    SConfig::AREA = "UK";
    auto set = LibraryDefault::Build();
    const LayoutSettings& settings = set->settings;
    EXPECT_EQ(settings.sURLGame, "http://portal.example.com/uk/free_online/zorbinth/?g=Zorbinth_uk");
    EXPECT_EQ(settings.strConnect1URL, settings.sURLGame);
    EXPECT_EQ(settings.sURLSite, "http://portal.example.com/uk/?g=Zorbinth_uk");
    EXPECT_EQ(settings.strConnect3URL,
              "http://www.example.com/cgi-bin/tell_a_friend.pl?url="
              "http%3A%2F%2Fexample.com%2Fuk%2Ffree_online%2Fzorbinth%2F%3Fg%3DZorbinth_uk");
    EXPECT_EQ(settings.downloadableURL, "http://go.example.com/4-2-3/uk/zorbinth");
    EXPECT_EQ(settings.sLang, "UK");
}

// Slashes, the question mark and the equals sign are percent-encoded, so the whole value stays one
// path segment and one parameter value.
TEST_F(DefaultSet, AnAreaFromOutsideCannotReshapeTheAddresses) {
    SConfig::AREA = "x/../?y=1";
    auto set = LibraryDefault::Build();
    EXPECT_EQ(set->settings.sURLSite,
              "http://portal.example.com/x%2F..%2F%3Fy%3D1/?g=Zorbinth_x%2F..%2F%3Fy%3D1");
}

// The first build finds no area and takes "es" from the address. The second finds it set and does
// not look at the new address.
TEST_F(DefaultSet, TheAreaIsDerivedFromTheApplicationsAddressOnce) {
    Preloader::sPath = "http://games.example.com/es/app";
    LibraryDefault::Build();
    EXPECT_EQ(SConfig::AREA, "es");
    Preloader::sPath = "http://games.example.com/uk/app";
    EXPECT_EQ(LibraryDefault::Build()->settings.sLang, "ES") << "kept for the run";
}

}  // namespace
