#pragma once
// The desktop's analytics back end. It never uses the network: each event, within the service's
// limits (names and values under 255 characters, at most 11 parameters looked at), becomes a trace line
// "[Analytics] <event> name=value ...", and, while logToFile is on, a JSON line in LOG_FILE in the
// storage directory, whose oldest lines give way once it would exceed LOG_CAP_BYTES. The key is taken
// and never traced or stored.
#include <cstddef>
#include <string>

#include "engine/core/OStatisticFlurry.h"

class OStatisticFlurryDesktop : public OStatisticFlurry {
public:
    static constexpr std::size_t MAX_LENGTH = 255;
    static constexpr std::size_t MAX_PARAMETERS = 11;
    static constexpr const char* LOG_FILE = "analytics.jsonl";
    static constexpr std::size_t LOG_CAP_BYTES = 64 * 1024;

    // Whether events are also kept in LOG_FILE: the build setting ZORBINTH_ANALYTICS_LOG (off by
    // default); tests turn it on.
    static bool logToFile;

    // The parameters the service would take: the first MAX_PARAMETERS, less those too long.
    static Parameters withinLimits(const Parameters& parameters);

protected:
    void _startSession(const std::string& key) override;
    void _pauseSession() override;
    void _resumeSession() override;
    void logEvent(const std::string& name, const Parameters& parameters) override;

private:
    static void appendToLog(const std::string& line);
};
