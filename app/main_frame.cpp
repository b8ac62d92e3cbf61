/*
 * Builds the main window and turns its menu events into work on the preset tree. The constructor
 * asks for the device first, since the menus and the tree depend on it, then creates the log
 * before the tree that is given its address. Handlers that act on an item read the tree's
 * selection, refuse what does not fit with a message box, and otherwise change the tree or open an
 * editor. File commands get the frame's tree, log and folder through CommandContext. The
 * destructor cuts the log links first, then deletes the editor windows while the tree still
 * exists.
 */
#include "app/main_frame.h"

#include "app/chip_select_dialog.h"
#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "app/editor_dispatch.h"
#include "app/project_commands.h"
#include "model/gen_preset_names.h"
#include "model/name_table.h"
#include "model/vantrel_tables.h"
#include "widgets/icons.h"

#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <vector>

wxBEGIN_EVENT_TABLE(vantrel_api_tool_frame, wxFrame)
    EVT_SIZE(vantrel_api_tool_frame::OnSize)
    EVT_MENU(ID_SAVE_CONFIG, vantrel_api_tool_frame::OnSaveConfig)
    EVT_MENU(ID_LOAD_CONFIG, vantrel_api_tool_frame::OnLoadConfig)
    EVT_MENU(ID_GENERATE_SOURCE, vantrel_api_tool_frame::OnGenerateSource)
    EVT_MENU(wxID_ABOUT, vantrel_api_tool_frame::OnAbout)
    EVT_MENU(wxID_EXIT, vantrel_api_tool_frame::OnExit)
    EVT_MENU(ID_INSERT_NEW_PRESET, vantrel_api_tool_frame::OnInsertNewPreset)
    EVT_MENU(ID_DELETE_PRESET, vantrel_api_tool_frame::OnDeletePreset)
    EVT_MENU(ID_RENAME_PRESET, vantrel_api_tool_frame::OnRenamePreset)
    EVT_MENU(ID_EDIT_PRESET, vantrel_api_tool_frame::OnEditPreset)
    EVT_MENU(ID_GENERIC_PRESET_NAMES, vantrel_api_tool_frame::OnGenericPresetNames)
    EVT_MENU(ID_TEST_IN_CONFIGURATION, vantrel_api_tool_frame::OnTestInConfiguration)
    EVT_MENU(ID_GENERATE_TEST_IN_SOURCE, vantrel_api_tool_frame::OnGenerateTestInSource)
    EVT_MENU(ID_SAVE_TEST_IN, vantrel_api_tool_frame::OnSaveTestIn)
    EVT_MENU(ID_LOAD_TEST_IN, vantrel_api_tool_frame::OnLoadTestIn)
    EVT_MENU(ID_SET_AS_DEFAULT, vantrel_api_tool_frame::OnSetAsDefault)
    EVT_MENU(ID_EDIT_GENERAL, vantrel_api_tool_frame::OnEditGeneral)
    EVT_MENU(ID_EDIT_VDAA_GENERAL, vantrel_api_tool_frame::OnEditVdaaGeneral)
wxEND_EVENT_TABLE()

namespace {

// No close box: the run ends through "E&xit".
constexpr long frame_style =
    wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxCLIP_CHILDREN;

wxString device_name(device_type device) { return table_at(device_names, device); }

bool is_general_label(const wxString& label)
{
    return label == general_item_name || label == vdaa_general_item_name;
}

void plain_error(const wxString& text, const wxString& caption) { wxMessageBox(text, caption, wxOK | wxICON_ERROR); }

} // namespace

