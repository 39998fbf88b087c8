#pragma once
// A display object with an ordered list of children, index 0 at the back.
//
// Adding a child that has a parent moves it: it is first removed from the old parent. Events, as the
// game's platform sends them: "removed" (bubbling) to the child and "removedFromStage" to every
// object of its subtree, parents first, before a child leaves; "added" (bubbling) and, when the
// container is on stage, "addedToStage" to the whole subtree after it arrives. Listeners may change
// the tree meanwhile; each operation re-checks the child's place before it goes on.
//
// Bad input (a null child, the container itself or one of its ancestors, an index out of range, an
// object that is not a child) changes nothing, returns null, -1 or false, and writes a trace line.
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "rt/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~DisplayObjectContainer() override;

    bool isInteractive() const override { return true; }
    const DisplayObjectContainer* asContainer() const override { return this; }

    int numChildren() const { return static_cast<int>(children_.size()); }
    const Children& children() const { return children_; }

    // Both return the child, or null when it could not be added.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes the children from beginIndex to endIndex, both included, clamped to the list.
    void removeChildren(int beginIndex = 0, int endIndex = std::numeric_limits<int>::max());

    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child (lowest index) of that name.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;
    bool setChildIndex(const DisplayObject* child, int index);
    bool swapChildren(const DisplayObject* first, const DisplayObject* second);
    bool swapChildrenAt(int first, int second);
    // Whether the object is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;

    // When false, the children take no pointer input of their own: a hit on them goes to this container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool value) { mouseChildren_ = value; }

protected:
    Rectangle childrenBounds(bool includeStrokes) const override;
    bool childrenCover(Point local, bool shapeFlag) const override;

private:
    bool checkIndex(int index, int size, std::string_view operation) const;
    void detach(const std::shared_ptr<DisplayObject>& child);
    void dispatchSubtree(DisplayObject& object, std::string_view type);

    Children children_;
    bool mouseChildren_ = true;
};

}  // namespace rt
