#pragma once

namespace rt {

// Every screen change of a large window makes and frees bitmaps of many megabytes. By default the C
// library hands such blocks back to the system when they are freed, so the next screen's are mapped
// anew and fault in page by page while its first frame is drawn. Above 1920 x 1080 pixels the freed
// memory stays in the heap for the next screen to reuse, at the cost of a higher peak; smaller stages
// keep the default, leaner in memory, where their frames are quick enough without.
void keepFreedMemoryForLargeStages(int stageWidth, int stageHeight);

}  // namespace rt
