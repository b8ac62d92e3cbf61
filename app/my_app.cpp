#include "app/my_app.h"

#include "app/main_frame.h"
#include "model/name_table.h"
#include "model/vantrel_tables.h"

#include <wx/filefn.h>
#include <wx/utils.h>

MyApp::MyApp() : show_images(true)
{
    // Scroll bars that stay in sight: GTK's overlay bars show only under the
    // pointer, so a list that holds more lines than it shows would not say
    // so. Set before the toolkit starts; a user's own choice stays.
    if (!wxGetEnv("GTK_OVERLAY_SCROLLING", nullptr))
        wxSetEnv("GTK_OVERLAY_SCROLLING", "0");
}

bool MyApp::OnInit()
{
    start_directory = wxGetCwd().utf8_string();
    coef_db_directory = start_directory;
    SetTopWindow(create_main_frame());
    return true;
}

vantrel_api_tool_frame* create_main_frame()
{
    const wxString title = wxString(" ") + "Vantrel API Configuration Tool";
    auto* app = dynamic_cast<MyApp*>(wxTheApp);
    auto* frame = new vantrel_api_tool_frame(title, 50, 50, 450, 600, app ? app->show_images : true);
    frame->RefreshStatus();
    frame->LogMessage(frame->GetStatusLine());
    frame->SetTitle(title + ":   " + table_at(device_names, frame->GetDevice()));
    frame->Show();
    frame->LogMessage("**************************************");
    frame->LogMessage(" ALWAYS EDIT GENERAL PARAMETERS FIRST ");
    frame->LogMessage("**************************************");
    return frame;
}
