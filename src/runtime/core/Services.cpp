#include "runtime/core/Services.h"

#include <vector>

namespace tavelin {

namespace {

std::vector<void (*)()>& discarders() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void detail::discardLater(void (*discard)()) {
    discarders().push_back(discard);
}

void discardServices() {
    // A destructor may bring another service back, which then joins the list again.
    while (!discarders().empty()) {
        const auto discard = discarders().back();
        discarders().pop_back();
        discard();
    }
}

} // namespace tavelin
