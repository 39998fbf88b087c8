#pragma once

#include <initializer_list>

#include "rt/Value.h"

// A parameter object for OA_AlphaInd: fades the children at the indices from startAlpha to endAlpha
// (-1: the child's alpha at the start) in `steps` steps.
rt::Value ChildFade(std::initializer_list<int> indices, double startAlpha, double endAlpha, int steps);
