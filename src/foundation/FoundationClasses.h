#pragma once

namespace tavelin {

/// Enters this library's classes that art or data files name into the class registry.
void registerFoundationClasses();

} // namespace tavelin
