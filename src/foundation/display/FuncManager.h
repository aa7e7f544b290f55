#pragma once

#include "runtime/core/Callback.h"

#include <QtGlobal>

#include <vector>

namespace tavelin {

/// Spreads work over frames, or over time.
class FuncManager {
public:
    static constexpr qint64 asyncDelay = 30;

    /// Joins the application's one queue, from which each frame calls one function. A function
    /// whose owner is gone takes no frame.
    static void callAsyncOnFrame(Callback<> function);
    template <class... More>
    static void callAsyncOnFrame(Callback<> first, Callback<> second, More... more) {
        callAsyncOnFrame(std::move(first));
        callAsyncOnFrame(std::move(second), std::move(more)...);
    }

    /// Calls the first function at once and each further one `asyncDelay` ms after the one before.
    /// Gives the number of the chain, which cannot be cancelled.
    static int callAsync(const std::vector<Callback<>>& functions);

    /// `handler` with its argument bound.
    template <class Parameter, class Argument>
    static Callback<> create(Callback<Parameter> handler, Argument argument) {
        return unowned(
            [handler = std::move(handler), argument = std::move(argument)] { handler(argument); });
    }
    /// Does nothing.
    static void callFunction(const Callback<>&) {}
};

} // namespace tavelin
