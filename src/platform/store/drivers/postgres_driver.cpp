/*
 * Runs the store's statements on a PostgreSQL server over one session, which the driver shares
 * with its advisory locks. Parameters and rows travel in binary form through the wire functions,
 * and rows that are read are handed on one at a time as they arrive. Bulk work is cut into runs:
 * an insert streams them through a single COPY, an update sends one statement for each. Writers
 * take turns through advisory lock 0, while readers work on a snapshot. As there is one
 * connection, a callback that is given a row must not start another statement on it.
 */
#include "platform/store/drivers/postgres_dialect.h"
#include "platform/store/drivers/postgres_session.h"

namespace talvs::store {
namespace {

/// How long a pack waits for a table that someone is using before it leaves it for later.
constexpr std::chrono::milliseconds packPatience = std::chrono::seconds(2);

/// Small enough that the server works on one run of a COPY while the next is being packed.
constexpr std::size_t rowsPerCopyRun = 100;
// Bounds the arrays of one UPDATE: 12,000 rows go out as 5,000, 5,000 and 2,000.
constexpr std::size_t rowsPerUpdate = 5'000;

// `size` must not be 0, or the loop would not advance. Without rows, `use` is not called.
void inRuns(std::span<Record* const> rows, std::size_t size, const std::function<void(std::span<Record* const>)>& use)
{
    for (std::size_t done = 0; done < rows.size(); done += size)
        use(rows.subspan(done, std::min(size, rows.size() - done)));
}

std::vector<wire::Packed> packAll(const std::vector<Parameter>& parameters)
{
    std::vector<wire::Packed> packed;
    for (const Parameter& parameter : parameters)
        packed.push_back(wire::pack(parameter));
    return packed;
}

/// The server's advisory locks, held by the session.
class AdvisoryLocks : public LockSpace {
public:
    explicit AdvisoryLocks(PostgresSession& session) : session_(session) {}

    bool tryLock(LockKey key) override
    {
        // The row comes back if the lock was granted, so an empty answer means that another
        // session has the key. The server counts grants: a session that got a key twice has to
        // unlock it twice.
        return !keys("SELECT $1 WHERE pg_try_advisory_lock($1)", {{Kind::Integer, 0, key}}).empty();
    }

    void unlock(LockKey key) noexcept override
    {
        // The key is written into the text because postponed commands are joined into one string,
        // which takes no parameters. In a failed transaction the unlock waits for the rollback.
        session_.runWhenPossible("SELECT pg_advisory_unlock(" + std::to_string(key) + ")");
    }

    std::vector<LockKey> heldElsewhere(LockKey first, LockKey last) override
    {
        // pg_locks splits a 64-bit key into classid, the upper half, and objid, the lower;
        // objsubid 1 marks that form. Key 2^48 shows as classid 65536 and objid 0, and 65536 << 32
        // | 0 gives it back. The inner SELECT is there because WHERE cannot use a name that its
        // own SELECT defines.
        return keys("SELECT key FROM (SELECT classid::bigint << 32 | objid::bigint AS key FROM pg_locks"
                    " WHERE locktype = 'advisory' AND objsubid = 1 AND granted AND pid <> pg_backend_pid()"
                    " AND database = (SELECT oid FROM pg_database WHERE datname = current_database())) AS held"
                    " WHERE key BETWEEN $1 AND $2",
                    {{Kind::Integer, 0, first}, {Kind::Integer, 0, last}});
    }

private:
    std::vector<LockKey> keys(const std::string& sql, const std::vector<Parameter>& parameters)
    {
        std::vector<LockKey> found;
        session_.stream(sql, packAll(parameters), [&](const PGresult* row) {
            found.push_back(*wire::unpackWhole(PQftype(row, 0), PQgetvalue(row, 0, 0), PQgetlength(row, 0, 0), 0));
        });
        return found;
    }

    PostgresSession& session_;
};

class PostgresDriver : public Driver {
public:
    explicit PostgresDriver(const std::string& connection) : session_(connection), locks_(session_)
    {
        // The keep-alives free the locks of a workstation that was switched off, within about a minute.
        session_.run(patience() + "; SET jit = off; SET tcp_keepalives_idle = 30; SET tcp_keepalives_interval = 10;"
                                  " SET tcp_keepalives_count = 3");
    }

    std::string engine() const override { return "PostgreSQL " + session_.reported("server_version"); }
    const Dialect& dialect() const override { return dialect_; }
    LockSpace& locks() override { return locks_; }

