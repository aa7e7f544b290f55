/*
 * Answers lookups from a map that is loaded from the named store at construction, and writes the
 * whole map back once something has changed. The timer that keep() starts and the two application
 * events all lead to write().
 */
#include "content/shaping/ShapedTextCache.h"

#include "runtime/core/Services.h"
#include "runtime/host/Application.h"
#include "runtime/io/KeyValueStore.h"

namespace tavelin {

namespace {

constexpr QLatin1String property("unicodetemp");
constexpr int gatheringTime = 60'000;

} // namespace

// The parameter is moved from first, so the map is loaded through storeName_, which must stay
// declared before entries_.
ShapedTextCache::ShapedTextCache(QString storeName)
    : storeName_(std::move(storeName)),
      entries_(KeyValueStore::named(storeName_).value(property).toMap()) {
    for (const EventType type : {Application::DEACTIVATE, Application::EXITING})
        service<Application>().addEventListener(type, this, &ShapedTextCache::write);
}

std::optional<QString> ShapedTextCache::find(const QString& id, const QString& source) const {
    // An unknown id gives an empty list and so an empty result, which counts as not found even
    // when `source` is empty too.
    const QVariantList entry = entries_.value(id).toList();
    const QString result = entry.value(1).toString();
    if (entry.value(0).toString() != source || result.isEmpty() || result == u"undefined")
        return std::nullopt;
    return result;
}

void ShapedTextCache::keep(const QString& id, const QString& source, const QString& result) {
    entries_.insert(id, QVariantList{source, result});
    // Only the first change since the last write starts the timer, so a steady flow of entries
    // cannot put the write off.
    if (!std::exchange(changed_, true))
        writeTimer_.startOnce(gatheringTime, {this, &ShapedTextCache::write});
}

void ShapedTextCache::reset() {
    entries_.clear();
    KeyValueStore::named(storeName_).setValue(property, entries_);
}

void ShapedTextCache::write() {
    if (!std::exchange(changed_, false))
        return;
    writeTimer_.stop();
    KeyValueStore& store = KeyValueStore::named(storeName_);
    store.setValue(property, entries_);
    store.flush();
}

} // namespace tavelin
