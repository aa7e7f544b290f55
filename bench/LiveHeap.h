#pragma once

namespace tavelin {

/// The bytes that live heap blocks hold, in kibibytes, counted at every allocation and release of
/// any thread. Unlike the allocator's own figures, it leaves out freed blocks that the allocator
/// keeps for reuse. Only a program linked with LiveHeapGlibc.cpp has it.
double liveHeapKiB();

} // namespace tavelin
