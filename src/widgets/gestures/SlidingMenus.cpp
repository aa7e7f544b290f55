/*
 * Moves edge menus, or the root they sit on, towards an open or closed place, a part of the way
 * each frame. Mouse events only set the state: `currentDraggingPose_` names the menu that is open
 * or being dragged, and `reference_` is the point from which a drag is measured. `step` reads both
 * through `displacement` and moves the clips. Without a reference the chosen menu goes to its full
 * slide; without a chosen menu all go back.
 */
#include "widgets/gestures/SlidingMenus.h"

#include "foundation/stage/StageManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "widgets/scroll/ScrollKV.h"

#include <algorithm>

namespace tavelin {

namespace {

/// The width of the band at an edge in which a drag opens that edge's menu.
constexpr double resolution = 35;
// In milliseconds; a longer press beside an open menu does not close it.
constexpr qint64 longestTap = 200;

bool isSide(MenuEdge edge) {
    return edge == MenuEdge::Left || edge == MenuEdge::Right;
}

/// The direction in which the edge's menu opens.
QPointF inward(MenuEdge edge) {
    // Indexed by the value of `MenuEdge`, so the order here must match the enum's: left, top,
    // right, bottom.
    constexpr QPointF directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return directions[int(edge)];
}

} // namespace

void SlidingMenus::add(const Ref<MovieClip>& clip, double slide, const SliderMenuOptions& options) {
    // These three settings are shared, so the menu added last decides them for all.
    settings.moveStage = options.moveTheStage;
    // A slide of 0 leaves no way to move, so only the frames can show the opening.
    onlyFrameAnimation_ = options.onlyFrameAnimationVar || slide == 0;
    manageMenusFrames_ = options.manageFrames || onlyFrameAnimation_;
    if (options.moveItByStageRepositioning) {
        StageManager::eventDispatcher().addEventListener(StageManagerEvent::STAGE_RESIZED, this,
                                                         &SlidingMenus::reanchor);
    }
    if (manageMenusFrames_)
        clip->stop();
    if (!isInUse()) {
        root_ = clip->root();
        stage_ = clip->stage();
        stage_->addEventListener(MouseEvent::MOUSE_DOWN, this, &SlidingMenus::pressed);
        stage_->addEventListener(MouseEvent::MOUSE_UP, this, &SlidingMenus::released);
        stage_->addEventListener(Event::ENTER_FRAME, this, [this] { step(settings.animSpeed); });
        // Keeps the pace the same at other frame rates: at 60 frames a second a divisor of 2
        // becomes 4, a quarter of the rest per frame.
        settings.animSpeed = settings.animSpeed * EventLoop::frameRate / 30;
    }
    if (isSide(options.menuPosition))
        std::erase_if(menus_, [](const auto& entry) { return isSide(entry.first); });
    // The registered place is kept unchanged as the base from which `reanchor` derives the closed
    // one.
    menus_[options.menuPosition] = {clip, slide, clip->position(), clip->position()};
    reanchor();
}

void SlidingMenus::exempt(const Ref<DisplayObject>& object) {
    std::erase_if(exempt_, [](const auto& entry) { return !entry.first; });
    exempt_.emplace_back(object, object->position());
}

void SlidingMenus::show(std::optional<MenuEdge> edge) {
    // Ends any drag, so that the menu eases to its full slide instead of following the pointer.
    reference_.reset();
    currentDraggingPose_ = edge;
}

void SlidingMenus::step(double divisor) {
    std::erase_if(menus_, [](const auto& entry) { return !entry.second.clip; });
    if (!root_)
        return;
    const auto eased = [&](QPointF from, QPointF to) {
        // A divisor below 1 would overshoot. With 4, a way of 200 is covered by 50, then 37.5, and
        // so on.
        return from + (to - from) / std::max(divisor, 1.0);
    };
    const QPointF shift = displacement();
    if (settings.moveStage) {
        const QPointF next = eased(root_->position(), shift);
        // Only an axis that has a menu is written, which leaves the root's other coordinate to
        // other code.
        if (has(MenuEdge::Left) || has(MenuEdge::Right))
            root_->setX(next.x());
        if (has(MenuEdge::Top) || has(MenuEdge::Bottom))
            root_->setY(next.y());
    }
    // With a sliding root the frames follow its eased position; otherwise they follow the target
    // itself.
    const QPointF opening = settings.moveStage ? root_->position() : shift;
    // A copy, since what a menu's frame builds may register another menu.
    for (const auto& [edge, menu] : std::map(menus_)) {
        const bool isShown = edge == currentDraggingPose_;
        if (manageMenusFrames_)
            showFrame(menu, isShown, std::hypot(opening.x(), opening.y()));
        if (!settings.moveStage) {
            // Every menu but the shown one heads for its closed place, so switching closes the old
            // one while the new one opens.
            const QPointF goal =
                menu.closed + (isShown && !onlyFrameAnimation_ ? shift : QPointF());
            menu.clip->setPosition(eased(menu.clip->position(), goal));
        }
    }
    for (const auto& [object, position] : exempt_) {
        // Cancels the root's shift: with the root at 120, an object registered at 50 is put at -70
        // and still appears at 50.
        if (object)
            object->setPosition(position - root_->position());
    }
}

void SlidingMenus::reanchor() {
    const QRectF delta = StageManager::stageDelta();
    for (auto& [edge, menu] : menus_) {
        // Starts from the registered place, so repeated resizes do not add up. A stage wider by
        // 100 moves a right menu by 50 and the others by -50 across.
        menu.closed =
            menu.registered + QPointF(delta.width() / (edge == MenuEdge::Right ? 2 : -2),
                                      delta.height() / (edge == MenuEdge::Bottom ? 2 : -2));
    }
}

void SlidingMenus::pressed(const MouseEvent& event) {
    if (lock_flag)
        return;
    pressPoint_ = event.stagePosition;
    // Moves are followed only from a press until the gesture is decided, a scroller claims it, or
    // the button is released.
    stage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &SlidingMenus::moved);
    stage_->addEventListener(ScrollKV::LOCK_SCROLL_TILL_MOUSE_UP, this,
                             &SlidingMenus::stopFollowing);
    outsidePressTime_.reset();
    if (isBeyondOpenSideMenu(pressPoint_))
        outsidePressTime_ = service<Clock>().elapsed();
}

