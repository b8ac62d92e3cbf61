#include "app/my_app.h"

#include "app/main_frame.h"
#include "model/name_table.h"
#include "model/vantrel_tables.h"

#include <wx/filefn.h>

MyApp::MyApp() : show_images(true) {}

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
