#include "editors/feed_ring/pulse_tool_ui_iface.h"

#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <initializer_list>

namespace {

wxComboBox* read_only_list(wxWindow* parent, std::initializer_list<const char*> entries)
{
    wxArrayString choices;
    for (const char* entry : entries)
        choices.Add(entry);
    return new wxComboBox(parent, wxID_ANY, choices[0], wxDefaultPosition, wxDefaultSize, choices,
                          wxCB_DROPDOWN | wxCB_READONLY, wxDefaultValidator, "comboBox");
}

wxStaticText* label(wxWindow* parent, const char* text)
{
    return new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, "staticText");
}

// A simple border: GTK draws none for the static style.
wxPanel* cell(wxWindow* parent) { return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE); }

// A cell holding its label left of its control.
void label_and_control(wxPanel* panel, wxWindow* name, wxWindow* control, int control_flags, int control_border)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(name, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 1);
    sizer->Add(control, 0, control_flags, control_border);
    panel->SetSizer(sizer);
}

// A cell holding its name above its readout, both centred.
void name_over_readout(wxPanel* panel, wxWindow* name, wxWindow* readout)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(name, 0, wxTOP | wxLEFT | wxALIGN_CENTER_HORIZONTAL, 2);
    sizer->Add(readout, 0, wxLEFT | wxALIGN_CENTER_HORIZONTAL, 2);
    panel->SetSizer(sizer);
}

// A row whose cells share its width equally.
wxSizer* cell_row(wxWindow* left, wxWindow* right)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 1, wxEXPAND);
    row->Add(right, 1, wxEXPAND);
    return row;
}

} // namespace

pulseToolUI_iface::pulseToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long)
    : genToolUI(parent, id, title, pos, size, calculator_style)
{
    splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3DSASH | wxSP_BORDER);
    inputs_panel = new wxPanel(splitter, wxID_ANY);
    outputs_panel = new wxPanel(splitter, wxID_ANY);
    level_cell = cell(inputs_panel);
    freq_cell = cell(inputs_panel);
    cal_cell = cell(inputs_panel);
    ramp_cell = cell(inputs_panel);
    power_cell = cell(inputs_panel);
    empty_cell = cell(inputs_panel);
    thresh_cell = cell(outputs_panel);
    control_cell = cell(outputs_panel);

    inputs_label = label(inputs_panel, "Inputs:");
    level_label = label(level_cell, "Meter Level (Vrms)");
    level_entry = new wxNumBounded(level_cell, wxID_ANY, "1.0");
    level_entry->SetWindowStyleFlag(level_entry->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
    // Tenths of a Vrms.
    level_slider = new wxSlider(level_cell, wxID_ANY, 10, 0, 25, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL,
                                wxDefaultValidator, "slider");
    freq_label = label(freq_cell, "Frequency");
    freq_list = read_only_list(freq_cell, {"12kHz", "16kHz"});
    cal_label = label(cal_cell, "Cal Setting");
    cal_list = read_only_list(cal_cell, {"Cal First Pulse Only", "Cal every enable"});
    ramp_label = label(ramp_cell, "Ramp");
    ramp_list = read_only_list(ramp_cell, {"32kHz", "16kHz", "8kHz", "4kHz"});
    power_label = label(power_cell, "Power mode");
    power_list = read_only_list(power_cell, {"Normal", "Power save"});
    outputs_label = label(outputs_panel, "Outputs:");
    thresh_label = label(thresh_cell, "PM_AMP_THRESH");
    thresh_readout = new wxHexNum(thresh_cell, wxID_ANY, "0x0");
    control_label = label(control_cell, "PMCON");
    control_readout = new wxHexNum(control_cell, wxID_ANY, "0x0");
    ok_button = new wxButton(inputs_panel, wxID_OK);
    cancel_button = new wxButton(inputs_panel, wxID_CANCEL);
    apply_button = new wxButton(inputs_panel, wxID_APPLY);
    // Where the window says what became of a typed level.
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");

    set_properties();
    do_layout();
}

pulseToolUI_iface::~pulseToolUI_iface() = default;

