#include "editors/vdaa/vdaa_ring_ui_ctrl.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "model/vdaa_ring_validation.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/status_notices.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

using namespace editor_parts;
using namespace vdaa_editor;

namespace {

void show_in_range(wxSpinCtrl* spin, int value)
{
    spin->SetValue(std::clamp(value, spin->GetMin(), spin->GetMax()));
}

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
    show_in_range(fmin_spin, s.fMin);
    show_in_range(fmax_spin, s.fMax);
    show_in_range(ton_spin, s.tOn);
    show_in_range(toff_spin, s.tOff);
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
    s.fMin = static_cast<uint8_t>(fmin_spin->GetValue());
    s.fMax = static_cast<uint8_t>(fmax_spin->GetValue());
    s.tOn = static_cast<uint16_t>(ton_spin->GetValue());
    s.tOff = static_cast<uint16_t>(toff_spin->GetValue());
    // The other lists are read-only and always hold a selection.
    s.rdly = selection_byte(rdly_list);
    s.rpol = selection_byte(rpol_list);
    s.rdi = selection_byte(rdi_list);
    s.rt1_2 = selection_byte(rt_list);
    s.rfwe = status_index(rfwe_list);
    const uint8_t entered_min = s.fMin;
    const uint8_t entered_max = s.fMax;
    preset->derive_ring_validation();
    // The saved block is what the files take: in the copy it holds what was
    // applied, so Save and Generate can tell this window holds changes.
    preset->saved_copy = s;
    RefreshControls();
    if (preset->valid == 1)
        status_notices::show(this, inputs_valid_text, {});
    else
        status_notices::show(this, "", {validity_text(entered_min, entered_max).utf8_string()});
    return preset->valid != 1;
}

// What the derivation replaced, by the field's label. The spin controls keep
// both frequencies within 13..68 Hz, so only a maximum below the minimum is
// left to mend.
wxString Vdaa_Ring_Detect_CfgUI::validity_text(uint8_t entered_min, uint8_t entered_max) const
{
    const vdaa_ring_validation_settings& s = preset->working_copy;
    if (preset->valid == 1)
        return inputs_valid_text;
    if (s.fMin != entered_min)
        return wxString::Format("%s: out of range, set to %d Hz", fmin_label->GetLabel(), s.fMin);
    if (s.fMax != entered_max)
        return wxString::Format("%s: below the minimum, set to %d Hz", fmax_label->GetLabel(), s.fMax);
    return rfwe_label->GetLabel() + ": no such entry, set to the first";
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
