#pragma once

#include <QByteArray>

namespace tavelin {

/// Bodies that the stand-in sends packed, as `Content-Encoding: gzip`.
class Packing {
public:
    static QByteArray gzip(const QByteArray& bytes);
    /// `mebibytes` of zero bytes, packed; made without holding them.
    static QByteArray gzipOfZeros(qint64 mebibytes);
};

} // namespace tavelin
