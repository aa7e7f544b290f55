/*
 * Keeps classes in one shared registry, indexed by name and by C++ type. The type index points
 * into the name index, whose map nodes never move, so pointers handed out survive later additions.
 */
#include "runtime/core/ClassRegistry.h"

#include "runtime/core/Services.h"

#include <map>
#include <typeindex>

namespace tavelin {

namespace {

struct Registry {
    std::map<QString, Class> byName;
    std::map<std::type_index, const Class*> byType;
};

} // namespace

const Class& ClassRegistry::add(const QString& qualifiedName, Class::Factory factory,
                                const std::type_info* type) {
    auto& registry = service<Registry>();
    Class added(qualifiedName, std::move(factory));
    const Class& entry = registry.byName.try_emplace(qualifiedName, std::move(added)).first->second;
    // For a taken name, `entry` is the earlier class, so the new type leads there; a type already
    // known keeps its first entry.
    if (type)
        registry.byType.try_emplace(*type, &entry);
    return entry;
}

const Class* ClassRegistry::find(const QString& qualifiedName) {
    const auto& byName = service<Registry>().byName;
    const auto found = byName.find(qualifiedName);
    return found == byName.end() ? nullptr : &found->second;
}

const Class* ClassRegistry::find(const std::type_info& type) {
    const auto& byType = service<Registry>().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

} // namespace tavelin
