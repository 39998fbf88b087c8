/*
 * Places an object in its parent's space and works out its bounds and hits there, in another
 * object's space or in global space. Scale and rotation are kept beside the matrix: their setters
 * rebuild its linear part through composeMatrix, while setMatrix goes the other way. Conversions
 * to global space multiply localToParentMatrix up the parent chain, and bounds start from
 * contentBounds and are mapped by these matrices. Parent and masked-object links are raw pointers,
 * so code that breaks a link must clear them.
 */
#include "rt/DisplayObject.h"

#include <cmath>
#include <numbers>
#include <string>

#include "rt/DisplayObjectContainer.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace rt {
namespace {

// Brings an angle into the range above -180 up to 180: 270 becomes -90. remainder settles ties on
// the even multiple, so 540 comes out as -180 and is turned into 180.
double normalisedDegrees(double degrees) {
    double r = std::remainder(degrees, 360.0);
    return r == -180 ? 180 : r;
}

constexpr double radiansPerDegree = std::numbers::pi / 180;

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask is shared and may outlive this object, so its back pointer must not be left
    // dangling.
    if (mask_) mask_->maskedObject_ = nullptr;
}

EventDispatcher* DisplayObject::propagationParent() const { return parent_; }

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

// Finds the ancestor directly below the stage, or the object itself if it sits there. A stage is
// its own root, and a tree without a stage has none.
DisplayObject* DisplayObject::root() const {
    auto* self = const_cast<DisplayObject*>(this);
    if (dynamic_cast<Stage*>(self)) return self;
    for (DisplayObject* node = self; node->parent_; node = node->parent_) {
        if (dynamic_cast<Stage*>(node->parent_)) return node;
    }
    return nullptr;
}

bool DisplayObject::acceptFinite(double value, std::string_view property) const {
    if (std::isfinite(value)) return true;
    trace("DisplayObject \"" + name_ + "\": ignoring non-finite " + std::string(property));
    return false;
}

// Rebuilds a to d from the stored scales and rotation and leaves tx and ty alone. If the matrix
// comes out the same, no drawing change is noted.
void DisplayObject::composeMatrix() {
    Matrix before = matrix_;
    double radians = rotation_ * radiansPerDegree;
    double cosine = std::cos(radians), sine = std::sin(radians);
    matrix_.a = cosine * scaleX_;
    matrix_.b = sine * scaleX_;
    matrix_.c = -sine * scaleY_;
    matrix_.d = cosine * scaleY_;
    if (matrix_ != before) noteDrawingChange();
}

void DisplayObject::setX(double value) {
    if (acceptFinite(value, "x")) change(matrix_.tx, value);
}

void DisplayObject::setY(double value) {
    if (acceptFinite(value, "y")) change(matrix_.ty, value);
}

void DisplayObject::setScaleX(double value) {
    if (!acceptFinite(value, "scaleX")) return;
    scaleX_ = value;
    composeMatrix();
}

void DisplayObject::setScaleY(double value) {
    if (!acceptFinite(value, "scaleY")) return;
    scaleY_ = value;
    composeMatrix();
}

void DisplayObject::setScale(double value) {
    if (!acceptFinite(value, "scale")) return;
    scaleX_ = scaleY_ = value;
    composeMatrix();
}

void DisplayObject::setRotation(double degrees) {
    if (!acceptFinite(degrees, "rotation")) return;
    rotation_ = normalisedDegrees(degrees);
    composeMatrix();
}

void DisplayObject::setMatrix(const Matrix& m) {
    if (!m.isFinite()) {
        trace("DisplayObject \"" + name_ + "\": ignoring a non-finite matrix");
        return;
    }
    change(matrix_, m);
    // Recovers the values that composeMatrix needs. A mirrored matrix is expressed as a negative
    // scaleY: a = -1, d = 1 gives scaleX 1, scaleY -1 and rotation 180, which compose to the same
    // matrix.
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (m.determinant() < 0) scaleY_ = -scaleY_;
    rotation_ = scaleX_ == 0 ? 0 : std::atan2(m.b, m.a) / radiansPerDegree;
}

Matrix DisplayObject::localToParentMatrix() const {
    if (!scrollRect_) return matrix_;
    // Moves the rectangle's corner to the local origin before the object's own matrix applies.
    return Matrix::translation(-scrollRect_->x, -scrollRect_->y).concatenated(matrix_);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m;
    // The jump to a masked object is taken once; a mask that contains the object it masks would
    // otherwise keep the walk going round.
    bool placedByMaskedObject = false;
    for (const DisplayObject* node = this; node;) {
        if (!node->parent_ && dynamic_cast<const Stage*>(node)) break;  // the stage's own transform is not used
        m.concat(node->localToParentMatrix());
        if (node->parent_) {
            node = node->parent_;
        } else if (!placedByMaskedObject && node->maskedObject_) {
            // A mask outside any tree lies in the space of the masked object's parent.
            placedByMaskedObject = true;
            node = node->maskedObject_->parent_;
        } else {
            node = nullptr;
        }
    }
    return m;
}

