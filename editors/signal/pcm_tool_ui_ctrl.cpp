#include "editors/signal/pcm_tool_ui_ctrl.h"

#include "model/pcm.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/preset_tree.h"

#include <wx/combobox.h>
#include <wx/log.h>
#include <wx/stattext.h>

#include <string>

using editor_parts::label_text;
using editor_parts::select_checked;
using editor_parts::selection_or;

namespace {

// The format list has no entry for the unsupported code 2: its third entry
// is 16-bit linear, code 3.
constexpr int linear_entry = 2;
constexpr int linear_format = 3;

} // namespace

wxBEGIN_EVENT_TABLE(pcmToolUI_ctrl, pcmToolUI_iface)
    EVT_BUTTON(wxID_OK, pcmToolUI_ctrl::OnOK)
    EVT_BUTTON(wxID_CANCEL, pcmToolUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_APPLY, pcmToolUI_ctrl::OnApply)
wxEND_EVENT_TABLE()

pcmToolUI_ctrl::pcmToolUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_pcm_config* preset,
                               const wxPoint& pos, const wxSize& size, long style)
    : pcmToolUI_iface(parent, id, title, pos, size, style), m_preset(EditCopyOf(preset))
{
    SetIcon(application_icon());
    m_preset->working_copy = m_preset->saved_copy;
    const int32_t format = m_preset->working_copy.format;
    select_from_preset();
    apply();
    // The unsupported format 2 (from a project file) has no entry: the window
    // has no status line, so the main log says what it became, as its other
    // lines are written.
    if (format != m_preset->working_copy.format) {
        const wxString note = wxString::FromUTF8(title.utf8_string() + ": " + label_text(format_label) + " " +
                                                 std::to_string(format) + " has no entry, set to " +
                                                 std::to_string(m_preset->working_copy.format) + " (" +
                                                 format_list->GetString(linear_entry).utf8_string() + ")");
        if (preset_tree* tree = find_preset_tree(this))
            tree->LogMessage(note);
        else
            wxLogMessage("%s", note);
    }
}

void pcmToolUI_ctrl::select_from_preset()
{
    const pcm_settings& w = m_preset->working_copy;
    select_checked(format_list, w.format == linear_format ? linear_entry : w.format);
    select_checked(alaw_list, w.alaw);
    select_checked(tristate_list, w.tristate);
    select_checked(drive_list, w.tx_edge);
    select_checked(wideband_list, w.widebandEn);
}

void pcmToolUI_ctrl::read_choices()
{
    pcm_settings& w = m_preset->working_copy;
    const int format = selection_or(format_list, 0);
    w.format = format == linear_entry ? linear_format : format;
    w.alaw = selection_or(alaw_list, 0);
    w.tx_edge = selection_or(drive_list, 0);
    w.tristate = selection_or(tristate_list, 0);
    w.widebandEn = selection_or(wideband_list, 0);
}

void pcmToolUI_ctrl::show_registers()
{
    const pcm_settings& w = m_preset->working_copy;
    pcmmode_readout->SetHexValue(w.PCMMODE);
    enhance_readout->SetHexValue(w.ENHANCE);
    pcmtxhi_readout->SetHexValue(w.PCMTXHI);
}

void pcmToolUI_ctrl::apply()
{
    read_choices();
    m_preset->calc_regs();
    show_registers();
    // The copy holds what OK would commit, so that Save and Generate can
    // tell what this window holds uncommitted.
    PrepareCommit();
}

void pcmToolUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

void pcmToolUI_ctrl::OnOK(wxCommandEvent&)
{
    // Every choice is an entry of its list: nothing to replace.
    apply();
    FinishOK(false);
}

void pcmToolUI_ctrl::PrepareCommit() { m_preset->saved_copy = m_preset->working_copy; }

void pcmToolUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
