#pragma once

#include "platform/store/database.h"

#include <array>

namespace talvs {

inline constexpr int mergeTemplates = 5;  // tabs of a merge set-up
inline constexpr int mergeBookmarks = 10; // bookmark rows of each

// A template's path, then its ten bookmark names and expressions: rows 1 to 9 are bN1 to bN9, row 10 is bN0.
#define TALVS_MERGE_TEMPLATE(n)                                                                                        \
    COLUMN(t##n##name, Text<200>);                                                                                     \
    COLUMN(b##n##1, Text<40>);                                                                                         \
    COLUMN(b##n##2, Text<40>);                                                                                         \
    COLUMN(b##n##3, Text<40>);                                                                                         \
    COLUMN(b##n##4, Text<40>);                                                                                         \
    COLUMN(b##n##5, Text<40>);                                                                                         \
    COLUMN(b##n##6, Text<40>);                                                                                         \
    COLUMN(b##n##7, Text<40>);                                                                                         \
    COLUMN(b##n##8, Text<40>);                                                                                         \
    COLUMN(b##n##9, Text<40>);                                                                                         \
    COLUMN(b##n##0, Text<40>);                                                                                         \
    COLUMN(f##n##1, Text<40>);                                                                                         \
    COLUMN(f##n##2, Text<40>);                                                                                         \
    COLUMN(f##n##3, Text<40>);                                                                                         \
    COLUMN(f##n##4, Text<40>);                                                                                         \
    COLUMN(f##n##5, Text<40>);                                                                                         \
    COLUMN(f##n##6, Text<40>);                                                                                         \
    COLUMN(f##n##7, Text<40>);                                                                                         \
    COLUMN(f##n##8, Text<40>);                                                                                         \
    COLUMN(f##n##9, Text<40>);                                                                                         \
    COLUMN(f##n##0, Text<40>)

/// The one set-up record of the Word merge of one record: five templates, each with the bookmarks that it fills
/// and the expression whose value goes in at each. Every user shares it.
struct MergeSetUp : Record {
    RECORD(MergeSetUp);
    TALVS_MERGE_TEMPLATE(1);
    TALVS_MERGE_TEMPLATE(2);
    TALVS_MERGE_TEMPLATE(3);
    TALVS_MERGE_TEMPLATE(4);
    TALVS_MERGE_TEMPLATE(5);
};
#undef TALVS_MERGE_TEMPLATE

/// The columns of one template of the set-up, rows in the order 1 to 10.
struct MergeTemplateColumns {
    std::string MergeSetUp::*path;
    std::array<std::string MergeSetUp::*, mergeBookmarks> bookmarks;
    std::array<std::string MergeSetUp::*, mergeBookmarks> expressions;
};
/// Template 1 to 5.
const MergeTemplateColumns& mergeTemplate(int number);

extern const Table<MergeSetUp> empdoc; // the employee side
extern const Table<MergeSetUp> clidoc; // the client side

} // namespace talvs
