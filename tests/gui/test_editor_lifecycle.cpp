// What reaches the files while and after an editor is open. For every editor
// and each way of leaving it (Cancel; Apply then Cancel; Apply then the close
// box; Apply then Generate and Save with the window open, leaving its changes
// out, then Cancel; the same committing them; the same stopping): the saved
// project and the generated C equal those before whenever nothing was
// committed, and at every moment the C that Generate writes equals the C
// generated from the project file that Save writes at that moment.
#include "gui_support.h"

#include "app/app_clock.h"
#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "model/gen_preset_names.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/source_gen.h"
#include "model/tstin_config.h"
#include "model/vdaa_general.h"
#include "widgets/num_bounded.h"
#include "widgets/tree_config_decorator.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/weakref.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class opener { tree_item, names_menu, testin_menu };

struct lifecycle_case {
    const char* what;
    int device;
    opener open;
    const char* section; // the tree's top item for tree_item
    const char* preset;  // "" for a general item
    // The edit, where the first entry's cannot change what the files hold;
    // false when it found nothing to edit.
    std::function<bool(wxWindow*)> edit = nullptr;
};

// Types `value` into the entry after `label`, as a user would.
std::function<bool(wxWindow*)> typing(const char* label, const char* value)
{
    return [label, value](wxWindow* w) {
        auto* entry = control_after<wxTextCtrl>(w, label);
        if (entry)
            entry->ChangeValue(value);
        return entry != nullptr;
    };
}

