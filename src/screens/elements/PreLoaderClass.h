#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// The busy animation: it plays while it is visible.
class PreLoaderClass final : public MovieClip {
public:
    PreLoaderClass() { setVisible(visible()); }

    void setVisible(bool visible) override {
        MovieClip::setVisible(visible);
        visible ? play() : stop();
    }
};

} // namespace tavelin
