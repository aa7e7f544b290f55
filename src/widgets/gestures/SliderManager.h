#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// In the order in which the menus are animated.
enum class MenuEdge { Left, Top, Right, Bottom };

struct SliderMenuOptions {
    MenuEdge menuPosition = MenuEdge::Left;
    /// The menu's frames follow how far it is open.
    bool manageFrames = true;
    /// The application's root slides aside; otherwise the menu slides in over it.
    bool moveTheStage = true;
    /// The menu stays at its edge when the screen changes its shape.
    bool moveItByStageRepositioning = true;
    /// The menu does not move; only its frames play, one a tick.
    bool onlyFrameAnimationVar = false;
};

/// Menus that slide in from the screen's edges, by a drag or by code. Nothing happens, and nothing
/// ticks, until a menu is registered.
class SliderManager {
public:
    static constexpr MenuEdge LEFT_MENU = MenuEdge::Left;
    static constexpr MenuEdge RIGHT_MENU = MenuEdge::Right;
    static constexpr MenuEdge TOP_MENU = MenuEdge::Top;
    static constexpr MenuEdge BOTTOM_MENU = MenuEdge::Bottom;

    struct Settings {
        /// Each frame covers this fraction of the remaining way; the first menu rescales it from 30
        /// frames a second.
        quint32 animSpeed = 2;
        bool moveStage = false;
    };
    static Settings& settings();

    /// `yourMenu` must be on the stage. There is at most one side menu: a new one replaces it.
    static void setMenu(const Ref<MovieClip>& yourMenu, double deltaSlide,
                        const SliderMenuOptions& options = {});
    /// Keeps the object in its place on the screen while the root slides.
    static void doNotActOnThisObject(const Ref<DisplayObject>& excludedObject);

    /// By default the first there is of left, right, top and bottom. Not while a dialog shows.
    static void openMenu(std::optional<MenuEdge> MenuDirection = {});
    static void switchMenu(MenuEdge MenuDirection = LEFT_MENU);
    static void hide(bool instanceHide = false);
    /// Also while a menu is being dragged.
    static bool isOpen();

    /// No drag opens a menu, and the switchers hide.
    static void lock(bool closeBeforLock = true);
    static void unLock();
    static bool lock_flag();
};

} // namespace tavelin
