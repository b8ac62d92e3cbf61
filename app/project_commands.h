// The main frame's file and generation commands. Each runs its dialogs,
// calls the model and reports through the log and message boxes.
#pragma once

#include <wx/string.h>

class ConfigToolTree;
class main_log;
class wxWindow;

// What the commands work on: the frame gives its tree and its log, itself as
// the dialogs' parent and the folder its file dialogs start in.
struct project_command_context {
    ConfigToolTree* tree;
    main_log& log;
    wxWindow* parent;
    // The folder the user chose a file in last, for this run (empty at first:
    // the working folder); each file dialog starts there and sets it.
    wxString& file_folder;
};

void save_config_command(const project_command_context& context);            // "&Save Config (xml)"
void load_config_command(const project_command_context& context);            // "&Load Config (xml)"
void generate_source_command(const project_command_context& context);        // "&Generate Source Code"
void save_testin_command(const project_command_context& context);            // "&Save Test-In Config (xml)"
void load_testin_command(const project_command_context& context);            // "&Load Test-In Config (xml)"
void generate_testin_source_command(const project_command_context& context); // "&Generate Test-In Source Code"

// The project commands' work once the user has named the file.
void save_config_file(const project_command_context& context, const wxString& path);
void load_config_file(const project_command_context& context, const wxString& path);
