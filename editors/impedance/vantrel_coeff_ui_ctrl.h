// Behaviour of the impedance editor: fills the 32 coefficient values from a
// coefficient script or the coefficient wizard, and edits the path gains.
#pragma once

#include "editors/impedance/vantrel_coeff_ui_iface.h"
#include "model/cwfe_util.h"

#include <cstdint>
#include <string>

class vantrel_coeff;

class vantrel_coeffUI_ctrl : public vantrel_coeffUI_iface {
public:
    // `preset` is borrowed: the preset tree owns it and closes this window
    // before deleting it.
    vantrel_coeffUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_coeff* preset,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_FRAME_STYLE);
    ~vantrel_coeffUI_ctrl() override;

    vantrel_coeff* GetPreset() const { return m_preset; }

private:
    void OnLoadFile(wxCommandEvent& event);
    void OnSearchDatabase(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnResolution(wxCommandEvent& event);

    void refresh();
    // "Inputs Valid", or why the coefficients are not (the refused script's
    // fault, when the last script read was refused).
    void show_status();
    // The gain entries into the working copy; false (the status line says
    // which and why) when a typed gain was brought into -30..6 dB.
    bool read_gains();
    wxString script_folder() const;

    // Why the last script read was refused ("" when it was not).
    std::string script_fault;

    vantrel_coeff* m_preset;
    wxWindow* m_parent;

    // Where the values came from when the window opened: Cancel restores it
    // with the values, so a cancelled script or database choice does not
    // reach the project file, whose load would read that source again.
    struct source_state {
        bool is_db = false;
        std::string db_about;
        coef_filter filter;
        std::string file;
        uint8_t valid = 0;
    };
    source_state opened_source;

    wxDECLARE_EVENT_TABLE();
};
