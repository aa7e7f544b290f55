/*
 * Demangles a type's name where the C++ ABI header exists and shortens it to the bare class name.
 */
#include "runtime/core/TypeName.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace tavelin {

QString typeName(const std::type_info& type) {
    QString name = QString::fromLatin1(type.name());
#if __has_include(<cxxabi.h>)
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    if (readable)
        name = QString::fromLatin1(readable.get());
#endif
    // Template arguments go first, as they may contain colons themselves: "a::Box<b::Item>*"
    // becomes "a::Box" and then "Box".
    return name.section(u'<', 0, 0).section(u':', -1).remove(u'*');
}

} // namespace tavelin
