// The modal product selector that starts every run.
#pragma once

#include "model/vantrel_config.h"

#include <wx/dialog.h>

class wxButton;
class wxChoice;
class wxStaticText;

class chipSelectDialog : public wxDialog {
public:
    chipSelectDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);

    // The device of the current entry: always 0, 1 or 2.
    device_type GetDevice() const;
    wxChoice* GetChoice() const { return device_choice; }

private:
    // Every way out (any button, the Escape key, the window manager's close)
    // ends with the current entry's device.
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void Finish();

    wxStaticText* label = nullptr;
    wxChoice* device_choice = nullptr;
    wxButton* ok_button = nullptr;

    wxDECLARE_EVENT_TABLE();
};
