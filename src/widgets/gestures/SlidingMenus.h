#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "widgets/gestures/SliderManager.h"

#include <map>

namespace tavelin {

/// The state behind SliderManager, with its edge drags and its animation.
class SlidingMenus : public Object {
public:
    void add(const Ref<MovieClip>& clip, double slide, const SliderMenuOptions& options);
    void exempt(const Ref<DisplayObject>& object);
    bool has(MenuEdge edge) const { return menus_.contains(edge); }
    bool isInUse() const { return bool(stage_); }

    /// Opens that edge, or closes all, whatever the finger does.
    void show(std::optional<MenuEdge> edge);
    std::optional<MenuEdge> shown() const { return currentDraggingPose_; }
    /// Moves everything by 1 / `divisor` of its remaining way.
    void step(double divisor);

    SliderManager::Settings settings;
    bool lock_flag = false;

private:
    struct Menu {
        Weak<MovieClip> clip;
        double slide;
        QPointF registered;
        QPointF closed;
    };

    void reanchor();
    void pressed(const MouseEvent& event);
    void moved(const MouseEvent& event);
    void stopFollowing();
    bool startsDrag(MenuEdge edge, QPointF pointer) const;
    void released(const MouseEvent& event);
    bool isBeyondOpenSideMenu(QPointF point) const;
    QPointF displacement() const;
    void showFrame(const Menu& menu, bool isShown, double openDistance) const;

    std::map<MenuEdge, Menu> menus_;
    std::vector<std::pair<Weak<DisplayObject>, QPointF>> exempt_;
    Weak<DisplayObject> root_;
    Weak<Stage> stage_;
    bool manageMenusFrames_ = false;
    bool onlyFrameAnimation_ = false;

    std::optional<MenuEdge> currentDraggingPose_;
    QPointF pressPoint_;
    /// Set while a menu follows the finger.
    std::optional<QPointF> reference_;
    /// When the press fell beside an open side menu.
    std::optional<qint64> outsidePressTime_;
};

} // namespace tavelin
