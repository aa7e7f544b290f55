/*
 * Reports the use of an empty `Ref`, whose pointer type `typeName` shortens to the class name.
 */
#include "runtime/core/Ref.h"

#include "runtime/core/Errors.h"
#include "runtime/core/TypeName.h"

namespace tavelin {

void raiseAbsent(const std::type_info& type) {
    throw RuntimeError(QStringLiteral("An absent %1 was used").arg(typeName(type)));
}

} // namespace tavelin
