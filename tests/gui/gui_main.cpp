// The window test program: starts the toolkit once, answers every modal
// dialog, turns toolkit assertions into test failures and runs the tests.
#include "gui_support.h"

#include "app/chip_select_dialog.h"
#include "app/config_tool_tree.h"
#include "app/my_app.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The tool's application class without its start-up: tests build frames.
class gui_test_app : public MyApp {
public:
    bool OnInit() override { return true; }
};

void fail_on_assert(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg)
{
    // ADD_FAILURE records a failure without ending the test, so the code that asserted runs on and
    // one test can report several toolkit assertions.
    ADD_FAILURE() << "toolkit assertion at " << file.utf8_string() << ":" << line << " in "
                  << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

} // namespace

// Defines how the application object is created but no main(), so the main() below keeps control
// of the order of the start; wxEntryStart() creates the object through it.
wxIMPLEMENT_APP_NO_MAIN(gui_test_app);

dialog_answerer& answerer()
{
    // Built at the first call and shared from then on: main() registers this object, and
    // frame_test_base sets its device and answer and reads its records.
    static dialog_answerer hook;
    return hook;
}

int dialog_answerer::Enter(wxDialog* dialog)
{
    if (auto* selector = dynamic_cast<chipSelectDialog*>(dialog)) {
        ++selector_runs;
        // SetSelection() sends no event, so the choice event is built by hand afterwards; without
        // it the dialog's own handler would not learn of the new device.
        selector->GetChoice()->SetSelection(device);
        wxCommandEvent choice(wxEVT_CHOICE, selector->GetChoice()->GetId());
        choice.SetEventObject(selector->GetChoice());
        choice.SetInt(device);
        selector->GetChoice()->GetEventHandler()->ProcessEvent(choice);
        switch (answer) {
        case selector_answer::ok_button: {
            // The button is found by its window name, not by its label or id; the click then
            // carries the id found.
            wxWindow* button = selector->FindWindow("button");
            wxCommandEvent click(wxEVT_BUTTON, button ? button->GetId() : wxID_ANY);
            click.SetEventObject(button);
            selector->GetEventHandler()->ProcessEvent(click);
            return selector->GetReturnCode();
        }
        case selector_answer::window_close: {
            wxCloseEvent close(wxEVT_CLOSE_WINDOW, selector->GetId());
            close.SetEventObject(selector);
            close.SetCanVeto(true);
            selector->GetEventHandler()->ProcessEvent(close);
            return selector->GetReturnCode();
        }
        case selector_answer::cancel_code:
            return wxID_CANCEL;
        }
    }
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
        expect_titled(box);
        messages.push_back({box->GetMessage().utf8_string(), box->GetCaption().utf8_string(),
                            box->GetMessageDialogStyle()});
        return wxID_OK;
    }
    // The class name is kept, and the destructor of frame_test_base fails the test if the list is
    // not empty.
    unexpected.push_back(wxString(dialog->GetClassInfo()->GetClassName()).utf8_string());
    return wxID_CANCEL;
}

int main(int argc, char** argv)
{
    // Takes the test framework's own options out of argc and argv before the toolkit reads the
    // rest.
    testing::InitGoogleTest(&argc, argv);
    // File dialogs open in the home folder first: a folder of the tests' own,
    // so that no test lists or writes the user's.
    const std::string home = std::string(TEST_WORK_DIR) + "/home";
    std::filesystem::create_directories(home);
    // Set before the toolkit starts, because its libraries may read HOME once and keep the value.
    setenv("HOME", home.c_str(), 1);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    // Tests destroy their last frame again and again; the toolkit must not take that as a request
    // to end the application.
    wxTheApp->SetExitOnFrameDelete(false);
    wxSetAssertHandler(fail_on_assert);
    answerer().Register();
    int result = RUN_ALL_TESTS();
    answerer().Unregister();
    // No wxEntry() runs here, so the exit steps are made by hand, in the reverse order of the
    // start; the result is kept until they are done.
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
