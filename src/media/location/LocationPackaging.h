#pragma once

namespace tavelin {

/// Writes a hint to the debug log for each entry that positioning needs and the packaging
/// descriptor lacks.
class LocationPackaging {
public:
    static void check();
    /// The optional location extension needs more.
    static void checkForExtension();
};

} // namespace tavelin
