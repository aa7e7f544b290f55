#pragma once

#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Fetches a map or a question's file, and keeps an offline copy of it.
class FilesBinaryData final : public CallerOf<QByteArray> {
public:
    /// With `showOfflieFileInstantly` a stored copy is delivered before `load` returns. It counts
    /// as fresh from `binary_files_cash_minutes` before the caller's creation on.
    explicit FilesBinaryData(bool showOfflieFileInstantly = false);

    void load(const QString& uid) { loadParam(QVariantMap{{"uid", uid}}); }
};

} // namespace tavelin