void pulseToolUI_iface::set_properties()
{
    // The status line comes below the 600 x 400 of the controls.
    SetSize(wxSize(600, 400 + GetStatusBar()->GetSize().y));
    SetStatusText("Inputs Valid");
    SetBackgroundColour(editor_parts::grey_192());
    // The face the layout was drawn with does not exist here: the default
    // family stands in for it. The headings' minimum sizes were taken with
    // the default font: they get their text's extent in the larger one.
    for (wxWindow* heading : {static_cast<wxWindow*>(inputs_label), static_cast<wxWindow*>(outputs_label)}) {
        heading->SetFont(editor_parts::plain_font(14));
        heading->SetMinSize(heading->GetTextExtent(heading->GetLabel()));
    }
    for (wxWindow* name : {static_cast<wxWindow*>(level_label), static_cast<wxWindow*>(cal_label),
                           static_cast<wxWindow*>(power_label)})
        name->SetMinSize(wxSize(std::max(92, name->GetBestSize().x), -1));
    for (wxWindow* name : {static_cast<wxWindow*>(freq_label), static_cast<wxWindow*>(ramp_label)})
        name->SetMinSize(wxSize(std::max(82, name->GetBestSize().x), -1));
    // Room for the widest level the preset keeps, "10.000", beside GTK's
    // padding and cursor.
    level_entry->SetMinSize(wxSize(std::max(50, level_entry->GetTextExtent("10.000").x + 24), -1));
    level_slider->SetMinSize(wxSize(-1, std::max(20, level_slider->GetBestSize().y)));
    editor_parts::fit_words({thresh_readout}, 100);
    control_readout->SetMinSize(wxSize(std::max(60, control_readout->GetTextExtent("0xFF").x + 16), -1));
    // Readouts only show computed values.
    thresh_readout->SetEditable(false);
    control_readout->SetEditable(false);
    freq_list->SetSelection(1);
    cal_list->SetSelection(0);
    ramp_list->SetSelection(0);
    power_list->SetSelection(0);
}

void pulseToolUI_iface::do_layout()
{
    auto* level_sizer = new wxBoxSizer(wxHORIZONTAL);
    level_sizer->Add(level_label, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 1);
    level_sizer->Add(level_entry, 0, wxALIGN_CENTER_VERTICAL);
    level_sizer->Add(level_slider, 1, wxALIGN_CENTER_VERTICAL);
    level_cell->SetSizer(level_sizer);
    label_and_control(freq_cell, freq_label, freq_list, wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    label_and_control(cal_cell, cal_label, cal_list, wxALIGN_CENTER_VERTICAL, 0);
    label_and_control(ramp_cell, ramp_label, ramp_list, wxALIGN_CENTER_VERTICAL, 0);
    label_and_control(power_cell, power_label, power_list, wxALIGN_CENTER_VERTICAL, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok_button, 0, wxALL, 10);
    buttons->Add(cancel_button, 0, wxALL, 10);
    buttons->Add(apply_button, 0, wxALL, 10);

    auto* inputs = new wxBoxSizer(wxVERTICAL);
    inputs->Add(inputs_label, 0, wxALL, 5);
    inputs->Add(cell_row(level_cell, freq_cell), 0, wxEXPAND);
    inputs->Add(cell_row(cal_cell, ramp_cell), 0, wxEXPAND);
    inputs->Add(cell_row(power_cell, empty_cell), 0, wxEXPAND);
    inputs->Add(buttons, 0, wxALL, 5);
    inputs_panel->SetSizer(inputs);
    // At least the panes' own minimum sizes, and what their content needs:
    // the splitter asks its panes' minimum sizes for its own, so that a
    // notice box below it makes the window taller, not the panes smaller.
    inputs_panel->SetMinSize(wxSize(583, std::max(250, inputs_panel->GetBestSize().y)));

    name_over_readout(thresh_cell, thresh_label, thresh_readout);
    name_over_readout(control_cell, control_label, control_readout);
    auto* outputs = new wxBoxSizer(wxVERTICAL);
    outputs->Add(outputs_label, 0);
    outputs->Add(cell_row(thresh_cell, control_cell), 0, wxEXPAND);
    outputs_panel->SetSizer(outputs);
    outputs_panel->SetMinSize(wxSize(583, std::max(60, outputs_panel->GetBestSize().y)));

    splitter->SplitHorizontally(inputs_panel, outputs_panel);
    splitter->SetMinimumPaneSize(60);
    auto* around = new wxBoxSizer(wxHORIZONTAL);
    around->Add(splitter, 1, wxEXPAND);
    auto* window_sizer = new wxBoxSizer(wxVERTICAL);
    window_sizer->Add(around, 1, wxEXPAND);
    SetSizer(window_sizer);
    Layout();
}
