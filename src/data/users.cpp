#include "data/users.h"

#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs {

const Table<Datadict> datadict{"datadict", {Index{&Datadict::name}}};

ColumnRef rightColumn(Right right)
{
    return element(&Datadict::secur, Rights::indexOf(right));
}

Rights rightsOf(const Datadict& user)
{
    Rights rights;
    for (int number = 1; number <= rightCount; ++number)
        rights.set(Right{number}, user.secur[Rights::indexOf(Right{number})]);
    return rights;
}

void setRights(Datadict& user, const Rights& rights)
{
    for (int number = 1; number <= rightCount; ++number)
        user.secur[Rights::indexOf(Right{number})] = rights.has(Right{number});
}

} // namespace talvs
