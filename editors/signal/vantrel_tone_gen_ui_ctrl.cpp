/*
 * Connects the controls of the tone generator window to the window's copy of a preset. The
 * constructor calculates that copy and shows it. Apply and OK both run apply(), which notes what
 * was typed, moves the entries into working_copy, bounds and calculates it, shows the result and
 * reports the entries that came back different. It ends by copying working_copy to saved_copy.
 * Finishing or cancelling the edit is left to FinishOK and CancelEdit.
 */
#include "editors/signal/vantrel_tone_gen_ui_ctrl.h"

#include "model/num_entry.h"
#include "model/tone.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

using editor_parts::label_text;
using editor_parts::select_checked;
using editor_parts::selection_or;

// The ids are those the base constructor gives its three buttons; a button created with another id
// would no longer reach its handler.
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
    // Editing starts from the saved settings, whatever working_copy held. The calculation comes
    // before UpdateControls, which shows the register values as it finds them.
    m_preset->working_copy = m_preset->saved_copy;
    m_preset->calc_ram_values();
    UpdateControls();
    show_validity({});
}

// Copies the controls into working_copy without checking ranges; apply() calls bound_inputs
// afterwards.
void vantrelToneGenUI_ctrl::UpdateConfig()
{
    tone_settings& w = m_preset->working_copy;
    // An untouched entry reads back the preset's value at full precision.
    w.amp_1 = amp_entry[0]->GetDoubleValue();
    w.amp_2 = amp_entry[1]->GetDoubleValue();
    w.freq_1 = freq_entry[0]->GetDoubleValue();
    w.freq_2 = freq_entry[1]->GetDoubleValue();
    // The times are kept as whole milliseconds while the entries yield doubles. number_fields
    // marks the same four with 0 decimals, so that show_validity compares them accordingly.
    w.ta_1 = entry_whole(time_on_entry[0]->GetDoubleValue());
    w.ta_2 = entry_whole(time_on_entry[1]->GetDoubleValue());
    w.ti_1 = entry_whole(time_off_entry[0]->GetDoubleValue());
    w.ti_2 = entry_whole(time_off_entry[1]->GetDoubleValue());
    w.routing_1 = selection_or(routing_list[0], w.routing_1);
    w.routing_2 = selection_or(routing_list[1], w.routing_2);
    w.zero_1 = selection_or(turn_off_list[0], w.zero_1);
    w.zero_2 = selection_or(turn_off_list[1], w.zero_2);
}

// Calculates nothing, so calc_ram_values must have run on the current settings. It also overwrites
// what the user typed, which is why apply() collects the typed texts first.
void vantrelToneGenUI_ctrl::UpdateControls()
{
    const tone_settings& w = m_preset->working_copy;
    amp_entry[0]->SetDoubleValue(w.amp_1);
    amp_entry[1]->SetDoubleValue(w.amp_2);
    freq_entry[0]->SetDoubleValue(w.freq_1);
    freq_entry[1]->SetDoubleValue(w.freq_2);
    time_on_entry[0]->SetIntValue(w.ta_1);
    time_on_entry[1]->SetIntValue(w.ta_2);
    time_off_entry[0]->SetIntValue(w.ti_1);
    time_off_entry[1]->SetIntValue(w.ti_2);
    select_checked(routing_list[0], w.routing_1);
    select_checked(routing_list[1], w.routing_2);
    select_checked(turn_off_list[0], w.zero_1);
    select_checked(turn_off_list[1], w.zero_2);

    const tone_registers& r = w.tone_regs;
    // The position in this array is the readout index, so the order must match readout_names:
    // OSC1AMP first, OMODE last. A value left out would still compile, shift those after it and
    // show 0 in the last readout.
    const double values[READOUT_COUNT] = {
        static_cast<double>(r.OSC1AMP), static_cast<double>(r.OSC1FREQ), static_cast<double>(r.OSC1PHAS),
        static_cast<double>(r.OSC2AMP), static_cast<double>(r.OSC2FREQ), static_cast<double>(r.OSC2PHAS),
        static_cast<double>(r.O1TALO),  static_cast<double>(r.O1TAHI),   static_cast<double>(r.O1TILO),
        static_cast<double>(r.O1TIHI),  static_cast<double>(r.O2TALO),   static_cast<double>(r.O2TAHI),
        static_cast<double>(r.O2TILO),  static_cast<double>(r.O2TIHI),   static_cast<double>(r.OMODE)};
    for (int i = 0; i < READOUT_COUNT; ++i)
        readout[i]->SetHexValue(values[i]);
}

