// The query builder's boxes, as a user types them, run over an agency's empty tables. Its input is the boxes a line
// each: Fields, Group By, Order By, Table Names, How Related, Must Have, then Top, and a last line that may say
// "distinct" and "percent".
#include "data/schema.h"
#include "fuzz.h"
#include "platform/core/text.h"
#include "platform/store/user_query.h"

namespace {

using namespace talvs;

const Database& agency()
{
    static const Database db = Database::create(fuzz::scratch() / "agency", agencySchema());
    return db;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = fuzz::parts(fuzz::text(data, size), '\n');
    const std::string flags = lower(fuzz::partAt(lines, 7));
    const UserQueryText query{.fields = fuzz::partAt(lines, 0),
                              .groupBy = fuzz::partAt(lines, 1),
                              .orderBy = fuzz::partAt(lines, 2),
                              .tables = fuzz::partAt(lines, 3),
                              .where = fuzz::partAt(lines, 4),
                              .having = fuzz::partAt(lines, 5),
                              .top = Decimal::parse(fuzz::partAt(lines, 6)).value_or(Decimal()),
                              .distinct = contains(flags, "distinct"),
                              .percent = contains(flags, "percent")};
    const QueryVariables variables{{"begdate", Date(2026, 1, 1)}, {"enddate", Date(2026, 12, 31)}, {"week", 7}};
    fuzz::refusing([&] {
        for (const auto& row : runUserQuery(agency(), query, variables).rows)
            for (const Value& value : row)
                value.display();
    });
    return 0;
}
