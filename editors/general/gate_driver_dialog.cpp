#include "editors/general/gate_driver_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(GenericInfoDialog, wxDialog)
    EVT_BUTTON(wxID_OK, GenericInfoDialog::OnOK)
wxEND_EVENT_TABLE()

GenericInfoDialog::GenericInfoDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    heading = new wxStaticText(this, wxID_ANY, "Warning About Gate Driver Installation", wxDefaultPosition,
                               wxDefaultSize, wxALIGN_CENTRE);
    body = new wxStaticText(this, wxID_ANY,
                            "Care should be taken when selecting this parameter.\n"
                            "If the gate driver is installed between the Lv6451x and\n"
                            "the primary switching device, a logic inversion occurs\n"
                            "(refer to the AN907 Hardware Guide).\n"
                            "\n"
                            "Failure to properly select this parameter will prevent\n"
                            "the DC-DC converter from functioning properly, and\n"
                            "may also lead to damage to the primary switching\n"
                            "device. ");
    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    set_properties();
    do_layout();
}

void GenericInfoDialog::set_properties()
{
    SetTitle("Gate Drive Installation Warning");
    heading->SetFont(wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString,
                            wxFONTENCODING_DEFAULT));
}

void GenericInfoDialog::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* heading_row = new wxBoxSizer(wxHORIZONTAL);
    heading_row->Add(heading, 0, wxALL, 8);
    column->Add(heading_row, 0, wxEXPAND);
    column->Add(20, 20);
    auto* body_row = new wxBoxSizer(wxHORIZONTAL);
    body_row->Add(body, 0, wxLEFT, 16);
    column->Add(body_row, 1, wxEXPAND);
    column->Add(20, 20);
    auto* button_row = new wxBoxSizer(wxHORIZONTAL);
    button_row->Add(100, 20);
    button_row->Add(ok_button, 0, wxALL, 10);
    column->Add(button_row, 0, wxEXPAND);
    column->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxEXPAND);
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(column, 1, wxEXPAND);
    SetSizer(outer);
    outer->Fit(this);
    Layout();
}

void GenericInfoDialog::OnOK(wxCommandEvent&)
{
    // The dialog is shown without a modal loop, so it is destroyed rather
    // than closed: a close request from here would come back to this
    // handler through the dialog's own close handling (which presses OK,
    // its only button) and leave the dialog open. The window manager's
    // close takes the same road and ends here too.
    Destroy();
}
