// The main frame's file and generation commands. Each runs its dialogs,
// calls the model and reports through the frame's log and message boxes.
#pragma once

class vantrel_api_tool_frame;
class wxString;

void save_config_command(vantrel_api_tool_frame& frame);           // "&Save Config (xml)"
void load_config_command(vantrel_api_tool_frame& frame);           // "&Load Config (xml)"
void generate_source_command(vantrel_api_tool_frame& frame);       // "&Generate Source Code"
void save_testin_command(vantrel_api_tool_frame& frame);           // "&Save Test-In Config (xml)"
void load_testin_command(vantrel_api_tool_frame& frame);           // "&Load Test-In Config (xml)"
void generate_testin_source_command(vantrel_api_tool_frame& frame); // "&Generate Test-In Source Code"

// The project commands' work once the user has named the file.
void save_config_file(vantrel_api_tool_frame& frame, const wxString& path);
void load_config_file(vantrel_api_tool_frame& frame, const wxString& path);
