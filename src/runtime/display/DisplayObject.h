#pragma once

#include "runtime/core/EventDispatcher.h"

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <span>

class QPainter;

namespace tavelin {

class DisplayObjectContainer;
class Stage;

/// Where an object stands in its parent and how it shows there.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
};

/// Anything on the display tree. Setting a property to the value it has, or changing it and back
/// within a frame, repaints nothing. A value that is not finite is ignored.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    /// How many display objects exist; for finding leaks.
    static int liveCount();

    /// "instance" and a number until a name is given.
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    Ref<DisplayObjectContainer> parent() const;
    /// Empty while the object is not on the stage.
    Ref<Stage> stage() const;
    /// The child of the stage that this object is or lies in; empty off the stage.
    Ref<DisplayObject> root() const;
    /// Bottom first; valid until the children change. Empty unless this is a container.
    virtual std::span<const Ref<DisplayObject>> childView() const { return {}; }

    const Pose& pose() const { return pose_; }
    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    QPointF position() const { return {pose_.x, pose_.y}; }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }
    bool visible() const { return pose_.visible; }

    virtual void setX(double x) { set(&Pose::x, x); }
    virtual void setY(double y) { set(&Pose::y, y); }
    void setPosition(QPointF position);
    void setScaleX(double scale) { set(&Pose::scaleX, scale); }
    void setScaleY(double scale) { set(&Pose::scaleY, scale); }
    void setScale(double scale);
    void setRotation(double degrees) { set(&Pose::rotation, degrees); }
    /// Kept as given; painting holds it within 0 and 1.
    void setAlpha(double alpha) { set(&Pose::alpha, alpha); }
    virtual void setVisible(bool visible);
    void set(double Pose::*property, double value);

    /// The size of the bounds in the parent's units, unless a class knows better what room it
    /// takes.
    virtual double width() const { return boundsInParent().width(); }
    virtual double height() const { return boundsInParent().height(); }
    /// Scales the object to that size; an object without extent keeps its scale.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// In the object's own units. Hidden children count, and masks do not cut.
    QRectF localBounds() const;
    QRectF boundsInParent() const { return matrix().mapRect(localBounds()); }
    /// The bounds in the units of `space`; in stage units when that is empty.
    QRectF getBounds(const Ref<const DisplayObject>& space = nullptr) const;

    /// From the object's units to its parent's.
    QTransform matrix() const;
    /// From the object's units to those of `space`; to stage units when that is empty.
    QTransform matrixTo(const DisplayObject* space = nullptr) const;
    QPointF localToGlobal(QPointF point) const { return matrixTo().map(point); }
    QPointF globalToLocal(QPointF point) const { return matrixTo().inverted().map(point); }
    /// The pointer's last position in the object's units.
    QPointF mousePosition() const;

    /// Whether the point, in stage units, lies within the bounds.
    bool hitTestPoint(QPointF stagePoint) const { return getBounds().contains(stagePoint); }

    /// The object shows, and takes the pointer, only inside the shapes of its mask. A mask is not
    /// painted itself and serves one object.
    const Ref<DisplayObject>& mask() const { return mask_; }
    void setMask(Ref<DisplayObject> mask);
    bool isMask() const { return bool(masked_); }
    /// When an object and its mask both have this on, the mask's transparency applies too.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on);

protected:
    DisplayObject();

    /// The extent of what the object itself draws, children aside.
    virtual QRectF contentBounds() const { return {}; }
    /// The area of that drawing, for the pointer and for use as a mask.
    virtual QPainterPath contentOutline() const;
    /// Draws in the object's own units, within `contentBounds`. Transform, opacity and clip are set
    /// and must be left as they are; pen, brush and font are free to change.
    virtual void paintContent(QPainter&) const {}
    /// To be called whenever what the three above give has changed.
    void contentChanged();

    EventDispatcher* bubbleParent() const override;

private:
    friend class DamageTracker;
    friend class DisplayObjectContainer;
    friend class Graphics;
    friend class HitTest;
    friend class Renderer;

    /// How the object stood when the screen was last brought up to date.
    struct Shown {
        bool showing = false;
        QTransform matrix;
        double alpha = 1;
        QRectF area;
    };

    /// For content that can tell by itself whether it differs from when this was last asked.
    virtual bool settleContent() { return false; }
    void markChanged();

    QString name_;
    DisplayObjectContainer* parent_ = nullptr;
    Pose pose_;
    Ref<DisplayObject> mask_;
    Weak<DisplayObject> masked_;
    bool cacheAsBitmap_ = false;

    mutable std::optional<QRectF> bounds_;
    bool needsCheck_ = true;
    bool contentChanged_ = false;
    Shown shown_;
    /// What removed children covered, in this object's units.
    QRectF vacated_;
};

} // namespace tavelin
