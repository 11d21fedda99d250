#pragma once

#include "documents/forms/query_steps.h"

namespace talvs::documents {

/// `creaquer`, "TALVS SQL": a user's own query, box by box, whose result is left with the caller.
class QueryBuilderForm : public Screen {
public:
    QueryBuilderForm(Workstation& station, screens::CurrentResult current);

private:
    void run();
    void save();
    void restore();
    void view();
    void onlyOk();
    void xls();
    void dbf();
    ResultFile& requireResult();

    screens::CurrentResult current_;
    SavedQuery query_;
    std::int64_t selected_ = 0;
    ResultBar bar_;
};

} // namespace talvs::documents
