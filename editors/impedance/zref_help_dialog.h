// The impedance model help window of the coefficient selection wizard: what
// Zref, Rprot and Rfuse stand for, with a drawing of each.
#pragma once

#include <wx/dialog.h>

class wxBitmap;
class wxButton;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;

class zrefHelpDialog : public wxDialog {
public:
    // The title and style are replaced by the window's own.
    zrefHelpDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    ~zrefHelpDialog() override;

    // The two drawings, as the window shows them.
    static wxBitmap zref_picture();
    static wxBitmap line_picture();

private:
    void OnClose(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    void set_properties();
    void do_layout();

    wxStaticText* heading = nullptr;
    wxStaticText* zref_text[4] = {};
    wxStaticBitmap* zref_bitmap = nullptr;
    wxStaticLine* line1 = nullptr;
    wxStaticText* line_text[3] = {};
    wxStaticBitmap* line_bitmap = nullptr;
    wxStaticLine* line2 = nullptr;
    wxButton* close_button = nullptr;

    wxDECLARE_EVENT_TABLE();
};
