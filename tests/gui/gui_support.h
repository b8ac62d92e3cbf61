// Shared pieces of the window tests: the dialog answerer, event helpers and a
// frame opened for one device.
#pragma once

#include "app/main_frame.h"

#include <wx/modalhook.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

class ConfigToolTree;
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

// Processes the events queued after the current one (deferred message boxes).
void run_pending();
// Processes pending events and idle time, which deletes destroyed windows.
void run_idle();

// Sends a menu command to `target`, as a menu or the tree's context menu does.
void send_command(wxWindow* target, int id);

// A main frame started as the tool starts it, for one device; destroyed at
// the end of the test.
class frame_test_base {
public:
    vantrel_api_tool_frame* start(int device, selector_answer answer = selector_answer::ok_button);
    ~frame_test_base();

    vantrel_api_tool_frame* frame = nullptr;
    ConfigToolTree* tree = nullptr;
};

// The top-level item with this label, or the child of `parent` with it.
wxTreeItemId child_named(ConfigToolTree* tree, const wxTreeItemId& parent, const std::string& label);
wxTreeItemId top_item(ConfigToolTree* tree, const std::string& label);
std::vector<std::string> child_labels(ConfigToolTree* tree, const wxTreeItemId& parent);
