#pragma once

#include "sample/founding.h"

namespace talvs::sample {

/// What the office has on hand beside the books: appointments and tasks, callbacks of employees and payees, vacation
/// and sick hours accrued, paycards, saved queries and the notes of a mail merge.
void fillOfficeDiary(Founding& founding);

} // namespace talvs::sample
