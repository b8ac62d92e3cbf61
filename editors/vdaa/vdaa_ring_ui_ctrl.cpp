#include "editors/vdaa/vdaa_ring_ui_ctrl.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "model/vdaa_ring_validation.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

using namespace editor_parts;
using namespace vdaa_editor;

namespace {

// A status index the list does not offer (only a project file can hold one)
// is stored as the first entry.
uint8_t status_index(const wxComboBox* list) { return static_cast<uint8_t>(std::max(list->GetSelection(), 0)); }

} // namespace

wxBEGIN_EVENT_TABLE(Vdaa_Ring_Detect_CfgUI, Vdaa_Ring_Detect_CfgUI_iface)
    EVT_CHECKBOX(wxID_ANY, Vdaa_Ring_Detect_CfgUI::OnCheckBox)
    EVT_BUTTON(wxID_OK, Vdaa_Ring_Detect_CfgUI::OnOK)
    EVT_BUTTON(wxID_APPLY, Vdaa_Ring_Detect_CfgUI::OnApply)
    EVT_BUTTON(wxID_CANCEL, Vdaa_Ring_Detect_CfgUI::OnCancel)
wxEND_EVENT_TABLE()

Vdaa_Ring_Detect_CfgUI::Vdaa_Ring_Detect_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title,
                                               vdaa_ringval_config* config, const wxPoint& pos, const wxSize& size,
                                               long)
    : Vdaa_Ring_Detect_CfgUI_iface(parent, id, title, pos, size), preset(EditCopyOf(config))
{
    SetIcon(application_icon());
    preset->working_copy = preset->saved_copy;
    RefreshControls();
    // Gives the status list the entries of the stored validation mode.
    wxCommandEvent none;
    OnCheckBox(none);
}

void Vdaa_Ring_Detect_CfgUI::RefreshControls()
{
    const vdaa_ring_validation_settings& s = preset->working_copy;
    rngv_box->SetValue(s.rngv != 0);
    fmin_entry->SetIntValue(s.fMin);
    fmax_entry->SetIntValue(s.fMax);
    ton_entry->SetIntValue(s.tOn);
    toff_entry->SetIntValue(s.tOff);
    select_entry(rdly_list, s.rdly);
    select_entry(rpol_list, s.rpol);
    select_entry(rdi_list, s.rdi);
    select_entry(rt_list, s.rt1_2);
    select_entry(rfwe_list, s.rfwe);
    const uint8_t values[OUT_COUNT] = {s.rngv, s.ras, s.rmx,  s.rto,   s.rcc,  s.rdly,
                                       s.rpol, s.rdi, s.rt_hi, s.rt_lo, s.rfwe};
    for (int i = 0; i < OUT_COUNT; ++i)
        readout[i]->SetDecValue(values[i]);
}

bool Vdaa_Ring_Detect_CfgUI::Apply()
{
    vdaa_ring_validation_settings& s = preset->working_copy;
    vdaa_ring_entries read;
    read.fMin = fmin_entry->GetDoubleValue();
    read.fMax = fmax_entry->GetDoubleValue();
    read.tOn = ton_entry->GetDoubleValue();
    read.tOff = toff_entry->GetDoubleValue();
    preset->take_entries(read);
    const uint8_t limited_max = s.fMax;
    // The other lists are read-only and always hold a selection.
    s.rdly = selection_byte(rdly_list);
    s.rpol = selection_byte(rpol_list);
    s.rdi = selection_byte(rdi_list);
    s.rt1_2 = selection_byte(rt_list);
    s.rfwe = status_index(rfwe_list);
    const uint8_t chosen_status = s.rfwe;
    preset->derive_ring_validation();
    if (s.fMax != limited_max || s.rfwe != chosen_status)
        // The derivation clears `valid` when it replaces a value, which judges
        // what was typed, not what the window now shows and the next OK
        // commits: after a replacement the values are derived once more, so
        // that an Apply straight after, on the same values, gives the same
        // verdict.
        preset->derive_ring_validation();

    // Each entry as typed against what the preset took.
    entry_report report;
    const std::optional<std::string> typed_max = fmax_entry->TypedText();
    report.compare_typed_steps(label_text(fmin_label), fmin_entry->TypedText(), read.fMin, s.fMin);
    if (s.fMax != limited_max && limited_max == std::trunc(read.fMax))
        // A maximum within the range but below the minimum.
        report.add(entry_notice::typed_below_minimum(label_text(fmax_label),
                                                     typed_max ? *typed_max : entry_notice::number(read.fMax),
                                                     s.fMin, s.fMax));
    else
        report.compare_typed_steps(label_text(fmax_label), typed_max, read.fMax, s.fMax);
    report.compare_typed_steps(label_text(ton_label), ton_entry->TypedText(), read.tOn, s.tOn);
    report.compare_typed_steps(label_text(toff_label), toff_entry->TypedText(), read.tOff, s.tOff);
    if (s.rfwe != chosen_status)
        report.add(label_text(rfwe_label) + ": no such entry, set to the first");

    // The saved block is what the files take: in the copy it holds what was
    // applied, so Save and Generate can tell this window holds changes.
    preset->saved_copy = s;
    RefreshControls();
    status_notices::show(this, verdict_text(preset->valid), report.notices());
    return !report.empty();
}

void Vdaa_Ring_Detect_CfgUI::OnApply(wxCommandEvent&) { Apply(); }

void Vdaa_Ring_Detect_CfgUI::OnOK(wxCommandEvent&) { FinishOK(Apply()); }

void Vdaa_Ring_Detect_CfgUI::OnCancel(wxCommandEvent&) { CancelEdit(); }

void Vdaa_Ring_Detect_CfgUI::OnCheckBox(wxCommandEvent&)
{
    const int remembered = rfwe_list->GetSelection();
    preset->working_copy.rngv = rngv_box->GetValue() ? 1 : 0;
    rfwe_list->Set(entries(preset->working_copy.rngv == 0 ? rfwe_box_choices : rfwe_validated_choices));
    rfwe_list->SetSelection(std::max(remembered, 0));
}
