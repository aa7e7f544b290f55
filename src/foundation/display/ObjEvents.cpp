#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/TypeName.h"
#include "runtime/device/WebViewOverlay.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace tavelin {

namespace {

/// Owns the listeners that Obj puts on other objects.
struct ObjListeners : Object {
    Callback<const Ref<DisplayObject>&> showShineEffect;
};

/// The child of `ancestor` that is, or holds, `object`.
Ref<DisplayObject> branchOf(Ref<DisplayObject> object,
                            const Ref<DisplayObjectContainer>& ancestor) {
    while (object->parent() != ancestor)
        object = object->parent();
    return object;
}

bool covers(const Ref<DisplayObject>& object, const Ref<DisplayObject>& target,
            bool ignoreStageTexts) {
    Ref<DisplayObjectContainer> common = target->parent();
    while (common == object || !common->contains(object))
        common = common->parent();
    const Ref<DisplayObject> branch = branchOf(object, common);
    if (common->getChildIndex(branch) <= common->getChildIndex(branchOf(target, common)))
        return false;
    if (branch.as<WebViewOverlay>())
        return false;
    if (common.as<Stage>() && branch.as<TextField>() &&
        (ignoreStageTexts || target.as<TextField>()))
        return false;
    const auto interactive = branch.as<InteractiveObject>();
    return interactive ? interactive->mouseEnabled() : common->mouseChildren();
}

} // namespace

bool Obj::isAccesibleByMouse(const Ref<DisplayObject>& target, bool ignoreAllTextsOnTheStage,
                             std::optional<QPointF> point) {
    const Ref<Stage> stage = target->stage();
    if (!stage || stage == target)
        return bool(stage);
    const auto objects = stage->getObjectsUnderPoint(point.value_or(target->getBounds().center()));
    return std::none_of(objects.begin(), objects.end(), [&](const Ref<DisplayObject>& object) {
        return covers(object, target, ignoreAllTextsOnTheStage);
    });
}

void Obj::setButton(const Ref<DisplayObject>& target, Callback<MouseEvent&> onClick) {
    if (!target)
        return;
    if (const auto clip = target.as<MovieClip>()) {
        clip->setMouseChildren(false);
        clip->setButtonMode(true);
    }
    auto* owner = &service<ObjListeners>();
    target->removeEventListeners(MouseEvent::CLICK, owner);
    target->addEventListener(
        MouseEvent::CLICK, owner,
        [owner, button = target.get(), onClick = std::move(onClick)](MouseEvent& event) {
            onClick(event);
            owner->showShineEffect(button);
        });
}

void Obj::setShineHook(Callback<const Ref<DisplayObject>&> showShineEffect) {
    service<ObjListeners>().showShineEffect = std::move(showShineEffect);
}

void Obj::dispatchReverse(const Ref<const DisplayObject>& target, Event& event) {
    for (const Ref<DisplayObject>& sprite : descendants(*target, Through::Sprites))
        sprite->dispatchEvent(event);
}

void Obj::onAddSomething(const Ref<MovieClip>& clip, Callback<const Ref<MovieClip>&> function) {
    auto* owner = &service<ObjListeners>();
    const auto forget = [owner, watched = clip.get()] {
        watched->removeEventListeners(Event::ADDED, owner);
        watched->removeEventListeners(Event::REMOVED_FROM_STAGE, owner);
    };
    forget();
    clip->addEventListener(Event::REMOVED_FROM_STAGE, owner, forget);
    clip->addEventListener(Event::ADDED, owner,
                           [watched = clip.get(), function = std::move(function)] {
                               for (const Ref<MovieClip>& each : clipAndNested(watched))
                                   function(each);
                           });
}

QString Obj::displayObjectInfo(const Ref<const DisplayObject>& object) {
    if (!DevicePrefrence::isDebuggingMode())
        return "";
    const DisplayObject& described = *object;
    const Class* registered = described.objectClass();
    QString info = "\tName: " + described.name() +
                   "\n\tType: " + (registered ? registered->name() : typeName(typeid(described))) +
                   '\n';
    if (described.stage()) {
        const QRectF area = described.getBounds();
        info += QString::asprintf("\tArea on : (x=%g, y=%g, w=%g, h=%g)\n", area.x(), area.y(),
                                  area.width(), area.height());
    }
    QString location;
    for (Ref<const DisplayObject> node = object; node; node = node->parent())
        location.prepend(node->name() + '.');
    return info + "\tLocation: " + location;
}

void Obj::setMouseClickDebugger(const Ref<DisplayObject>& stage) {
    if (!DevicePrefrence::isDebuggingMode())
        return;
    stage->addEventListener(
        MouseEvent::MOUSE_DOWN, &service<ObjListeners>(),
        +[](Event& event) { Log::debug(displayObjectInfo(event.target().as<DisplayObject>())); });
}

} // namespace tavelin
