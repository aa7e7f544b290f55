/*
 * Points the static calls at the PopMenu2 built last, whichever dialog of another kind came after
 * it. Without one, `close` does nothing and `isOpen` answers false.
 */
#include "widgets/popup/PopMenu2.h"

#include "runtime/core/Services.h"

namespace tavelin {

namespace {

Weak<PopMenu2>& dialog() {
    return service<Weak<PopMenu2>>();
}

} // namespace

PopMenu2::PopMenu2() {
    dialog() = this;
}

void PopMenu2::popUp(const QString& title, const std::optional<PopMenuContent>& content,
                     PopUpOptions options) {
    dialog()->popUp2(title, content, std::move(options));
}

void PopMenu2::close() {
    if (dialog())
        dialog()->dismiss();
}

bool PopMenu2::isOpen() {
    return dialog() && dialog()->show();
}

PopMenuDispatcher& PopMenu2::popDispatcher() {
    return dialog()->dispatcher();
}

} // namespace tavelin
