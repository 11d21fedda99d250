/*
 * Builds the whole About window in its constructor, as one column from the banner down to the
 * version and the Ok button. The banner and the version come from the branding functions, so a
 * change there shows here too.
 */
#include "shell/main/about.h"

#include "platform/forms/kit.h"
#include "shell/main/branding.h"

namespace talvs {

AboutBox::AboutBox(Workstation&) : Form("About TALVS")
{
    setContents(Column{
        makeBanner(),
        Group{"", Label{"Applicants, employees and clients\n"
                        "Job orders, matching and scheduling\n"
                        "Timecards, payroll and direct deposit\n"
                        "Invoicing and receivables"}},
        Label{"Copyright the makers of TALVS. All rights reserved."},
        Label{"This program is protected by copyright law.\n"
              "Copying or distributing it, or any part of it,\n"
              "without permission is prohibited."}
            .tone(Tone::Muted),
        Row{Label{"Ver " + programVersion()}, Stretch{}, OkButton{"Ok"}},
    });
}

} // namespace talvs
