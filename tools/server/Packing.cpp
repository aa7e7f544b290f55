/*
 * Packs bytes with zlib into a gzip stream held in memory. Input may come in several pieces, of
 * which the final one must be marked as last, or the stream lacks its end.
 */
#include "server/Packing.h"

#include "runtime/core/Errors.h"

#include <zlib.h>

namespace tavelin {

namespace {

// 15 is the largest window, 32 KiB; the added 16 asks zlib for a gzip header and trailer instead
// of its own.
constexpr int gzipWindow = 15 + 16;

class Deflater {
public:
    Deflater() {
        if (deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindow, 9,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            throw RuntimeError("zlib cannot start");
    }
    ~Deflater() { deflateEnd(&stream_); }
    // zlib's inner state points back to its z_stream, so a copy would not work and would be freed
    // twice.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void add(const QByteArray& bytes, bool last) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        stream_.avail_in = uInt(bytes.size());
        char buffer[64 * 1024];
        do {
            stream_.next_out = reinterpret_cast<Bytef*>(buffer);
            stream_.avail_out = sizeof buffer;
            deflate(&stream_, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(buffer, qsizetype(sizeof buffer - stream_.avail_out));
        } while (stream_.avail_out == 0);
    }

    QByteArray packed;

private:
    z_stream stream_{};
};

} // namespace

QByteArray Packing::gzip(const QByteArray& bytes) {
    Deflater deflater;
    deflater.add(bytes, true);
    return deflater.packed;
}

QByteArray Packing::gzipOfZeros(qint64 mebibytes) {
    const QByteArray zeros(1 << 20, '\0');
    Deflater deflater;
    for (qint64 each = 0; each < mebibytes; ++each)
        deflater.add(zeros, each + 1 == mebibytes);
    // The loop has not run then, but even an empty gzip body needs its header and trailer.
    if (mebibytes <= 0)
        deflater.add({}, true);
    return deflater.packed;
}

} // namespace tavelin
