#include "editors/impedance/vantrel_coeff_ui_ctrl.h"

#include "editors/impedance/coeff_sel_wiz_ui.h"
#include "model/impedance.h"
#include "model/vantrel_config.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/utils.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// The block's values in the order of coeff_value_names.
void block_values(const coef_block& b, uint32_t (&values)[coeff_value_count])
{
    const uint32_t all[coeff_value_count] = {
        b.ZSYNTH_B0, b.ZSYNTH_B1,   b.ZSYNTH_B2,    b.ZSYNTH_A1,    b.ZSYNTH_A2,    b.ECFIR_C2,    b.ECFIR_C3,
        b.ECFIR_C4,  b.ECFIR_C5,    b.ECFIR_C6,     b.ECFIR_C7,     b.ECFIR_C8,     b.ECFIR_C9,    b.ECIIR_B0,
        b.ECIIR_B1,  b.ECIIR_A1,    b.ECIIR_A2,     b.RXACEQ_C0,    b.RXACEQ_C1,    b.RXACEQ_C2,   b.RXACEQ_C3,
        b.RXACHPF_B0_1, b.RXACHPF_B1_1, b.RXACHPF_A1_1, b.TXACEQ_C0, b.TXACEQ_C1, b.TXACEQ_C2, b.TXACEQ_C3,
        b.TXACGAIN,  b.RXACGAIN,    b.RXACGAIN_SAVE, b.RA,
    };
    std::copy(std::begin(all), std::end(all), std::begin(values));
}

// What one gain entry holds, in tenths of a dB: the preset's value while the
// entry is untouched (a stored 3.5 dB shows as "3" under whole dB), else what
// was typed, as the preset takes it (whole dB or tenths, within -30..6 dB).
// `report` names the entry when that is not what was typed.
int16_t read_gain(wxNumBounded* entry, const wxStaticText* label, int16_t stored, bool hi_res,
                  entry_report& report)
{
    const std::optional<std::string> typed = entry->TypedText();
    if (!typed)
        return stored;
    const double read = entry->GetDoubleValue();
    bool limited = false;
    const int16_t tenths = path_gain_tenths(read, hi_res, limited);
    // The label's "*" points to the note below the entries.
    std::string name = editor_parts::label_text(label);
    if (!name.empty() && name.back() == '*')
        name.pop_back();
    report.compare_typed_steps(name, typed, read, tenths / 10.0, hi_res ? 10 : 1);
    return tenths;
}

// "name.txt, line 3: RAM 999 names no coefficient".
std::string script_fault_text(const std::string& path, const vantrel_coeff::script_fault& fault)
{
    return wxFileName(wxString::FromUTF8(path)).GetFullName().utf8_string() + ", " + fault.text();
}

} // namespace

wxBEGIN_EVENT_TABLE(vantrel_coeffUI_ctrl, vantrel_coeffUI_iface)
    EVT_BUTTON(vantrel_coeffUI_iface::ID_LOAD_FILE, vantrel_coeffUI_ctrl::OnLoadFile)
    EVT_BUTTON(vantrel_coeffUI_iface::ID_SEARCH_DB, vantrel_coeffUI_ctrl::OnSearchDatabase)
    EVT_BUTTON(wxID_OK, vantrel_coeffUI_ctrl::OnOK)
    EVT_BUTTON(wxID_APPLY, vantrel_coeffUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, vantrel_coeffUI_ctrl::OnCancel)
    EVT_COMBOBOX(wxID_ANY, vantrel_coeffUI_ctrl::OnResolution)
wxEND_EVENT_TABLE()

vantrel_coeffUI_ctrl::vantrel_coeffUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title,
                                           vantrel_coeff* preset, const wxPoint& pos, const wxSize& size, long style)
    : vantrel_coeffUI_iface(parent, id, title, pos, size, style), m_preset(EditCopyOf(preset)), m_parent(parent)
{
    SetIcon(application_icon());
    refresh();
    // A preset whose script failed when the project was loaded says why.
    vantrel_coeff::script_fault fault;
    if (m_preset->valid != 1 && !m_preset->is_db && !m_preset->file.empty()) {
        coef_block scratch = m_preset->working_copy;
        vantrel_coeff::load_coef_script(scratch, m_preset->file, &fault);
    }
    if (!fault.reason.empty())
        script_fault = script_fault_text(m_preset->file, fault);
    show_status();
}

vantrel_coeffUI_ctrl::~vantrel_coeffUI_ctrl()
{
    if (m_parent && !m_parent->IsBeingDeleted()) {
        wxWindow* top = wxGetTopLevelParent(m_parent);
        if (!top || !top->IsBeingDeleted())
            m_parent->SetFocus();
    }
}

