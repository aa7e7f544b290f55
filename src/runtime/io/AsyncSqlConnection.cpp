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

namespace {

AsyncSqlConnection::Work running(std::vector<SqlStatement> statements) {
    return [statements = std::move(statements)](SqlConnection& connection) {
        for (const SqlStatement& statement : statements)
            connection.execute(statement);
    };
}

} // namespace

void AsyncSqlConnection::transact(std::vector<SqlStatement> statements, Done done) {
    transact(running(std::move(statements)), std::move(done));
}

void AsyncSqlConnection::transact(Work work, Done done) {
    auto job = [this, work = std::move(work)] {
        required(connection_, "The database connection").transact(work);
    };
    run(std::move(job), std::move(done));
}

FailedWrite AsyncSqlConnection::transactNow(std::vector<SqlStatement> statements) {
    return transactNow(running(std::move(statements)));
}

FailedWrite AsyncSqlConnection::transactNow(Work work) {
    const auto failure = std::make_shared<FailedWrite>();
    thread_.post([this, failure, work = std::move(work)] {
        *failure =
            failedWriteOf([&] { required(connection_, "The database connection").transact(work); });
    });
    thread_.waitUntilIdle();
    return *failure;
}

void AsyncSqlConnection::run(std::function<void()> work, Done done) {
    thread_.run([work = std::move(work)] { return failedWriteOf(work); }, std::move(done));
}

} // namespace tavelin
