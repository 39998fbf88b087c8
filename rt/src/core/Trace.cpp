/*
 * Sends each trace line to the installed sink, or to stderr when there is none; TraceCapture
 * collects the lines while it lives and then puts the previous sink back, so nested captures must
 * end in reverse order.
 */
#include "rt/Trace.h"

#include <cstdio>
#include <mutex>

namespace rt {
namespace {

std::mutex sinkMutex;
TraceSink currentSink;

void writeToStderr(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

void trace(std::string_view line) {
    // Held while the sink runs, so a sink must not call trace or setTraceSink.
    std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(line);
    } else {
        writeToStderr(line);
    }
}

TraceSink setTraceSink(TraceSink sink) {
    std::lock_guard lock(sinkMutex);
    std::swap(currentSink, sink);
    return sink;
}

TraceCapture::TraceCapture()
    : previous_(setTraceSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

TraceCapture::~TraceCapture() { setTraceSink(std::move(previous_)); }

bool TraceCapture::contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace rt
