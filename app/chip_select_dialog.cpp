/*
 * Asks the user for a device in a modal dialog and hands the answer back as the dialog's return
 * code. The constructor builds the controls and selects the first entry; a button or close event
 * then reaches Finish, which ends the dialog with GetDevice's value. A caller therefore reads a
 * device index from ShowModal, not wxID_OK or wxID_CANCEL.
 */
#include "app/chip_select_dialog.h"

#include "widgets/icons.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(chipSelectDialog, wxDialog)
    EVT_BUTTON(wxID_ANY, chipSelectDialog::OnButton)
    EVT_CLOSE(chipSelectDialog::OnClose)
wxEND_EVENT_TABLE()

namespace {
// The entries offered; the entry index is the device index.
const char* const offered_devices[] = {"Lv6430/1", "Lv6451x", "Lv6462x"};
// Must equal the number of entries above, as GetDevice checks the selection against it.
constexpr int offered_count = 3;
} // namespace

chipSelectDialog::chipSelectDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long)
    // No close box: the selector is answered, not dismissed.
    : wxDialog(parent, id, title, pos, size, wxCAPTION | wxSYSTEM_MENU, "dialog")
{
    SetIcon(application_icon());

    label = new wxStaticText(this, wxID_ANY, "Select Device:", wxDefaultPosition, wxDefaultSize, 0,
                             "staticText");
    wxArrayString entries;
    for (const char* entry : offered_devices)
        entries.Add(entry);
    device_choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, entries, 0,
                                 wxDefaultValidator, "comboBox");
    ok_button = new wxButton(this, wxID_ANY, "OK", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                             "button");

    SetTitle("Product Selector");
    SetSize(365, 121);
    // GTK draws a choice taller than 21 pixels: never below its own best size.
    wxSize choice_min(110, 21);
    choice_min.IncTo(device_choice->GetBestSize());
    device_choice->SetMinSize(choice_min);
    device_choice->SetSelection(0);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(label, 0, wxLEFT, 5);
    column->Add(device_choice, 0, wxTOP | wxALIGN_CENTER_HORIZONTAL, 5);
    row->Add(column, 1, wxEXPAND, 0);
    outer->Add(row, 1, wxEXPAND, 0);
    outer->Add(ok_button, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(outer);
    Layout();
    SetIcon(application_icon());
    CentreOnScreen();
}

device_type chipSelectDialog::GetDevice() const
{
    int selection = device_choice->GetSelection();
    // With nothing selected wxChoice reports -1 (wxNOT_FOUND); that becomes device 0, so the
    // result stays a valid index into offered_devices.
    return selection >= 0 && selection < offered_count ? selection : 0;
}

void chipSelectDialog::OnButton(wxCommandEvent&) { Finish(); }

void chipSelectDialog::OnClose(wxCloseEvent&) { Finish(); }

void chipSelectDialog::Finish()
{
    // EndModal may only be called while ShowModal runs; otherwise the device is just recorded as
    // the return code.
    if (IsModal())
        EndModal(GetDevice());
    else
        SetReturnCode(GetDevice());
}
