#pragma once
// A node of the display tree: its place in the tree, its transform and look, its bounds and hit test.
//
// Display objects are held by std::shared_ptr (create them with std::make_shared); a container owns
// its children and the parent link is a plain back pointer. The classes only hold state: drawing is
// the renderer's work (rt/Renderer.h).
//
// Transform. x, y, scaleX, scaleY and rotation (degrees, kept in -180..180) make up matrix(); setting
// the matrix sets them back. A scroll rectangle shifts the object's own space by its top-left corner
// and clips to its size, for drawing, bounds and hit tests alike.
//
// Bounds. getBounds(target) is the object's content in the target's space (strokes included),
// getRect(target) the same without strokes. Hidden children do not count, alpha-0 children do; an
// object without content has the empty rectangle at its origin. width and height read the bounds
// in the parent's space; setting them stretches scaleX or scaleY.
//
// Hit tests. hitTestPoint(stage x, stage y, shapeFlag) tests the bounds in stage space, or with
// shapeFlag the exact fill: even-odd fills and lines with their thickness for vector content, the full
// rectangle for bitmaps. The object's own visibility and masks are not looked at there (hidden
// children do not count); hitTestStage in rt/HitTest.h is the test pointer input uses.
//
// Bad input (a NaN coordinate or size, stretching something of size 0, a non-invertible transform)
// leaves the property as it was, or gives an empty or zero result, and writes a trace line.
//
// Changes. Setting a property to a new value notes a drawing change (rt/DrawingChanges.h). What the
// renderer cannot read from the properties, it reads from revision(): raised when the object takes a
// new place among its siblings and when a subclass's own content changes (a text edited, say).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/BlendMode.h"
#include "rt/ColorTransform.h"
#include "rt/DrawingChanges.h"
#include "rt/EventDispatcher.h"
#include "rt/Matrix.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace rt {

// Defined by the filters module (rt/filters/); the display tree only holds the list.
class BitmapFilter;
class Bitmap;
class DisplayObjectContainer;
class Graphics;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    using Filters = std::vector<std::shared_ptr<const BitmapFilter>>;

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // Tree. stage() is the stage this object is on (null when off stage); root() is the topmost
    // ancestor below the stage (the stage itself for the stage; null when off stage).
    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    DisplayObject* root() const;
    bool isOnStage() const { return stage() != nullptr; }

    // Transform.
    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    void setX(double value);
    void setY(double value);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double value);
    void setScaleY(double value);
    void setScale(double value);  // both axes
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m);
    // matrix() preceded by the scroll rectangle's shift: own space to the parent's space.
    Matrix localToParentMatrix() const;
    // Own space to the space of the topmost ancestor (the stage when on stage).
    Matrix concatenatedMatrix() const;
    // Own space to the target's space; a null target means the top ancestor's space.
    Matrix transformTo(const DisplayObject* targetSpace) const;

    // Look.
    double alpha() const { return alpha_; }
    void setAlpha(double value);
    bool visible() const { return visible_; }
    void setVisible(bool value) { change(visible_, value); }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& value) { change(colorTransform_, value); }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { change(blendMode_, mode); }
    // The mask clips this object to the mask's drawn coverage (the mask's own alpha and visibility do
    // not count). An object serving as a mask is not drawn by itself; one outside any tree lies in the
    // space of this object's parent. Null removes the mask.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    // The object whose mask this is, if any.
    DisplayObject* maskedObject() const { return maskedObject_; }
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> rect);
    const Filters& filters() const { return filters_; }
    void setFilters(Filters filters) { change(filters_, std::move(filters)); }
    // A hint that the object's drawing rarely changes; the renderer may keep its pixels.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool value) { cacheAsBitmap_ = value; }

    // Pointer input. Only interactive objects (containers, text fields) become event targets; a hit on
    // plain content (a shape, a bitmap) goes to the nearest interactive ancestor. See rt/HitTest.h.
    virtual bool isInteractive() const { return false; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool value) { mouseEnabled_ = value; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool value) { doubleClickEnabled_ = value; }

    // Bounds; a null target space means this object's own space.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getRect(const DisplayObject* targetSpace) const;
    double width() const;
    double height() const;
    void setWidth(double value);
    void setHeight(double value);

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // Content in own space, for bounds: what this object draws itself plus its visible children, all
    // clipped to the scroll rectangle. Empty when there is none.
    Rectangle contentBounds(bool includeStrokes) const;
    // What the object itself draws, in its own space: no children, no scroll rectangle.
    Rectangle ownBounds(bool includeStrokes) const { return ownContentBounds(includeStrokes); }

    std::uint64_t revision() const { return revision_; }

    // The object's kind as the renderer sees it, without a cast: its vector drawing (a Shape's or a
    // Sprite's), the bitmap it is, the container it is; null where it is none of these.
    virtual const Graphics* drawing() const { return nullptr; }
    virtual const Bitmap* asBitmap() const { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    // Whether the object or one of its visible children covers a point of its own space (inside the
    // scroll rectangle); with shapeFlag by exact fill, otherwise by bounds.
    bool coversPoint(Point local, bool shapeFlag) const;
    // Whether the object's own content (not its children) covers a point of its own space.
    virtual bool hitTestContent(Point local, bool shapeFlag) const;

protected:
    // What the object itself draws, in its own space (children and scroll rectangle not counted).
    virtual Rectangle ownContentBounds(bool includeStrokes) const;
    // Children's contribution to contentBounds and to exact hit tests; containers override.
    virtual Rectangle childrenBounds(bool includeStrokes) const;
    virtual bool childrenCover(Point local, bool shapeFlag) const;

    EventDispatcher* propagationParent() const override;

    // Raises the revision: the object draws differently in a way its properties do not show.
    void markChanged() { revision_ = noteDrawingChange(); }
    // Sets a property that the renderer reads, noting a change when the value is new.
    template <class T, class V>
    void change(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        noteDrawingChange();
    }

private:
    friend class DisplayObjectContainer;
    friend class Sprite;

    bool acceptFinite(double value, std::string_view property) const;
    void composeMatrix();
    Rectangle boundsIn(const DisplayObject* targetSpace, bool includeStrokes) const;
    Rectangle globalBounds() const;

    std::string name_;
    std::uint64_t revision_ = noteDrawingChange();
    DisplayObjectContainer* parent_ = nullptr;
    DisplayObject* maskedObject_ = nullptr;
    const DisplayObject* hitAreaOf_ = nullptr;
    // Set while the removal events of this object run, so that a listener's own removal of it is immediate.
    bool leaving_ = false;
    // The matrix is the truth; scale and rotation are kept as set, so that a scale of 0 or a skewed
    // matrix does not lose the other components.
    Matrix matrix_;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    ColorTransform colorTransform_;
    BlendMode blendMode_ = BlendMode::Normal;
    std::shared_ptr<DisplayObject> mask_;
    std::optional<Rectangle> scrollRect_;
    Filters filters_;
    bool cacheAsBitmap_ = false;
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
};

}  // namespace rt
