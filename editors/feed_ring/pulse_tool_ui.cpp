#include "editors/feed_ring/pulse_tool_ui.h"

#include "model/num_entry.h"
#include "model/num_util.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace {

// Slider steps per Vrms.
constexpr double level_scale = 10.0;

// "%.3f" of the value narrowed to single precision, always with a point.
wxString three_decimals(double value)
{
    if (std::isfinite(value) && std::fabs(value) <= FLT_MAX)
        value = static_cast<float>(value);
    return wxString::FromUTF8(strfmt("%.3f", value));
}

// Twice, once, half and a quarter of the metering frequency.
const char* const ramp_labels[2][4] = {
    {"24kHz", "12kHz", "6kHz", "3kHz"},
    {"32kHz", "16kHz", "8kHz", "4kHz"},
};

} // namespace

wxBEGIN_EVENT_TABLE(pulseToolUI, pulseToolUI_iface)
    EVT_TEXT_ENTER(wxID_ANY, pulseToolUI::OnLevelEnter)
    EVT_COMMAND_SCROLL(wxID_ANY, pulseToolUI::OnLevelScroll)
    EVT_BUTTON(wxID_OK, pulseToolUI::OnOk)
    EVT_BUTTON(wxID_CANCEL, pulseToolUI::OnCancel)
    EVT_BUTTON(wxID_APPLY, pulseToolUI::OnApply)
wxEND_EVENT_TABLE()

pulseToolUI::pulseToolUI(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_pulse* edited,
                         const wxPoint& pos, const wxSize& size, long)
    : pulseToolUI_iface(parent, id, title, pos, size)
{
    SetIcon(application_icon());
    if (!edited)
        return;
    // The first calculation changes the copy only.
    preset = EditCopyOf(edited);

    ready = 1;
    busy = 1;
    level_entry->SetDoubleValue(preset->level);
    editor_parts::select_clamped(freq_list, preset->freq);
    editor_parts::select_clamped(cal_list, preset->cal);
    editor_parts::select_clamped(ramp_list, preset->ramp);
    editor_parts::select_clamped(power_list, preset->power);
    busy = 0;
    // A level the preset cannot keep is named at opening.
    TakeEntryAndCompute();
}

pulseToolUI::~pulseToolUI() = default;

void pulseToolUI::ComputeAndShow()
{
    preset->freq = freq_list->GetSelection();
    preset->cal = cal_list->GetSelection();
    preset->ramp = ramp_list->GetSelection();
    preset->power = power_list->GetSelection();
    pulse_regs regs;
    editor_parts::calculate_as_shown([&] { preset->calc_regs(regs); },
                                     [&] { return std::vector<double>{preset->level}; });
    thresh_readout->SetHexValue(regs.PM_AMP_THRESH);
    control_readout->SetHexValue(regs.PMCON);

    busy = 1;
    const auto& labels = ramp_labels[freq_list->GetSelection() == 0 ? 0 : 1];
    const int selected = ramp_list->GetSelection();
    // Refilled rather than renamed in place: a read-only list keeps showing
    // the old text of a renamed selected entry.
    wxArrayString entries;
    for (const char* ramp : labels)
        entries.Add(ramp);
    ramp_list->Set(entries);
    if (selected >= 0 && selected < static_cast<int>(entries.size()))
        ramp_list->SetSelection(selected);
    busy = 0;
}

void pulseToolUI::SliderToEntry()
{
    level_entry->SetValue(three_decimals(level_slider->GetValue() / level_scale));
}

void pulseToolUI::SliderToLevel(double level)
{
    // Only a position: a level beyond the slider's range leaves it at its end.
    double position = level * level_scale;
    if (!(position <= level_slider->GetMax()))
        position = level_slider->GetMax();
    if (!(position >= level_slider->GetMin()))
        position = level_slider->GetMin();
    busy = 1;
    level_slider->SetValue(static_cast<int>(std::trunc(position)));
    busy = 0;
}

bool pulseToolUI::TakeEntryAndCompute()
{
    const std::optional<std::string> typed = level_entry->TypedText();
    // A level that is not wholly a number leaves the level as it was.
    double read = preset->level;
    if (!typed || entry_is_number(*typed))
        read = level_entry->GetDoubleValue();
    preset->level = read;
    ComputeAndShow();
    entry_report report;
    const bool named =
        report.compare_typed(editor_parts::label_text(level_label), typed, read, preset->level);
    // The entry shows what became of a named level; a level taken as typed
    // keeps the user's text.
    if (named)
        level_entry->SetDoubleValue(preset->level);
    SliderToLevel(preset->level);
    status_notices::show(this, preset->valid == 1 ? "Inputs Valid" : "Inputs Invalid", report.notices());
    return named;
}

void pulseToolUI::OnLevelEnter(wxCommandEvent&)
{
    if (!ready || busy)
        return;
    // Enter moves the slider to a typed number and leaves the text as
    // typed: Apply and OK judge it.
    const std::string text = level_entry->GetValue().utf8_string();
    if (entry_is_number(text))
        SliderToLevel(level_entry->GetDoubleValue());
}

void pulseToolUI::OnLevelScroll(wxScrollEvent&)
{
    if (!ready || busy)
        return;
    busy = 1;
    SliderToEntry();
    busy = 0;
}

void pulseToolUI::OnApply(wxCommandEvent&)
{
    if (preset)
        TakeEntryAndCompute();
}

void pulseToolUI::OnOk(wxCommandEvent&)
{
    if (!preset) {
        Close();
        return;
    }
    FinishOK(TakeEntryAndCompute());
}

void pulseToolUI::OnCancel(wxCommandEvent&) { CancelEdit(); }
