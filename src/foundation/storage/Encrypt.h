#pragma once

#include <QString>

namespace tavelin {

/// The cipher of GlobalStorage: adds the key's 16-bit units to the text's. It hides a text from a
/// glance and no more; secrets belong in `Credentials`.
///
/// A result is never null and can hold lone surrogates. An empty key raises a TextMessage.
class Encrypt {
public:
    /// `revert` walks the key backwards for its first length of text.
    static QString encrypt(const QString& text, const QString& key, bool revert = false);
    static QString decrypt(const QString& text, const QString& key, bool revert = false);
};

} // namespace tavelin
