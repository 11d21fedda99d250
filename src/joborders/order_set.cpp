/*
 * Steps through job orders by job number within a chosen set. members applies the set, and
 * firstVisible adds the user's visibility and takes the first match in the given direction, with 0
 * for none.
 */
#include "joborders/order_set.h"

#include "data/clients.h"
#include "platform/store/term_tools.h"

namespace talvs::joborders {
namespace {

Order forwards()
{
    return {&Joborder::jobno};
}

Term beyond(const Order& order, const Joborder& from)
{
    return follows(order, recordType<Joborder>(), from);
}

} // namespace

OrderSet::OrderSet(Database db, bool seesRestricted)
    : db_(std::move(db)), visible_(ofVisibleClient(db_, &Joborder::custno, seesRestricted))
{
}

void OrderSet::choose(Kind kind, std::string client)
{
    kind_ = kind;
    ordfilt_ = std::move(client);
}

Query<Joborder> OrderSet::members() const
{
    const Query<Joborder> all = db_.from(joborder);
    if (kind_ == Kind::All)
        return all;
    if (kind_ == Kind::OfClient)
        return all.where(&Joborder::custno, ordfilt_);
    // What remains is decided by the openings flag: set for Kind::Openings, not set otherwise.
    return all.where(&Joborder::openings, kind_ == Kind::Openings);
}

bool OrderSet::isEmpty() const
{
    return !members().exists();
}

RowId OrderSet::firstVisible(const Order& order, const Term& condition) const
{
    const std::vector<RowId> found = members().where(condition && visible_).orderBy(order).limit(1).ids();
    return found.empty() ? 0 : found.front();
}

RowId OrderSet::find(const std::string& jobno) const
{
    return firstVisible(forwards(), col(&Joborder::jobno) == jobno);
}

RowId OrderSet::first() const
{
    return firstVisible(forwards());
}

RowId OrderSet::last() const
{
    return firstVisible(reversed(forwards()));
}

RowId OrderSet::step(const Order& order, const Joborder& from) const
{
    const Term further = beyond(order, from);
    // Past the end the condition is dropped, so the step wraps round: among 100, 200 and 300, next
    // from 300 gives 100. Hidden orders count in this test, so if only those lie beyond, the
    // answer is 0.
    return firstVisible(order, members().where(further).exists() ? further : Term());
}

RowId OrderSet::next(const Joborder& from) const
{
    return step(forwards(), from);
}

RowId OrderSet::previous(const Joborder& from) const
{
    return step(reversed(forwards()), from);
}

RowId OrderSet::successor(const Joborder& deleted) const
{
    // Unlike step, this falls back to the first order whenever no visible one follows.
    const RowId following = firstVisible(forwards(), beyond(forwards(), deleted));
    return following != 0 ? following : first();
}

} // namespace talvs::joborders
