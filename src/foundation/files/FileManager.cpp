/*
 * Reads and writes whole files once the storage permission is held. The load and save methods wrap
 * their work in a function and hand it to controlFilePermission, which runs it at once when the
 * permission is there and otherwise parks it in the shared PermissionGate until a permission event
 * finds it granted. Results travel through shared objects, because a parked function may fill them
 * long after the caller has its return value.
 */
#include "foundation/files/FileManager.h"

#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/io/Permissions.h"

namespace tavelin {

namespace {

struct PermissionGate : Object {
    void wait(const Callback<>& function) {
        waiting.push_back(function);
        service<Permissions>().addEventListener(PermissionEvent::PERMISSION_STATUS, this,
                                                &PermissionGate::openIfGranted);
    }

    // The list is emptied before the first function runs, so one that has to wait again joins a
    // new list and does not change the one being walked.
    void openIfGranted() {
        if (!FileManager::havePermission())
            return;
        // A turn each, so that one that fails does not take the others with it.
        for (const Callback<>& function : std::exchange(waiting, {}))
            EventLoop::turn([&] { function(); });
    }

    std::vector<Callback<>> waiting;
};

// Only the write itself is turned into a FailedWrite. What onSaved raises goes on to the caller,
// and after a failed write onSaved is not called.
FailedWrite writeNow(const File& file, const QByteArray& bytes, const Callback<>& onSaved) {
    Log::debug("File length : " + QString::number(bytes.size()) + " save to :" + file.name());
    FailedWrite failure = failedWriteOf([&] { file.write(bytes); });
    if (!failure.isEmpty()) {
        Log::warning(failure.reason);
        return failure;
    }
    onSaved();
    return {};
}

} // namespace

void FileManager::controlFilePermission(const Callback<>& onPermissionGranted,
                                        bool askUserTogrant) {
    auto& gate = service<PermissionGate>();
    if (havePermission()) {
        // A write that waited must not land on top of a newer one.
        gate.openIfGranted();
        return onPermissionGranted();
    }
    gate.wait(onPermissionGranted);
    if (askUserTogrant)
        service<Permissions>().tryRequest(Permission::Storage);
}

bool FileManager::havePermission() {
    return service<Permissions>().isGranted(Permission::Storage);
}

Ref<FileContent> FileManager::loadFile(const File& fileTarget, bool openAsync,
                                       const Callback<const QByteArray&>& onLoaded) {
    if (!fileTarget.exists()) {
        Log::debug("File not found");
        return nullptr;
    }
    const auto deliver = [onLoaded](const std::optional<QByteArray>& bytes) {
        if (bytes && onLoaded.takesArgument())
            onLoaded(*bytes);
    };
    // While the permission is missing, the caller gets this object without bytes, and a
    // synchronous read fills the same object later.
    Ref<FileContent> content = make<FileContent>();
    controlFilePermission(unowned([=] {
        if (openAsync)
            fileTarget.readAsync(unowned(deliver));
        else
            content->bytes = fileTarget.read();
    }));
    return content;
}

QString FileManager::seveFile(const File& fileTarget, const std::optional<QByteArray>& bytes, bool,
                              const Callback<>& onSaved) {
    // Only an absent value is refused; an empty QByteArray goes on to be written.
    if (!bytes)
        throw TextMessage("The required byte to save is empty! check it");
    const FailedWrite failure = saveWithCause(fileTarget, *bytes, onSaved);
    return failure.isEmpty() ? QStringLiteral("") : "Error:" + failure.reason;
}

FailedWrite FileManager::saveWithCause(const File& fileTarget, const QByteArray& bytes,
                                       const Callback<>& onSaved) {
    // Held by pointer, since the function may run after this method has returned.
    const auto status = std::make_shared<FailedWrite>();
    controlFilePermission(unowned([=] { *status = writeNow(fileTarget, bytes, onSaved); }));
    return *status;
}

} // namespace tavelin
