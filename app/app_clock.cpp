/*
 * Gives the time from a replaceable clock, or the system time when none is set; both functions
 * share one static slot.
 */
#include "app/app_clock.h"

namespace {
std::function<wxDateTime()>& clock_function()
{
    static std::function<wxDateTime()> clock;
    return clock;
}
} // namespace

wxDateTime app_now()
{
    const auto& clock = clock_function();
    return clock ? clock() : wxDateTime::Now();
}

void set_app_clock(std::function<wxDateTime()> clock) { clock_function() = std::move(clock); }
