#include "runtime/io/AsyncSqlConnection.h"

namespace tavelin {

void AsyncSqlConnection::open(const File& file, const QByteArray& key, Done done) {
    run(
        [this, file, key] {
            connection_.emplace(file, key);
            // Each write finds its place through the index, and the pages it leaves are not read
            // again soon, while a cache would fill up to its limit as the file grows.
            connection_->execute({QStringLiteral("pragma cache_size = -%1").arg(cacheKibibytes)});
        },
        std::move(done));
}

void AsyncSqlConnection::transact(std::vector<SqlStatement> statements, Done done) {
    auto work = [this, statements = std::move(statements)] {
        required(connection_, "The database connection").transact(statements);
    };
    run(std::move(work), std::move(done));
}

FailedWrite AsyncSqlConnection::transactNow(std::vector<SqlStatement> statements) {
    const auto failure = std::make_shared<FailedWrite>();
    thread_.post([this, failure, statements = std::move(statements)] {
        *failure = failedWriteOf(
            [&] { required(connection_, "The database connection").transact(statements); });
    });
    thread_.waitUntilIdle();
    return *failure;
}

void AsyncSqlConnection::run(std::function<void()> work, Done done) {
    thread_.run([work = std::move(work)] { return failedWriteOf(work); }, std::move(done));
}

} // namespace tavelin
