// The time of day the log lines and generated file banners carry; a test can
// replace the clock to get fixed texts.
#pragma once

#include <wx/datetime.h>

#include <functional>

wxDateTime app_now();
// An empty function restores the real clock.
void set_app_clock(std::function<wxDateTime()> clock);
