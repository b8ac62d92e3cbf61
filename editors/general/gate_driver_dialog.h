// The warning about the gate-driver setting of the DC-DC converter.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxStaticText;

class GenericInfoDialog : public wxDialog {
public:
    // The title is always "Gate Drive Installation Warning", whatever is passed.
    GenericInfoDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* heading;
    wxStaticText* body;
    wxButton* ok_button;

private:
    void OnOK(wxCommandEvent& event);

    void set_properties();
    void do_layout();

    wxDECLARE_EVENT_TABLE();
};
