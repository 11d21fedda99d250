/*
 * Writes progress captions into a text owned by the form, repainting at most every 200
 * milliseconds except at a phase's start and its last step, which show at once.
 */
#include "outside/forms/status_line.h"

#include "platform/core/text.h"
#include "platform/forms/form.h"

namespace talvs::outside {

StatusLine::~StatusLine()
{
    // The text outlives this object, so the last caption would otherwise stay in it.
    text_.clear();
}

void StatusLine::phase(const std::string& caption, std::size_t steps)
{
    caption_ = caption;
    done_ = 0;
    steps_ = steps;
    show(true);
}

void StatusLine::step()
{
    ++done_;
    show(done_ == steps_);
}

void StatusLine::show(bool now)
{
    constexpr std::chrono::milliseconds interval{200};
    const auto moment = std::chrono::steady_clock::now();
    if (!now && moment - shown_ < interval)
        return;
    shown_ = moment;
    text_ = replaced(replaced(caption_, "{done}", std::to_string(done_)), "{steps}", std::to_string(steps_));
    form_.refresh();
    form_.repaint();
}

} // namespace talvs::outside
