#include "platform/store/drivers/driver.h"
#include "platform/store/drivers/trouble.h"

namespace talvs::store {

std::unique_ptr<Driver> openPostgres(const std::string&)
{
    throw StoreError("This build has no PostgreSQL driver.");
}

} // namespace talvs::store
