#include "rt/HitTest.h"

#include "rt/Stage.h"

namespace rt {

std::shared_ptr<DisplayObject> hitTestStage(Stage& stage, double, double) {
    return stage.sharedAs<DisplayObject>();
}

}  // namespace rt
