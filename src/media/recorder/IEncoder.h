#pragma once

#include "runtime/core/Object.h"

#include <QByteArray>

namespace tavelin {

struct EncodingFormat {
    int channels = 2;
    int bits = 16;
    int rate = 44100;
};

/// Turns captured samples into the bytes of a sound file.
class IEncoder : public Object {
public:
    /// `samples` holds 32-bit floats. Moving it in lets the encoder work in the same memory.
    virtual QByteArray encode(QByteArray samples, const EncodingFormat& format) = 0;
};

} // namespace tavelin
