// Shared pieces of the window tests: the dialog answerer, event helpers and a
// frame opened for one device.
#pragma once

#include "app/main_frame.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

class ConfigToolTree;
class wxCheckBox;
class wxComboBox;
class value_list_combo;
class wxFrame;
class wxTextCtrl;
class wxTreeItemId;

// One message box that a command raised.
struct shown_message {
    std::string text;
    std::string caption;
    long style = 0;
};

// How the product selector is answered.
enum class selector_answer {
    ok_button,    // the "OK" button
    window_close, // the window manager's close
    cancel_code,  // the dialog ends with the toolkit's own wxID_CANCEL
};

// Answers every modal dialog without showing it: the product selector with
// the device of `device` and `answer`, message boxes with OK (recorded).
// Records the title and message of each progress dialog shown while it exists.
class progress_dialogs_seen : public wxEventFilter {
public:
    std::vector<std::string> messages;
    progress_dialogs_seen() { wxEvtHandler::AddFilter(this); }
    ~progress_dialogs_seen() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override;
};

// Another program's lock on a database (an exclusive transaction), held
// until the first progress dialog shows: a wait for the lock ends well only
// when the window tells that work goes on.
class lock_until_progress : public progress_dialogs_seen {
public:
    explicit lock_until_progress(const std::string& path);
    ~lock_until_progress() override;
    int FilterEvent(wxEvent& event) override;
    bool held() const { return other_ != nullptr; }

private:
    void release();
    struct sqlite3* other_ = nullptr;
};

class dialog_answerer : public wxModalDialogHook {
public:
    int device = 0;
    selector_answer answer = selector_answer::ok_button;
    std::vector<shown_message> messages;
    int selector_runs = 0;
    std::vector<std::string> unexpected; // class names of other dialogs

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};

dialog_answerer& answerer();

class wxMessageDialog;
// Fails the test unless the box has a title of its own.
void expect_titled(const wxMessageDialog* box);

// One file dialog that a command raised.
struct file_dialog_seen {
    std::string message;
    std::string directory;
    std::string default_file;
    std::string wildcard;
    long style = 0;
};

// Answers file dialogs with the next queued path ("" or none cancels) and
// message boxes with OK, or with `question_answer` when they ask yes or no;
// both are recorded. Registered after the program's own answerer, so it is
// asked first; a test adds other dialogs by overriding Enter.
class file_dialog_answerer : public wxModalDialogHook {
public:
    std::deque<std::string> paths;
    std::vector<file_dialog_seen> file_dialogs;
    std::vector<shown_message> messages;
    int question_answer;

    explicit file_dialog_answerer(int question_answer = wxID_OK);
    ~file_dialog_answerer() override;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};

// Processes the events queued after the current one (deferred message boxes).
void run_pending();
// Processes pending events and idle time, which deletes destroyed windows.
void run_idle();

// Lets the toolkit draw and lay out what changed (GTK allocates sizes in its
// own frame cycle, after the events that asked for them).
void settle();

// Catches what the toolkit prints on the standard error stream while it
// lives (GLib, GDK and GTK print their warnings and criticals there, as
// "(program:pid): Gtk-CRITICAL **: ..."), and passes it on when it ends.
class toolkit_messages {
public:
    toolkit_messages();
    ~toolkit_messages();
    toolkit_messages(const toolkit_messages&) = delete;
    toolkit_messages& operator=(const toolkit_messages&) = delete;

    // The warnings and criticals printed since the last call.
    std::vector<std::string> take();

private:
    int saved_stderr = -1;
    std::FILE* caught = nullptr;
    long read_to = 0;
    std::string all;
};

// Sends a menu command to `target`, as a menu or the tree's context menu does.
void send_command(wxWindow* target, int id);

// Clicks the button `id` of `window`: the event its button sends.
void click(wxWindow* window, int id);
// Selects an entry as the user would: the selection, then the event. An
// index the list does not have fails the test and sends nothing.
void choose(wxComboBox* list, int index);
// Picks an entry of a long value list as a user does.
void choose(value_list_combo* list, int index);
// Sets a check box as the user would: the value, then the event.
void tick(wxCheckBox* box, bool value);

