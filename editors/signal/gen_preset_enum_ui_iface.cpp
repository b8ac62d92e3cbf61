#include "editors/signal/gen_preset_enum_ui_iface.h"

#include "widgets/editor_parts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>

using namespace editor_parts;

gen_preset_enumUI_iface::gen_preset_enumUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    status_line = CreateStatusBar(1, 0, wxID_ANY, "status_line");
    heading = new wxStaticText(this, wxID_ANY, "GENERIC PRESET GROUP ENUMERATION CONFIG");
    heading_line = new wxStaticLine(this, wxID_ANY);
    enum_box = new wxCheckBox(this, wxID_ANY, wxEmptyString);
    enum_label = new wxStaticText(this, wxID_ANY, "Include generic preset enum in header file");
    name_grid = new wxGrid(this, wxID_ANY);
    name_grid->CreateGrid(name_rows, 1);

    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);

    set_properties();
    do_layout();
}

void gen_preset_enumUI_iface::set_properties()
{
    SetTitle("Generic Preset Enumeration Config");
    SetBackgroundColour(grey_192());
    status_line->SetStatusText("Inputs Valid", 0);
    heading->SetFont(bold_font(11));
    name_grid->SetLabelBackgroundColour(wxColour(176, 176, 176));
    name_grid->SetColLabelValue(0, "GENERIC PRESET NAME");
    name_grid->SetColSize(0, 250);
    name_grid->EnableDragRowSize(false);
    name_grid->EnableDragColSize(false);
    name_grid->EnableDragGridSize(false);
    name_grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    name_grid->SetMinSize(wxSize(350, 320));
}

void gen_preset_enumUI_iface::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* heading_row = editor_parts::heading_row(heading, 10, wxALL, 15);
    column->Add(heading_row, 0, wxEXPAND);
    column->Add(heading_line, 0, wxEXPAND);
    column->AddSpacer(10);

    auto* enum_row = new wxBoxSizer(wxHORIZONTAL);
    enum_row->AddSpacer(30);
    enum_row->Add(enum_box, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    enum_row->Add(enum_label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    column->Add(enum_row, 0, wxEXPAND);

    // The grid takes what the window gives beyond its minimum, its column
    // the grid's whole width.
    column->Add(name_grid, 1, wxEXPAND | wxALL, 10);
    name_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        fill_column();
        event.Skip();
    });
    column->AddSpacer(30);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(80);
    buttons->Add(ok_button, 0, wxALL, 3);
    buttons->Add(apply_button, 0, wxALL, 3);
    buttons->Add(cancel_button, 0, wxALL, 3);
    column->Add(buttons, 0, wxEXPAND);
    column->AddSpacer(10);

    // Everything stands 20 pixels in from the left.
    auto* indent = new wxBoxSizer(wxHORIZONTAL);
    indent->AddSpacer(20);
    indent->Add(column, 1, wxEXPAND);

    SetSizer(indent);
    indent->Fit(this);
    Layout();
    fill_column();
    CentreOnParent();
}

void gen_preset_enumUI_iface::fill_column()
{
    constexpr int narrowest = 250;
    const int width = name_grid->GetClientSize().x - name_grid->GetRowLabelSize();
    if (width != name_grid->GetColSize(0))
        name_grid->SetColSize(0, std::max(narrowest, width));
}
