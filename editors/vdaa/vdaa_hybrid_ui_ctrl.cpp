#include "editors/vdaa/vdaa_hybrid_ui_ctrl.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "model/num_entry.h"
#include "model/vdaa_hybrid.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/combobox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>

using namespace editor_parts;
using namespace vdaa_editor;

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
}

std::vector<Vdaa_Hybrid_CfgUI::line_input> Vdaa_Hybrid_CfgUI::LineInputs() const
{
    const vdaa_hybrid_settings& s = preset->working_copy;
    return {{acim_entry, acim_label, s.acim}, {r1_entry, r1_label, s.r1_line}, {r2_entry, r2_label, s.r2_line},
            {c_entry, c_label, s.c_line},     {eia_entry, eia_label, s.eian},  {length_entry, length_label, s.length}};
}

namespace {

// A typed text as a notice quotes it: a number as typed, other text in quotes.
std::string as_typed(const std::string& typed)
{
    return entry_is_number(typed) ? typed : "\"" + typed + "\"";
}

} // namespace

void Vdaa_Hybrid_CfgUI::NoteUncalculated(entry_report& report) const
{
    const auto note = [&report](const wxWindow* label, const std::string& typed, const wxString& kept) {
        report.add(label_text(label) + ": " + typed + " is not used without CALCULATE, " + kept.utf8_string() +
                   " kept");
    };
    for (const line_input& input : LineInputs()) {
        const std::optional<std::string> typed = input.entry->TypedText();
        if (typed && !(entry_is_number(*typed) && input.entry->GetDoubleValue() == input.value))
            note(input.label, as_typed(*typed), wxString::Format("%d", input.value));
    }
    const vdaa_hybrid_settings& s = preset->working_copy;
    for (const auto& [list, label, value] : std::initializer_list<std::tuple<wxComboBox*, wxStaticText*, int>>{
             {units_list, length_label, s.units_sel}, {gauge_list, gauge_label, s.gauge_sel}}) {
        const int selected = list->GetSelection();
        if (selected != wxNOT_FOUND && selected != value && value < static_cast<int>(list->GetCount()))
            note(label, list->GetString(selected).utf8_string(), list->GetString(value));
    }
}

void Vdaa_Hybrid_CfgUI::RefreshControls()
{
    for (const line_input& input : LineInputs())
        input.entry->SetIntValue(input.value);
    const vdaa_hybrid_settings& s = preset->working_copy;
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
    for (wxWindow* input :
         std::initializer_list<wxWindow*>{r1_entry, r2_entry, c_entry, length_entry, units_list, gauge_list})
        input->Enable(custom);
    eia_entry->Enable(!custom);
}

void Vdaa_Hybrid_CfgUI::OnCalculate(wxCommandEvent&)
{
    vdaa_hybrid_settings& s = preset->working_copy;
    preset->valid = 1;
    s.custom_sel = line_model_list->GetSelection() > 0 ? 1 : 0;
    vdaa_hybrid_entries read;
    read.acim = acim_entry->GetDoubleValue();
    read.r1_line = r1_entry->GetDoubleValue();
    read.r2_line = r2_entry->GetDoubleValue();
    read.c_line = c_entry->GetDoubleValue();
    read.eian = eia_entry->GetDoubleValue();
    read.length = length_entry->GetDoubleValue();
    preset->take_entries(read);
    // Both lists are read-only and always hold a selection.
    s.units_sel = static_cast<uint8_t>(std::max(units_list->GetSelection(), 0));
    s.gauge_sel = static_cast<uint8_t>(std::max(gauge_list->GetSelection(), 0));
    SetStatusText("*** GENERATING HYBRID COEFFICIENTS ***");
    preset->calc_hybrid_coefs();

    // Each entry as typed against what the preset took.
    entry_report report;
    const double readings[] = {read.acim, read.r1_line, read.r2_line, read.c_line, read.eian, read.length};
    const std::vector<line_input> inputs = LineInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const line_input& input = inputs[i];
        const std::optional<std::string> typed = input.entry->TypedText();
        if (input.entry == eia_entry && s.custom_sel == 1) {
            // The custom line has a model number of its own.
            if (typed)
                report.add(label_text(input.label) + ": " + as_typed(*typed) +
                           " is not used with the CUSTOM line model, set to " + entry_notice::number(input.value));
            continue;
        }
        report.compare_typed_steps(label_text(input.label), typed, readings[i], input.value);
    }
    // The calculation clears `valid` when it could not compute the taps.
    status_notices::show(this, preset->valid == 1 ? "DONE" : "COEFFICIENTS NOT COMPUTED: line model out of range",
                         report.notices());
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
        // The verdict is the kept inputs': the typed ones were not used.
        status_notices::show(this, preset->valid == 1 ? "Inputs Valid" : "Inputs Invalid", uncalculated.notices());
    } else {
        // The line model list stores its choice at once, without CALCULATE.
        preset->saved_copy = preset->working_copy;
    }
    FinishOK(held);
}

void Vdaa_Hybrid_CfgUI::OnCancel(wxCommandEvent&) { CancelEdit(); }
