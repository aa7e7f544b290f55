#include "foundation/display/Obj.h"

#include "foundation/json/JSONParser.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace tavelin {

namespace {

std::vector<Ref<DisplayObject>> allNamed(const QString& name, const Ref<DisplayObject>& root,
                                         bool onlyFirst) {
    std::vector<Ref<DisplayObject>> found;
    if (root->name() == name) {
        found.push_back(root);
        if (onlyFirst)
            return found;
    }
    for (const Ref<DisplayObject>& child : root->childView()) {
        if (child.as<DisplayObjectContainer>()) {
            const auto nested = allNamed(name, child, onlyFirst);
            found.insert(found.begin(), nested.begin(), nested.end());
        } else if (child->name() == name) {
            if (onlyFirst)
                return {child};
            found.push_back(child);
        }
    }
    return found;
}

} // namespace

std::vector<Ref<DisplayObject>> Obj::descendants(const DisplayObject& top, Through through) {
    std::vector<Ref<DisplayObject>> found;
    const auto visit = [&](const auto& self, const DisplayObject& parent) -> void {
        for (const Ref<DisplayObject>& child : parent.childView()) {
            if ((through == Through::Clips && !child.as<MovieClip>()) ||
                (through == Through::Sprites && !child.as<Sprite>()))
                continue;
            found.push_back(child);
            self(self, *child);
        }
    };
    visit(visit, top);
    return found;
}

std::vector<Ref<MovieClip>> Obj::clipAndNested(const Ref<MovieClip>& clip) {
    std::vector<Ref<MovieClip>> clips = findAllClass<MovieClip>(clip);
    clips.insert(clips.begin(), clip);
    return clips;
}

std::vector<Ref<MovieClip>> Obj::getChildIn(const QString& name,
                                            const Ref<const DisplayObject>& container) {
    std::vector<Ref<MovieClip>> found;
    for (const Ref<DisplayObject>& clip : descendants(*container, Through::Clips)) {
        if (clip->name() == name)
            found.push_back(clip.as<MovieClip>());
    }
    return found;
}

std::vector<Ref<DisplayObject>> Obj::getAllChilds(const QString& name,
                                                  const Ref<DisplayObject>& onThe,
                                                  bool returnOnlyFirstFounded) {
    if (!onThe)
        throw TextMessage("whattt???");
    auto found = allNamed(name, onThe, returnOnlyFirstFounded);
    Log::debug(QStringLiteral("Found %1 named %2").arg(found.size()).arg(name));
    if (found.empty())
        found.emplace_back();
    return found;
}

QVariant Obj::createReadAbleObject(const Record& object) {
    return JSONParser::parse(JSONParser::stringify(object));
}

void Obj::remove(const Ref<DisplayObject>& target) {
    if (!target)
        return;
    if (const auto clip = target.as<MovieClip>())
        stopAll(clip);
    if (const auto parent = target->parent())
        parent->removeChild(target);
}

void Obj::playAll(const Ref<MovieClip>& clip) {
    for (const Ref<MovieClip>& each : clipAndNested(clip))
        each->play();
}

void Obj::stopAll(const Ref<MovieClip>& clip) {
    for (const Ref<MovieClip>& each : clipAndNested(clip))
        each->stop();
}

void Obj::moveToFront(const Ref<DisplayObject>& clip) {
    const auto parent = clip->parent();
    parent->swapChildren(parent->getChildAt(parent->getChildIndex(clip)),
                         parent->getChildAt(parent->numChildren() - 1));
}

void Obj::moveFront(const Ref<DisplayObject>& object) {
    if (const auto parent = object->parent())
        parent->addChild(object);
}

Ref<TextField> Obj::copyTextField(const Ref<const TextField>& textField, bool) {
    auto copy = make<TextField>();
    copy->setDefaultTextFormat(textField->defaultTextFormat());
    copy->setMaxChars(textField->maxChars());
    copy->setMultiline(textField->multiline());
    copy->setSelectable(textField->selectable());
    copy->setWordWrap(textField->wordWrap());
    copy->setEmbedFonts(textField->embedFonts());
    copy->setWidth(textField->width());
    copy->setHeight(textField->height());
    return copy;
}

bool Obj::imInStage(const Ref<const DisplayObject>& object) {
    return bool(object->stage());
}

double Obj::getScale(const Ref<const DisplayObject>& targ, bool returnScaleX) {
    const double own = returnScaleX ? targ->scaleX() : targ->scaleY();
    return targ->parent() ? own * getScale(targ->parent(), returnScaleX) : own;
}

bool Obj::getVisible(const Ref<const DisplayObject>& targ) {
    return targ->visible() && (!targ->parent() || getVisible(targ->parent()));
}

} // namespace tavelin
