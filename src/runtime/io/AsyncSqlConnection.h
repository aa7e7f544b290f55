#pragma once

#include "runtime/io/FailedWrite.h"
#include "runtime/io/SqlConnection.h"
#include "runtime/io/WorkerThread.h"

namespace tavelin {

/// A SqlConnection on a thread of its own. Calls run in order; each `done` gets the failure, else
/// an empty one, in a later turn.
class AsyncSqlConnection {
public:
    using Done = Callback<const FailedWrite&>;
    /// Runs on the connection's thread, in a transaction; it must touch nothing of the event
    /// thread's.
    using Work = std::function<void(SqlConnection&)>;

    /// The connection's cache holds that much of the file at most.
    static constexpr int cacheKibibytes = 64;

    void open(const File& file, const QByteArray& key, Done done);
    /// Fails when the connection has not opened.
    void transact(std::vector<SqlStatement> statements, Done done);
    void transact(Work work, Done done);
    /// Runs after every call so far, and blocks until it has run: the failure, else an empty one.
    FailedWrite transactNow(std::vector<SqlStatement> statements);
    FailedWrite transactNow(Work work);
    /// Blocks until every call so far has run.
    void waitUntilIdle() { thread_.waitUntilIdle(); }

private:
    void run(std::function<void()> work, Done done);

    // The thread's alone, and declared first so that it outlives the thread.
    std::optional<SqlConnection> connection_;
    WorkerThread thread_;
};

} // namespace tavelin
