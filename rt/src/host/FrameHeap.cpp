#include "host/FrameHeap.h"

#include <malloc.h>

namespace rt {

void keepFreedMemoryForLargeStages(int stageWidth, int stageHeight) {
    constexpr long largestKeptDefault = 1920L * 1080;
    if (long(stageWidth) * stageHeight <= largestKeptDefault) return;
    // Blocks up to 32 MiB, the most the library allows, come from the heap; up to 1 GiB of freed
    // space at its top stays there.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

}  // namespace rt