// The values are copied at the time of the call: a list built before UpdateConfig holds the old
// settings, one built after it the new ones. The order must stay the same between calls, since
// show_validity pairs readings with fields by index.
std::vector<vantrelToneGenUI_ctrl::number_field> vantrelToneGenUI_ctrl::number_fields() const
{
    const tone_settings& w = m_preset->working_copy;
    const double values[2][4] = {{w.amp_1, w.freq_1, double(w.ta_1), double(w.ti_1)},
                                 {w.amp_2, w.freq_2, double(w.ta_2), double(w.ti_2)}};
    std::vector<number_field> fields;
    for (int osc = 0; osc < 2; ++osc) {
        // "OSCILLATOR 1 FREQUENCY (Hz)"
        const std::string column = label_text(osc == 0 ? osc1_header : osc2_header) + " ";
        fields.push_back({amp_entry[osc], column + label_text(amp_label), values[osc][0], -1});
        fields.push_back({freq_entry[osc], column + label_text(freq_label), values[osc][1], -1});
        fields.push_back({time_on_entry[osc], column + label_text(time_on_label), values[osc][2], 0});
        fields.push_back({time_off_entry[osc], column + label_text(time_off_label), values[osc][3], 0});
    }
    return fields;
}

bool vantrelToneGenUI_ctrl::show_validity(const std::vector<typed_reading>& in)
{
    entry_report report;
    const std::vector<number_field> fields = number_fields();
    for (std::size_t i = 0; i < in.size() && i < fields.size(); ++i) {
        const number_field& f = fields[i];
        if (f.decimals >= 0)
            report.compare_typed_cut(f.name, in[i], f.value, f.decimals);
        else
            report.compare_typed(f.name, in[i], f.value);
    }
    // Taken before the reasons are added. Otherwise an invalid tone whose entries were all kept as
    // typed would be returned as one with a replaced entry.
    const bool named = !report.empty();
    // Every fault of the tone, not only the first: a level out of range is
    // named on the same OK as the frequency that also makes it invalid.
    if (m_preset->valid != 1)
        for (const std::string& reason : m_preset->invalid_reasons())
            report.add(reason);
    // Validity and replaced entries are independent: when bounding changes an entry and the tone
    // is then valid, the line says "Inputs Valid" beside the notice, and the result is true.
    status_notices::show(this, m_preset->valid == 1 ? "Inputs Valid" : "Inputs Invalid", report.notices());
    return named;
}

bool vantrelToneGenUI_ctrl::apply()
{
    // Must be read before UpdateControls replaces the texts. Only the entry pointers of the fields
    // matter here, not their values.
    std::vector<typed_reading> in;
    for (const number_field& f : number_fields())
        in.push_back({f.entry->TypedText(), f.entry->GetDoubleValue()});
    UpdateConfig();
    // The editor keeps every value within what a project file holds.
    m_preset->bound_inputs();
    // Follows the bounding, so that the register values belong to the settings shown.
    m_preset->calc_ram_values();
    // The item shows the copy's validity until the window closes.
    SetTreeItemValid(m_preset->valid);
    UpdateControls();
    const bool named = show_validity(in);
    // The copy holds what OK would commit, so that Save and Generate can
    // tell what this window holds uncommitted.
    PrepareCommit();
    return named;
}

void vantrelToneGenUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

// The argument is evaluated first, so saved_copy is already up to date when FinishOK starts.
void vantrelToneGenUI_ctrl::OnOK(wxCommandEvent&) { FinishOK(apply()); }

// Copies the settings of the last UpdateConfig; text typed since then is not included.
void vantrelToneGenUI_ctrl::PrepareCommit() { m_preset->saved_copy = m_preset->working_copy; }

void vantrelToneGenUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
