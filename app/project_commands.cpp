#include "app/project_commands.h"

#include "app/app_clock.h"
#include "app/config_tool_tree.h"
#include "app/main_log.h"
#include "model/file_util.h"
#include "model/gen_preset_names.h"
#include "model/project_xml.h"
#include "model/source_gen.h"
#include "model/tstin_config.h"
#include "model/vdaa_general.h"
#include "widgets/tree_config_decorator.h"
#include "widgets/slow_work_progress.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char load_error_text[] = "Error Loading XML File!!";
const char load_success_text[] = "Done.  XML File Load Successful";
const char load_failed_text[] = "Done.  XML File Load Failed - ";
const char check_red_text[] = "check settings in red";
const char invalid_settings_text[] = "One or more XML settings are invalid - some settings now have default values";
const char invalid_as_read_text[] = "One or more XML settings are invalid - check settings in red";
const char no_general_text[] = "No general parameters in the file: the general settings were kept";
const char save_success_text[] = "Done.  XML File Save Successful";

std::string utf8(const wxString& text) { return text.utf8_string(); }

// The tree's top-level items in order.
std::vector<wxTreeItemId> top_level_items(const ConfigToolTree& tree)
{
    std::vector<wxTreeItemId> items;
    const wxTreeItemId root = tree.GetRootItem();
    if (!root.IsOk())
        return items;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(root, cookie); item.IsOk(); item = tree.GetNextChild(root, cookie))
        items.push_back(item);
    return items;
}

// What the tree holds, in tree order; the objects stay the tree's.
project_description describe_tree(const ConfigToolTree& tree)
{
    project_description project;
    project.device = tree.GetDevice();
    project.general_config = tree.general_config();
    project.preset_names = tree.preset_names();
    project.vdaa_general = tree.vdaa_general();
    for (const wxTreeItemId& top : top_level_items(tree)) {
        const ConfigToolItemData* data = tree.GetConfigData(top);
        if (!data)
            continue;
        project_category category;
        category.name = data->GetName();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree.GetFirstChild(top, cookie); item.IsOk(); item = tree.GetNextChild(top, cookie)) {
            const ConfigToolItemData* preset = tree.GetConfigData(item);
            if (preset)
                category.presets.push_back({preset->GetName(), preset->IsDefault(), preset->GetConfig(), preset->GetVdaa()});
        }
        project.categories.push_back(std::move(category));
    }
    return project;
}