void vantrel_coeffUI_ctrl::refresh()
{
    const coef_block& w = m_preset->working_copy;
    resolution_list->SetSelection(w.hi_res != 0 ? 1 : 0);
    if (w.hi_res != 0) {
        tx_gain_entry->SetClampedValue(w.txgain_db / 10.0, "%.1f");
        rx_gain_entry->SetClampedValue(w.rxgain_db / 10.0, "%.1f");
    } else {
        tx_gain_entry->SetIntValue(w.txgain_db / 10);
        rx_gain_entry->SetIntValue(w.rxgain_db / 10);
    }
    uint32_t values[coeff_value_count];
    block_values(w, values);
    for (int i = 0; i < coeff_value_count; ++i)
        value_box[i]->SetHexValue(values[i]);
}

void vantrel_coeffUI_ctrl::show_status(const std::vector<std::string>& gain_notices)
{
    // A replaced gain leaves the coefficients as they were, so the verdict
    // stays the preset's own and the notices follow it.
    std::vector<std::string> notices;
    if (m_preset->valid != 1 && !script_fault.empty())
        notices.push_back(script_fault);
    notices.insert(notices.end(), gain_notices.begin(), gain_notices.end());
    status_notices::show(this, m_preset->valid == 1 ? "Inputs Valid" : "Inputs Invalid", notices);
}

bool vantrel_coeffUI_ctrl::read_gains()
{
    coef_block& w = m_preset->working_copy;
    const bool hi_res = w.hi_res != 0;
    entry_report report;
    w.txgain_db = read_gain(tx_gain_entry, tx_gain_label, w.txgain_db, hi_res, report);
    w.rxgain_db = read_gain(rx_gain_entry, rx_gain_label, w.rxgain_db, hi_res, report);
    show_status(report.notices());
    return report.empty();
}

void vantrel_coeffUI_ctrl::OnApply(wxCommandEvent&)
{
    read_gains();
    refresh();
}

void vantrel_coeffUI_ctrl::OnOK(wxCommandEvent&)
{
    // A gain brought into range stays on screen with its notice, to be
    // committed by the next OK, rather than stored unseen.
    const bool held = !read_gains();
    refresh();
    FinishOK(held);
}

void vantrel_coeffUI_ctrl::PrepareCommit()
{
    // The project file takes its gains from the saved block.
    m_preset->saved_copy = m_preset->working_copy;
    m_preset->saved_valid = 1;
}

void vantrel_coeffUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }

void vantrel_coeffUI_ctrl::OnResolution(wxCommandEvent&)
{
    const int index = resolution_list->GetSelection();
    if (index >= 0 && index != m_preset->working_copy.hi_res)
        m_preset->working_copy.hi_res = static_cast<uint8_t>(index);
}

// The folder of the script last read, else the user's home folder.
wxString vantrel_coeffUI_ctrl::script_folder() const
{
    if (!m_preset->is_db && !m_preset->file.empty()) {
        const wxFileName last(wxString::FromUTF8(m_preset->file));
        if (last.DirExists())
            return last.GetPath();
    }
    return wxGetHomeDir();
}

void vantrel_coeffUI_ctrl::OnLoadFile(wxCommandEvent&)
{
    std::string path;
    {
        wxFileDialog dialog(this, "Choose coefficient generator output file", script_folder(), wxEmptyString,
                            "*.txt", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK)
            path = dialog.GetPath().utf8_string();
    }
    if (path.empty()) {
        // A cancelled dialog reads the last script again. A preset with no
        // script (defaults or a database choice) stays as it is.
        if (m_preset->is_db || m_preset->file.empty()) {
            refresh();
            return;
        }
        path = m_preset->file;
    }
    vantrel_coeff::script_fault fault;
    m_preset->valid = vantrel_coeff::load_coef_script(m_preset->working_copy, path, &fault) ? 1 : 0;
    m_preset->file = path;
    m_preset->is_db = false;
    script_fault = m_preset->valid == 0 ? script_fault_text(path, fault) : std::string();
    refresh();
    show_status();
    if (m_preset->valid == 0) {
        wxMessageDialog box(this, wxString::FromUTF8("File may be invalid\n\n" + path + "\n" + fault.text()), "ERROR",
                            wxOK | wxICON_ERROR);
        box.ShowModal();
    }
}

void vantrel_coeffUI_ctrl::OnSearchDatabase(wxCommandEvent&)
{
    std::string name = m_preset->file;
    {
        coeffSelWizUI wizard(this, m_preset, wxID_ANY, "COEFF WIZARD", wxDefaultPosition, wxDefaultSize, 0);
        // A wizard without a database has told the user why and has nothing to show.
        if (wizard.HasDatabase() && wizard.ShowModal() == coeffSelWizUI::result_ok) {
            m_preset->is_db = true;
            name = wizard.GetDatabaseName();
            m_preset->db_about = wizard.GetDatabaseInfo();
            m_preset->filter = wizard.GetFilter();
            m_preset->valid = 1;
            script_fault.clear();
        }
    }
    m_preset->file = name;
    refresh();
    show_status();
}
