#pragma once
// The diagnostic trace: one line per call, to stderr by default. Tests capture it with TraceCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using TraceSink = std::function<void(std::string_view line)>;

void trace(std::string_view line);

// Replaces the sink; returns the previous one. An empty sink restores stderr.
TraceSink setTraceSink(TraceSink sink);

// Collects trace lines for its lifetime, then restores the previous sink.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    TraceSink previous_;
};

}  // namespace rt
