#include "editors/vdaa/vdaa_hybrid_ui_ctrl.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "model/vdaa_hybrid.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/status_notices.h"

#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>

using namespace editor_parts;
using namespace vdaa_editor;

namespace {

// A stored value outside the control's range shows as the nearest end.
void show_in_range(wxSpinCtrl* spin, int value)
{
    spin->SetValue(std::clamp(value, spin->GetMin(), spin->GetMax()));
}

// The model number that stands for the custom line.
constexpr int custom_line_model = 10;

// The control clamps to its range, which lies within 0..20000.
uint16_t spin_word(const wxSpinCtrl* spin) { return static_cast<uint16_t>(spin->GetValue()); }
uint8_t spin_byte(const wxSpinCtrl* spin) { return static_cast<uint8_t>(spin->GetValue()); }

} // namespace

wxBEGIN_EVENT_TABLE(Vdaa_Hybrid_CfgUI, Vdaa_Hybrid_CfgUI_iface)
    EVT_COMBOBOX(Vdaa_Hybrid_CfgUI_iface::ID_LINE_MODEL, Vdaa_Hybrid_CfgUI::OnLineModel)
    EVT_BUTTON(wxID_OK, Vdaa_Hybrid_CfgUI::OnOK)
    EVT_BUTTON(wxID_APPLY, Vdaa_Hybrid_CfgUI::OnCalculate)
    EVT_BUTTON(wxID_CANCEL, Vdaa_Hybrid_CfgUI::OnCancel)
wxEND_EVENT_TABLE()

Vdaa_Hybrid_CfgUI::Vdaa_Hybrid_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title,
                                     vdaa_hyb_config* config, const wxPoint& pos, const wxSize& size, long)
    : Vdaa_Hybrid_CfgUI_iface(parent, id, title, pos, size), preset(EditCopyOf(config))
{
    SetIcon(application_icon());
    preset->working_copy = preset->saved_copy;
    RefreshControls();
    wxCommandEvent none;
    OnLineModel(none);
    // A project file may hold values beyond the spin controls' ranges; the
    // next CALCULATE takes what they show.
    entry_report report;
    for (const spin_input& input : SpinInputs())
        if (!(input.spin == eia_spin && input.value == custom_line_model))
            note_shown_spin(report, label_text(input.label), input.spin, input.value);
    if (!report.empty())
        status_notices::show(this, "", report.notices());
}

std::vector<Vdaa_Hybrid_CfgUI::spin_input> Vdaa_Hybrid_CfgUI::SpinInputs() const
{
    const vdaa_hybrid_settings& s = preset->working_copy;
    return {{acim_spin, acim_label, s.acim}, {r1_spin, r1_label, s.r1_line}, {r2_spin, r2_label, s.r2_line},
            {c_spin, c_label, s.c_line},     {eia_spin, eia_label, s.eian},  {length_spin, length_label, s.length}};
}

void Vdaa_Hybrid_CfgUI::NoteUncalculated(entry_report& report) const
{
    const auto note = [&report](const wxWindow* label, const wxString& typed, const wxString& kept) {
        report.add(label_text(label) + ": " + typed.utf8_string() + " is not used without CALCULATE, " +
                   kept.utf8_string() + " kept");
    };
    for (const spin_input& input : SpinInputs()) {
        const int shown = std::clamp(input.value, input.spin->GetMin(), input.spin->GetMax());
        if (input.spin->GetValue() != shown)
            note(input.label, wxString::Format("%d", input.spin->GetValue()), wxString::Format("%d", input.value));
    }
    const vdaa_hybrid_settings& s = preset->working_copy;
    for (const auto& [list, label, value] : std::initializer_list<std::tuple<wxComboBox*, wxStaticText*, int>>{
             {units_list, length_label, s.units_sel}, {gauge_list, gauge_label, s.gauge_sel}}) {
        const int selected = list->GetSelection();
        if (selected != wxNOT_FOUND && selected != value && value < static_cast<int>(list->GetCount()))
            note(label, list->GetString(selected), list->GetString(value));
    }
}