// The path the user chose; empty when the dialog was cancelled. Every file
// dialog of the frame starts in the folder the last one ended in; the first
// in the user's home folder, not in the folder the tool was started from
// (which may be the tool's own source tree).
wxString choose_file(const project_command_context& context, const wxString& message,
                     const wxString& default_file, const wxString& wildcard, long style)
{
    const wxString folder = context.file_folder.empty() ? wxGetHomeDir() : context.file_folder;
    wxFileDialog dialog(context.parent, message, folder, default_file, wildcard, style, wxDefaultPosition,
                        wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    const wxString path = dialog.GetPath();
    context.file_folder = wxFileName(path).GetPath();
    return path;
}

wxString choose_save_file(const project_command_context& context, const wxString& message,
                          const wxString& default_file, const wxString& wildcard)
{
    return choose_file(context, message, default_file, wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

wxString choose_open_file(const project_command_context& context, const wxString& default_file)
{
    return choose_file(context, "Choose input file", default_file, "*.xml", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
}

banner_time banner_now()
{
    const wxDateTime now = app_now();
    banner_time time;
    time.year = now.GetYear();
    time.month = static_cast<int>(now.GetMonth()) + 1;
    time.day = now.GetDay();
    time.hour = now.GetHour();
    time.minute = now.GetMinute();
    time.second = now.GetSecond();
    return time;
}

// A file that could not be written: the log and a box say which and why.
void report_write_failure(const project_command_context& context, const std::string& error)
{
    const wxString text = "File not written: " + wxString::FromUTF8(error);
    context.log.Line("Failed.  " + text);
    wxMessageBox(text, "File Not Written", wxOK | wxICON_WARNING, context.parent);
}

// All of `files` or none of them. A write waits (up to ten seconds) while
// another window or program of this tool writes the same set; after a
// moment of that the progress dialog says what it waits for.
bool write_or_report(const project_command_context& context, const std::vector<file_to_write>& files)
{
    std::string error;
    bool written = false;
    {
        wxBusyCursor busy;
        slow_work_progress progress(context.parent, "Writing Files",
                                    "Waiting for another save or generation into the same folder ...");
        written = write_files_whole(files, &error, default_busy_wait, [&progress] { progress.tick(); });
    }
    if (written)
        return true;
    report_write_failure(context, error);
    return false;
}

bool write_or_report(const project_command_context& context, const std::string& path, const std::string& text)
{
    return write_or_report(context, {{path, text}});
}

// A file the model refused: the log and a box give its reason; nothing of
// the project or the limits was changed. `title` says so in the box's title
// bar (GTK draws no icon in message boxes).
void report_load_error(const project_command_context& context, const std::string& reason, const wxString& kept,
                       const wxString& title)
{
    const wxString why = wxString::FromUTF8(reason) + " " + kept;
    context.log.Line(wxString(load_error_text) + "  " + why);
    wxMessageBox(wxString(load_error_text) + "\n\n" + why, title, wxOK | wxCENTRE | wxICON_ERROR);
}

// The end of a load that changed the project. `problem` names what was read
// invalid (empty: nothing); the user hears of default values only when some
// value of the file was replaced.
void report_load_outcome(const project_command_context& context, const wxString& problem, bool values_replaced)
{
    if (problem.empty()) {
        context.log.Line(wxString(load_success_text));
        return;
    }
    context.log.Line(load_failed_text + problem);
    wxMessageDialog(context.parent, values_replaced ? invalid_settings_text : invalid_as_read_text, "ERROR",
                    wxOK | wxICON_ERROR)
        .ShowModal();
}

// What of a loaded project was read invalid, as the log names it: red tree
// items, and the generic preset names, which have no item.
wxString load_problem(const project_load_result& result)
{
    bool red = result.general_invalid || result.vdaa_general_invalid;
    for (const loaded_category& category : result.categories)
        for (const loaded_preset& preset : category.presets)
            red = red || !preset.valid;
    wxString problem = red ? check_red_text : "";
    if (result.preset_names_invalid)
        problem += wxString(red ? "; " : "") + "generic preset names that are no C names were cleared";
    return problem;
}

// Puts the loaded presets into the tree in place of the old ones.
void replace_presets(ConfigToolTree& tree, project_load_result& result)
{
    tree.DeleteAllPresets();
    for (loaded_category& category : result.categories) {
        const wxTreeItemId category_item = tree.FindCategory(category.name);
        if (!category_item.IsOk())
            continue;
        for (loaded_preset& preset : category.presets) {
            const wxTreeItemId item = tree.AppendTreeItem(category_item, preset.name, false);
            ConfigToolItemData* data = tree.GetConfigData(item);
            data->SetObjects(std::move(preset.objects));
            if (preset.is_default) {
                data->SetDefault();
                tree.SetItemBold(item, true);
            }
            if (!preset.valid)
                tree.SetItemTextColour(item, *wxRED);
        }
        if (!category.all_valid)
            tree.ExpandAllChildren(category_item);
    }
    for (const wxTreeItemId& top : top_level_items(tree)) {
        const ConfigToolItemData* data = tree.GetConfigData(top);
        if (!data)
            continue;
        const std::string& name = data->GetName();
        const bool red = (name == vdaa_general_item_name && result.vdaa_general_invalid) ||
                         ((name == general_item_name || name == "GENERAL") && result.general_invalid);
        if (red)
            tree.SetItemTextColour(top, *wxRED);
    }
}

// The objects a command writes: the project's, or the Test-In limits.
enum class written_objects { project, testin };

// How the box and the log name an open window: its title, and the preset
// it edits when that has an item of its own.
wxString editor_name(const ConfigToolTree& tree, TreeConfigDecorator& editor)
{
    wxString name = "\"" + editor.GetTitle() + "\"";
    const wxTreeItemId item = tree.ItemOf(editor.GetEditedObject());
    if (item.IsOk() && !tree.IsCategory(item)) {
        const wxString preset = tree.GetItemText(item);
        const wxString category = tree.GetItemText(tree.GetItemParent(item));
        if (preset != editor.GetTitle())
            name += " (" + category + " " + preset + ")";
    }
    return name;
}

// The open windows of the objects a command works on.
std::vector<TreeConfigDecorator*> editors_of(const ConfigToolTree& tree, written_objects which)
{
    const xml_config* testin = tree.testin_limits();
    std::vector<TreeConfigDecorator*> editors;
    for (TreeConfigDecorator* editor : tree.OpenEditors())
        if ((editor->GetEditedObject() == testin) == (which == written_objects::testin))
            editors.push_back(editor);
    return editors;
}

// Those of them that hold changes no OK committed, and their names.
std::vector<TreeConfigDecorator*> pending_editors(const ConfigToolTree& tree, written_objects which, wxString& names)
{
    std::vector<TreeConfigDecorator*> pending;
    for (TreeConfigDecorator* editor : editors_of(tree, which))
        if (editor->HoldsUncommittedChanges()) {
            pending.push_back(editor);
            names += (names.empty() ? "" : ", ") + editor_name(tree, *editor);
        }
    return pending;
}

wxString holds_changes_text(std::size_t count)
{
    return count == 1 ? "This window holds changes that OK has not committed:"
                      : "These windows hold changes that OK has not committed:";
}

// Before a command writes: the open windows whose copies hold changes that
// no OK committed. The box names them, and the user commits them, leaves them
// out (the files take what was committed, and the windows keep their
// changes) or stops. True when the command goes on; the log says which.
bool settle_open_editors(const project_command_context& context, written_objects which, const wxString& action)
{
    ConfigToolTree& tree = *context.tree;
    wxString names;
    const std::vector<TreeConfigDecorator*> pending = pending_editors(tree, which, names);
    if (pending.empty())
        return true;
    const wxString text = holds_changes_text(pending.size()) + ("\n\n" + names + "\n\n") + "Commit them before " +
                          action + ", leave them out (the files take what was last committed), or stop?";
    // Return stops: nothing is committed or written by a stray key.
    wxMessageDialog question(context.parent, text, "Uncommitted changes",
                             wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_QUESTION);
    question.SetYesNoCancelLabels("&Commit", "Leave &Out", "&Stop");
    switch (question.ShowModal()) {
    case wxID_YES:
        for (TreeConfigDecorator* editor : pending)
            editor->CommitEdit();
        context.log.Line("Committed the changes held in " + names + " before " + action + ".");
        return true;
    case wxID_NO:
        context.log.Line("Left out the changes that OK has not committed in " + names + ".");
        return true;
    default:
        context.log.Line("Stopped before " + action + ": " + names + (pending.size() == 1 ? " holds" : " hold") +
                         " changes that OK has not committed.");
        return false;
    }
}

// Before a load, which replaces what the windows of its objects edit and
// closes them: the windows whose changes it would drop are named, and the
// user loads anyway or stops (to save them first, say). True to load; then
// `dropped` names the windows whose changes a successful load drops.
bool confirm_dropping_open_editors(const project_command_context& context, written_objects which, wxString& dropped)
{
    ConfigToolTree& tree = *context.tree;
    wxString names;
    const std::vector<TreeConfigDecorator*> pending = pending_editors(tree, which, names);
    if (pending.empty())
        return true;
    const wxString text = holds_changes_text(pending.size()) + ("\n\n" + names + "\n\n") +
                          "Loading replaces what they edit and closes them, so these changes would be lost. "
                          "Load anyway, or stop?";
    // Return stops: nothing is dropped by a stray key.
    wxMessageDialog question(context.parent, text, "Uncommitted changes", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    question.SetYesNoLabels("&Load Anyway", "&Stop");
    if (question.ShowModal() == wxID_YES) {
        dropped = names;
        return true;
    }
    context.log.Line("Stopped before loading: " + names + (pending.size() == 1 ? " holds" : " hold") +
                     " changes that OK has not committed.");
    return false;
}

// After a load: the windows still open on its objects show what it replaced.
// Closing the windows of one object closes all of them, so the objects are
// gathered first. The log names the changes the user chose to drop, only
// now that the load took place.
void close_editors_of(const project_command_context& context, written_objects which, const wxString& dropped)
{
    std::vector<const xml_config*> objects;
    for (TreeConfigDecorator* editor : editors_of(*context.tree, which))
        if (std::find(objects.begin(), objects.end(), editor->GetEditedObject()) == objects.end())
            objects.push_back(editor->GetEditedObject());
    for (const xml_config* object : objects)
        ConfigToolTree::CloseEditorsOf(object);
    if (!dropped.empty())
        context.log.Line("Loading drops the changes that OK had not committed in " + dropped + ".");
}

} // namespace

void save_config_command(const project_command_context& context)
{
    ConfigToolTree* tree = context.tree;
    if (!tree)
        return;
    const wxString path = choose_save_file(context, "Choose output file", "api_config.xml", "*.xml");
    if (!path.empty())
        save_config_file(context, path);
}

void save_config_file(const project_command_context& context, const wxString& path)
{
    ConfigToolTree* tree = context.tree;
    if (!tree)
        return;
    if (!settle_open_editors(context, written_objects::project, "saving"))
        return;
    context.log.Line("Saving XML File ... \r\n     " + path);
    std::string text;
    std::string error;
    if (!project_to_text(describe_tree(*tree), text, &error)) {
        report_write_failure(context, error);
        return;
    }
    if (write_or_report(context, utf8(path), text))
        context.log.Line(wxString(save_success_text));
}

void load_config_command(const project_command_context& context)
{
    ConfigToolTree* tree = context.tree;
    if (!tree)
        return;
    const wxString path = choose_open_file(context, "api_config.xml");
    if (!path.empty())
        load_config_file(context, path);
}

void load_config_file(const project_command_context& context, const wxString& path)
{
    ConfigToolTree* tree = context.tree;
    if (!tree)
        return;
    wxString dropped;
    if (!confirm_dropping_open_editors(context, written_objects::project, dropped))
        return;
    context.log.Line("Loading XML File ... \r\n     " + path);

    // The whole file is checked before the tree changes.
    project_description target = describe_tree(*tree);
    project_load_result result;
    {
        // A load that reads large coefficient databases shows that it goes on.
        slow_work_progress progress(context.parent, "Loading XML File", "Loading the project ...");
        result = load_project_file(utf8(path), target, factory_for(tree->GetDevice()), [&progress] { progress.tick(); });
    }
    switch (result.status) {
    case project_load_status::unreadable:
    case project_load_status::not_a_project:
        report_load_error(context, result.reason, "The project was not changed.", "Project Not Loaded");
        return;
    case project_load_status::device_mismatch: {
        const wxString why = wxString::FromUTF8(result.reason);
        context.log.Line("Failed.  Chip Type Mismatch!!  " + why);
        wxMessageBox("Chip type mismatch!\n\n" + why, "Config Tool Warning", wxOK | wxICON_WARNING, context.parent);
        return;
    }
    case project_load_status::loaded:
        break;
    }
    if (result.vdaa_device_mismatch)
        wxMessageBox("Chip type mismatch!", "Config Tool Warning", wxOK | wxICON_WARNING, context.parent);
    replace_presets(*tree, result);
    // The general objects were read in place: their windows show the old project.
    close_editors_of(context, written_objects::project, dropped);
    // What the load replaced, lowered to a limit or chose (which database
    // file), a line a preset. A file of thousands of such presets would bury
    // the log and take minutes to show: the first ones are listed, then
    // how many more there are.
    constexpr std::size_t most_note_lines = 1000;
    for (std::size_t i = 0; i < result.notes.size() && i < most_note_lines; ++i)
        context.log.Line(wxString::FromUTF8(result.notes[i]));
    if (result.notes.size() > most_note_lines)
        context.log.Line(wxString::Format("... and %zu more presets with values the load replaced or chose, not "
                                          "listed here (those read invalid are shown in red)",
                                          result.notes.size() - most_note_lines));
    const wxString problem = load_problem(result);
    if (result.general_missing) {
        context.log.Line(wxString(no_general_text));
        if (problem.empty())
            wxMessageBox(wxString(no_general_text) + ".", "No General Parameters in the File", wxOK | wxICON_WARNING,
                         context.parent);
    }
    report_load_outcome(context, problem, result.values_replaced);
}

void generate_source_command(const project_command_context& context)
{
    ConfigToolTree* tree = context.tree;
    if (!tree)
        return;
    if (!settle_open_editors(context, written_objects::project, "generating"))
        return;
    const project_description project = describe_tree(*tree);
    std::string category, name;
    if (find_non_identifier_name(project, category, name)) {
        const wxString text = "The preset name \"" + wxString::FromUTF8(name) + "\" in " + wxString::FromUTF8(category) +
                              " is no C name; rename it (letters, digits and \"_\", not starting with a digit) and "
                              "generate again.";
        context.log.Line("Failed.  " + text);
        wxMessageBox(text, "Source Code Not Generated", wxOK | wxICON_WARNING, context.parent);
        return;
    }
    const std::vector<repeated_name> repeated = find_repeated_names(project);
    if (!repeated.empty()) {
        wxString list;
        for (const repeated_name& r : repeated) {
            wxString places;
            for (const std::string& place : r.places)
                places += (places.empty() ? "" : ", ") + wxString::FromUTF8(place);
            list += (list.empty() ? "" : "; ") + ("\"" + wxString::FromUTF8(r.name) + "\" (" + places + ")");
        }
        const wxString text = (repeated.size() == 1 ? "This name is given more than once: "
                                                    : "These names are given more than once: ") +
                              list + ". Each becomes an enumerator of one header; give each preset its own name "
                                     "and generate again.";
        context.log.Line("Failed.  " + text);
        wxMessageBox(text, "Source Code Not Generated", wxOK | wxICON_WARNING, context.parent);
        return;
    }
    const std::vector<generated_name_use> taken = find_generated_file_name_uses(project);
    if (!taken.empty()) {
        wxString list;
        for (const generated_name_use& use : taken)
            list += (list.empty() ? "" : "; ") + ("\"" + wxString::FromUTF8(use.name) + "\" (" +
                                                  wxString::FromUTF8(use.category) + "), " +
                                                  wxString::FromUTF8(use.what));
        const wxString text = (taken.size() == 1 ? "This name is one the generated files use themselves: "
                                                 : "These names are ones the generated files use themselves: ") +
                              list + ". As an enumerator it would break the header or the code that includes "
                                     "it; rename it and generate again.";
        context.log.Line("Failed.  " + text);
        wxMessageBox(text, "Source Code Not Generated", wxOK | wxICON_WARNING, context.parent);
        return;
    }
    if (!all_presets_valid(project)) {
        wxMessageDialog question(context.parent, "One or more XML settings may be invalid\nDo you wish to continue?",
                                 "Confirm", wxYES_NO | wxICON_QUESTION);
        if (question.ShowModal() != wxID_YES)
            return;
    }
    const bool with_vdaa = device_has_vdaa_files(project.device);
    const banner_time time = banner_now();

    const wxString header = choose_save_file(context, "Choose Vantrel output file location",
                                             default_header_name(project.device), "*.h");
    if (header.empty())
        return;
    wxString vdaa_header;
    if (with_vdaa) {
        vdaa_header = choose_save_file(context, "Choose VDAA output file location", vdaa_header_name, "*.h");
        if (vdaa_header.empty())
            return;
    }
    const wxString source = wxString::FromUTF8(source_path_for(utf8(header)));
    const wxString vdaa_source = with_vdaa ? wxString::FromUTF8(source_path_for(utf8(vdaa_header))) : wxString();

    // Each file on a line of its own, indented; the text ends at the start of
    // a line, so the next log line keeps its time at the margin.
    wxString log = wxString::FromUTF8(iso_date(time) + " " + iso_time(time)) + ":: Generating output files -> \n" +
                   "\n    " + source + "\n    " + header + "\n";
    if (with_vdaa)
        log += "    " + vdaa_source + "\n    " + vdaa_header + "\n\n";
    context.log.Append(log);

    const generated_source out = generate_device_source(project, time);
    // The generated files go together: a failure leaves every old one as it was.
    std::vector<file_to_write> files = {{utf8(source), out.source}, {utf8(header), out.header}};
    if (with_vdaa) {
        files.push_back({utf8(vdaa_source), out.vdaa_source});
        files.push_back({utf8(vdaa_header), out.vdaa_header});
    }
    write_or_report(context, files);
}

void save_testin_command(const project_command_context& context)
{
    ConfigToolTree* tree = context.tree;
    if (!tree || !tree->testin_limits())
        return;
    const wxString path = choose_save_file(context, "Choose output file", "vantrel_tstin_config.xml", "*.xml");
    if (path.empty())
        return;
    if (!settle_open_editors(context, written_objects::testin, "saving"))
        return;
    context.log.Line("Saving Config Inputs To XML File ... \r\n     " + path);
    std::string text;
    testin_to_text(*tree->testin_limits(), text);
    if (write_or_report(context, utf8(path), text))
        context.log.Line(wxString(save_success_text));
}

void load_testin_command(const project_command_context& context)
{
    ConfigToolTree* tree = context.tree;
    if (!tree || !tree->testin_limits())
        return;
    const wxString path = choose_open_file(context, "vantrel_tstin_limits.xml");
    if (path.empty())
        return;
    wxString dropped;
    if (!confirm_dropping_open_editors(context, written_objects::testin, dropped))
        return;
    context.log.Line(wxString("Loading XML File ..."));
    tstin_config& limits = *tree->testin_limits();
    std::string reason;
    switch (load_testin_file(utf8(path), limits, &reason)) {
    case testin_load_status::unreadable:
    case testin_load_status::no_limits:
        report_load_error(context, reason, "The Test-In limits were kept.", "Test-In Limits Not Loaded");
        return;
    case testin_load_status::loaded:
        // The limits were read in place: their windows show the old ones.
        close_editors_of(context, written_objects::testin, dropped);
        // The limits have no tree item to show red; the file's values out
        // of range were replaced.
        report_load_outcome(context, limits.valid != 0 ? "" : "limits out of range now have their default values",
                            true);
        // Kept as the file has them; the editor names them too.
        for (const tstin_limit_pair& pair : crossed_limits(limits.saved_copy))
            context.log.Line(wxString::Format("No reading can pass: %s %d is above %s %d", pair.min_name,
                                              static_cast<int>(limits.saved_copy.*pair.min), pair.max_name,
                                              static_cast<int>(limits.saved_copy.*pair.max)));
        return;
    }
}

void generate_testin_source_command(const project_command_context& context)
{
    ConfigToolTree* tree = context.tree;
    if (!tree || !tree->testin_limits())
        return;
    if (!settle_open_editors(context, written_objects::testin, "generating"))
        return;
    const banner_time time = banner_now();
    const wxString header =
        choose_save_file(context, "Choose Vantrel Test-In source code location", testin_header_name, "*.h");
    if (header.empty())
        return;
    const wxString source = wxString::FromUTF8(source_path_for(utf8(header)));
    context.log.Append(wxString::FromUTF8(iso_date(time) + " " + iso_time(time)) +
                            ":: Generating output files -> \n" + "\n    " + source + "\n    " + header + "\n");
    const generated_testin out = generate_testin_source(*tree->testin_limits(), utf8(header), time);
    write_or_report(context, {{utf8(source), out.source}, {utf8(header), out.header}});
}
