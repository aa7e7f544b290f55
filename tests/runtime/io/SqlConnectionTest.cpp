#include "runtime/io/SqlConnection.h"

#include "runtime/core/Errors.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

using SqlConnectionTest = RuntimeTest;

TEST_F(SqlConnectionTest, AFailedTransactionChangesNothing) {
    SqlConnection connection(File(scratchPath("db")), "0123456789abcdef");
    connection.transact({{"create table T (V)"}, {"insert into T values (@V)", {{"@V", "kept"}}}});
    EXPECT_THROW(connection.transact({{"delete from T"}, {"insert into Missing values (1)"}}),
                 RuntimeError);
    EXPECT_EQ(connection.execute({"select V from T"}), std::vector<SqlConnection::Row>{{"kept"}});
    EXPECT_NO_THROW(connection.transact({{"delete from T"}}));
}

} // namespace
} // namespace tavelin
