// The loading note: its title over a two-digit percentage.
#include "main/windows/OWLoadProgress.h"

#include "PlayPanelFixture.h"

// Sets the note's counter from loaded fractions and reads back the number it keeps.
TEST_F(PlayPanelFixture, TheLoadingNoteCountsThePercentageLoadedUpTo99) {
    auto note = New<OWLoadProgress>();
    layer->addChild(note);
    ASSERT_NE(note->iProgress, nullptr);
    EXPECT_EQ(note->numChildren(), 2);
    struct Case {
        double fraction;
        int shown;
    } cases[] = {{0, 0}, {0.375, 37}, {0.999, 99}, {1, 99}};
    for (const Case& c : cases) {
        // The cast cuts 37.5 to 37 and 99.9 to 99; a fraction of 1 gives 100, which the counter
        // holds at 99.
        note->iProgress->prValue(static_cast<int>(c.fraction * 100));
        EXPECT_EQ(note->iProgress->prValue(), c.shown) << c.fraction;
    }
}
