#pragma once

#include <QString>

#include <optional>

namespace tavelin {

/// The forms of this device that the server has accepted, by fill id, with the status that they
/// went with: those of this run, and those that an earlier run marked on the disk. A mark is an
/// empty file, `stores/sent-FILLID-STATUS`, since making one needs no room where every store might
/// be refused; whoever records a form as sent in a store of its own takes the mark off.
class ServerHeldForms {
public:
    /// For the rest of the run.
    static void remember(const QString& fillId, int status);
    /// Absent when neither this run nor a mark knows the form as sent.
    static std::optional<int> statusOf(const QString& fillId);

    static bool isMarked(const QString& fillId);
    /// True when the mark is on the disk. A fill id that this device would not make is never
    /// marked: one read from the disk could name any path.
    static bool mark(const QString& fillId, int status);
    /// Takes a mark off the disk; nothing when there is none.
    static void unmark(const QString& fillId);
};

} // namespace tavelin
