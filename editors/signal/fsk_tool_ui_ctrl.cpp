#include "editors/signal/fsk_tool_ui_ctrl.h"

#include "model/fsk.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

using editor_parts::label_text;

wxBEGIN_EVENT_TABLE(fskToolUI_ctrl, fskToolUI_iface)
    EVT_BUTTON(wxID_OK, fskToolUI_ctrl::OnOK)
    EVT_BUTTON(wxID_CANCEL, fskToolUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_APPLY, fskToolUI_ctrl::OnApply)
wxEND_EVENT_TABLE()

fskToolUI_ctrl::fskToolUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_fsk_config* preset,
                               const wxPoint& pos, const wxSize& size, long style)
    : fskToolUI_iface(parent, id, title, pos, size, style), m_preset(EditCopyOf(preset))
{
    SetIcon(application_icon());
    m_preset->working_copy = m_preset->saved_copy;
    // The saved block may be older than the inputs (a project just loaded).
    calculate();
    UpdateControls();
}

void fskToolUI_ctrl::UpdateControls()
{
    editor_parts::set_spin(depth_spin, m_preset->depth + 1.0);
    space_entry->SetDoubleValue(m_preset->space_freq);
    mark_entry->SetDoubleValue(m_preset->mark_freq);
    amp_entry->SetDoubleValue(m_preset->amp);
    start_stop_box->SetValue(m_preset->startStopBits != 0);
    const fsk_regs& r = m_preset->working_copy;
    depth_readout->SetHexValue(r.fsk_depth);
    freq0_readout->SetHexValue(r.FSKFREQ0);
    freq1_readout->SetHexValue(r.FSKFREQ1);
    amp0_readout->SetHexValue(r.FSKAMP0);
    amp1_readout->SetHexValue(r.FSKAMP1);
    fsk01_readout->SetHexValue(r.FSK01);
    fsk10_readout->SetHexValue(r.FSK10);
    omode_readout->SetHexValue(r.omode);
}

void fskToolUI_ctrl::UpdateConfig()
{
    // The spin control keeps its value within 1..8.
    m_preset->depth = static_cast<uint8_t>(editor_parts::spin_reading(depth_spin) - 1);
    m_preset->space_freq = space_entry->GetDoubleValue();
    m_preset->mark_freq = mark_entry->GetDoubleValue();
    m_preset->amp = amp_entry->GetDoubleValue();
    m_preset->startStopBits = start_stop_box->GetValue() ? 1 : 0;
}

bool fskToolUI_ctrl::calculate()
{
    const double space = m_preset->space_freq, mark = m_preset->mark_freq, amp = m_preset->amp;
    m_preset->calc_ram_values();
    entry_report report;
    report.compare(label_text(space_label), space, m_preset->space_freq);
    report.compare(label_text(mark_label), mark, m_preset->mark_freq);
    report.compare(label_text(amp_label), amp, m_preset->amp);
    const bool replaced = !report.empty();
    const std::string reason = m_preset->invalid_reason();
    if (!reason.empty())
        report.add(reason);
    if (m_preset->valid == 1)
        status_notices::show(this, "Inputs Valid", {});
    else
        status_notices::show(this, "Inputs Invalid", report.notices());
    return replaced;
}

bool fskToolUI_ctrl::apply()
{
    UpdateConfig();
    const bool replaced = calculate();
    UpdateControls();
    return replaced;
}

void fskToolUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

void fskToolUI_ctrl::OnOK(wxCommandEvent&) { FinishOK(apply()); }

void fskToolUI_ctrl::PrepareCommit() { m_preset->saved_copy = m_preset->working_copy; }

void fskToolUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
