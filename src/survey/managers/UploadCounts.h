#pragma once

#include "runtime/core/Object.h"

#include <QString>

#include <map>
#include <optional>

namespace tavelin {

/// What the upload of one member's archive has counted of its forms and files, by fill id. It
/// lives beside the member's archive for the whole run, so that the member signing in again, or
/// another member's turn in between, neither sends a form again before its time nor forgets a form
/// that the server keeps refusing. Times are of the runtime's clock.
class UploadCounts final : public Object {
public:
    struct Form {
        /// The failed requests of several forms that it was in.
        int failures = 0;
        /// It goes in a request of its own.
        bool alone = false;
        /// When it may go again, after its last request failed.
        std::optional<qint64> retryAt;
        /// Its requests in a row that the server did not answer at all.
        int unanswered = 0;
        /// Its size in JSON, which never changes; 0 until measured.
        qint64 size = 0;
    };
    struct Files {
        /// Of the form's files, those that failed one after the other.
        size_t failures = 0;
        /// When the form's files may go again, after all of them failed.
        std::optional<qint64> restUntil;
    };

    std::map<QString, Form> forms;
    std::map<QString, Files> files;

    /// A sent form is counted no more, so that this does not grow with the archive.
    void sent(const QString& fillId) { forms.erase(fillId); }
};

} // namespace tavelin
