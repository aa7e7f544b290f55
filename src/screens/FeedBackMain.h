#pragma once

#include "runtime/core/Timer.h"
#include "shell/root/AppWithContent.h"

namespace tavelin {

/// The survey application: the shell with this application's options, its components' settings and
/// the survey data. It goes home whenever the member is signed out, and tells the member once the
/// home page is ready when stored data was damaged beyond repair, and once a run when the device's
/// storage is full.
class FeedBackMain : public AppWithContent {
public:
    /// `staticLang` has no effect: the setting `defaultlang` chooses the language.
    explicit FeedBackMain(const QString& staticLang = "en", bool activateLocationTracker = true);

private:
    void goHome();
    void tellOfLostData();
    void tellOfFullStorage();

    bool isHomeReady_ = false;
    /// A screen that tells of the failure in its own words goes first.
    Timer telling_;
};

} // namespace tavelin