Matrix DisplayObject::transformTo(const DisplayObject* targetSpace) const {
    Matrix m = concatenatedMatrix();
    // Goes up to global space, then down through the inverse of the target's matrix; with no
    // target the result stays global.
    if (targetSpace) m.concat(targetSpace->concatenatedMatrix().inverted());
    return m;
}

void DisplayObject::setAlpha(double value) {
    if (acceptFinite(value, "alpha")) change(alpha_, value);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) {
        trace("DisplayObject \"" + name_ + "\": an object cannot mask itself");
        return;
    }
    if (mask == mask_) return;
    noteDrawingChange();
    if (mask_) mask_->maskedObject_ = nullptr;
    // A mask serves one object at a time, so its former user loses it. The argument keeps the mask
    // alive meanwhile.
    if (mask && mask->maskedObject_) mask->maskedObject_->mask_.reset();
    mask_ = std::move(mask);
    if (mask_) mask_->maskedObject_ = this;
}

void DisplayObject::setScrollRect(std::optional<Rectangle> rect) {
    if (rect && !(std::isfinite(rect->x) && std::isfinite(rect->y) && std::isfinite(rect->width) &&
                  std::isfinite(rect->height))) {
        trace("DisplayObject \"" + name_ + "\": ignoring a non-finite scroll rectangle");
        return;
    }
    change(scrollRect_, rect);
}

Rectangle DisplayObject::ownContentBounds(bool) const { return {}; }

Rectangle DisplayObject::childrenBounds(bool) const { return {}; }

bool DisplayObject::childrenCover(Point, bool) const { return false; }

bool DisplayObject::hitTestContent(Point local, bool) const { return ownContentBounds(true).contains(local); }

Rectangle DisplayObject::contentBounds(bool includeStrokes) const {
    // The scroll rectangle stands for the content whatever the content's real size.
    if (scrollRect_) return *scrollRect_;
    return ownContentBounds(includeStrokes).unionWith(childrenBounds(includeStrokes));
}

bool DisplayObject::coversPoint(Point local, bool shapeFlag) const {
    if (scrollRect_ && !scrollRect_->contains(local)) return false;
    if (!shapeFlag) return contentBounds(true).contains(local);
    return hitTestContent(local, true) || childrenCover(local, true);
}

// Empty content still has a place: a zero-sized rectangle at the object's origin in the target
// space. Without a target, the bounds stay in the object's own space.
Rectangle DisplayObject::boundsIn(const DisplayObject* targetSpace, bool includeStrokes) const {
    Rectangle content = contentBounds(includeStrokes);
    Matrix toTarget = targetSpace ? transformTo(targetSpace) : Matrix{};
    if (content.isEmpty()) {
        Point origin = toTarget.transformPoint({});
        return {origin.x, origin.y, 0, 0};
    }
    return toTarget.transformBounds(content);
}

Rectangle DisplayObject::globalBounds() const {
    return concatenatedMatrix().transformBounds(contentBounds(true));
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const { return boundsIn(targetSpace, true); }

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const { return boundsIn(targetSpace, false); }

double DisplayObject::width() const { return localToParentMatrix().transformBounds(contentBounds(true)).width; }

double DisplayObject::height() const { return localToParentMatrix().transformBounds(contentBounds(true)).height; }

void DisplayObject::setWidth(double value) {
    if (!acceptFinite(value, "width")) return;
    double current = width();
    if (current == 0) {
        trace("DisplayObject \"" + name_ + "\": cannot stretch an object of width 0");
        return;
    }
    // Scales by the ratio of new to current size: an unrotated object 50 wide at scale 1 gets
    // scale 2 for a width of 100.
    setScaleX(scaleX_ * value / current);
}

void DisplayObject::setHeight(double value) {
    if (!acceptFinite(value, "height")) return;
    double current = height();
    if (current == 0) {
        trace("DisplayObject \"" + name_ + "\": cannot stretch an object of height 0");
        return;
    }
    setScaleY(scaleY_ * value / current);
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().transformPoint(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().transformPoint(global);
}

// With shapeFlag the point is taken into local space and tested against the content; without it
// the upright box in global space decides, which a rotated object need not fill.
bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!std::isfinite(stageX) || !std::isfinite(stageY)) {
        trace("DisplayObject \"" + name_ + "\": hit test at a non-finite point misses");
        return false;
    }
    if (shapeFlag) return coversPoint(globalToLocal({stageX, stageY}), true);
    return globalBounds().contains(stageX, stageY);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return globalBounds().intersects(other.globalBounds());
}

}  // namespace rt
