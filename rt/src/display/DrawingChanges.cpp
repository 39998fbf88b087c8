/*
 * Keeps a process-wide change counter that starts at 1; noteDrawingChange returns the value after
 * its own step.
 */
#include "rt/DrawingChanges.h"

#include <atomic>

namespace rt {
namespace {

std::atomic<std::uint64_t> count{1};

}  // namespace

std::uint64_t drawingChanges() { return count.load(std::memory_order_relaxed); }

std::uint64_t noteDrawingChange() { return count.fetch_add(1, std::memory_order_relaxed) + 1; }

}  // namespace rt
