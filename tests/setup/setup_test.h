#pragma once

#include "setup/forms/screens.h"
#include "shell/screens/setup.h"
#include "support/office.h"

namespace talvs::setup {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SetupTest : public OfficeTest {
protected:
    SetupTest() : OfficeTest(registerScreens) {}

    /// Presses a button and agrees to its question, which it returns.
    std::string agreeTo(const Called& button)
    {
        ui.click(button);
        return ui.answer("OK");
    }
    using OfficeTest::preview;
    const PrintCapture::Printout& preview(const Called& button)
    {
        ui.click(button);
        return preview();
    }
};

} // namespace talvs::setup
