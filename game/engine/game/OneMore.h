#pragma once
// A count one higher, held at the top of int rather than wrapped round: levels and level counters
// from any save file count on without overflow.
#include <limits>

inline int oneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }
