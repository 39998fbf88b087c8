/*
 * Packs a child fade into a parameter object under the keys that OA_AlphaInd reads, with its maker
 * under "F" so that MakeAnimator can build it.
 */
#include "engine/interface/elements/ChildFade.h"

#include <vector>

#include "engine/interface/animators/OA_AlphaInd.h"

rt::Value ChildFade(std::initializer_list<int> indices, double startAlpha, double endAlpha, int steps) {
    std::vector<rt::Value> children(indices.begin(), indices.end());
    return rt::Value::object({{"F", OA_AlphaInd::Make()},
                              {"iSAlpha", startAlpha},
                              {"iEAlpha", endAlpha},
                              {"iInd", rt::Value::array(std::move(children))},
                              {"iPIter", steps}});
}
