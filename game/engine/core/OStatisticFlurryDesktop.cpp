#include "engine/core/OStatisticFlurryDesktop.h"

#include <stdexcept>

#include "rt/Files.h"
#include "rt/Json.h"
#include "rt/Trace.h"

#ifdef ZORBINTH_ANALYTICS_LOG
bool OStatisticFlurryDesktop::logToFile = true;
#else
bool OStatisticFlurryDesktop::logToFile = false;
#endif

OStatisticFlurry::Parameters OStatisticFlurryDesktop::withinLimits(const Parameters& parameters) {
    Parameters kept;
    // The cap counts parameters looked at, not kept: of 12 with the third too long, indexes 0 to
    // 10 are examined and 10 survive.
    for (std::size_t i = 0; i < parameters.size() && i < MAX_PARAMETERS; ++i) {
        const auto& [name, value] = parameters[i];
        if (name.size() < MAX_LENGTH && value.size() < MAX_LENGTH) kept.push_back(parameters[i]);
    }
    return kept;
}

void OStatisticFlurryDesktop::_startSession(const std::string&) { rt::trace("[Analytics] session started"); }

void OStatisticFlurryDesktop::_pauseSession() { rt::trace("[Analytics] session paused"); }

void OStatisticFlurryDesktop::_resumeSession() { rt::trace("[Analytics] session resumed"); }

void OStatisticFlurryDesktop::logEvent(const std::string& name, const Parameters& parameters) {
    if (name.size() >= MAX_LENGTH) return;
    try {
        Parameters kept = withinLimits(parameters);
        std::string line = "[Analytics] " + name;
        rt::Value record = rt::Value::object();
        for (const auto& [key, value] : kept) {
            line += " " + key + "=" + value;
            record.asObject().set(key, value);
        }
        rt::trace(line);
        if (!logToFile) return;
        auto json = rt::json::write(rt::Value::object({{"event", name}, {"parameters", record}}));
        // Caught below, so a record that cannot be written costs only its file line; the event is
        // already traced.
        if (!json) throw std::runtime_error(json.error());
        appendToLog(*json + "\n");
    } catch (const std::exception& error) {
        rt::trace(std::string("Error: ") + error.what());
    }
}

void OStatisticFlurryDesktop::appendToLog(const std::string& line) {
    std::string log;
    if (rt::files::exists(rt::FileRoot::Storage, LOG_FILE))
        log = rt::files::readText(rt::FileRoot::Storage, LOG_FILE, LOG_CAP_BYTES).value_or("");
    log += line;
    while (log.size() > LOG_CAP_BYTES) {
        auto end = log.find('\n');
        log.erase(0, end == std::string::npos ? log.size() : end + 1);
    }
    rt::files::writeText(LOG_FILE, log);
}
