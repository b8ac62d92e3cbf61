#include "app/main_log.h"

#include "app/app_clock.h"

#include <wx/textctrl.h>

void main_log::Line(const wxString& line)
{
    // At the end: a click in the log moves the insertion point.
    Append(app_now().Format("%H:%M:%S") + ":  " + line + "\r\n");
}

void main_log::Append(const wxString& part)
{
    if (text)
        text->AppendText(part);
}
