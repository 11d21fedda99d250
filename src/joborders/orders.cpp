/*
 * Creates, copies, deletes and updates job orders together with their rows in the criteria tables.
 * A new order is first filled in memory, then numbered and inserted by storeUnderNextNumber inside
 * a transaction. Criteria follow after that, because they are keyed by the number just drawn.
 * Deletion takes two calls: lockForDeletion hands the caller locks to keep alive while deleteOrder
 * runs, as deleteOrder takes none itself.
 */
#include "joborders/orders.h"

#include "assignments/lookups.h"
#include "assignments/margin.h"
#include "data/assignments.h"
#include "data/clients.h"
#include "data/find_or_add.h"
#include "data/job_criteria.h"
#include "data/skill_rows.h"
#include "platform/core/text.h"

namespace talvs::joborders {
namespace {

// The fixed width matters because jo_incr takes the maximum of a text column: "0010" sorts above
// "0009", while "10" would sort below "9".
constexpr int sequenceDigits = 4;
constexpr std::int64_t highestSequence = 9'999;
constexpr std::int64_t highestSought = 89'999; // of which the last four digits count

std::string jobNumber(const std::string& client, std::int64_t sequence)
{
    return trimmed(client) + "-" + zeroFilled(sequence, sequenceDigits);
}

/// The rows of an order in each table of criteria.
std::vector<AnyQuery> criteriaOf(const Database& db, const std::string& jobno)
{
    // copyOrder and deleteOrder both work from this list, so a table added here is copied with an
    // order and removed with it.
    std::vector<AnyQuery> criteria;
    for (const TableInfo* table :
         std::initializer_list<const TableInfo*>{&cquery, &jresume, &jquery, &jsoft, &jtitle, &jcity})
        criteria.emplace_back(db, Selection{.table = table, .filter = col("jobno") == jobno});
    return criteria;
}

Joborder orderOf(const Arcustmr& client, Defaults defaults, Date today)
{
    Joborder order;
    // This assignment replaces the whole record, so it has to stay ahead of the single fields
    // below, which it would otherwise wipe out.
    if (defaults == Defaults::WholeSet)
        order = copyByName<Joborder>(static_cast<const DefaultRates&>(client));
    order.qtype = client.type;
    order.lednum = client.lednum;
    order.ledname = client.ledname;
    order.defamark = client.defamark;
    order.payrate = client.defapay;
    // The bill rate is worked out from pay rate and markup in both modes, and so replaces one that
    // the default set may have brought along.
    order.billrate = assignments::markedUp(client.defapay, client.defamark);
    order.orddate = today;
    order.openings = true;
    return order;
}

// Call it inside a transaction, so that drawing the number and inserting the row belong together.
// The status is settled before the insert, and the caller must go on with the returned order,
// since the argument is a copy.
Joborder storeUnderNextNumber(const Database& db, const std::string& client, Joborder order)
{
    order.custno = client;
    order.jobno = jo_incr(db, client);
    settleStatus(order);
    return db.insert(joborder, order);
}

void addFixedCriteria(const Database& db, const std::string& jobno)
{
    findOrAdd(db, cquery, &Cquery::jobno, jobno);
}

/// Adds the lock of the first of the rows to `locks`. False when it is held elsewhere; true when there is no row.
bool tryToLock(const Database& db, const TableInfo& table, const std::vector<RowId>& rows, std::vector<Lock>& locks)
{
    try {
        if (!rows.empty())
            locks.push_back(db.lockRow(table, rows.front()));
        return true;
    } catch (const InUse&) {
        // Only InUse becomes false; other exceptions go on to the caller.
        return false;
    }
}

} // namespace

std::string jo_incr(const Database& db, const std::string& client)
{
    const std::string highest = db.from(joborder).where(&Joborder::custno, client).max(&Joborder::jobno);
    // "ABC-0041" leaves "0041", which leads to ABC-0042. Without a hyphen, rfind gives npos, npos
    // + 1 wraps to 0, and the whole text is kept.
    const std::string tail = highest.substr(highest.rfind('-') + 1);
    // Whatever follows the leading digits is cut off, so a tail of "0041A" still counts as 41.
    const std::int64_t sequence = val(tail.substr(0, tail.find_first_not_of("0123456789"))).whole() + 1;
    if (sequence > highestSequence)
        throw Refusal("This client has used its last job number, " + highest + ".", "Add a joborder?");
    return jobNumber(client, sequence);
}

std::optional<std::string> jobNumberSought(const std::string& client, std::string_view digits)
{
    const std::int64_t number = val(digits).whole();
    if (isBlank(digits) || number > highestSought)
        return std::nullopt;
    // The remainder keeps the last four digits: 12345 becomes 2345, and 7 becomes "0007". 90000
    // has already been turned away above.
    return jobNumber(client, number % (highestSequence + 1));
}

FirstOrder addFirstOrder(const Database& db, const std::string& client, Defaults defaults, Date today)
{
    const std::optional<Arcustmr> master = findClient(db, client);
    std::vector<Lock> locks;
    // A missing client short-circuits before master->rowId is read. A client record held elsewhere
    // does not stop the order; it merely leaves the client's status as it is. The lock sits in
    // `locks`, declared outside the transaction, and so outlasts it.
    FirstOrder first{.clientMarkedActive = master && tryToLock(db, arcustmr, {master->rowId}, locks)};
    db.transaction([&] {
        first.order = storeUnderNextNumber(db, client, master ? orderOf(*master, defaults, today) : Joborder{});
        addFixedCriteria(db, first.order.jobno);
        if (first.clientMarkedActive)
            db.from(arcustmr).where(rowId() == master->rowId).update({{&Arcustmr::cstatus, true}});
    });
    return first;
}

Joborder addOrder(const Database& db, const std::string& client, const std::string& staffer, Date today)
{
    // An unknown client is replaced by a blank one, so the order still gets its date and its
    // openings mark.
    Joborder order = orderOf(findClient(db, client).value_or(Arcustmr{}), Defaults::WholeSet, today);
    order.tookit = staffer;
    db.transaction([&] {
        order = storeUnderNextNumber(db, client, order);
        addFixedCriteria(db, order.jobno);
    });
    return order;
}

Joborder copyOrder(const Database& db, const Joborder& source, Date today)
{
    Joborder copy = copyByName<Joborder>(source);
    copy.startdate = copy.enddate = {};
    copy.orddate = today;
    copy.openings = true;
    db.transaction([&] {
        // The copy stays with the source's client and takes that client's next number. It must be
        // stored first, as the copied criteria need copy.jobno.
        copy = storeUnderNextNumber(db, source.custno, copy);
        for (const AnyQuery& rows : criteriaOf(db, source.jobno))
            rows.copyTo(*rows.selection().table, {{"jobno", copy.jobno}});
        // This runs after the copying, so that it adds just the rows the source lacked. Run
        // earlier, it would put blank rows beside the copied ones.
        prepareCriteria(db, copy.jobno);
    });
    return copy;
}

std::vector<Lock> lockForDeletion(const Database& db, const Joborder& order)
{
    std::vector<Lock> locks;
    // All three locks are tried before anything is decided, so that the message can name both
    // records. When one fails, the throw destroys `locks` and gives back those already taken.
    const bool orderHeld = !tryToLock(db, joborder, {order.rowId}, locks);
    const bool criteriaHeld = !tryToLock(db, cquery, db.from(cquery).where(&Cquery::jobno, order.jobno).ids(), locks);
    const bool screenHeld = !tryToLock(db, jquery, db.from(jquery).where(&Jquery::jobno, order.jobno).ids(), locks);
    if (!orderHeld && !criteriaHeld && !screenHeld)
        return locks;
    // The message names what is held: the order, its fixed-skill row, or both. A held custom-screen row alone counts
    // as a held query record.
    const std::string held = orderHeld && criteriaHeld ? "Joborder and Query records are locked "
                             : orderHeld               ? "Joborder record is locked and "
                                                       : "Query record is locked and ";
    throw Refusal(held + "can not be deleted at this time!", "Record In Use!!!");
}

void deleteOrder(const Database& db, const Joborder& order)
{
    db.transaction([&] {
        // The check shares the transaction with the removals and comes before them, so a refused
        // deletion has removed nothing.
        if (db.from(prassign).where(&Prassign::jobno, order.jobno).exists())
            throw Refusal("This joborder has employee assignments - Delete assignments first!!!", "Attention!");
        // Criteria left behind would turn up under another order: once ABC-0042 is gone and
        // ABC-0041 is the highest, jo_incr gives out ABC-0042 again.
        for (const AnyQuery& rows : criteriaOf(db, order.jobno))
            rows.remove();
        db.from(joborder).where(rowId() == order.rowId).remove();
    });
}

void changeStatus(Joborder& order, const std::string& jobStatus, Date today)
{
    // The comparison needs the old status, so it comes before the assignment. Nothing is stored
    // here; the caller has to save the order.
    if (order.jobstatus != jobStatus)
        order.jobstatusd = today;
    order.jobstatus = jobStatus;
    settleStatus(order);
}

void setJobType(const Database& db, Joborder order, const std::string& qtype)
{
    db.transaction([&] {
        assignments::requireJobOrder(db, order.jobno);
        // std::exchange sets the new type and gives back the old one, so an unchanged type causes
        // no write. Naming the one column keeps the other, possibly outdated, fields of `order`
        // out of the write.
        if (std::exchange(order.qtype, qtype) != qtype)
            db.overwrite(joborder, order, {&Joborder::qtype});
        // This step also runs when the type stays the same, so choosing a type again can supply a
        // missing screen. A blank type adds none.
        if (!isBlank(qtype))
            addScreenCopy(db, jquery, &Jquery::jobno, order.jobno, qtype);
    });
}

void prepareCriteria(const Database& db, const std::string& jobno)
{
    // copyOrder calls this inside its own transaction, so the two nest.
    db.transaction([&] {
        assignments::requireJobOrder(db, jobno);
        addFixedCriteria(db, jobno);
        findOrAdd(db, jresume, &Jresume::jobno, jobno);
    });
}

} // namespace talvs::joborders
