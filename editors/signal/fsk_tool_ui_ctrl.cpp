/*
 * Connects the FSK window's entries and readouts to its own copy of the preset. Apply and OK take
 * the same route: read the entries, write them to the preset, calculate, report replaced entries
 * on the status line, then write the results back to the controls. The registers shown come from
 * the preset's working_copy, which is started from saved_copy and stored back there at commit.
 */
#include "editors/signal/fsk_tool_ui_ctrl.h"

#include "model/fsk.h"
#include "model/num_entry.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/checkbox.h>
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
    calculate(preset_readings());
    // Runs after the calculation so that the controls show its results rather than the saved
    // block.
    UpdateControls();
    // Start in the first entry: set after the opener has given the window
    // the focus, which would otherwise land in the FSKDEPTH readout.
    CallAfter([this] { depth_entry->SetFocus(); });
}

void fskToolUI_ctrl::UpdateControls()
{
    // The preset counts the depth from zero and the entry from one: a stored 7 is shown as 8.
    depth_entry->SetIntValue(m_preset->depth + 1);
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
    // The preset brings the FIFO depth into 1..8; calculate names it.
    m_preset->set_fifo_depth(entry_whole(depth_entry->GetDoubleValue()));
    m_preset->space_freq = space_entry->GetDoubleValue();
    m_preset->mark_freq = mark_entry->GetDoubleValue();
    m_preset->amp = amp_entry->GetDoubleValue();
    m_preset->startStopBits = start_stop_box->GetValue() ? 1 : 0;
}

fskToolUI_ctrl::readings fskToolUI_ctrl::entry_readings()
{
    // The order must match the fields of readings, as the braces fill them by position.
    return {{depth_entry->TypedText(), depth_entry->GetDoubleValue()},
            {space_entry->TypedText(), space_entry->GetDoubleValue()},
            {mark_entry->TypedText(), mark_entry->GetDoubleValue()},
            {amp_entry->TypedText(), amp_entry->GetDoubleValue()}};
}

fskToolUI_ctrl::readings fskToolUI_ctrl::preset_readings() const
{
    // No typed text is given, because these values come from the preset and not from the user.
    return {{std::nullopt, m_preset->depth + 1.0},
            {std::nullopt, m_preset->space_freq},
            {std::nullopt, m_preset->mark_freq},
            {std::nullopt, m_preset->amp}};
}

bool fskToolUI_ctrl::calculate(const readings& in)
{
    editor_parts::calculate_as_shown([this] { m_preset->calc_ram_values(); },
                                     [this] {
                                         // A lambda rather than a ready list, so each call reads
                                         // the preset's current values.
                                         return std::vector<double>{m_preset->space_freq, m_preset->mark_freq,
                                                                    m_preset->amp, double(m_preset->depth)};
                                     });
    entry_report report;
    // The 1 brings the stored depth back to the entry's scale: a typed 4 is stored as 3 and
    // compared as 4.
    report.compare_typed_cut(label_text(depth_label), in.depth, m_preset->depth + 1.0, 0);
    report.compare_typed(label_text(space_label), in.space, m_preset->space_freq);
    report.compare_typed(label_text(mark_label), in.mark, m_preset->mark_freq);
    report.compare_typed(label_text(amp_label), in.amp, m_preset->amp);
    // Taken before the reason is added; otherwise an invalid preset would count as a replaced
    // entry.
    const bool named = !report.empty();
    const std::string reason = m_preset->invalid_reason();
    if (!reason.empty())
        report.add(reason);
    status_notices::show(this, m_preset->valid == 1 ? "Inputs Valid" : "Inputs Invalid", report.notices());
    return named;
}

bool fskToolUI_ctrl::apply()
{
    // Has to come first: UpdateControls below overwrites the entries, and with them what the user
    // typed.
    const readings in = entry_readings();
    UpdateConfig();
    const bool named = calculate(in);
    UpdateControls();
    return named;
}

void fskToolUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

// The argument is evaluated first, so the preset holds the entries before FinishOK starts.
void fskToolUI_ctrl::OnOK(wxCommandEvent&) { FinishOK(apply()); }

// Stores the calculated registers in the block from which the next window on this preset starts.
void fskToolUI_ctrl::PrepareCommit() { m_preset->saved_copy = m_preset->working_copy; }

void fskToolUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