void Vdaa_Hybrid_CfgUI::RefreshControls()
{
    const vdaa_hybrid_settings& s = preset->working_copy;
    show_in_range(acim_spin, s.acim);
    show_in_range(r1_spin, s.r1_line);
    show_in_range(r2_spin, s.r2_line);
    show_in_range(c_spin, s.c_line);
    show_in_range(eia_spin, s.eian);
    show_in_range(length_spin, s.length);
    select_entry(line_model_list, s.custom_sel);
    select_entry(units_list, s.units_sel);
    select_entry(gauge_list, s.gauge_sel);
    for (int i = 0; i < coefficient_count; ++i)
        hyb_readout[i]->SetDecValue(s.hyb[i]);
}

void Vdaa_Hybrid_CfgUI::OnLineModel(wxCommandEvent&)
{
    const bool custom = line_model_list->GetSelection() > 0;
    preset->working_copy.custom_sel = custom ? 1 : 0;
    // A standard line carries its own far end and cable: only the custom
    // line's inputs change the coefficients. They are stored all the same.
    for (wxWindow* input : std::initializer_list<wxWindow*>{r1_spin, r2_spin, c_spin, length_spin, units_list, gauge_list})
        input->Enable(custom);
    eia_spin->Enable(!custom);
}

void Vdaa_Hybrid_CfgUI::OnCalculate(wxCommandEvent&)
{
    vdaa_hybrid_settings& s = preset->working_copy;
    // A value beyond its spin control's range is replaced by what it shows.
    const std::vector<spin_input> before = SpinInputs();
    preset->valid = 1;
    s.acim = spin_byte(acim_spin);
    s.r1_line = spin_word(r1_spin);
    s.r2_line = spin_word(r2_spin);
    s.c_line = spin_word(c_spin);
    s.eian = spin_byte(eia_spin);
    s.custom_sel = line_model_list->GetSelection() > 0 ? 1 : 0;
    if (s.custom_sel == 1)
        s.eian = custom_line_model;
    s.length = spin_word(length_spin);
    // Both lists are read-only and always hold a selection.
    s.units_sel = static_cast<uint8_t>(std::max(units_list->GetSelection(), 0));
    s.gauge_sel = static_cast<uint8_t>(std::max(gauge_list->GetSelection(), 0));
    SetStatusText("*** GENERATING HYBRID COEFFICIENTS ***");
    preset->calc_hybrid_coefs();
    // The calculation clears `valid` when it could not compute the taps.
    entry_report replaced;
    for (const spin_input& input : before)
        if (!(input.spin == eia_spin && input.value == custom_line_model) &&
            input.value != std::clamp(input.value, input.spin->GetMin(), input.spin->GetMax()))
            replaced.compare(label_text(input.label), input.value, input.spin->GetValue());
    status_notices::show(this, preset->valid == 1 ? "DONE" : "COEFFICIENTS NOT COMPUTED: line model out of range",
                         replaced.notices());
    // The saved block is what the files take: in the copy it holds what was
    // applied, so Save and Generate can tell this window holds changes.
    preset->saved_copy = s;
    RefreshControls();
    SetTreeItemValid(preset->valid);
}

void Vdaa_Hybrid_CfgUI::OnOK(wxCommandEvent&)
{
    // OK calculates nothing: an input changed since the last CALCULATE would
    // be dropped unseen. The window shows the stored inputs again and names it.
    entry_report uncalculated;
    NoteUncalculated(uncalculated);
    const bool held = !uncalculated.empty();
    if (held) {
        RefreshControls();
        status_notices::show(this, "", uncalculated.notices());
    } else {
        // The line model list stores its choice at once, without CALCULATE.
        preset->saved_copy = preset->working_copy;
    }
    FinishOK(held);
}

void Vdaa_Hybrid_CfgUI::OnCancel(wxCommandEvent&) { CancelEdit(); }