void SlidingMenus::moved(const MouseEvent& event) {
    const QPointF pointer = event.stagePosition;
    const auto isFarEnough = [&](const auto& entry) {
        // Only the way along the menu's own axis counts, in either direction.
        return std::abs(QPointF::dotProduct(pointer - pressPoint_, inward(entry.first))) >
               ScrollKV::settings().minScrollToLock;
    };
    if (std::none_of(menus_.begin(), menus_.end(), isFarEnough))
        return;
    // The decision falls once per press. From here `displacement` reads the pointer itself, so no
    // more move events are needed.
    stopFollowing();

    for (const MenuEdge edge : {MenuEdge::Left, MenuEdge::Right, MenuEdge::Top, MenuEdge::Bottom}) {
        if (!has(edge) || !startsDrag(edge, pointer))
            continue;
        reference_ = pointer;
        if (const Menu& menu = menus_[edge]; edge == currentDraggingPose_) {
            // Shifts the reference so that an open menu does not jump when it is grabbed. Where
            // the root stays put, a left menu continues from its present offset and a right one
            // from its full slide: with a slide of 200 the reference lies 200 to the right of the
            // pointer, so the way starts at 200.
            reference_->rx() -= settings.moveStage       ? pressPoint_.x()
                                : edge == MenuEdge::Left ? menu.clip->x() - menu.closed.x()
                                                         : -menu.slide;
        }
        currentDraggingPose_ = edge;
        return;
    }
    reference_.reset();
    const auto open = currentDraggingPose_ ? menus_.find(*currentDraggingPose_) : menus_.end();
    // The move started no drag; if it went outside the open menu, that menu closes.
    if (open != menus_.end() && !open->second.clip->hitTestPoint(pointer))
        show(std::nullopt);
}

void SlidingMenus::stopFollowing() {
    stage_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &SlidingMenus::moved);
}

