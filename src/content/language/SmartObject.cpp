/*
 * Fills the text table and can write its ids, in order of first arrival, as declarations for a
 * developer.
 */
#include "content/language/SmartObject.h"

#include "content/pages/TextFile.h"
#include "foundation/device/DevicePrefrence.h"

namespace tavelin {

void SmartObject::saveValue(const QString& valueName, const QString& value) {
    if (!contains(valueName))
        idsInOrder_.append(valueName);
    // Null is stored as empty, because a null result tells callers that the id is unknown.
    texts_[valueName] = value.isNull() ? "" : value;
}

void SmartObject::saveForCompiler() const {
    if (!DevicePrefrence::isItPC() || !developerFile || !developerFile->exists())
        return;
    QString declarations;
    for (QString id : idsInOrder_)
        declarations += "QString " + id.remove('(').remove(')') + ";\n";
    TextFile::save(*developerFile, declarations);
}

} // namespace tavelin