std::string text(const wxTextCtrl* control);

// Every window below `root`, depth first in creation order.
std::vector<wxWindow*> descendants(wxWindow* root);
// The place in `windows` of the static text that reads `label`; fails the
// test and gives -1 when there is none.
int label_place(const std::vector<wxWindow*>& windows, const std::string& label);

// The control of class C that follows the label `label` below `root` (the
// `skip`+1-th such control after it), for windows that create each label
// just before its control. Fails the test and gives null when there is none.
template <class C>
C* control_after(wxWindow* root, const std::string& label, int skip = 0)
{
    const std::vector<wxWindow*> all = descendants(root);
    const int place = label_place(all, label);
    for (int i = place + 1; place >= 0 && i < static_cast<int>(all.size()); ++i)
        if (auto* control = dynamic_cast<C*>(all[i]))
            if (skip-- == 0)
                return control;
    ADD_FAILURE() << "no control after the label \"" << label << "\"";
    return nullptr;
}
// The nearest control of class C before the label, for rows that create
// the control first.
template <class C>
C* control_before(wxWindow* root, const std::string& label)
{
    const std::vector<wxWindow*> all = descendants(root);
    for (int i = label_place(all, label) - 1; i >= 0; --i)
        if (auto* control = dynamic_cast<C*>(all[i]))
            return control;
    ADD_FAILURE() << "no control before the label \"" << label << "\"";
    return nullptr;
}

// The whole content of a file ("" when it cannot be read).
std::string read_text(const std::string& path);
// The entries of a list, in order.
std::vector<std::string> entries(const wxComboBox* list);
std::vector<std::string> entries(const value_list_combo* list);
// The first field of the window's status bar.
std::string status(wxFrame* window);

// What save_shot() does to the window before taking the picture.
enum class shot_setup {
    as_it_is,
    top_left,           // moved to the screen's top left corner
    top_left_and_shown, // moved there and shown
};
// Saves the window as it is on the screen into the PNG file `path`, with
// ImageMagick's import; a failed command fails the test.
void save_shot(wxWindow* window, const std::string& path, shot_setup setup = shot_setup::as_it_is);

// Which closed windows open_windows() leaves out.
enum class closed_windows {
    being_deleted,  // those the toolkit is deleting now
    pending_delete, // also those destroyed and waiting for idle time to be deleted
};

// The top-level windows of class E that are open, oldest first.
template <class E>
std::vector<E*> open_windows(closed_windows left_out = closed_windows::being_deleted)
{
    std::vector<E*> found;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* e = dynamic_cast<E*>(window))
            if (!e->IsBeingDeleted() &&
                (left_out != closed_windows::pending_delete || !wxPendingDelete.Member(e)))
                found.push_back(e);
    return found;
}

// A main frame started as the tool starts it, for one device; destroyed at
// the end of the test.
class frame_test_base {
public:
    vantrel_api_tool_frame* start(int device, selector_answer answer = selector_answer::ok_button);
    ~frame_test_base();

    // Selects `item` and activates it, as a double click does.
    void activate(const wxTreeItemId& item);
    // The item of the preset `name` in the category `category`.
    wxTreeItemId preset_item(const std::string& category, const std::string& name);

    // Destroys the open windows of class E and lets the toolkit delete them.
    template <class E>
    void close_windows(closed_windows left_out = closed_windows::being_deleted)
    {
        for (wxWindow* window : open_windows<E>(left_out))
            window->Destroy();
        run_idle();
    }

    vantrel_api_tool_frame* frame = nullptr;
    ConfigToolTree* tree = nullptr;
};

// The top-level item with this label, or the child of `parent` with it.
wxTreeItemId child_named(ConfigToolTree* tree, const wxTreeItemId& parent, const std::string& label);
wxTreeItemId top_item(ConfigToolTree* tree, const std::string& label);
std::vector<std::string> child_labels(ConfigToolTree* tree, const wxTreeItemId& parent);
