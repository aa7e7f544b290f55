#pragma once

#include "runtime/core/Object.h"

#include <QByteArray>

#include <span>

namespace tavelin {

struct EncodingFormat {
    int channels = 2;
    int bits = 16;
    int rate = 44100;
};

/// Turns captured samples into the bytes of a sound file.
class IEncoder : public Object {
public:
    virtual QByteArray encode(std::span<const float> samples, const EncodingFormat& format) = 0;
};

} // namespace tavelin
