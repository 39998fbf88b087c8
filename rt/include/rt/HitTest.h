#pragma once
// Which object takes pointer input at a point of the stage.
//
// hitTestStage returns the topmost interactive object under the stage point, or the stage itself when
// nothing else is there. It honours visibility (hidden objects and their children are never hit),
// mouseEnabled and mouseChildren, hit areas (a hidden hit area still serves), masks and scroll
// rectangles (both clip hits as they clip drawing). Vector content is hit by its exact fill, bitmaps
// by their rectangle; alpha does not matter (an alpha-0 object is hit).
//
// A hit on plain content (shape, bitmap, a sprite's own drawing) goes to the nearest interactive
// ancestor. An interactive object with mouseEnabled false is transparent: hits on its own content pass
// to what lies below, while its enabled interactive children still take theirs. A container with
// mouseChildren false takes every hit in its subtree itself. Objects serving as masks or hit areas are
// never hit for themselves.
// A NaN point hits nothing but the stage, with a trace line.
#include <memory>

namespace rt {

class DisplayObject;
class Stage;

std::shared_ptr<DisplayObject> hitTestStage(Stage& stage, double stageX, double stageY);

}  // namespace rt
