#pragma once

#include "platform/store/drivers/postgres_wire.h"
#include "platform/store/drivers/trouble.h"

#include <libpq-fe.h>

namespace talvs::store {

/// A connection to a PostgreSQL server, whose failures are thrown as StoreError. It is never opened again once lost,
/// since its locks are gone with it.
class PostgresSession {
public:
    struct Closer {
        void operator()(PGconn* connection) const { PQfinish(connection); }
        void operator()(PGresult* result) const { PQclear(result); }
        void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
    };
    using Result = std::unique_ptr<PGresult, Closer>;

    explicit PostgresSession(const std::string& connection);

    /// Any number of statements that bind nothing.
    Result run(const std::string& sql);
    Result run(const std::string& sql, const std::vector<wire::Packed>& parameters);
    /// The same, but false, with nothing done, when the server's lock time-out stopped it.
    bool runUnlessLocked(const std::string& sql);
    /// Hands over the rows one at a time, as they arrive.
    void stream(const std::string& sql, const std::vector<wire::Packed>& parameters,
                const std::function<void(const PGresult* row)>& visit);
    /// Runs a COPY FROM STDIN, whose data `produce` passes to the function that it is given.
    void copyIn(const std::string& sql,
                const std::function<void(const std::function<void(const std::string&)>&)>& produce);
    /// For tidying up. While the connection is streaming or its transaction has failed, it waits until that is over.
    void runWhenPossible(const std::string& sql) noexcept;
    void rollback() noexcept;

    /// Something that the server reported on connecting, such as "server_version".
    std::string reported(const char* name) const;
    StoreError error(Trouble trouble, const std::string& detail = {}) const;

private:
    void send(const std::string& sql, const std::vector<wire::Packed>& parameters);
    /// The first of the results still to come, after which the connection is free again.
    Result finish() noexcept;
    Result checked(Result result) const;
    void runPostponed() noexcept;

    std::string place_;
    std::unique_ptr<PGconn, Closer> connection_;
    std::string postponed_;
};

} // namespace talvs::store
