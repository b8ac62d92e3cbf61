// The main window: menus, the preset tree, the log and the status line.
#pragma once

#include "app/main_log.h"
#include "model/vantrel_config.h"

#include <wx/frame.h>
#include <wx/treebase.h>

#include <string>

class ConfigToolItemData;
class ConfigToolTree;
class wxLog;
class wxPanel;
class wxTextCtrl;
struct project_command_context;

// The tree's and the log's rectangles in a client area of `client`: the tree
// over the top two thirds, the log below, in integer arithmetic.
void main_window_layout(const wxSize& client, wxRect& tree_rect, wxRect& log_rect);

class vantrel_api_tool_frame : public wxFrame {
public:
    // Runs the product selector first, so every object built here and later
    // sees the final device. `tree_images`: whether tree items carry icons.
    vantrel_api_tool_frame(const wxString& title, int x, int y, int width, int height, bool tree_images);
    ~vantrel_api_tool_frame() override;

    device_type GetDevice() const { return device; }
    ConfigToolTree* GetTree() const { return tree; }
    wxTextCtrl* GetLog() const { return log_text; }
    const wxString& GetStatusLine() const { return status_text; }

    // Appends "HH:MM:SS:  text\r\n" at the end of the log (model texts: wxString::FromUTF8).
    void LogMessage(const wxString& text);

    // Appends a preset to a category, with the category's preset object.
    ConfigToolItemData* AddPreset(const wxString& name, const wxTreeItemId& category, bool is_default);
    // Removes every preset, keeping the categories and general items.
    void DeleteAllPresets();
    void RefreshStatus();
    // Places the tree over the top two thirds of the client area, the log below.
    void LayoutChildren();

    // "Please select some item first!" with the frame as parent.
    void ShowSelectionWarning();

    // What the file commands work on: this frame's tree, log and file folder.
    project_command_context CommandContext();

private:
    void CreateMenus();
    void CreateTree(bool with_images);

    void OnSize(wxSizeEvent& event);
    void OnSaveConfig(wxCommandEvent& event);
    void OnLoadConfig(wxCommandEvent& event);
    void OnGenerateSource(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnInsertNewPreset(wxCommandEvent& event);
    void OnDeletePreset(wxCommandEvent& event);
    void OnRenamePreset(wxCommandEvent& event);
    void OnEditPreset(wxCommandEvent& event);
    void OnGenericPresetNames(wxCommandEvent& event);
    void OnTestInConfiguration(wxCommandEvent& event);
    void OnGenerateTestInSource(wxCommandEvent& event);
    void OnSaveTestIn(wxCommandEvent& event);
    void OnLoadTestIn(wxCommandEvent& event);
    void OnSetAsDefault(wxCommandEvent& event);
    void OnEditGeneral(wxCommandEvent& event);
    void OnEditVdaaGeneral(wxCommandEvent& event);

    wxString status_text;
    wxString file_folder;
    device_type device = 0;
    wxPanel* panel = nullptr;
    ConfigToolTree* tree = nullptr;
    wxTextCtrl* log_text = nullptr;
    main_log log;
    wxLog* log_target = nullptr; // installed by the frame, removed with it

    wxDECLARE_EVENT_TABLE();
};
