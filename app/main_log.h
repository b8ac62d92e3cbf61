// The main window's log, the text under the preset tree. The frame owns the
// text control; the tree (for the editors opened from it) and the file
// commands write to it through this.
#pragma once

#include <wx/string.h>

class wxTextCtrl;

class main_log {
public:
    explicit main_log(wxTextCtrl* control = nullptr) : text(control) {}

    // Appends "HH:MM:SS:  line\r\n" at the end, the time from app_now()
    // (model texts: wxString::FromUTF8).
    void Line(const wxString& line);
    // Appends `part` at the end as it is.
    void Append(const wxString& part);

private:
    wxTextCtrl* text;
};
