#include "editors/signal/vantrel_tone_gen_ui_ctrl.h"

#include "model/tone.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/status_notices.h"

#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <iterator>

using editor_parts::label_text;
using editor_parts::select_checked;
using editor_parts::selection_or;
using editor_parts::set_spin;
using editor_parts::spin_reading;

wxBEGIN_EVENT_TABLE(vantrelToneGenUI_ctrl, vantrelToneGenUI_iface)
    EVT_BUTTON(wxID_APPLY, vantrelToneGenUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, vantrelToneGenUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_OK, vantrelToneGenUI_ctrl::OnOK)
wxEND_EVENT_TABLE()

vantrelToneGenUI_ctrl::vantrelToneGenUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title,
                                             vantrel_tone_config* preset, const wxPoint& pos, const wxSize& size,
                                             long style)
    : vantrelToneGenUI_iface(parent, id, title, pos, size, style), m_preset(EditCopyOf(preset))
{
    SetIcon(application_icon());
    m_preset->working_copy = m_preset->saved_copy;
    m_preset->calc_ram_values();
    UpdateControls();
    show_validity();
}

void vantrelToneGenUI_ctrl::UpdateConfig()
{
    tone_settings& w = m_preset->working_copy;
    // A value the user did not change keeps the preset's (a level of
    // -12.5 dBm shows as -12 in the whole-number spin).
    w.amp_1 = spin_reading(amp_spin[0]);
    w.amp_2 = spin_reading(amp_spin[1]);
    w.freq_1 = spin_reading(freq_spin[0]);
    w.freq_2 = spin_reading(freq_spin[1]);
    w.ta_1 = static_cast<int32_t>(spin_reading(time_on_spin[0]));
    w.ta_2 = static_cast<int32_t>(spin_reading(time_on_spin[1]));
    w.ti_1 = static_cast<int32_t>(spin_reading(time_off_spin[0]));
    w.ti_2 = static_cast<int32_t>(spin_reading(time_off_spin[1]));
    w.routing_1 = selection_or(routing_list[0], w.routing_1);
    w.routing_2 = selection_or(routing_list[1], w.routing_2);
    w.zero_1 = selection_or(turn_off_list[0], w.zero_1);
    w.zero_2 = selection_or(turn_off_list[1], w.zero_2);
}

void vantrelToneGenUI_ctrl::UpdateControls()
{
    const tone_settings& w = m_preset->working_copy;
    // A project file may hold values beyond the controls' ranges: they show
    // (and are read back) at the nearest end.
    set_spin(amp_spin[0], w.amp_1);
    set_spin(amp_spin[1], w.amp_2);
    set_spin(freq_spin[0], w.freq_1);
    set_spin(freq_spin[1], w.freq_2);
    set_spin(time_on_spin[0], w.ta_1);
    set_spin(time_on_spin[1], w.ta_2);
    set_spin(time_off_spin[0], w.ti_1);
    set_spin(time_off_spin[1], w.ti_2);
    select_checked(routing_list[0], w.routing_1);
    select_checked(routing_list[1], w.routing_2);
    select_checked(turn_off_list[0], w.zero_1);
    select_checked(turn_off_list[1], w.zero_2);

    const tone_registers& r = w.tone_regs;
    const double values[READOUT_COUNT] = {
        static_cast<double>(r.OSC1AMP), static_cast<double>(r.OSC1FREQ), static_cast<double>(r.OSC1PHAS),
        static_cast<double>(r.OSC2AMP), static_cast<double>(r.OSC2FREQ), static_cast<double>(r.OSC2PHAS),
        static_cast<double>(r.O1TALO),  static_cast<double>(r.O1TAHI),   static_cast<double>(r.O1TILO),
        static_cast<double>(r.O1TIHI),  static_cast<double>(r.O2TALO),   static_cast<double>(r.O2TAHI),
        static_cast<double>(r.O2TILO),  static_cast<double>(r.O2TIHI),   static_cast<double>(r.OMODE)};
    for (int i = 0; i < READOUT_COUNT; ++i)
        readout[i]->SetHexValue(values[i]);
}

// The status line says whether the last calculation accepted the inputs
// and, when not, why (the model names the oscillator and the rule), and
// names the values that a spin control shows at an end of its range.
void vantrelToneGenUI_ctrl::show_validity()
{
    entry_report report;
    if (m_preset->valid != 1) {
        const std::string reason = m_preset->invalid_reason();
        if (!reason.empty())
            report.add(reason);
    }
    const tone_settings& w = m_preset->working_copy;
    const struct {
        wxSpinCtrl* spin;
        const wxStaticText* label;
        double value;
    } spins[] = {
        {amp_spin[0], amp_label, w.amp_1},          {amp_spin[1], amp_label, w.amp_2},
        {freq_spin[0], freq_label, w.freq_1},       {freq_spin[1], freq_label, w.freq_2},
        {time_on_spin[0], time_on_label, double(w.ta_1)},   {time_on_spin[1], time_on_label, double(w.ta_2)},
        {time_off_spin[0], time_off_label, double(w.ti_1)}, {time_off_spin[1], time_off_label, double(w.ti_2)},
    };
    for (std::size_t i = 0; i < std::size(spins); ++i) {
        const wxStaticText* header = i % 2 == 0 ? osc1_header : osc2_header;
        editor_parts::note_shown_spin(report, label_text(header) + " " + label_text(spins[i].label), spins[i].spin,
                                      spins[i].value);
    }
    status_notices::show(this, m_preset->valid == 1 ? "Inputs Valid" : "Inputs Invalid", report.notices());
}

void vantrelToneGenUI_ctrl::apply()
{
    UpdateConfig();
    m_preset->calc_ram_values();
    // The item shows the copy's validity until the window closes.
    SetTreeItemValid(m_preset->valid);
    UpdateControls();
    show_validity();
    // The copy holds what OK would commit, so that Save and Generate can
    // tell what this window holds uncommitted.
    PrepareCommit();
}

void vantrelToneGenUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

void vantrelToneGenUI_ctrl::OnOK(wxCommandEvent&)
{
    // The spin controls hold every input within the preset's reach: nothing
    // is replaced here.
    apply();
    FinishOK(false);
}

void vantrelToneGenUI_ctrl::PrepareCommit() { m_preset->saved_copy = m_preset->working_copy; }

void vantrelToneGenUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
