/*
 * Builds sets of rights: `all()` also sets the bits of spare numbers, while `without()` changes
 * only a copy.
 */
#include "data/rights.h"

namespace talvs {

Rights::Rights(std::initializer_list<Right> rights)
{
    for (const Right right : rights)
        set(right);
}

Rights Rights::all()
{
    Rights rights;
    rights.granted_.set();
    return rights;
}

Rights Rights::without(Right right) const
{
    Rights rest = *this;
    rest.set(right, false);
    return rest;
}

} // namespace talvs
