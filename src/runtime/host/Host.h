#pragma once

#include "runtime/host/CommandLine.h"
#include "runtime/host/StageView.h"

#include <functional>

namespace tavelin {

/// Starts, runs and ends the application.
class Host {
public:
    /// The whole life of a program: reads the command line, makes the Qt application, calls `body`
    /// and announces the exit. An error that leaves `body` is printed as one line and makes the
    /// status non-zero.
    static int main(int argc, char** argv, CommandLine& commandLine,
                    const std::function<void()>& body);

    /// Loads the art and the credentials, opens the window and builds the root from the symbol of
    /// that name. The classes that the art names must be registered. Errors reach the caller.
    static StageView& start(const QString& rootSymbol);
    /// Runs on real time until the window is closed. Broken art ends it right after the first
    /// frame, with a RuntimeError.
    static void run();
};

} // namespace tavelin
