/*
 * Drives the program's windows without a user: modal dialogs are answered through hooks that
 * return a result before they are shown, and controls are operated by setting their value and then
 * sending the event a user's action would send. The helpers that look up windows and tree items
 * return them to the tests, which pass them on to these senders. Handlers run within the send, but
 * deferred work needs run_pending() or run_idle(), and drawing needs settle(). Event filters and
 * the standard error catcher act for as long as their objects live, so a test limits them by
 * scope. A frame started here reads its device from the shared answerer, which is therefore set
 * first.
 */
#include "gui_support.h"

#include "app/config_tool_tree.h"
#include "app/my_app.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "widgets/value_list_combo.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/progdlg.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <sstream>

file_dialog_answerer::file_dialog_answerer(int question_answer) : question_answer(question_answer)
{
    Register();
}

file_dialog_answerer::~file_dialog_answerer()
{
    Unregister();
}

int file_dialog_answerer::Enter(wxDialog* dialog)
{
    if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
        file_dialogs.push_back({files->GetMessage().utf8_string(), files->GetDirectory().utf8_string(),
                                files->GetFilename().utf8_string(), files->GetWildcard().utf8_string(),
                                files->GetWindowStyle()});
        // An empty string at the front cancels this one dialog and is used up; an empty queue
        // cancels too, and leaves nothing to remove. With the paths {"", "a"} the first dialog is
        // cancelled and the second gets "a".
        if (paths.empty() || paths.front().empty()) {
            if (!paths.empty())
                paths.pop_front();
            return wxID_CANCEL;
        }
        const wxString chosen = wxString::FromUTF8(paths.front());
        paths.pop_front();
        files->SetPath(chosen);
        // GTK's chooser takes a new folder in the background: let it, for as
        // long as a loaded machine needs, and say so when it never does.
        const wxLongLong give_up = wxGetLocalTimeMillis() + 20000;
        while (files->GetPath() != chosen && wxGetLocalTimeMillis() < give_up) {
            // The dialog is never shown, so no modal loop of its own runs; a temporary loop is
            // made the active one to let the chooser's background events through. The pause after
            // it keeps the wait from using a whole processor.
            wxGUIEventLoop loop;
            wxEventLoopActivator active(&loop);
            loop.YieldFor(wxEVT_CATEGORY_ALL);
            if (files->GetPath() != chosen)
                wxMilliSleep(2);
        }
        if (files->GetPath() != chosen) {
            ADD_FAILURE() << "the file dialog did not take " << chosen.utf8_string() << "; it holds "
                          << files->GetPath().utf8_string();
            return wxID_CANCEL;
        }
        return wxID_OK;
    }
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
        expect_titled(box);
        const long style = box->GetMessageDialogStyle();
        messages.push_back({box->GetMessage().utf8_string(), box->GetCaption().utf8_string(), style});
        // A box with a yes or no button gets the test's answer, any other box gets OK.
        return (style & wxYES_NO) ? question_answer : wxID_OK;
    }
    // wxID_NONE leaves the dialog to the next hook, which is how the product selector reaches the
    // answerer registered in main().
    return wxID_NONE;
}

void expect_titled(const wxMessageDialog* box)
{
    // GTK leaves the title bar empty for the toolkit's default caption.
    const std::string caption = box->GetCaption().utf8_string();
    EXPECT_TRUE(!caption.empty() && caption != wxMessageBoxCaptionStr)
        << "a box without a title that says what happened: " << box->GetMessage().utf8_string();
}

void settle()
{
    // Twenty rounds with a pause of 5 ms each give the toolkit at least 100 ms, since a frame
    // cycle depends on time passing and not just on events being handled.
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
}

toolkit_messages::toolkit_messages()
{
    // Text still buffered belongs to the old stream, so it is written out before descriptor 2 is
    // turned to the temporary file.
    std::fflush(stderr);
    caught = std::tmpfile();
    saved_stderr = dup(2);
    if (caught && saved_stderr >= 0)
        dup2(fileno(caught), 2);
    else
        ADD_FAILURE() << "cannot catch the standard error stream";
}

