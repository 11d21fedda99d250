/*
 * Living hooks form a stack linked through outer_; only the newest one hears a step, and hooks
 * must be destroyed newest first.
 */
#include "platform/store/write_hook.h"

#include <utility>

namespace talvs {
namespace {

WriteHook* innermost = nullptr;

} // namespace

WriteHook::WriteHook(std::function<void(const std::string&)> before)
    : before_(std::move(before)), outer_(std::exchange(innermost, this))
{
}

WriteHook::~WriteHook()
{
    innermost = outer_;
}

void WriteHook::announce(const std::string& step)
{
    if (innermost)
        innermost->before_(step);
}

} // namespace talvs
