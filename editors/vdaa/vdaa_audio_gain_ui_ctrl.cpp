#include "editors/vdaa/vdaa_audio_gain_ui_ctrl.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "model/vantrel_tables.h"
#include "model/vdaa_audio_gain.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include <algorithm>

using namespace editor_parts;
using namespace vdaa_editor;

wxBEGIN_EVENT_TABLE(Vdaa_Audio_Gain_CfgUI, Vdaa_Audio_Gain_CfgUI_iface)
    EVT_RADIOBOX(Vdaa_Audio_Gain_CfgUI_iface::ID_COARSE_SELECT, Vdaa_Audio_Gain_CfgUI::OnCoarseGainSelect)
    EVT_RADIOBOX(Vdaa_Audio_Gain_CfgUI_iface::ID_FINE_SELECT, Vdaa_Audio_Gain_CfgUI::OnFineGainSelect)
    EVT_COMBOBOX(Vdaa_Audio_Gain_CfgUI_iface::ID_COARSE_GAIN, Vdaa_Audio_Gain_CfgUI::OnCoarseGain)
    EVT_COMBOBOX(Vdaa_Audio_Gain_CfgUI_iface::ID_FINE_GAIN, Vdaa_Audio_Gain_CfgUI::OnFineGain)
    EVT_COMBOBOX(Vdaa_Audio_Gain_CfgUI_iface::ID_AOUT_GAIN, Vdaa_Audio_Gain_CfgUI::OnAoutGain)
    EVT_BUTTON(wxID_OK, Vdaa_Audio_Gain_CfgUI::OnOK)
    EVT_BUTTON(wxID_APPLY, Vdaa_Audio_Gain_CfgUI::OnApply)
    EVT_BUTTON(wxID_CANCEL, Vdaa_Audio_Gain_CfgUI::OnCancel)
wxEND_EVENT_TABLE()

Vdaa_Audio_Gain_CfgUI::Vdaa_Audio_Gain_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title,
                                             vdaa_audio_gain_config* config, const wxPoint& pos, const wxSize& size,
                                             long)
    : Vdaa_Audio_Gain_CfgUI_iface(parent, id, title, pos, size), preset(EditCopyOf(config))
{
    SetIcon(application_icon());
    preset->working_copy = preset->saved_copy;
    FillAoutChoices();
    FillCoarseChoices();
    FillFineChoices();
    // A step beyond its list (from a project file) is limited now and said,
    // so that the lists show what OK keeps.
    entry_report report;
    Calculate(preset->saved_copy, report);
    RefreshControls();
    ShowReport(report);
}

void Vdaa_Audio_Gain_CfgUI::FillAoutChoices()
{
    aout_list->Set(entries(vdaa_total_gain_labels));
    select_entry(aout_list, preset->working_copy.aoutGainSelect);
}

void Vdaa_Audio_Gain_CfgUI::FillCoarseChoices()
{
    vdaa_audio_gain_settings& s = preset->working_copy;
    // Coarse gain reaches 12 dB, coarse attenuation 15 dB.
    const uint8_t limit = vdaa_audio_gain_config::coarse_limit(s.xga2);
    const std::size_t count = std::min<std::size_t>(limit + 1u, std::size(vdaa_coarse_gain_labels));
    coarse_list->Set(entries(vdaa_coarse_gain_labels, count));
    if (s.xga2 != 1 && s.coarseGainSelect > limit)
        s.coarseGainSelect = limit;
    select_entry(coarse_list, s.coarseGainSelect);
}

void Vdaa_Audio_Gain_CfgUI::FillFineChoices()
{
    fine_list->Set(entries(vdaa_fine_gain_labels));
    select_entry(fine_list, preset->working_copy.fineGainSelect);
}

void Vdaa_Audio_Gain_CfgUI::RefreshControls()
{
    const vdaa_audio_gain_settings& s = preset->working_copy;
    coarse_select->SetSelection(s.xga2 == 1 ? 1 : 0);
    fine_select->SetSelection(s.xga3 == 1 ? 1 : 0);
    select_entry(coarse_list, s.coarseGainSelect);
    select_entry(fine_list, s.fineGainSelect);
    select_entry(aout_list, s.aoutGainSelect);
    xxg2_readout->SetDecValue(s.coarseGainSelect);
    xga2_readout->SetDecValue(s.xga2);
    xxg3_readout->SetDecValue(s.fineGainSelect);
    xga3_readout->SetDecValue(s.xga3);
    axm_readout->SetDecValue(s.aoutGainSelect);
    total_display->SetDoubleValue(s.total_gain);
}