// Side menus go by where the press began, top and bottom ones by where the pointer is now. An open
// side menu can be dragged from anywhere, while an open top or bottom menu cannot be dragged. The
// right and bottom bands are measured from the clip's position: at x = 480, a press beyond 445
// counts.
bool SlidingMenus::startsDrag(MenuEdge edge, QPointF pointer) const {
    const bool isOpen = edge == currentDraggingPose_;
    const QPointF origin = menus_.at(edge).clip->position();
    switch (edge) {
    case MenuEdge::Left: return isOpen || pressPoint_.x() < resolution;
    case MenuEdge::Right: return isOpen || pressPoint_.x() > origin.x() - resolution;
    case MenuEdge::Top: return !isOpen && pointer.y() < resolution;
    case MenuEdge::Bottom: return !isOpen && pointer.y() > origin.y() - resolution;
    }
    return false;
}

void SlidingMenus::released(const MouseEvent& event) {
    stopFollowing();
    const std::optional<qint64> pressTime = std::exchange(outsidePressTime_, std::nullopt);
    // Both the press and the release have to be beyond the menu, so a drag that ends there is not
    // taken for a tap.
    if (pressTime && service<Clock>().elapsed() - *pressTime < longestTap &&
        isBeyondOpenSideMenu(event.stagePosition)) {
        reference_.reset();
        // After the click that follows, so that a switcher beside the menu does not open it again.
        EventLoop::post({this, [this] { show(std::nullopt); }});
    }
    // Once the reference is taken, a menu that stays chosen eases to its full slide.
    const std::optional<QPointF> reference = std::exchange(reference_, std::nullopt);
    if (!reference || lock_flag || !currentDraggingPose_ || !has(*currentDraggingPose_))
        return;
    const MenuEdge edge = *currentDraggingPose_;
    const double way = QPointF::dotProduct(event.stagePosition - *reference, inward(edge));
    // Less than half the slide closes the menu: of 200, a way of 80 closes and 120 stays open. For
    // a side menu the way is signed, so a drag back outwards closes it too.
    if ((isSide(edge) ? way : std::abs(way)) < menus_[edge].slide / 2)
        show(std::nullopt);
}

bool SlidingMenus::isBeyondOpenSideMenu(QPointF point) const {
    if (!currentDraggingPose_ || !isSide(*currentDraggingPose_) || !has(*currentDraggingPose_))
        return false;
    const QPointF inMenu = menus_.at(*currentDraggingPose_).clip->globalToLocal(point);
    // Relies on the menu's art lying on the outer side of its origin, so that a positive
    // coordinate inwards is past it.
    return QPointF::dotProduct(inMenu, inward(*currentDraggingPose_)) > 0;
}

QPointF SlidingMenus::displacement() const {
    if (!currentDraggingPose_ || !has(*currentDraggingPose_))
        return {};
    const QPointF direction = inward(*currentDraggingPose_);
    const double slide = menus_.at(*currentDraggingPose_).slide;
    if (!reference_)
        return direction * slide;
    const double way = QPointF::dotProduct(stage_->pointerPosition() - *reference_, direction);
    // Keeps the way between closed and fully open: with a slide of 200, 250 becomes 200 and -30
    // becomes 0.
    return direction * std::max(std::min(way, slide), 0.0);
}

void SlidingMenus::showFrame(const Menu& menu, bool isShown, double openDistance) const {
    const Ref<MovieClip> clip = menu.clip.lock();
    const int now = clip->currentFrame();
    if (!isShown) {
        clip->gotoAndStop(onlyFrameAnimation_ ? now - 2 : 1);
        return;
    }
    // A slide of 0 counts as fully open, which also avoids a division by zero.
    const double share = menu.slide > 0 ? std::min(openDistance / menu.slide, 1.0) : 1;
    // Rounded up: 50 of 200 on a clip of 30 frames is 7.5 and shows frame 8.
    const int goal = toInt32(std::ceil(share * clip->totalFrames()));
    // When only frames play, the clip goes at most one frame towards the goal per step, so the
    // opening is seen as an animation.
    clip->gotoAndStop(onlyFrameAnimation_ ? std::clamp(goal, now - 1, now + 1) : goal);
}

} // namespace tavelin
