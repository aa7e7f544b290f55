#pragma once

#include "foundation/stage/StageGeometry.h"
#include "foundation/stage/StageManager.h"

#include <optional>
#include <vector>

namespace tavelin {

struct StageOption {
    QString name;
    AnchorOptions anchor;
};

/// An object under a rule, and how it stood when it was registered.
class StageItem {
public:
    StageItem(const Ref<DisplayObject>& object, const AnchorOptions& options);

    const Weak<DisplayObject>& object() const { return object_; }
    QPointF getAbsolutePose() const { return object_->localToGlobal({}); }
    /// Does nothing while the stage's growth is what it was at the last call.
    void resetPose(const StageGeometry& geometry);

private:
    Weak<DisplayObject> object_;
    AnchorOptions options_;
    QPointF absolutePosition_;
    double scaleX0_;
    double scaleY0_;
    std::optional<QSizeF> placedFor_;
};

/// The rules that pin elements to the edges, and the objects under them. An object is forgotten
/// when it leaves the stage; one that comes back is registered from where it stands then.
class StageAnchors final : public Object {
public:
    void add(StageOption option) { options_.push_back(std::move(option)); }
    /// Checks every container below `top`.
    void scan(const Ref<DisplayObject>& top);
    /// Registers an object that is not yet known under every rule of its name.
    void check(const Ref<DisplayObject>& object);
    void place(const StageGeometry& geometry);

private:
    void left(Event& event);

    std::vector<StageOption> options_;
    std::vector<StageItem> items_;
};

} // namespace tavelin
