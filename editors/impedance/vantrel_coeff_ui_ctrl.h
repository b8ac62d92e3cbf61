// Behaviour of the impedance editor: fills the 32 coefficient values from a
// coefficient script or the coefficient wizard, and edits the path gains.
// The window edits its own copy of the preset: a script read, a wizard's
// choice and Apply's gains go into the copy, OK commits it with where its
// values came from, Cancel and the close box drop it.
#pragma once

#include "editors/impedance/vantrel_coeff_ui_iface.h"

#include <string>
#include <vector>

class vantrel_coeff;

class vantrel_coeffUI_ctrl : public vantrel_coeffUI_iface {
public:
    // `preset` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting it.
    vantrel_coeffUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_coeff* preset,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_FRAME_STYLE);
    ~vantrel_coeffUI_ctrl() override;

    // The window's copy.
    vantrel_coeff* GetPreset() const { return m_preset; }

private:
    void OnLoadFile(wxCommandEvent& event);
    void OnSearchDatabase(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnResolution(wxCommandEvent& event);
    void PrepareCommit() override;

    void refresh();
    // "Inputs Valid", or why the coefficients are not (the refused script's
    // fault, when the last script read was refused).
    void show_status(const std::vector<std::string>& gain_notices = {});
    // The gain entries into the working copy; false (the status line names
    // each entry and what was typed) when the copy took a typed gain
    // otherwise than typed.
    bool read_gains();
    wxString script_folder() const;

    // Why the last script read was refused ("" when it was not).
    std::string script_fault;

    vantrel_coeff* m_preset;
    wxWindow* m_parent;

    wxDECLARE_EVENT_TABLE();
};
