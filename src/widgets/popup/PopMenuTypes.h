#pragma once

namespace tavelin {

/// The kind of a dialog, which chooses its icon.
struct PopMenuTypes {
    static constexpr PopMenuTypes DEFAULT() { return PopMenuTypes(1); }
    static constexpr PopMenuTypes CAUTION() { return PopMenuTypes(2); }

    constexpr explicit PopMenuTypes(int Type) : type(Type), frame(Type), soundID(Type) {}

    int type;
    int frame;
    int soundID;
};

} // namespace tavelin
