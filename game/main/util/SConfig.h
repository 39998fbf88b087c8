#pragma once
// Global settings of the run, filled by the start-up loader from the configuration and the launch
// parameters: the current language, the region and the languages the configuration offers.
#include <string>
#include <vector>

struct SConfig {
    SConfig() = delete;

    // One language the configuration offers.
    struct LanguageRow {
        std::string id;    // language code, compared exactly
        std::string xml;   // file id of its text file
        std::string name;  // display name
        std::string ui;    // class name of its layout set, "LibraryDefault" when the row names none

        bool operator==(const LanguageRow&) const = default;
    };

    static inline std::string AREA;             // two-letter region code; "" when not given
    static inline std::string language = "en";  // current language code
    static inline bool cheatsEnabled = false;   // read by nothing
    static constexpr bool USE_NETWORK = true;   // when false, every file load fails at once
    static inline std::vector<LanguageRow> list_language;  // in the configuration's order
};
