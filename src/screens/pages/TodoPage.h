#pragma once

#include "shell/containers/PageContentBaseClass.h"

namespace tavelin {

class TodoFormViewModel;

/// A page about the selected todo, which a refresh can take away at any moment.
class TodoPage : public PageContentBaseClass {
protected:
    /// The todo as the server described it last. Empty when it is gone; the page has then given way
    /// to a notice that says so.
    Ref<TodoFormViewModel> selectedTodo();

    /// Opens a real form or a demo of the selected todo, and follows `link`. Without a todo or its
    /// questions it tells the member instead.
    void startForm(bool itIsReal, const LinkData& link);
};

} // namespace tavelin
