#pragma once

#include "runtime/core/Date.h"
#include "runtime/io/File.h"
#include "runtime/io/Http.h"

#include <map>
#include <set>

namespace tavelin {

/// The copies behind URLSaver, `service<DownloadCache>()`: which address has which file, and the
/// downloads that make them. An address is recorded only once its file is whole on the disk, and no
/// two addresses share a file.
class DownloadCache : public Object {
public:
    /// Zero names no download.
    using Ticket = quint64;

    struct Order {
        QString address;
        File folder;
        /// Wishes: a name that is taken, or is no plain file name, gives way to a made-up one.
        QString fileName;
        QString extension;
        Callback<const HttpProgress&> progress;
        /// Gets the content once it is recorded; none when it did not come or was not written.
        Callback<const std::optional<QByteArray>&> ended;
    };

    /// The file URL of the copy; null when the address is not recorded.
    QString copyOf(const QString& address) const;
    bool isFresh(const QString& address, const Date& oldest) const;
    /// False when the address was not recorded.
    bool forget(const QString& address);
    void forgetOlderThan(const Date& date);

    Ticket download(Order order);
    /// Whether a download of the address in this run was more than the device takes, which
    /// another would be too.
    bool wasTooLarge(const QString& address) const { return tooLarge_.contains(address); }
    /// Nothing is called after this; a write that has begun finishes and is recorded.
    void cancel(Ticket ticket);

private:
    struct Download {
        Order order;
        std::unique_ptr<HttpTransfer> transfer;
        /// Set once the content is being written.
        std::optional<File> copy;
    };

    void replied(Ticket ticket, const HttpReply& reply);
    void end(Ticket ticket, const std::optional<QByteArray>& content);
    File fileFor(const Order& order) const;
    bool isTaken(const File& file, const QString& address) const;

    std::map<Ticket, Download> downloads_;
    std::set<QString> tooLarge_;
    Ticket lastTicket_ = 0;
};

} // namespace tavelin