vantrel_api_tool_frame::vantrel_api_tool_frame(const wxString& title, int x, int y, int width, int height,
                                               bool tree_images)
    : wxFrame(nullptr, wxID_ANY, title, wxPoint(x, y), wxSize(width, height), frame_style, "frame")
{
    SetBackgroundColour(wxColour(255, 255, 255));
#ifdef __WXGTK__
    // wxGTK holds back the first frame's showing until the window manager
    // tells the size of its decorations, and meanwhile gives the window a
    // 2-pixel allocation: the menu bar, squeezed below its natural width, makes
    // GTK print a critical warning. Shown at once, the frame opens at its own
    // position and size.
    m_deferShow = false;
#endif

    {
        // The selector has no parent, as the frame is still being built, and the block ends its
        // life before the other windows are created.
        chipSelectDialog selector(nullptr);
        int code = selector.ShowModal();
        // A dialog closed some other way ends with a toolkit code (such as
        // wxID_CANCEL): the entry shown is then the answer.
        device = code >= 0 && code <= 2 ? code : selector.GetDevice();
    }
    // Set before the tree is built, so that code which reads current_device during that step finds
    // the chosen device.
    current_device = device;

    SetIcon(application_icon());
    CreateMenus();

    panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    log_text = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxSUNKEN_BORDER, wxDefaultValidator, "text");
    // Until here the member held no control and main_log dropped what it was given; it must be
    // bound before CreateTree passes its address on.
    log = main_log(log_text);
    CreateTree(tree_images);
    CreateStatusBar(2, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, "status_line");
    // Smaller, the menu bar and the scroll bars of the tree and the log get
    // less than GTK can draw them in (and it prints a critical warning).
    SetMinSize(wxSize(300, 300));
    // CreateTree laid the children out before the status bar took its strip of the client area, so
    // they are placed again.
    LayoutChildren();

    log_target = new wxLogTextCtrl(log_text);
    // SetActiveTarget hands back the previous target and leaves its deletion to the caller. From
    // now on wxLog messages land in the same text control as the frame's own lines.
    delete wxLog::SetActiveTarget(log_target);
}

vantrel_api_tool_frame::~vantrel_api_tool_frame()
{
    // The tree goes after the frame's members, the log among them.
    if (tree)
        tree->SetLog(nullptr);
    // Taken out only while it is still the active one, so a target installed later by other code
    // stays. This has to precede the delete, or wxLog would keep a pointer to a dead object.
    if (wxLog::GetActiveTarget() == log_target)
        wxLog::SetActiveTarget(nullptr);
    delete log_target;
    log_target = nullptr;

    // Editors opened from the menu are children of the frame but edit the
    // tree's objects: they go before the tree does.
    std::vector<wxWindow*> editors;
    // Deleting a child takes it out of GetChildren, so the windows are gathered before any is
    // deleted. IsTopLevel leaves out the panel, which holds the tree and goes with the base class.
    for (wxWindow* child : GetChildren())
        if (child->IsTopLevel())
            editors.push_back(child);
    for (wxWindow* editor : editors) {
        // A window closed shortly before may still wait in wxPendingDelete for its delayed
        // deletion; its entry is removed so that it is not deleted a second time.
        wxPendingDelete.DeleteObject(editor);
        delete editor;
    }
}

void vantrel_api_tool_frame::CreateMenus()
{
    auto* file = new wxMenu;
    file->Append(ID_SAVE_CONFIG, "&Save Config (xml)");
    file->Append(ID_LOAD_CONFIG, "&Load Config (xml)");
    file->Append(ID_GENERATE_SOURCE, "&Generate Source Code");
    file->Append(wxID_ABOUT, "&About...");
    file->AppendSeparator();
    file->Append(wxID_EXIT, "E&xit\tAlt-X");

    auto* edit = new wxMenu;
    edit->Append(ID_INSERT_NEW_PRESET, "&Insert New Preset");
    edit->Append(ID_DELETE_PRESET, "&Delete Preset");
    edit->Append(ID_RENAME_PRESET, "&Rename Preset");
    edit->Append(ID_EDIT_PRESET, "&Edit Preset");

    auto* utilities = new wxMenu;
    utilities->Append(ID_GENERIC_PRESET_NAMES, "&Create Generic Preset Names");
    // Same condition as in OnTestInConfiguration; on other devices the Test-In menu is absent. The
    // test works only because the constructor sets device before it calls CreateMenus.
    if (device == 1 || device == 2) {
        auto* test_in = new wxMenu;
        test_in->Append(ID_TEST_IN_CONFIGURATION, "&Test-In Configuration");
        test_in->Append(ID_GENERATE_TEST_IN_SOURCE, "&Generate Test-In Source Code");
        test_in->Append(ID_SAVE_TEST_IN, "&Save Test-In Config (xml)");
        test_in->Append(ID_LOAD_TEST_IN, "&Load Test-In Config (xml)");
        utilities->AppendSubMenu(test_in, "&Test-In");
    }

    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(edit, "&Edit");
    bar->Append(utilities, "&Utilities");
    SetMenuBar(bar);
}

