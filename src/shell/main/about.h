/*
 * Declares the About window, a form whose constructor sets its contents.
 */
#pragma once

#include "platform/forms/form.h"

namespace talvs {

class Workstation;

class AboutBox : public Form {
public:
    explicit AboutBox(Workstation& station);
};

} // namespace talvs
