/*
 * Joins a fuzzer to libFuzzer: a single set-up makes an offscreen Qt application, a silent log and
 * temporary storage, then each input goes to fuzz(), where an escaping exception ends the process.
 */
#include "fuzz/Fuzzing.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/host/Options.h"

#include <QGuiApplication>
#include <QTemporaryDir>

void tavelin::expect(bool condition, const char* promise) {
    if (!condition)
        throw std::logic_error(promise);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace tavelin;
    static const QTemporaryDir storage;
    // Has to come before QGuiApplication is made, which picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer ends the process from inside its loop.
    [[maybe_unused]] static const auto* const application = new QGuiApplication(*argc, *argv);
    Log::redirect([](Log::Level, const QString&) {});
    service<Options>().storageDir = storage.path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, std::size_t size) {
    tavelin::fuzz(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
