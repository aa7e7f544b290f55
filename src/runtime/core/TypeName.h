#pragma once

#include <QString>

#include <typeinfo>

namespace tavelin {

/// The C++ name of a class, or of the class that a pointer type points to, without namespaces.
QString typeName(const std::type_info& type);

} // namespace tavelin
