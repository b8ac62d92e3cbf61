#include "editors/feed_ring/gen_tool_ui.h"

#include "model/num_entry.h"
#include "model/num_util.h"

#include <wx/slider.h>
#include <wx/textctrl.h>

#include <cfloat>
#include <cmath>

wxIMPLEMENT_CLASS(genToolUI, TreeConfigDecorator);

namespace {

// "%.3f" of the value narrowed to single precision, always with a point.
wxString three_decimals(double value)
{
    if (std::isfinite(value) && std::fabs(value) <= FLT_MAX)
        value = static_cast<float>(value);
    return wxString::FromUTF8(strfmt("%.3f", value));
}

} // namespace

genToolUI::genToolUI(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : TreeConfigDecorator(parent, id, title, pos, size, style, "frame")
{
}

genToolUI::~genToolUI() = default;

void genToolUI::SyncEntryAndSlider(wxTextCtrl* entry, double value, wxSlider* slider, double scale)
{
    if (!entry)
        return;
    const std::string text = entry->GetValue().utf8_string();
    // The whole text must be one finite number; infinities and NaN would give
    // no slider position.
    const entry_check check = check_bounded_entry(text, -DBL_MAX, DBL_MAX);
    if (check.verdict != entry_verdict::in_range) {
        if (!text.empty())
            entry->SetValue(three_decimals(value));
        return;
    }
    if (scale == 0 || !slider || !std::isfinite(scale))
        return;
    double position = check.value * scale;
    bool limited = false;
    if (!(position <= slider->GetMax())) { // also catches an overflow to infinity
        position = slider->GetMax();
        limited = true;
    }
    if (slider->GetMin() > position) {
        position = slider->GetMin();
        limited = true;
    }
    slider->SetValue(static_cast<int>(std::trunc(position)));
    if (limited)
        entry->SetValue(three_decimals(position / scale));
}
