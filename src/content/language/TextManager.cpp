/*
 * Keeps the first format seen of each field in one shared service, so that repeated restyling
 * starts from the same point.
 */
#include "content/language/TextManager.h"

#include "content/language/WeakObjectMap.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/text/TextField.h"

namespace tavelin {

namespace {

struct Formats : Object {
    // Once forgotten, a field that returns is remembered with whatever default format it has by
    // then.
    void forget(Event& event) {
        authored.erase(*event.target());
        event.target()->removeEventListeners(this);
        Log::debug("Some fonts removed form stage now");
    }

    WeakObjectMap<TextFormat> authored;
};

} // namespace

TextManager TextManager::addThis(TextField& tf) {
    auto& formats = service<Formats>();
    if (const TextFormat* known = formats.authored.find(tf))
        return TextManager(*known);
    formats.authored.insert(tf, tf.defaultTextFormat());
    tf.addEventListener(Event::REMOVED_FROM_STAGE, &formats, &Formats::forget);
    return TextManager(tf.defaultTextFormat());
}

} // namespace tavelin