toolkit_messages::~toolkit_messages()
{
    // The order matters: the last output is collected while the file is still open, then
    // descriptor 2 is restored, and only after that is the whole text printed, so it reaches the
    // real stream and not the file.
    take();
    std::fflush(stderr);
    if (saved_stderr >= 0) {
        dup2(saved_stderr, 2);
        close(saved_stderr);
    }
    if (caught)
        std::fclose(caught);
    std::fputs(all.c_str(), stderr);
}

std::vector<std::string> toolkit_messages::take()
{
    std::vector<std::string> found;
    if (!caught)
        return found;
    std::fflush(stderr);
    // After dup2() the file and descriptor 2 share one file position, so this seek also moves the
    // place where the toolkit writes next. Reading on to the end of the file puts it back at the
    // end; stopping earlier would let new messages overwrite old ones.
    std::fseek(caught, read_to, SEEK_SET);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, caught)) > 0;)
        text.append(buffer, n);
    read_to += static_cast<long>(text.size());
    // Every byte is kept for the destructor to print, while the caller gets just the lines marked
    // as critical or warning.
    all += text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find("CRITICAL **") != std::string::npos || line.find("WARNING **") != std::string::npos)
            found.push_back(line);
    return found;
}

void run_pending()
{
    wxTheApp->ProcessPendingEvents();
}

