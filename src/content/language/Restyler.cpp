/*
 * Applies a language's clip frames and font switches to display objects. restyle handles one
 * object and records it, while announceDescendants sends ADDED from each container and field
 * below, which a listener can turn back into calls of restyle. The two share announced_, so that a
 * clip met during a walk is not walked twice.
 */
#include "content/language/Restyler.h"

#include "content/language/Language.h"
#include "content/language/TextManager.h"
#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace tavelin {

namespace {

/// Off: the art is drawn large enough for a phone.
constexpr bool growFontsOnPhones = false;
constexpr double fontGrowth = 10;

} // namespace

void Restyler::setLooks(Looks looks) {
    looks_ = std::move(looks);
    restyled_.clear();
}

void Restyler::restyle(const Ref<DisplayObject>& object) {
    if (restyled_.find(*object))
        return;
    if (const auto field = object.as<TextField>()) {
        restyleField(*field);
    } else if (const auto clip = object.as<MovieClip>()) {
        // True while the walk is announcing this very clip: its children follow from there.
        const bool walked = clip == announced_;
        if (const auto frame = looks_.frames.constFind(clip->name());
            frame != looks_.frames.cend()) {
            restyled_.insert(*clip, true);
            clip->gotoAndStop(*frame);
        }
        if (!walked)
            announceDescendants(clip);
    }
}

void Restyler::announceDescendants(const Ref<DisplayObject>& container) {
    const auto view = container->childView();
    // Copied, because listeners may add or remove children during the loop.
    for (const Ref<DisplayObject>& child : std::vector(view.begin(), view.end())) {
        if (!child.as<DisplayObjectContainer>() && !child.as<TextField>())
            continue;
        try {
            announced_ = child.get();
            // Sent before the descent, because restyling may move the clip to another frame; its
            // children are read only afterwards.
            child->dispatchEvent(Event(Event::ADDED, Bubbles::Yes));
            announceDescendants(child);
        } catch (const Error& error) {
            Log::debug("manageAll Error: " + error.text());
        }
        // Reached after an error too, so no stale pointer outlasts the child.
        announced_ = nullptr;
    }
}

// Starts from the remembered format, so switches of an earlier language do not pile up, and a
// field that no switch fits gets its first format back.
void Restyler::restyleField(TextField& field) {
    TextFormat format = TextManager::addThis(field).format();
    const QString name = format.font.value_or(QString()).toLower();
    const QString bold = format.bold ? QVariant(*format.bold).toString() : "null";
    const TextAlign start = looks_.isArabic ? TextAlign::Right : TextAlign::Left;
    // Compared with the remembered font, so switches do not chain: with A to B and B to C, a field
    // in A ends in B.
    for (const FontSwitch& font : looks_.fonts) {
        if (font.fromName != name || font.fromBold != bold)
            continue;
        if (format.align == TextAlign::Left || format.align == TextAlign::Right)
            format.align = start;
        format.font = font.toName;
        format.bold = font.toBold;
        field.setEmbedFonts(true);
    }
    if (growFontsOnPhones && !DevicePrefrence::isTablet()) {
        format.size = format.size.value_or(0) + fontGrowth;
        field.setHeight(field.height() + fontGrowth);
        field.setY(field.y() - fontGrowth / 2);
    }

    restyled_.insert(field, true);
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
    field.dispatchEvent(Event(Language::EVENT_TEXT_RESIZED));
}

} // namespace tavelin
