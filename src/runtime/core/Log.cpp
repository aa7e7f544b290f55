/*
 * Passes each line to the redirected sink or, without one, to standard error with a prefix for its
 * level. One mutex keeps lines whole and guards the change of sink.
 */
#include "runtime/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace tavelin {

namespace {

std::mutex mutex;
Log::Sink currentSink;
std::atomic<bool> debugPrinted = false;

// The sink runs under the lock, so it must not log itself. It receives debug lines even when their
// printing is off.
void write(Log::Level level, const char* prefix, const QString& text) {
    const std::scoped_lock lock(mutex);
    if (currentSink)
        currentSink(level, text);
    else if (level != Log::Level::Debug || debugPrinted)
        std::fprintf(stderr, "%s%s\n", prefix, qUtf8Printable(text));
}

} // namespace

void Log::debug(const QString& text) {
    write(Level::Debug, "", text);
}

void Log::warning(const QString& text) {
    write(Level::Warning, "warning: ", text);
}

void Log::error(const QString& text) {
    write(Level::Error, "error: ", text);
}

void Log::printDebugLines(bool print) {
    debugPrinted = print;
}

void Log::redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

} // namespace tavelin