void vantrel_api_tool_frame::CreateTree(bool with_images)
{
    tree = new ConfigToolTree(panel, ID_PRESET_TREE, device, with_images, wxDefaultPosition, wxDefaultSize,
                              wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT);
    // The tree is given the address of a member of the frame, which is why the destructor clears
    // it before the members go.
    tree->SetLog(&log);
    LayoutChildren();
}

void main_window_layout(const wxSize& client, wxRect& tree_rect, wxRect& log_rect)
{
    const int w = client.GetWidth();
    const int h = client.GetHeight();
    // Multiplying before dividing keeps the rounding small: a height of 600 gives 400 for the tree
    // and 200 for the log, 500 gives 333 and 166. A height that is no multiple of 3 leaves one
    // pixel row at the bottom uncovered.
    tree_rect = wxRect(0, 0, w, 2 * h / 3);
    log_rect = wxRect(0, 2 * h / 3, w, h / 3);
}

void vantrel_api_tool_frame::LayoutChildren()
{
    // Size events can come while the constructor is still running, before both controls exist.
    if (!tree || !log_text)
        return;
    wxRect tree_rect, log_rect;
    main_window_layout(GetClientSize(), tree_rect, log_rect);
    tree->SetSize(tree_rect);
    log_text->SetSize(log_rect);
}

void vantrel_api_tool_frame::OnSize(wxSizeEvent& event)
{
    LayoutChildren();
    // Lets wxFrame handle the event too, which stretches the panel over the client area; without
    // it the panel would keep its old size and clip the tree and the log.
    event.Skip();
}

void vantrel_api_tool_frame::RefreshStatus()
{
    status_text = " Device Selected: " + device_name(device);
    SetStatusText(status_text, 0);
}

void vantrel_api_tool_frame::LogMessage(const wxString& text) { log.Line(text); }

void vantrel_api_tool_frame::ShowSelectionWarning()
{
    wxMessageBox("Please select some item first!", "Config Tool error", wxOK | wxICON_WARNING, this);
}

ConfigToolItemData* vantrel_api_tool_frame::AddPreset(const wxString& name, const wxTreeItemId& category,
                                                      bool is_default)
{
    ConfigToolItemData* category_data = tree->GetConfigData(category);
    // An item without data names no category, so nothing is appended; callers have to expect null.
    if (!category_data)
        return nullptr;
    wxTreeItemId item = tree->AppendTreeItem(category, name.utf8_string(), false);
    ConfigToolItemData* data = tree->GetConfigData(item);
    tree->CreatePresetObject(data, category_data->GetName());
    if (is_default) {
        data->SetDefault();
        tree->SetItemBold(item, true);
    }
    return data;
}

void vantrel_api_tool_frame::DeleteAllPresets() { tree->DeleteAllPresets(); }

project_command_context vantrel_api_tool_frame::CommandContext() { return {tree, log, this, file_folder}; }

// ---- commands ------------------------------------------------------------------

void vantrel_api_tool_frame::OnSaveConfig(wxCommandEvent&) { save_config_command(CommandContext()); }
void vantrel_api_tool_frame::OnLoadConfig(wxCommandEvent&) { load_config_command(CommandContext()); }
void vantrel_api_tool_frame::OnGenerateSource(wxCommandEvent&) { generate_source_command(CommandContext()); }
void vantrel_api_tool_frame::OnGenerateTestInSource(wxCommandEvent&)
{
    generate_testin_source_command(CommandContext());
}
void vantrel_api_tool_frame::OnSaveTestIn(wxCommandEvent&) { save_testin_command(CommandContext()); }
void vantrel_api_tool_frame::OnLoadTestIn(wxCommandEvent&) { load_testin_command(CommandContext()); }

void vantrel_api_tool_frame::OnAbout(wxCommandEvent&)
{
    wxMessageBox("Vantrel API Config Tool Version 3.0.0\r\n"
                 "Released Concurrently with Vantrel API Version 7.0.0\r\n"
                 "Vantrel Semiconductor",
                 "About Vantrel Config Tool", wxOK | wxICON_INFORMATION, this);
}

// The argument forces the close, so a close handler cannot veto it.
void vantrel_api_tool_frame::OnExit(wxCommandEvent&) { Close(true); }