const std::vector<lifecycle_case>& cases()
{
    static const std::vector<lifecycle_case> all = {
        {"Lv643x general", 0, opener::tree_item, "VANTREL_GENERAL_PARAMETERS", ""},
        {"Lv6451x general", 1, opener::tree_item, "VANTREL_GENERAL_PARAMETERS", ""},
        {"Lv6462x general", 2, opener::tree_item, "VANTREL_GENERAL_PARAMETERS", ""},
        {"voice-DAA general", 1, opener::tree_item, "VDAA_GENERAL_PARAMETERS", ""},
        {"generic names", 1, opener::names_menu, "", ""},
        {"Test-In", 1, opener::testin_menu, "", ""},
        {"DC feed Lv643x", 0, opener::tree_item, "DC_Feed", "DEFAULT_DCFEED"},
        {"DC feed Lv6451x", 1, opener::tree_item, "DC_Feed", "DEFAULT_DCFEED"},
        {"DC feed Lv6462x", 2, opener::tree_item, "DC_Feed", "DEFAULT_DCFEED"},
        {"ringing Lv643x", 0, opener::tree_item, "Ringing", "DEFAULT_RINGING"},
        {"ringing Lv6451x", 1, opener::tree_item, "Ringing", "DEFAULT_RINGING"},
        {"ringing Lv6462x", 2, opener::tree_item, "Ringing", "DEFAULT_RINGING"},
        {"impedance", 1, opener::tree_item, "Impedance", "DEFAULT_IMPEDANCE"},
        {"FSK", 1, opener::tree_item, "FSK", "DEFAULT_FSK"},
        {"tone", 2, opener::tree_item, "Tone", "DEFAULT_TONE"},
        {"PCM", 0, opener::tree_item, "PCM", "DEFAULT_PCM"},
        // 1000 mVrms, the amplitude's maximum, comes first: one more is brought back.
        {"pulse metering", 1, opener::tree_item, "Pulse_Metering", "DEFAULT_PULSE_METERING",
         typing("CADENCE ACTIVE TIME", "2500")},
        {"voice-DAA country", 1, opener::tree_item, "Vdaa_Country", "DEFAULT_VDAA_COUNTRY"},
        {"voice-DAA audio gain", 1, opener::tree_item, "Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN"},
        {"voice-DAA ring validation", 1, opener::tree_item, "Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL"},
        {"voice-DAA PCM", 1, opener::tree_item, "Vdaa_PCM", "DEFAULT_VDAA_PCM"},
        {"voice-DAA hybrid", 1, opener::tree_item, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID"},
    };
    return all;
}

// How the window is left after the edit.
enum class ending {
    cancel,                 // edit, Cancel
    apply_cancel,           // edit, Apply, Cancel
    apply_close_box,        // edit, Apply, the window manager's close
    apply_write_leave_out,  // edit, Apply, Generate and Save leaving the changes out, Cancel
    apply_write_commit,     // edit, Apply, Generate committing them, Save, Cancel
    apply_write_stop,       // edit, Apply, Generate and Save stopped, Cancel
};

const char* ending_name(ending e)
{
    switch (e) {
    case ending::cancel: return "cancel";
    case ending::apply_cancel: return "apply_cancel";
    case ending::apply_close_box: return "apply_close_box";
    case ending::apply_write_leave_out: return "apply_write_leave_out";
    case ending::apply_write_commit: return "apply_write_commit";
    case ending::apply_write_stop: return "apply_write_stop";
    }
    return "";
}

const ending all_endings[] = {ending::cancel,          ending::apply_cancel,       ending::apply_close_box,
                              ending::apply_write_leave_out, ending::apply_write_commit, ending::apply_write_stop};

// The banner's time is fixed, so two generations of one project are equal.
wxDateTime fixed_time() { return wxDateTime(7, wxDateTime::Mar, 2024, 9, 5, 0); }
banner_time fixed_banner()
{
    banner_time time;
    time.year = 2024;
    time.month = 3;
    time.day = 7;
    time.hour = 9;
    time.minute = 5;
    return time;
}

// Changes one entry the way a user would, so that Apply has something to
// take: the first enabled number field, else a list, else a spin control,
// else a check box. False when the window has none of them.
bool edit_one_entry(wxWindow* editor)
{
    for (wxWindow* w : descendants(editor)) {
        auto* field = dynamic_cast<wxNumBounded*>(w);
        if (field && field->IsEnabled() && field->IsEditable()) {
            double value = 0;
            if (!field->GetValue().ToCDouble(&value))
                value = 0;
            field->ChangeValue(wxString::FromCDouble(value + 1.0));
            return true;
        }
    }
    for (wxWindow* w : descendants(editor)) {
        auto* list = dynamic_cast<wxComboBox*>(w);
        if (list && list->IsEnabled() && list->GetCount() > 1) {
            list->SetSelection((list->GetSelection() + 1) % static_cast<int>(list->GetCount()));
            wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
            event.SetEventObject(list);
            event.SetInt(list->GetSelection());
            list->GetEventHandler()->ProcessEvent(event);
            return true;
        }
        auto* choice = dynamic_cast<wxChoice*>(w);
        if (choice && choice->IsEnabled() && choice->GetCount() > 1) {
            choice->SetSelection((choice->GetSelection() + 1) % static_cast<int>(choice->GetCount()));
            wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
            event.SetEventObject(choice);
            event.SetInt(choice->GetSelection());
            choice->GetEventHandler()->ProcessEvent(event);
            return true;
        }
    }
    for (wxWindow* w : descendants(editor)) {
        auto* spin = dynamic_cast<wxSpinCtrl*>(w);
        if (spin && spin->IsEnabled()) {
            spin->SetValue(spin->GetValue() < spin->GetMax() ? spin->GetValue() + 1 : spin->GetValue() - 1);
            return true;
        }
    }
    for (wxWindow* w : descendants(editor)) {
        auto* box = dynamic_cast<wxCheckBox*>(w);
        if (box && box->IsEnabled()) {
            tick(box, !box->GetValue());
            return true;
        }
    }
    return false;
}

struct written_c {
    std::string header, source, vdaa_header, vdaa_source;
    bool operator==(const written_c& o) const
    {
        return header == o.header && source == o.source && vdaa_header == o.vdaa_header &&
               vdaa_source == o.vdaa_source;
    }
};

// Where two texts part: the first line that differs, in both.
std::string first_difference(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t line = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    return "\n  " + a.substr(from, a.find('\n', at) - from) + "\n  " + b.substr(from, b.find('\n', at) - from);
}

#define EXPECT_SAME_C(a, b)                                                                             \
    do {                                                                                                \
        const written_c& a_ = (a);                                                                      \
        const written_c& b_ = (b);                                                                      \
        EXPECT_TRUE(a_.header == b_.header) << "header" << first_difference(a_.header, b_.header);     \
        EXPECT_TRUE(a_.source == b_.source) << "source" << first_difference(a_.source, b_.source);     \
        EXPECT_TRUE(a_.vdaa_header == b_.vdaa_header)                                                   \
            << "voice-DAA header" << first_difference(a_.vdaa_header, b_.vdaa_header);                  \
        EXPECT_TRUE(a_.vdaa_source == b_.vdaa_source)                                                   \
            << "voice-DAA source" << first_difference(a_.vdaa_source, b_.vdaa_source);                  \
    } while (0)

// The C generated from a project file as the tool's own load would read
// it, on objects of its own: what a user gets who loads that file and
// generates. The process-wide settings are kept as they were.
written_c c_of_project_file(int device, const std::string& path)
{
    const general_settings kept_settings = device_general_settings;
    const device_type kept_device = current_device;
    current_device = device;
    std::unique_ptr<vantrel_config> general = create_general_config(device);
    std::unique_ptr<gen_preset_config> names = create_preset_names();
    std::unique_ptr<vdaa_gen_config> vdaa = create_vdaa_general(device);
    project_description target;
    target.device = device;
    target.general_config = general.get();
    target.preset_names = names.get();
    target.vdaa_general = vdaa.get();
    for (const default_tree_row& row : default_tree_rows(device))
        if (!row.is_general())
            target.categories.push_back({row.name, {}});
    written_c c;
    project_load_result loaded = load_project_file(path, target, factory_for(device));
    if (loaded.status == project_load_status::loaded) {
        const generated_source out = generate_device_source(describe_loaded(target, loaded), fixed_banner());
        c = {out.header, out.source, out.vdaa_header, out.vdaa_source};
    } else {
        ADD_FAILURE() << "the saved project does not load: " << loaded.reason;
    }
    current_device = kept_device;
    device_general_settings = kept_settings;
    return c;
}

// The C of the Test-In limits in a Test-In file, read as the tool reads it,
// for a header of the name `header` (its guard comes from the name).
written_c c_of_testin_file(const std::string& path, const std::string& header)
{
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    written_c c;
    if (load_testin_file(path, *limits) == testin_load_status::loaded) {
        const generated_testin out = generate_testin_source(*limits, header, fixed_banner());
        c = {out.header, out.source, "", ""};
    } else {
        ADD_FAILURE() << "the saved Test-In file does not load";
    }
    return c;
}

using lifecycle_param = std::tuple<std::size_t, ending>;

class editor_lifecycle : public frame_test_base, public ::testing::TestWithParam<lifecycle_param> {
protected:
    void SetUp() override
    {
        set_app_clock(fixed_time);
        dir = (fs::path(TEST_WORK_DIR) / "editor_lifecycle" /
               (std::to_string(std::get<0>(GetParam())) + "_" + ending_name(std::get<1>(GetParam()))))
                  .string();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { set_app_clock(nullptr); }

    std::string path(const std::string& name) const { return (fs::path(dir) / name).string(); }

    bool testin() const { return the_case().open == opener::testin_menu; }
    const lifecycle_case& the_case() const { return cases().at(std::get<0>(GetParam())); }

    // Saves the project (or the Test-In limits) to `name`, answering a box
    // about uncommitted changes with `answer`; the file's text ("" when none
    // was written).
    std::string save(const std::string& name, int answer = wxID_NO)
    {
        fs::remove(path(name));
        dialogs.question_answer = answer;
        dialogs.paths = {path(name)};
        send_command(frame, testin() ? ID_SAVE_TEST_IN : ID_SAVE_CONFIG);
        return read_text(path(name));
    }

    // Generates into files named after `stem`; the texts written.
    written_c generate(const std::string& stem, int answer = wxID_NO)
    {
        const std::string header = path(stem + ".h"), vdaa_header = path(stem + "_vdaa.h");
        for (const std::string& p : {header, vdaa_header, source_path_for(header), source_path_for(vdaa_header)})
            fs::remove(p);
        dialogs.question_answer = answer;
        dialogs.paths = {header, vdaa_header};
        send_command(frame, testin() ? ID_GENERATE_TEST_IN_SOURCE : ID_GENERATE_SOURCE);
        dialogs.paths.clear();
        return {read_text(header), read_text(source_path_for(header)), read_text(vdaa_header),
                read_text(source_path_for(vdaa_header))};
    }

    // The C of what the file `name` holds, as a load of that file and a
    // generation into files named after `stem` give it.
    written_c c_of_saved(const std::string& name, const std::string& stem)
    {
        return testin() ? c_of_testin_file(path(name), path(stem + ".h"))
                        : c_of_project_file(the_case().device, path(name));
    }

    TreeConfigDecorator* open_editor()
    {
        std::set<wxWindow*> before;
        for (TreeConfigDecorator* w : open_windows<TreeConfigDecorator>())
            before.insert(w);
        const lifecycle_case& c = the_case();
        switch (c.open) {
        case opener::tree_item:
            activate(*c.preset ? preset_item(c.section, c.preset) : top_item(tree, c.section));
            break;
        case opener::names_menu: send_command(frame, ID_GENERIC_PRESET_NAMES); break;
        case opener::testin_menu: send_command(frame, ID_TEST_IN_CONFIGURATION); break;
        }
        run_pending();
        for (TreeConfigDecorator* w : open_windows<TreeConfigDecorator>())
            if (!before.count(w))
                return w;
        return nullptr;
    }

    // The colour of the edited object's item ("" for windows without one).
    std::string item_colour()
    {
        const lifecycle_case& c = the_case();
        if (c.open != opener::tree_item)
            return "";
        const wxTreeItemId item = *c.preset ? preset_item(c.section, c.preset) : top_item(tree, c.section);
        // An item never coloured shows the tree's black.
        const wxColour colour = tree->GetItemTextColour(item);
        return (colour.IsOk() ? colour : *wxBLACK).GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
    }

    std::string dir;
    file_dialog_answerer dialogs{wxID_NO};
};

TEST_P(editor_lifecycle, the_files_hold_only_what_ok_committed)
{
    const lifecycle_case& c = the_case();
    const ending how = std::get<1>(GetParam());
    SCOPED_TRACE(std::string(c.what) + ", " + ending_name(how));
    start(c.device);

    const std::string before = save("before.xml");
    ASSERT_FALSE(before.empty());
    const written_c before_c = generate("before");
    ASSERT_FALSE(before_c.header.empty());
    EXPECT_SAME_C(before_c, c_of_saved("before.xml", "before"));
    const std::string colour_before = item_colour();

    TreeConfigDecorator* editor = open_editor();
    ASSERT_NE(editor, nullptr);
    const wxWeakRef<wxWindow> window = editor;
    ASSERT_TRUE(c.edit ? c.edit(editor) : edit_one_entry(editor)) << "no entry to edit";
    bool committed = false;
    if (how != ending::cancel) {
        click(editor, wxID_APPLY);
        run_pending();
        ASSERT_TRUE(window);
        EXPECT_TRUE(editor->HoldsUncommittedChanges()) << "the edit changed nothing the files hold";
    }
    switch (how) {
    case ending::cancel:
    case ending::apply_cancel: click(editor, wxID_CANCEL); break;
    case ending::apply_close_box: editor->Close(); break;
    case ending::apply_write_leave_out: {
        const written_c during = generate("during");
        EXPECT_SAME_C(during, testin() ? c_of_saved("before.xml", "during") : before_c);
        EXPECT_EQ(save("during.xml"), before);
        EXPECT_TRUE(window);
        EXPECT_TRUE(editor->HoldsUncommittedChanges());
        click(editor, wxID_CANCEL);
        break;
    }
    case ending::apply_write_commit: {
        const written_c during = generate("during", wxID_YES);
        committed = true;
        ASSERT_TRUE(window);
        EXPECT_FALSE(editor->HoldsUncommittedChanges());
        const std::string saved = save("during.xml", wxID_CANCEL);
        EXPECT_FALSE(saved.empty());
        EXPECT_NE(saved, before);
        EXPECT_SAME_C(during, c_of_saved("during.xml", "during"));
        click(editor, wxID_CANCEL);
        break;
    }
    case ending::apply_write_stop: {
        const written_c during = generate("during", wxID_CANCEL);
        EXPECT_TRUE(during.header.empty() && during.source.empty());
        EXPECT_TRUE(save("during.xml", wxID_CANCEL).empty());
        EXPECT_TRUE(editor->HoldsUncommittedChanges());
        click(editor, wxID_CANCEL);
        break;
    }
    }
    run_idle();
    EXPECT_FALSE(window) << "the window is still open";

    const std::string after = save("after.xml", wxID_CANCEL);
    const written_c after_c = generate("after", wxID_CANCEL);
    EXPECT_FALSE(after.empty());
    EXPECT_SAME_C(after_c, c_of_saved("after.xml", "after"));
    if (!committed) {
        EXPECT_EQ(after, before);
        if (testin())
            EXPECT_SAME_C(after_c, c_of_saved("before.xml", "after"));
        else
            EXPECT_SAME_C(after_c, before_c);
        EXPECT_EQ(item_colour(), colour_before);
    }
}

INSTANTIATE_TEST_SUITE_P(every_editor, editor_lifecycle,
                         ::testing::Combine(::testing::Range<std::size_t>(0, cases().size()),
                                            ::testing::ValuesIn(all_endings)),
                         [](const ::testing::TestParamInfo<lifecycle_param>& info) {
                             std::string name = cases().at(std::get<0>(info.param)).what;
                             name += std::string("_") + ending_name(std::get<1>(info.param));
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace

namespace {

class uncommitted_box : public frame_test_base, public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = (fs::path(TEST_WORK_DIR) / "uncommitted_box").string();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::string dir;
    file_dialog_answerer dialogs{wxID_CANCEL};
};

// The box names each window that holds applied changes, and the log says
// what the user chose; a window whose Apply changed nothing is not named.
TEST_F(uncommitted_box, names_the_windows_and_the_log_tells_the_choice)
{
    start(1);
    activate(preset_item("FSK", "DEFAULT_FSK"));
    activate(preset_item("PCM", "DEFAULT_PCM"));
    auto* fsk = open_windows<TreeConfigDecorator>().at(open_windows<TreeConfigDecorator>().size() - 2);
    auto* pcm = open_windows<TreeConfigDecorator>().back();
    wxTextCtrl* space = control_after<wxTextCtrl>(fsk, "FSK SPACE FREQENCY");
    ASSERT_NE(space, nullptr);
    space->ChangeValue("2222");
    click(fsk, wxID_APPLY);
    click(pcm, wxID_APPLY);
    ASSERT_TRUE(fsk->HoldsUncommittedChanges());
    ASSERT_FALSE(pcm->HoldsUncommittedChanges());

    const std::string file = (fs::path(dir) / "stopped.xml").string();
    dialogs.paths = {file};
    send_command(frame, ID_SAVE_CONFIG);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Uncommitted changes");
    EXPECT_NE(dialogs.messages[0].text.find("\"FSK Configuration\" (FSK DEFAULT_FSK)"), std::string::npos)
        << dialogs.messages[0].text;
    EXPECT_EQ(dialogs.messages[0].text.find("PCM"), std::string::npos) << dialogs.messages[0].text;
    EXPECT_FALSE(fs::exists(file));
    const std::string log = frame->GetLog()->GetValue().utf8_string();
    EXPECT_NE(log.find("Stopped before saving: \"FSK Configuration\" (FSK DEFAULT_FSK)"), std::string::npos) << log;
}

} // namespace

namespace {

// Two windows on one preset: the one the user changes commits; the other,
// untouched, neither is named as holding changes nor takes the commit back.
TEST_F(uncommitted_box, an_untouched_window_commits_nothing_over_another_windows_commit)
{
    start(0);
    const wxTreeItemId fsk_item = preset_item("FSK", "DEFAULT_FSK");
    activate(fsk_item);
    TreeConfigDecorator* first = open_windows<TreeConfigDecorator>().back();
    activate(fsk_item);
    TreeConfigDecorator* second = open_windows<TreeConfigDecorator>().back();
    ASSERT_NE(first, second);
    wxTextCtrl* space = control_after<wxTextCtrl>(second, "FSK SPACE FREQENCY");
    ASSERT_NE(space, nullptr);
    space->ChangeValue("2100");
    click(second, wxID_OK);
    run_idle();
    EXPECT_FALSE(first->HoldsUncommittedChanges());

    const std::string file = (fs::path(dir) / "both.xml").string();
    dialogs.paths = {file};
    send_command(frame, ID_SAVE_CONFIG);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_NE(read_text(file).find("space_freq=\"2100\""), std::string::npos);
    click(first, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<TreeConfigDecorator>().empty());
    dialogs.paths = {file};
    send_command(frame, ID_SAVE_CONFIG);
    EXPECT_NE(read_text(file).find("space_freq=\"2100\""), std::string::npos);
}

// A load replaces what every window of the project edits: a window holding
// changes is named first, and the user loads anyway or stops; a load closes
// the windows of the objects it replaced, the general windows too.
TEST_F(uncommitted_box, a_load_names_the_changes_it_would_drop_and_closes_the_windows)
{
    start(1);
    const std::string file = (fs::path(dir) / "project.xml").string();
    dialogs.paths = {file};
    send_command(frame, ID_SAVE_CONFIG);
    activate(preset_item("FSK", "DEFAULT_FSK"));
    TreeConfigDecorator* fsk = open_windows<TreeConfigDecorator>().back();
    // Two windows on the one general object: closing the windows of an
    // object closes both at once.
    activate(top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
    activate(top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
    ASSERT_EQ(open_windows<TreeConfigDecorator>().size(), 3u);
    wxTextCtrl* space = control_after<wxTextCtrl>(fsk, "FSK SPACE FREQENCY");
    ASSERT_NE(space, nullptr);
    space->ChangeValue("2222");
    click(fsk, wxID_APPLY);

    dialogs.messages.clear();
    dialogs.question_answer = wxID_NO;
    dialogs.paths = {file};
    send_command(frame, ID_LOAD_CONFIG);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Uncommitted changes");
    EXPECT_NE(dialogs.messages[0].text.find("\"FSK Configuration\" (FSK DEFAULT_FSK)"), std::string::npos)
        << dialogs.messages[0].text;
    EXPECT_NE(dialogs.messages[0].text.find("would be lost"), std::string::npos) << dialogs.messages[0].text;
    EXPECT_EQ(open_windows<TreeConfigDecorator>().size(), 3u);
    EXPECT_TRUE(fsk->HoldsUncommittedChanges());

    // Loading anyway a file that is refused drops nothing and says nothing
    // of dropping.
    const std::string refused = (fs::path(dir) / "not_a_project.xml").string();
    std::ofstream(refused) << "this is no project\n";
    dialogs.messages.clear();
    dialogs.question_answer = wxID_YES;
    dialogs.paths = {refused};
    send_command(frame, ID_LOAD_CONFIG);
    run_idle();
    EXPECT_EQ(open_windows<TreeConfigDecorator>().size(), 3u);
    EXPECT_TRUE(fsk->HoldsUncommittedChanges());
    EXPECT_EQ(frame->GetLog()->GetValue().utf8_string().find("Loading drops"), std::string::npos)
        << frame->GetLog()->GetValue().utf8_string();

    dialogs.messages.clear();
    dialogs.question_answer = wxID_YES;
    dialogs.paths = {file};
    send_command(frame, ID_LOAD_CONFIG);
    run_idle();
    EXPECT_TRUE(open_windows<TreeConfigDecorator>().empty());
    const std::string log = frame->GetLog()->GetValue().utf8_string();
    EXPECT_NE(log.find("Loading drops the changes that OK had not committed in \"FSK Configuration\""),
              std::string::npos)
        << log;
}

} // namespace
