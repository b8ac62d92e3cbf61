#include "editors/signal/vantrel_pulse_ui_ctrl.h"

#include "model/name_table.h"
#include "model/num_entry.h"
#include "model/pulse_metering.h"
#include "model/vantrel_tables.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/combobox.h>
#include <wx/stattext.h>

using editor_parts::select_checked;
using editor_parts::selection_or;

namespace {

// pm_ramp_choice_labels holds one row of this many entries per frequency.
constexpr int ramp_row_length = 5;
constexpr int frequency_count = 2;

uint8_t index_of(const wxComboBox* list, uint8_t previous) { return static_cast<uint8_t>(selection_or(list, previous)); }

} // namespace

wxBEGIN_EVENT_TABLE(vantrelPulseUI_ctrl, vantrelPulseUI_iface)
    EVT_BUTTON(wxID_APPLY, vantrelPulseUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, vantrelPulseUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_OK, vantrelPulseUI_ctrl::OnOK)
    EVT_COMBOBOX(vantrelPulseUI_iface::ID_METERING_CHOICE, vantrelPulseUI_ctrl::OnChoice)
wxEND_EVENT_TABLE()

vantrelPulseUI_ctrl::vantrelPulseUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title,
                                         vantrel_pulse_config* preset, const wxPoint& pos, const wxSize& size,
                                         long style)
    : vantrelPulseUI_iface(parent, id, title, pos, size, style), m_preset(EditCopyOf(preset))
{
    SetIcon(application_icon());
    m_preset->working_copy = m_preset->saved_copy;
    const pulse_settings& w = m_preset->working_copy;
    calculate({{std::nullopt, double(w.amp_mv)}, {std::nullopt, double(w.active_time)},
               {std::nullopt, double(w.inactive_time)}});
    UpdateControls();
    FillRampChoices();
    // Start in the first entry, not in a readout.
    amp_entry->SetFocus();
}

void vantrelPulseUI_ctrl::FillRampChoices()
{
    int row = freq_list->GetSelection();
    if (!(row >= 0 && row < frequency_count))
        row = 0;
    m_ramp_texts.clear();
    for (int k = 0; k < ramp_row_length && table_has(pm_ramp_choice_labels, row * ramp_row_length + k); ++k)
        m_ramp_texts.Add(wxString::FromUTF8(table_at(pm_ramp_choice_labels, row * ramp_row_length + k)));
    ramp_list->Set(m_ramp_texts);
    select_checked(ramp_list, m_preset->working_copy.ramp);
}

void vantrelPulseUI_ctrl::UpdateConfig()
{
    pulse_settings& w = m_preset->working_copy;
    w.amp_mv = entry_whole(amp_entry->GetDoubleValue());
    w.freq = index_of(freq_list, w.freq);
    w.PM_AUTO = index_of(auto_list, w.PM_AUTO);
    w.active_time = entry_whole(active_entry->GetDoubleValue());
    w.inactive_time = entry_whole(inactive_entry->GetDoubleValue());
    w.ramp = index_of(ramp_list, w.ramp);
    w.cal = index_of(cal_list, w.cal);
    w.power = index_of(power_list, w.power);
}

void vantrelPulseUI_ctrl::UpdateControls()
{
    const pulse_settings& w = m_preset->working_copy;
    amp_entry->SetIntValue(w.amp_mv);
    select_checked(freq_list, w.freq);
    select_checked(auto_list, w.PM_AUTO);
    active_entry->SetIntValue(w.active_time);
    inactive_entry->SetIntValue(w.inactive_time);
    active_readout->SetHexValue(w.PM_active);
    inactive_readout->SetHexValue(w.PM_inactive);
    select_checked(ramp_list, w.ramp);
    select_checked(cal_list, w.cal);
    select_checked(power_list, w.power);
    thresh_readout->SetHexValue(w.PM_AMP_THRESH);
}

bool vantrelPulseUI_ctrl::calculate(const readings& in)
{
    const pulse_settings& w = m_preset->working_copy;
    editor_parts::calculate_as_shown([this] { m_preset->calc_ram_values(); },
                                     [&w] {
                                         return std::vector<double>{double(w.amp_mv), double(w.active_time),
                                                                    double(w.inactive_time)};
                                     });
    entry_report report;
    report.compare_typed_cut(editor_parts::label_text(amp_label), in.amp, w.amp_mv, 0);
    report.compare_typed_cut(editor_parts::label_text(active_label), in.active, w.active_time, 0);
    report.compare_typed_cut(editor_parts::label_text(inactive_label), in.inactive, w.inactive_time, 0);
    status_notices::show(this, m_preset->valid == 1 ? "Inputs Valid" : "Inputs Invalid", report.notices());
    return !report.empty();
}

bool vantrelPulseUI_ctrl::apply()
{
    const readings in = {{amp_entry->TypedText(), amp_entry->GetDoubleValue()},
                         {active_entry->TypedText(), active_entry->GetDoubleValue()},
                         {inactive_entry->TypedText(), inactive_entry->GetDoubleValue()}};
    UpdateConfig();
    // The calculation would keep a time no timer word holds; the editor
    // keeps every time within what a project file holds.
    m_preset->bound_cadence_times();
    const bool replaced = calculate(in);
    UpdateControls();
    // The copy holds what OK would commit, so that Save and Generate can
    // tell what this window holds uncommitted.
    PrepareCommit();
    return replaced;
}

void vantrelPulseUI_ctrl::OnChoice(wxCommandEvent&) { FillRampChoices(); }

void vantrelPulseUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

void vantrelPulseUI_ctrl::OnOK(wxCommandEvent&) { FinishOK(apply()); }

void vantrelPulseUI_ctrl::PrepareCommit() { m_preset->saved_copy = m_preset->working_copy; }

void vantrelPulseUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
