// A progress indication for work the user waits on, such as reading a large
// coefficient database: nothing for work that ends within a moment, then a
// pulsing progress dialog until the indicator goes out of scope.
#pragma once

#include <wx/string.h>

#include <chrono>
#include <memory>

class wxProgressDialog;
class wxWindow;

class slow_work_progress {
public:
    // How long work may take before the dialog shows; tests change it.
    static std::chrono::milliseconds a_moment;

    slow_work_progress(wxWindow* parent, const wxString& title, const wxString& message,
                       std::chrono::milliseconds moment = a_moment);
    ~slow_work_progress();
    slow_work_progress(const slow_work_progress&) = delete;
    slow_work_progress& operator=(const slow_work_progress&) = delete;

    // Called often while the work runs; cheap until the moment has passed,
    // then it shows the dialog and keeps it moving (which paints windows).
    void tick();
    bool shown() const { return dialog_ != nullptr; }

private:
    using clock = std::chrono::steady_clock;

    wxWindow* parent_;
    wxString title_;
    wxString message_;
    clock::time_point start_;
    clock::time_point last_pulse_;
    std::chrono::milliseconds moment_;
    std::unique_ptr<wxProgressDialog> dialog_;
};
