#pragma once

#include "media/recorder/IEncoder.h"

namespace tavelin {

/// Writes PCM WAV: the header, then one 16-bit sample for each float, held within full scale. The
/// format only fills the header.
class WaveEncoder final : public IEncoder {
public:
    static constexpr int headerSize = 44;

    explicit WaveEncoder(double volume = 1) : volume_(volume) {}

    QByteArray encode(QByteArray samples, const EncodingFormat& format = {}) override;

private:
    double volume_;
};

} // namespace tavelin