void Vdaa_Audio_Gain_CfgUI::OnCoarseGainSelect(wxCommandEvent&)
{
    const uint8_t step = preset->working_copy.coarseGainSelect;
    preset->working_copy.xga2 = static_cast<uint8_t>(coarse_select->GetSelection() == 1 ? 1 : 0);
    FillCoarseChoices();
    // Coarse gain stops at 12 dB: a larger attenuation step is brought down.
    if (preset->working_copy.coarseGainSelect != step) {
        entry_report report;
        report.compare(label_text(coarse_label), step, preset->working_copy.coarseGainSelect);
        ShowReport(report);
    }
}

void Vdaa_Audio_Gain_CfgUI::OnFineGainSelect(wxCommandEvent&)
{
    preset->working_copy.xga3 = static_cast<uint8_t>(fine_select->GetSelection() == 1 ? 1 : 0);
    FillFineChoices();
}

void Vdaa_Audio_Gain_CfgUI::OnCoarseGain(wxCommandEvent&)
{
    if (coarse_list->GetSelection() >= 0)
        preset->working_copy.coarseGainSelect = selection_byte(coarse_list);
}

void Vdaa_Audio_Gain_CfgUI::OnFineGain(wxCommandEvent&)
{
    if (fine_list->GetSelection() >= 0)
        preset->working_copy.fineGainSelect = selection_byte(fine_list);
}

void Vdaa_Audio_Gain_CfgUI::OnAoutGain(wxCommandEvent&)
{
    if (aout_list->GetSelection() >= 0)
        preset->working_copy.aoutGainSelect = selection_byte(aout_list);
}

namespace {

// What the list holds for its field: the selected entry, or the entry that
// a typed text names (by its text or its number). Typed text that names none
// leaves the field as it is, and `report` says so.
void read_typed(wxComboBox* list, const wxStaticText* label, uint8_t& field, entry_report& report)
{
    if (list->GetSelection() != wxNOT_FOUND)
        return;
    const int named = named_entry(list);
    if (named != wxNOT_FOUND) {
        field = static_cast<uint8_t>(named);
        return;
    }
    const wxString kept = field < list->GetCount() ? list->GetString(field) : wxString("the previous step");
    report.add(entry_notice::not_listed(label_text(label), list->GetValue().Strip(wxString::both).utf8_string(),
                                        kept.utf8_string() + " kept"));
}

} // namespace

void Vdaa_Audio_Gain_CfgUI::Calculate(vdaa_audio_gain_settings before, entry_report& report)
{
    preset->calc_total_gain();
    const vdaa_audio_gain_settings& s = preset->working_copy;
    // The calculation clears `valid` when it limits a step, which judges the
    // step given, not the one the window now shows and the next OK commits:
    // after a limit the steps are calculated once more, so that an Apply
    // straight after gives the same verdict.
    if (s.coarseGainSelect != before.coarseGainSelect || s.fineGainSelect != before.fineGainSelect)
        preset->calc_total_gain();
    report.compare(label_text(coarse_label), before.coarseGainSelect, s.coarseGainSelect);
    report.compare(label_text(fine_label), before.fineGainSelect, s.fineGainSelect);
}

void Vdaa_Audio_Gain_CfgUI::ShowReport(const entry_report& report)
{
    status_notices::show(this, verdict_text(preset->valid), report.notices());
}

bool Vdaa_Audio_Gain_CfgUI::Apply()
{
    vdaa_audio_gain_settings& s = preset->working_copy;
    entry_report report;
    read_typed(fine_list, fine_label, s.fineGainSelect, report);
    read_typed(aout_list, aout_label, s.aoutGainSelect, report);
    // Only a step read from a project file can lie beyond its list.
    Calculate(s, report);
    // The saved block is what the files take: in the copy it holds what was
    // applied, so Save and Generate can tell this window holds changes.
    preset->saved_copy = s;
    RefreshControls();
    ShowReport(report);
    return !report.empty();
}

void Vdaa_Audio_Gain_CfgUI::OnApply(wxCommandEvent&) { Apply(); }

void Vdaa_Audio_Gain_CfgUI::OnOK(wxCommandEvent&) { FinishOK(Apply()); }

void Vdaa_Audio_Gain_CfgUI::OnCancel(wxCommandEvent&) { CancelEdit(); }
