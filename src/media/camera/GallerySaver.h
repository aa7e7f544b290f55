#pragma once

#include "runtime/io/Http.h"

#include <memory>

namespace tavelin {

/// Adds a picture to the photo library, one at a time. `onSaved` follows in a later turn, also on a
/// device without a library, but not when the picture cannot be read or written.
class GallerySaver final : public Object {
public:
    void saveBytes(const QByteArray& bytes, Callback<> onSaved);
    /// `address` is a web address or a file, relative ones in the application folder.
    void saveFrom(const QString& address, Callback<> onSaved);

private:
    void save(const QByteArray& bytes);

    Callback<> onSaved_;
    std::unique_ptr<HttpTransfer> download_;
};

} // namespace tavelin
