/*
 * Defines the two merge set-up tables, which share one record type, and lets callers reach a
 * template's numbered columns by index. mergeTemplate() turns a template number into pointers to
 * members of MergeSetUp, so that mergeDocument() can loop over the rows instead of naming each
 * field. placeTables() enters both tables in the schema after asset.
 */
#include "documents/tables.h"

#include "data/ledger.h"
#include "data/schema.h"

namespace talvs {

// The column ending in 0 comes last in each list: for template 2, index 0 is b21, index 8 is b29
// and index 9 is b20.
#define TALVS_MERGE_COLUMNS(n)                                                                                         \
    MergeTemplateColumns                                                                                               \
    {                                                                                                                  \
        &MergeSetUp::t##n##name,                                                                                       \
            {&MergeSetUp::b##n##1, &MergeSetUp::b##n##2, &MergeSetUp::b##n##3, &MergeSetUp::b##n##4,                   \
             &MergeSetUp::b##n##5, &MergeSetUp::b##n##6, &MergeSetUp::b##n##7, &MergeSetUp::b##n##8,                   \
             &MergeSetUp::b##n##9, &MergeSetUp::b##n##0},                                                              \
        {                                                                                                              \
            &MergeSetUp::f##n##1, &MergeSetUp::f##n##2, &MergeSetUp::f##n##3, &MergeSetUp::f##n##4,                    \
                &MergeSetUp::f##n##5, &MergeSetUp::f##n##6, &MergeSetUp::f##n##7, &MergeSetUp::f##n##8,                \
                &MergeSetUp::f##n##9, &MergeSetUp::f##n##0                                                             \
        }                                                                                                              \
    }

const MergeTemplateColumns& mergeTemplate(int number)
{
    static const std::array<MergeTemplateColumns, mergeTemplates> templates{
        TALVS_MERGE_COLUMNS(1), TALVS_MERGE_COLUMNS(2), TALVS_MERGE_COLUMNS(3), TALVS_MERGE_COLUMNS(4),
        TALVS_MERGE_COLUMNS(5)};
    // A number outside 1 to 5 makes at() throw std::out_of_range; 0 does so too, as -1 becomes a
    // huge index in the cast.
    return templates.at(static_cast<std::size_t>(number - 1));
}
#undef TALVS_MERGE_COLUMNS

const Table<MergeSetUp> empdoc{"empdoc"};
const Table<MergeSetUp> clidoc{"clidoc"};

namespace documents {

/// Where the tables above stand in the schema.
void placeTables(SchemaTables& tables)
{
    tables.after(asset, {&empdoc, &clidoc});
}

} // namespace documents
} // namespace talvs
