/*
 * Runs batches of statements on database files in the scratch folder and makes some of them fail
 * on purpose. One test checks that a failed batch leaves the stored rows alone, the other that a
 * failed write reports the right cause and reason.
 */
#include "runtime/io/SqlConnection.h"

#include "runtime/core/Errors.h"
#include "runtime/io/FailedWrite.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

using SqlConnectionTest = RuntimeTest;

TEST_F(SqlConnectionTest, AFailedTransactionChangesNothing) {
    SqlConnection connection(File(scratchPath("db")), "0123456789abcdef");
    connection.transact({{"create table T (V)"}, {"insert into T values (@V)", {{"@V", "kept"}}}});
    // The delete succeeds before the insert meets the missing table, so "kept" can be read back
    // below only if the delete was undone.
    EXPECT_THROW(connection.transact({{"delete from T"}, {"insert into Missing values (1)"}}),
                 RuntimeError);
    EXPECT_EQ(connection.execute({"select V from T"}), std::vector<SqlConnection::Row>{{"kept"}});
    EXPECT_NO_THROW(connection.transact({{"delete from T"}}));
}

/// A database that takes no more pages is full; one that takes no writes is not.
TEST_F(SqlConnectionTest, AFailedWriteTellsItsCauseByItsCode) {
    using Cause = FailedWrite::Cause;
    const struct {
        const char* setting;
        Cause cause;
        const char* reason;
    } cases[] = {{"pragma max_page_count = 2", Cause::NoRoom, "database or disk is full"},
                 {"pragma query_only = 1", Cause::Refused, "attempt to write a readonly database"}};
    int round = 0;
    for (const auto& [setting, cause, reason] : cases) {
        SCOPED_TRACE(setting);
        // Each case gets a file of its own, db1 and db2, so neither starts with the other's table.
        SqlConnection connection(File(scratchPath("db" + QString::number(++round))),
                                 "0123456789abcdef");
        connection.transact({{"create table T (V)"}});
        // This comes after the table is made, since query_only would refuse the creation as well.
        connection.execute({setting});
        const FailedWrite failure = failedWriteOf([&] {
            connection.transact({{"insert into T values (@V)", {{"@V", QByteArray(8192, 'x')}}}});
        });
        EXPECT_EQ(failure.reason, reason);
        EXPECT_EQ(failure.cause, cause);
    }
}

} // namespace
} // namespace tavelin
