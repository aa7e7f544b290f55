#include "foundation/storage/Encrypt.h"

#include "runtime/core/Errors.h"

namespace tavelin {

namespace {

QString shift(const QString& text, const QString& key, bool revert, int direction) {
    if (key.isEmpty())
        throw TextMessage("The cipher needs a key");
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype k = (revert ? qAbs(key.size() - i) : i) % key.size();
        result[i] = char16_t(text[i].unicode() + direction * key[k].unicode());
    }
    return result;
}

} // namespace

QString Encrypt::encrypt(const QString& text, const QString& key, bool revert) {
    return shift(text, key, revert, 1);
}

QString Encrypt::decrypt(const QString& text, const QString& key, bool revert) {
    return shift(text, key, revert, -1);
}

} // namespace tavelin