void run_idle()
{
    // Idle work can queue new events, and those can ask for idle work again, so the two alternate
    // for three rounds.
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

void send_command(wxWindow* target, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(event);
}

void click(wxWindow* window, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(window->FindWindow(id));
    // The event goes to the window and not to the button, so a handler bound on the button itself
    // does not see it.
    window->GetEventHandler()->ProcessEvent(event);
}

void choose(wxComboBox* list, int index)
{
    // A failed ASSERT leaves this function but not the test that called it, which goes on with the
    // old selection.
    ASSERT_LT(index, static_cast<int>(list->GetCount()));
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
}

int progress_dialogs_seen::FilterEvent(wxEvent& event)
{
    // The same event type reports hiding as well, so IsShown() picks out the showing; one dialog
    // shown twice is recorded twice.
    if (event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
        if (auto* dialog = dynamic_cast<wxGenericProgressDialog*>(event.GetEventObject()))
            messages.push_back(dialog->GetTitle().utf8_string() + ": " + dialog->GetMessage().utf8_string());
    // The filter just watches: Event_Skip lets the event go on to its normal handlers.
    return Event_Skip;
}

lock_until_progress::lock_until_progress(const std::string& path)
{
    if (sqlite3_open(path.c_str(), &other_) != SQLITE_OK ||
        sqlite3_exec(other_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot lock " << path;
        // SQLite can hand out a connection even when opening fails, so it is closed here too;
        // held() then gives false.
        release();
    }
}

lock_until_progress::~lock_until_progress() { release(); }

void lock_until_progress::release()
{
    if (!other_)
        return;
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
    // Cleared so that a second call, from the destructor or a later event, returns at once.
    other_ = nullptr;
}

int lock_until_progress::FilterEvent(wxEvent& event)
{
    // The base class records the dialog first, so the lock is dropped during the same show event,
    // before the dialog's handlers get it.
    const int answer = progress_dialogs_seen::FilterEvent(event);
    if (!messages.empty())
        release();
    return answer;
}

void choose(value_list_combo* list, int index)
{
    ASSERT_LT(index, static_cast<int>(list->GetCount()));
    list->Pick(index);
}

void tick(wxCheckBox* box, bool value)
{
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(value);
    box->GetEventHandler()->ProcessEvent(event);
}

std::string text(const wxTextCtrl* control)
{
    return control->GetValue().utf8_string();
}

std::vector<wxWindow*> descendants(wxWindow* root)
{
    std::vector<wxWindow*> all;
    for (wxWindow* child : root->GetChildren()) {
        // A child goes in before its own descendants. control_after() and control_before() depend
        // on this order to find the neighbours of a label.
        all.push_back(child);
        const std::vector<wxWindow*> below = descendants(child);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

int label_place(const std::vector<wxWindow*>& windows, const std::string& label)
{
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (dynamic_cast<wxStaticText*>(windows[i]) && windows[i]->GetLabel().utf8_string() == label)
            return static_cast<int>(i);
    ADD_FAILURE() << "no label \"" << label << "\"";
    return -1;
}

std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> entries(const wxComboBox* list)
{
    std::vector<std::string> all;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        all.push_back(list->GetString(i).utf8_string());
    return all;
}

std::vector<std::string> entries(const value_list_combo* list)
{
    std::vector<std::string> all;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        all.push_back(list->GetString(i).utf8_string());
    return all;
}

std::string status(wxFrame* window)
{
    return window->GetStatusBar()->GetStatusText(0).utf8_string();
}

void save_shot(wxWindow* window, const std::string& path, shot_setup setup)
{
    if (setup != shot_setup::as_it_is)
        window->Move(0, 0);
    if (setup == shot_setup::top_left_and_shown)
        window->Show();
    window->Raise();
    window->Refresh();
    window->Update();
    // Thirty rounds of 10 ms leave about 300 ms for drawing, since the picture is taken from the
    // screen and not from the window's own data.
    for (int i = 0; i < 30; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    // The crop is in screen coordinates, written as width x height + x + y: a window of 600 by 500
    // at the corner gives 600x500+0+0.
    const wxRect r = window->GetScreenRect();
    const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                                " " + path;
    if (std::system(command.c_str()) != 0)
        ADD_FAILURE() << command;
}

vantrel_api_tool_frame* frame_test_base::start(int device, selector_answer answer)
{
    // Set before the frame is created, so that a product selector raised during its creation finds
    // this device. Messages and unexpected dialogs of an earlier start are dropped; selector_runs
    // is not reset.
    answerer().device = device;
    answerer().answer = answer;
    answerer().messages.clear();
    answerer().unexpected.clear();
    frame = create_main_frame();
    tree = frame->GetTree();
    return frame;
}

frame_test_base::~frame_test_base()
{
    // A test that destroys the frame itself must set the pointer to null, or it would be destroyed
    // twice.
    if (frame) {
        frame->Destroy();
        run_idle();
    }
    // The frame took the log target with it: keep the toolkit's messages on stderr.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    EXPECT_TRUE(answerer().unexpected.empty());
}

void frame_test_base::activate(const wxTreeItemId& item)
{
    tree->SelectItem(item);
    wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
    tree->GetEventHandler()->ProcessEvent(event);
}

wxTreeItemId frame_test_base::preset_item(const std::string& category, const std::string& name)
{
    return child_named(tree, top_item(tree, category), name);
}

wxTreeItemId child_named(ConfigToolTree* tree, const wxTreeItemId& parent, const std::string& label)
{
    wxTreeItemIdValue cookie;
    // Looks at direct children only and takes the first with exactly this label. When none
    // matches, the returned item is unset and its IsOk() is false, which the callers check.
    for (wxTreeItemId item = tree->GetFirstChild(parent, cookie); item.IsOk(); item = tree->GetNextChild(parent, cookie))
        if (tree->GetItemText(item).utf8_string() == label)
            return item;
    return wxTreeItemId();
}

wxTreeItemId top_item(ConfigToolTree* tree, const std::string& label)
{
    return child_named(tree, tree->GetRootItem(), label);
}

std::vector<std::string> child_labels(ConfigToolTree* tree, const wxTreeItemId& parent)
{
    std::vector<std::string> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(parent, cookie); item.IsOk(); item = tree->GetNextChild(parent, cookie))
        labels.push_back(tree->GetItemText(item).utf8_string());
    return labels;
}
