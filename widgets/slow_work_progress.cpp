#include "widgets/slow_work_progress.h"

#include <wx/progdlg.h>

namespace {

// Often enough to look alive; each pulse also runs the toolkit's events.
constexpr std::chrono::milliseconds pulse_every{100};

} // namespace

std::chrono::milliseconds slow_work_progress::a_moment{300};

slow_work_progress::slow_work_progress(wxWindow* parent, const wxString& title, const wxString& message,
                                       std::chrono::milliseconds moment)
    : parent_(parent), title_(title), message_(message), start_(clock::now()), moment_(moment)
{
}

slow_work_progress::~slow_work_progress() = default;

void slow_work_progress::tick()
{
    const clock::time_point now = clock::now();
    if (!dialog_) {
        if (now - start_ < moment_)
            return;
        // Application-modal: no window takes input while the work runs.
        dialog_ = std::make_unique<wxProgressDialog>(title_, message_, 100, parent_,
                                                     wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_SMOOTH);
    } else if (now - last_pulse_ < pulse_every) {
        return;
    }
    last_pulse_ = now;
    dialog_->Pulse();
}
