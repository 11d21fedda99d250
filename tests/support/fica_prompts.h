#pragma once

#include "support/driver.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>

namespace talvs {

/// What to type into the questions for the FICA figures that the tax table lacks; an empty answer leaves the box
/// as it comes.
struct FicaAnswers {
    std::string limit;
    std::string rate;
    std::string medicare;
};

/// Expects the three questions in their order and answers each with GO.
inline void answerMissingFicaFigures(Driver& ui, const FicaAnswers& answers,
                                     std::source_location where = std::source_location::current())
{
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the FICA questions");
    const std::pair<const char*, const std::string*> questions[] = {
        {"FICA Limit not Found, Enter FICA limit! i.e. 60600.99", &answers.limit},
        {"FICA Rate not Found, Enter FICA rate! i.e. 6.2", &answers.rate},
        {"Medicare rate not Found, Enter Medicare rate ! i.e. 1.45", &answers.medicare},
    };
    for (const auto& [question, answer] : questions) {
        EXPECT_TRUE(ui.shows(question)) << question;
        if (!answer->empty())
            ui.type("Value", *answer);
        ui.click("GO");
    }
}

} // namespace talvs
