#include "foundation/display/FuncManager.h"

#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Services.h"

#include <deque>

namespace tavelin {

namespace {

struct FrameQueue : EventDispatcher {
    FrameQueue() { addEventListener(Event::ENTER_FRAME, this, &FrameQueue::callNext); }

    void callNext() {
        while (!functions.empty() && !functions.front())
            functions.pop_front();
        if (functions.empty())
            return;
        const Callback<> next = std::move(functions.front());
        functions.pop_front();
        next();
    }

    std::deque<Callback<>> functions;
};

struct Chains : Object {
    void run(const std::vector<Callback<>>& functions, size_t index) {
        functions[index]();
        if (index + 1 < functions.size())
            EventLoop::setTimeout(FuncManager::asyncDelay,
                                  {this, [this, functions, index] { run(functions, index + 1); }});
    }

    /// Only a chain that sets a timer uses its number up.
    int nextNumber = 0;
};

} // namespace

void FuncManager::callAsyncOnFrame(Callback<> function) {
    service<FrameQueue>().functions.push_back(std::move(function));
}

int FuncManager::callAsync(const std::vector<Callback<>>& functions) {
    if (functions.empty())
        throw TextMessage("callAsync needs at least one function");
    auto& chains = service<Chains>();
    const int number = functions.size() > 1 ? chains.nextNumber++ : chains.nextNumber;
    chains.run(functions, 0);
    return number;
}

} // namespace tavelin
