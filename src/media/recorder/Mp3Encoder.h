#pragma once

#include "runtime/core/Callback.h"

#include <QByteArray>

#include <memory>

struct lame_global_struct;

namespace tavelin {

/// Turns a mono 16-bit WAV into an MP3, a slice in each turn of the event loop so that the screen
/// stays alive. No call-back comes before a later turn, or after the encoder has been dropped.
class Mp3Encoder final : public Object {
public:
    struct Listener {
        Callback<int> onProgress; ///< In per cent.
        Callback<const QByteArray&> onComplete;
        Callback<> onError;
    };

    Mp3Encoder(QByteArray wave, Listener listener);

private:
    bool begin();
    void encodeSlice();

    QByteArray wave_;
    Listener listener_;
    std::unique_ptr<lame_global_struct, int (*)(lame_global_struct*)> lame_;
    qsizetype position_ = 0;
    int percent_ = -1;
    QByteArray mp3_;
};

} // namespace tavelin
