#pragma once

#include "survey/managers/FeedbackManager.h"
#include "survey/managers/TodoManager.h"
#include "survey/managers/UserManager.h"

namespace tavelin {

/// The screens' way to the survey data. It creates the three managers and ties them together: a
/// sign-in loads the member's todos, forms and messages, a sign-out stops the todo refresh, and a
/// submission starts one.
class Manager {
public:
    /// Once, after the settings have been read. It announces the stored sign-in state before it
    /// returns, so a later listener asks `isLoggedIn`.
    static void setUp(const QString& domain, bool activateLocationTracker = false);

    /// Absent before `setUp`.
    static Ref<UserManager> userManager();
    static Ref<TodoManager> todoManager();
    static Ref<FeedbackManager> feedBackManager();
};

} // namespace tavelin
