// Preloaded into a process, this makes chosen file writes fail as on a full disk. It sits below Qt
// and SQLCipher, so that neither needs a test hook. The environment sets it up:
//
//     FULL_DISK_FOLDER    only writes below this folder count
//     FULL_DISK_WRITES    "FIRST LAST": the writes that fail, counted from 1
//     FULL_DISK_COUNT     a file that is made as many bytes long as there have been writes
//     FULL_DISK_WHILE     optional: only while this file exists do those writes fail, so that a
//                         test can fill the disk and free it while the process runs
//     FULL_DISK_ERRNO     optional: the code of a failing call, ENOSPC (28) when not set
//     FULL_DISK_FAIL      optional: "sync" lets those writes through and fails the syncs of their
//                         files instead; "short" cuts the first call of each short, whatever the
//                         code of the calls after it
//     FULL_DISK_KILL      optional: a file below the folder; the process ends by SIGKILL as the
//                         next write of that file begins (while FULL_DISK_WHILE exists, if set)
//
// A run of system calls to one file counts as one write. Of a failing one for want of room, half
// the bytes of the first call reach the file; for any other code, none.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace {

enum class Verdict { Write, WriteHalf, Refuse };

std::string pathOf(int file) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return {path, length > 0 ? size_t(length) : 0};
}

void publish(int count) {
    const int file = open(std::getenv("FULL_DISK_COUNT"), O_WRONLY | O_CREAT, 0600);
    if (file < 0 || ftruncate(file, count) != 0)
        std::abort();
    close(file);
}

int failureCode() {
    const char* code = std::getenv("FULL_DISK_ERRNO");
    return code ? int(std::strtol(code, nullptr, 10)) : ENOSPC;
}

bool failsIn(const char* mode) {
    const char* chosen = std::getenv("FULL_DISK_FAIL");
    return chosen && std::string(chosen) == mode;
}

bool isBelowFolder(int file) {
    const char* folder = std::getenv("FULL_DISK_FOLDER");
    return folder && pathOf(file).starts_with(folder);
}

// By thread, so that the database's writes do not split those of the event thread.
thread_local size_t lastFile = 0;
thread_local int current = 0;

bool isArmed() {
    const char* full = std::getenv("FULL_DISK_WHILE");
    return !full || access(full, F_OK) == 0;
}

bool isFailing() {
    char* rest = nullptr;
    const long first = std::strtol(std::getenv("FULL_DISK_WRITES"), &rest, 10);
    if (current < first || current > std::strtol(rest, nullptr, 10))
        return false;
    return isArmed();
}

Verdict judge(int file) {
    if (!isBelowFolder(file))
        return Verdict::Write;
    const std::string path = pathOf(file);

    static std::mutex mutex;
    static int count = 0;
    // A file that is replaced whole is written from its start each time, under one draft name.
    const size_t thisFile = std::hash<std::string>()(path);
    const bool isNew = std::exchange(lastFile, thisFile) != thisFile ||
                       (path.ends_with(".part") && lseek(file, 0, SEEK_CUR) == 0);
    if (isNew) {
        const std::scoped_lock lock(mutex);
        publish(current = ++count);
    }
    if (const char* target = std::getenv("FULL_DISK_KILL");
        target && isNew && path == target && isArmed())
        raise(SIGKILL);

    if (!isFailing() || failsIn("sync"))
        return Verdict::Write;
    const bool cutsShort = failureCode() == ENOSPC || failsIn("short");
    return isNew && cutsShort ? Verdict::WriteHalf : Verdict::Refuse;
}

int performSync(const char* name, int file) {
    const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name));
    if (failsIn("sync") && isBelowFolder(file) && isFailing()) {
        errno = failureCode();
        return -1;
    }
    return real(file);
}

template <class... Position>
ssize_t perform(const char* name, int file, const void* bytes, size_t size, Position... position) {
    using Function = ssize_t (*)(int, const void*, size_t, Position...);
    const auto real = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    const Verdict verdict = judge(file);
    if (verdict == Verdict::Write)
        return real(file, bytes, size, position...);
    if (verdict == Verdict::WriteHalf && size > 1)
        return real(file, bytes, size / 2, position...);
    errno = failureCode();
    return -1;
}

} // namespace

extern "C" ssize_t write(int file, const void* bytes, size_t size) {
    return perform("write", file, bytes, size);
}

extern "C" ssize_t pwrite(int file, const void* bytes, size_t size, off_t position) {
    return perform("pwrite", file, bytes, size, position);
}

extern "C" ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t position) {
    return perform("pwrite64", file, bytes, size, position);
}

extern "C" int fsync(int file) {
    return performSync("fsync", file);
}

extern "C" int fdatasync(int file) {
    return performSync("fdatasync", file);
}
