/*
 * Keeps an ordered list of shared children, each with a raw pointer back to its parent; the two
 * must change together. Adding takes a child out of its former parent first, then links it and
 * sends the events. Removing sends the events while the child is still linked, then detaches it.
 * Listeners run in the middle of both and may alter the tree, so the child's parent is checked
 * again after them. Bounds and cover tests combine the children through their localToParentMatrix.
 */
#include "rt/DisplayObjectContainer.h"

#include <algorithm>
#include <string>

#include "rt/Trace.h"

namespace rt {

// Children may be held elsewhere and live on, so their parent pointers are cleared.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) child->parent_ = nullptr;
}

bool DisplayObjectContainer::checkIndex(int index, int size, std::string_view operation) const {
    if (index >= 0 && index < size) return true;
    trace("DisplayObjectContainer \"" + name() + "\": " + std::string(operation) + ": index " +
          std::to_string(index) + " outside 0.." + std::to_string(size - 1));
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    // A child already here does not lengthen the list, so its last position is one lower.
    int index = child && child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) {
        trace("DisplayObjectContainer \"" + name() + "\": addChild of no object");
        return nullptr;
    }
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()); asContainer && asContainer->contains(this)) {
        trace("DisplayObjectContainer \"" + name() + "\": cannot add itself or an ancestor as a child");
        return nullptr;
    }
    if (child->parent_ == this) return setChildIndex(child.get(), index) ? child : nullptr;
    if (child->parent_) child->parent_->removeChild(child.get());
    // The removal ran listeners; if one gave the child a new parent, linking it here would put it
    // in two lists.
    if (child->parent_) {
        trace("DisplayObjectContainer \"" + name() + "\": child was re-added elsewhere while being removed");
        return nullptr;
    }
    // Size plus one admits the end position. The test follows the removal because listeners may
    // have changed the number of children.
    if (!checkIndex(index, numChildren() + 1, "addChildAt")) return nullptr;
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->markChanged();

    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // A listener of ADDED may have moved the child on, so its parent is tested again.
    if (child->parent_ == this && isOnStage()) dispatchSubtree(*child, Event::ADDED_TO_STAGE);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (!checkIndex(index, numChildren(), "removeChildAt")) return nullptr;
    // This copy keeps the child alive when the list lets go of it.
    std::shared_ptr<DisplayObject> child = children_[index];
    // If a listener removes the child again, the nested call skips the events and goes straight to
    // detach, which prevents endless recursion.
    if (!child->leaving_) {
        child->leaving_ = true;
        Event removed(Event::REMOVED, true);
        child->dispatchEvent(removed);
        if (child->parent_ == this && isOnStage()) dispatchSubtree(*child, Event::REMOVED_FROM_STAGE);
        child->leaving_ = false;
    }
    detach(child);
    return child;
}

void DisplayObjectContainer::detach(const std::shared_ptr<DisplayObject>& child) {
    // Listeners of the removal events may have moved the child already.
    auto it = std::find(children_.begin(), children_.end(), child);
    // parent_ may point to a new parent by now and must stay as it is.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    noteDrawingChange();
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    beginIndex = std::max(beginIndex, 0);
    endIndex = std::min(endIndex, numChildren() - 1);
    // Each removal shifts the rest down, so the index stays: 1 to 3 removes three times at 1. The
    // second test covers listeners that shorten the list.
    for (int count = endIndex - beginIndex + 1; count > 0 && beginIndex < numChildren(); --count) {
        removeChildAt(beginIndex);
    }
}

void DisplayObjectContainer::dispatchSubtree(DisplayObject& object, std::string_view type) {
    Event event(type);
    object.dispatchEvent(event);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        // Listeners may change the list during the loop; the copy also keeps the children alive.
        Children snapshot = container->children_;
        for (auto& child : snapshot) dispatchSubtree(*child, type);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    return checkIndex(index, numChildren(), "getChildAt") ? children_[index] : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    auto it = std::find_if(children_.begin(), children_.end(), [name](const auto& c) { return c->name() == name; });
    return it == children_.end() ? nullptr : *it;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it != children_.end()) return static_cast<int>(it - children_.begin());
    trace("DisplayObjectContainer \"" + name() + "\": the object is not a child");
    return -1;
}

// index is the final position: moving A to 2 in A, B, C, D gives B, C, A, D.
bool DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int current = getChildIndex(child);
    if (current < 0 || !checkIndex(index, numChildren(), "setChildIndex")) return false;
    if (index == current) return true;
    auto moved = children_[current];
    children_.erase(children_.begin() + current);
    children_.insert(children_.begin() + index, moved);
    moved->markChanged();
    return true;
}

bool DisplayObjectContainer::swapChildren(const DisplayObject* first, const DisplayObject* second) {
    int a = getChildIndex(first), b = getChildIndex(second);
    return a >= 0 && b >= 0 && swapChildrenAt(a, b);
}

bool DisplayObjectContainer::swapChildrenAt(int first, int second) {
    if (!checkIndex(first, numChildren(), "swapChildrenAt") || !checkIndex(second, numChildren(), "swapChildrenAt")) {
        return false;
    }
    if (first == second) return true;
    std::swap(children_[first], children_[second]);
    children_[first]->markChanged();
    children_[second]->markChanged();
    return true;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* node = object; node; node = node->parent_) {
        if (node == this) return true;
    }
    return false;
}

Rectangle DisplayObjectContainer::childrenBounds(bool includeStrokes) const {
    Rectangle bounds;
    for (const auto& child : children_) {
        if (!child->visible()) continue;
        bounds = bounds.unionWith(child->localToParentMatrix().transformBounds(child->contentBounds(includeStrokes)));
    }
    return bounds;
}

// Takes the point into the space of each visible child in turn. The determinant is tested first,
// since a singular matrix has no inverse.
bool DisplayObjectContainer::childrenCover(Point local, bool shapeFlag) const {
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
        Matrix toParent = child->localToParentMatrix();
        // A child squashed to nothing covers nothing.
        return child->visible() && toParent.determinant() != 0 &&
               child->coversPoint(toParent.inverted().transformPoint(local), shapeFlag);
    });
}

}  // namespace rt
