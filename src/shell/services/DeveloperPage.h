#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// The content of the developer pop-up: the application's name and version, and a way to its store.
/// The symbol holds `store_mc`, `close_mc`, `app_name_txt` and, if it likes, `version_txt`.
class DeveloperPage : public MovieClip {
public:
    /// Starts the look-up of the store pages and, when there is a dialog, shows a page in it.
    static void open();

    /// Raises a RuntimeError when a part is missing.
    DeveloperPage();
};

} // namespace tavelin
