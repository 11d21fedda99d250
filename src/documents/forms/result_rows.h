#pragma once

#include "platform/forms/cursor.h"
#include "platform/store/result_file.h"

namespace talvs::documents {

/// A cursor over a result, whose edits and new rows go to the result's file as they are made. The result must
/// outlive it and keep its columns; the filter and order that the user puts on the cursor are the result's own.
class ResultCursor : public AnyCursor {
public:
    ResultCursor(Form& form, ResultFile& result);

    /// Puts the result's filter and order on the cursor. Throws ExpressionError.
    void takeView();
    /// Keeps the cursor's filter and order with the result.
    void keepView();

private:
    ResultFile& result_;
};

} // namespace talvs::documents