    // Lock 0 belongs to the transaction, so the server drops it at commit or rollback. It shares
    // its key space with tryLock(). The wait for it is bounded by lock_timeout, after which the
    // transaction is left failed and needs rollback(). A reader's statements share one snapshot
    // and so agree with each other.
    void begin(Access access) override
    {
        if (session_.reported("server_encoding") != "UTF8")
            throw session_.error(Trouble::Encoding);
        // A writer's statements each see the latest state, which nobody else can change once it has lock 0.
        session_.run(access == Access::Write ? "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(0)"
                                             : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    }

    void commit() override
    {
        // The server answers the COMMIT of a failed transaction with "ROLLBACK" rather than with an error.
        if (std::string_view(PQcmdStatus(session_.run("COMMIT").get())) != "COMMIT")
            throw session_.error(Trouble::Unexpected);
    }

    void rollback() noexcept override { session_.rollback(); }

    std::int64_t execute(const Statement& statement) override
    {
        // PQcmdTuples() gives the count as text: "3" after an UPDATE of three rows, and "" for a
        // command that has no count, which atoll() turns into 0.
        return std::atoll(PQcmdTuples(session_.run(statement.sql, packAll(statement.parameters)).get()));
    }

    void read(const Statement& statement, const Columns& columns, Record& record,
              const std::function<void()>& visit) override
    {
        // Fields are matched by position, so the statement must select `columns` in their order.
        // The same record is filled again for the next row, so `visit` has to take what it needs
        // before it returns.
        session_.stream(statement.sql, packAll(statement.parameters), [&](const PGresult* row) {
            int field = 0;
            for (const ColumnInfo* column : columns)
                fetch(row, field++, *column, record);
            visit();
        });
    }

    void insert(const std::string& table, const Columns& columns, std::span<Record* const> rows) override
    {
        // A binary COPY converts nothing: the packed values must have the exact types of the
        // table's columns.
        const std::string sql =
            "COPY " + quotedName(table) + " (" + quotedNames(columns) + ") FROM STDIN (FORMAT binary)";
        session_.copyIn(sql, [&](const auto& send) {
            send(wire::copyHeader());
            inRuns(rows, rowsPerCopyRun, [&](auto run) { send(wire::copyRows(columns, run)); });
            send(wire::copyTrailer());
        });
    }

    /// The new values travel as one array for each column.
    void update(const std::string& table, const Columns& columns, std::span<Record* const> rows) override
    {
        const std::string id = quotedName(idColumn().name);
        std::vector<std::string> assignments;
        std::vector<std::string> arrays;
        for (const ColumnInfo* column : columns) {
            const std::string name = quotedName(column->name);
            // The number is taken before the push, so the first column gets $1, the order in which
            // packColumn() adds the arrays below. The id must be among the columns, since the join
            // needs it, with at least one other to assign.
            arrays.push_back("unnest($" + std::to_string(arrays.size() + 1) + ") AS " + name);
            if (name != id)
                assignments.push_back(name + " = s." + name);
        }
        const std::string sql = "UPDATE " + quotedName(table) + " AS t SET " + joined(assignments, ", ") +
                                " FROM (SELECT " + joined(arrays, ", ") + ") AS s WHERE t." + id + " = s." + id;
        // Each run is a statement of its own, so keeping them all or none takes a transaction
        // around the call.
        inRuns(rows, rowsPerUpdate, [&](auto run) {
            std::vector<wire::Packed> parameters;
            for (const ColumnInfo* column : columns)
                parameters.push_back(wire::packColumn(*column, run));
            session_.run(sql, parameters);
        });
    }

    /// VACUUM FULL rewrites the table and its indexes, which also rebuilds them.
    bool packTable(const std::string& table) override
    {
        // VACUUM refuses to run inside a transaction, so this must not be called between begin()
        // and commit(). The SET is sent separately because commands joined in one string count as
        // a transaction too.
        session_.run("SET lock_timeout = " + std::to_string(packPatience.count()));
        bool packed = false;
        try {
            packed = session_.runUnlessLocked("VACUUM (FULL, ANALYZE) " + quotedName(table));
        } catch (...) {
            // run() could throw here and replace the first error; runWhenPossible() cannot.
            session_.runWhenPossible(patience());
            throw;
        }
        session_.run(patience());
        return packed;
    }

    /// The server keeps its indexes' faults to itself, so a fix always rebuilds them.
    std::vector<std::string> tableProblems(const std::string&) override { return {}; }

    void rebuildIndexes(const std::string& table) override { session_.run("REINDEX TABLE " + quotedName(table)); }

private:
    static std::string patience() { return "SET lock_timeout = " + std::to_string(busyPatience.count()); }

    void fetch(const PGresult* row, int field, const ColumnInfo& column, Record& record) const
    {
        const char* bytes = PQgetvalue(row, 0, field);
        const int size = PQgetlength(row, 0, field);
        // The length is passed along, so zero bytes inside a string survive. A value that
        // unpackWhole() cannot give as a whole number is reported as an overflow.
        if (isString(column.kind))
            member<std::string>(column, record).assign(bytes, size);
        else if (const auto whole = wire::unpackWhole(PQftype(row, field), bytes, size, column.places))
            decode(column, record, *whole);
        else
            throw session_.error(Trouble::Overflow);
    }

    // Declared before locks_, which keeps a reference to it, so that it is built first and
    // destroyed last.
    PostgresSession session_;
    PostgresDialect dialect_;
    AdvisoryLocks locks_;
};

} // namespace

std::unique_ptr<Driver> openPostgres(const std::string& connection)
{
    return std::make_unique<PostgresDriver>(connection);
}

} // namespace talvs::store
