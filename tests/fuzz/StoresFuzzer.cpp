/*
 * Decodes each input in four wrappings, and whatever decodes must survive being encoded and
 * decoded again with the same keys and store name.
 */
#include "fuzz/Fuzzing.h"
#include "runtime/core/Errors.h"
#include "runtime/io/StoreFormat.h"

#include <QtEndian>

#include <zlib.h>

namespace tavelin {

namespace {

/// With a fitting checksum, so that the fuzzer gets past it to the values.
QByteArray sealed(const QByteArray& body) {
    QByteArray checksum(4, '\0');
    // The CRC-32 of the body follows it in big-endian order.
    qToBigEndian(quint32(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size())),
                 checksum.data());
    return body + checksum;
}

} // namespace

void fuzz(const QByteArray& input) {
    for (const QByteArray& content :
         {input, sealed(input), sealed("TVSTORE1" + input), sealed("TVSTORE2" + input)}) {
        StoreFile read;
        if (!failureOf([&] { read = StoreFormat::decode(content); }).isEmpty())
            continue;
        const QString name = read.storeName.value_or("a store");
        // This stands outside failureOf: rejecting raw input is allowed, but failing on freshly
        // encoded content is not.
        const StoreFile again = StoreFormat::decode(StoreFormat::encode(read.content, name).join());
        expect(again.content.keys() == read.content.keys() && again.storeName == name,
               "what was read can be written and read again");
    }
}

} // namespace tavelin
