/*
 * Brings a picture, given as bytes, a web address or a file, to one private step that decodes it
 * and hands it to the photo library. The completion callback waits in a single slot, so a save
 * started before the last one has ended takes that slot over.
 */
#include "media/camera/GallerySaver.h"

#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/PhotoLibrary.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/io/File.h"

namespace tavelin {

void GallerySaver::saveBytes(const QByteArray& bytes, Callback<> onSaved) {
    onSaved_ = std::move(onSaved);
    EventLoop::post({this, [this, bytes] { save(bytes); }});
}

void GallerySaver::saveFrom(const QString& address, Callback<> onSaved) {
    onSaved_ = std::move(onSaved);
    if (address.startsWith("http", Qt::CaseInsensitive)) {
        download_ = service<Http>().send(
            {.url = address}, {.finished = {this, [this](const HttpReply& reply) {
                                                // A failed download goes on as empty bytes, the same
                                                // way as a file that could not be read.
                                                save(reply.ok() ? reply.body : QByteArray());
                                            }}});
    } else {
        File::inApplication(address).readAsync(
            {this, [this](const std::optional<QByteArray>& bytes) {
                 save(bytes.value_or(QByteArray()));
             }});
    }
}

void GallerySaver::save(const QByteArray& bytes) {
    try {
        const QImage picture = ImageCodec::decode(bytes);
        // Without a library only a debug line is written, and the callback still runs.
        if (!service<PhotoLibrary>().isSupported())
            Log::debug("save not supports");
        else if (!service<PhotoLibrary>().addImage(picture))
            throw RuntimeError("The photo library refused it");
    } catch (const RuntimeError& error) {
        Log::warning("The picture was not saved: " + error.text());
        // Returning here is what keeps the callback from running after a failure.
        return;
    }
    onSaved_();
}

} // namespace tavelin
