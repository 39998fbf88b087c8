#pragma once
// What an SVG document was read into: a tree of groups and shapes, ready to be copied into a new
// display tree for every instance.
#include <string>
#include <vector>

#include "rt/Graphics.h"
#include "rt/Matrix.h"

namespace rt::svg {

struct Node {
    bool group = false;  // a Sprite with children, else a Shape
    std::string name = {};  // the element's id
    Matrix matrix = {};
    double alpha = 1;
    bool visible = true;
    Graphics graphics = {};
    std::vector<Node> children = {};
};

}  // namespace rt::svg