void vantrel_api_tool_frame::OnInsertNewPreset(wxCommandEvent&)
{
    wxTreeItemId selection = tree->GetUserSelection();
    if (!selection.IsOk()) {
        ShowSelectionWarning();
        return;
    }
    if (is_general_label(tree->GetItemText(selection))) {
        plain_error("Only ONE General Parameters Preset Allowed", "Error");
        return;
    }
    // With a category selected the preset goes into it; with a preset selected it goes beside that
    // one, under the same parent.
    wxTreeItemId category = tree->IsCategory(selection) ? selection : tree->GetItemParent(selection);
    // A name the project does not use yet: each becomes an enumerator of one header.
    AddPreset(wxString::FromUTF8(unused_preset_name("NEW_CONFIG", tree->NamesInUse())), category, false);
}

void vantrel_api_tool_frame::OnDeletePreset(wxCommandEvent&)
{
    wxTreeItemId selection = tree->GetUserSelection();
    if (!selection.IsOk()) {
        ShowSelectionWarning();
        return;
    }
    if (tree->IsCategory(selection)) {
        plain_error("Unable to delete category", "Delete error");
        return;
    }
    tree->DeletePreset(selection);
}

void vantrel_api_tool_frame::OnRenamePreset(wxCommandEvent&)
{
    wxTreeItemId selection = tree->GetUserSelection();
    if (!selection.IsOk()) {
        ShowSelectionWarning();
        return;
    }
    // Only starts the editing in place and returns; the new text arrives later through the tree's
    // label events.
    tree->EditLabel(selection);
}

void vantrel_api_tool_frame::OnEditPreset(wxCommandEvent& event)
{
    wxTreeItemId selection = tree->GetUserSelection();
    if (!selection.IsOk()) {
        ShowSelectionWarning();
        return;
    }
    const wxString label = tree->GetItemText(selection);
    // The general items are matched by label before IsCategory is asked, so they reach their
    // editors whatever it says of them. The event is passed on only to fit the signature; neither
    // handler uses it.
    if (label == general_item_name) {
        OnEditGeneral(event);
        return;
    }
    if (label == vdaa_general_item_name) {
        OnEditVdaaGeneral(event);
        return;
    }
    if (tree->IsCategory(selection)) {
        plain_error("Unable to edit category", "Edit error");
        return;
    }
    tree->EditPreset(selection);
}

void vantrel_api_tool_frame::OnEditGeneral(wxCommandEvent&)
{
    // With the frame as parent the window is one of those the destructor deletes before the tree.
    // Nothing opens if the object does not fit the device.
    open_general_editor(this, tree->GetDevice(), tree->general_config());
}

void vantrel_api_tool_frame::OnEditVdaaGeneral(wxCommandEvent&)
{
    if (device == 1)
        open_vdaa_general_editor(this, tree->GetDevice(), tree->vdaa_general());
}

void vantrel_api_tool_frame::OnGenericPresetNames(wxCommandEvent&)
{
    open_generic_names_editor(this, tree->preset_names());
}

void vantrel_api_tool_frame::OnTestInConfiguration(wxCommandEvent&)
{
    if (device == 1 || device == 2)
        open_testin_editor(this, tree->testin_limits());
}

void vantrel_api_tool_frame::OnSetAsDefault(wxCommandEvent&)
{
    wxTreeItemId selection = tree->GetUserSelection();
    if (!selection.IsOk()) {
        ShowSelectionWarning();
        return;
    }
    if (tree->IsCategory(selection)) {
        plain_error("Invalid selection", "Error");
        return;
    }
    wxTreeItemId category = tree->GetItemParent(selection);
    wxTreeItemIdValue cookie;
    // Clears the whole category, the selected preset included, before setting the one: with A the
    // default and C selected, A, B and C lose flag and bold type, then C alone gets both. In this
    // order no more than one default remains.
    for (wxTreeItemId item = tree->GetFirstChild(category, cookie); item.IsOk();
         item = tree->GetNextChild(category, cookie)) {
        if (ConfigToolItemData* data = tree->GetConfigData(item))
            data->ClearDefault();
        tree->SetItemBold(item, false);
    }
    if (ConfigToolItemData* data = tree->GetConfigData(selection))
        data->SetDefault();
    tree->SetItemBold(selection, true);
}
