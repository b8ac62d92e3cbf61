/*
 * Builds the window's controls, then styles them and arranges them in sizers; it reads and writes
 * no settings. The constructor creates the controls first, set_properties gives them fonts, widths
 * and starting selections, and do_layout sizes the frame from the result, so the three steps must
 * stay in this order. The irq, power and gpio parts go through the same stages on notebook pages
 * of their own, while the hardware page is put together here.
 */
#include "editors/general/lv6430_general_ui_iface.h"

#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

using namespace editor_parts;
using namespace general_editor;

namespace {

// wxCB_READONLY lets the user pick an entry but not type one, so the selected index is enough to
// identify the choice. The first entry also serves as the initial text, which has to be one of the
// entries in a read-only list.
wxComboBox* read_only_list(wxWindow* parent, const wxString& first, const wxString& second)
{
    const wxString choices[2] = {first, second};
    return new wxComboBox(parent, wxID_ANY, first, wxDefaultPosition, wxDefaultSize, 2, choices,
                          wxCB_DROPDOWN | wxCB_READONLY);
}

} // namespace

Lv6430GeneralParametersUI_iface::Lv6430GeneralParametersUI_iface(wxWindow* parent, wxWindowID id,
                                                                 const wxString& title, const wxPoint& pos,
                                                                 const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    // The four pages are children of the notebook, and the heading, line and buttons children of
    // the frame, so the latter stay visible whichever tab is open. A wxWindow deletes its
    // children, hence no delete for the controls created here.
    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    page_gpio = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL);
    page_power = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL);
    page_irq = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL);
    page_hardware =
        new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL);
    heading = new wxStaticText(this, wxID_ANY, "Lv6430 GENERAL PARAMETERS", wxDefaultPosition, wxDefaultSize,
                               wxALIGN_CENTRE);
    heading_line = new wxStaticLine(this, wxID_ANY);

    wxWindow* hw = page_hardware;
    hardware_title = new wxStaticText(hw, wxID_ANY, "HARDWARE DEPENDANT PARAMETERS");
    part_list = read_only_list(hw, "LV6430", "LV6431");
    part_label = new wxStaticText(hw, wxID_ANY, "PART NUMBER");
    hvic_list = read_only_list(hw, "Lv6470", "Lv6471");
    hvic_label = new wxStaticText(hw, wxID_ANY, "HVIC DEVICE");
    dcdc_list = read_only_list(hw, "FLYBACK", "QCUK");
    dcdc_label = new wxStaticText(hw, wxID_ANY, "DCDC CONVERTER TYPE");
    vdc_list = read_only_list(hw, "VDC 7v-20v", "VDC 9v-16v");
    vdc_label = new wxStaticText(hw, wxID_ANY, "INPUT VOLTAGE RANGE");
    vbatr_entry = new wxNumBounded(hw, wxID_ANY, "100", 0, 140);
    vbatr_label = new wxStaticText(hw, wxID_ANY, "MAX VBAT DURING RINGING");
    vbatr_mark = new wxStaticText(hw, wxID_ANY, "1");
    max_vbatr_label = new wxStaticText(hw, wxID_ANY, "Max VBATR Supported by Device/BOM = ");
    max_vbatr_field = new wxTextCtrl(hw, wxID_ANY, "100", wxDefaultPosition, wxDefaultSize,
                                     wxBORDER_NONE | wxTE_READONLY);
    vbath_entry = new wxNumBounded(hw, wxID_ANY, "60", 0, 80);
    vbath_label = new wxStaticText(hw, wxID_ANY, "MAX VBAT ONHOOK");
    // wxST_NO_AUTORESIZE stops the control from following its text, so set_properties must size it
    // by hand once its font is set.
    footnote1 = new wxStaticText(hw, wxID_ANY, "1.  Value programmed during initialization. This may be overwritten",
                                 wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    footnote1b = new wxStaticText(hw, wxID_ANY, "     by subsequently loaded Ringing presets.");
    hardware_line = new wxStaticLine(hw, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    outputs_title = new wxStaticText(hw, wxID_ANY, "OUTPUTS");
    dcdc_bom_label = new wxStaticText(hw, wxID_ANY, "DCDC_BOM_OPT", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    dcdc_bom_field = new wxTextCtrl(hw, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    vdc_range_label = new wxStaticText(hw, wxID_ANY, "VDC_RANGE_OPT", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    vdc_range_field = new wxTextCtrl(hw, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);

    irq.create(page_irq);
    power.create(page_power, false);
    gpio.create(page_gpio, 3);

    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);

    // What the calculations replaced is named here.
    create_status_line(this);
    set_properties();
    do_layout();
}

void Lv6430GeneralParametersUI_iface::set_properties()
{
    SetTitle("Lv6430 General Parameters");
    SetBackgroundColour(grey_204());
    page_hardware->SetBackgroundColour(grey_204());
    notebook->SetBackgroundColour(grey_204());
    notebook->SetFont(bold_font(8));
    heading->SetFont(bold_font(12));

    hardware_title->SetFont(bold_font(8));
    // Starts each list on its first entry, so that GetSelection gives a valid index rather than
    // wxNOT_FOUND (-1) from the start.
    for (wxComboBox* list : {part_list, hvic_list, dcdc_list, vdc_list})
        list->SetSelection(0);
    same_width({part_list, hvic_list, dcdc_list, vdc_list}, 120, 21, {"VDC 7v-20v", "VDC 9v-16v", "LV6470"});
    set_min_size(vbatr_entry, 50, -1);
    set_min_size(vbath_entry, 50, -1);
    vbatr_mark->SetFont(plain_font(7));
    general_editor::style_max_vbatr(max_vbatr_label, max_vbatr_field);
    // The font has to come before the measurement below: GetTextExtent uses the control's current
    // font, so measuring first would not give the size of the 7-point text.
    footnote1->SetFont(plain_font(7));
    footnote1b->SetFont(plain_font(7));
    // The footnote keeps no automatic size: give it the size of its text.
    footnote1->SetInitialSize(footnote1->GetTextExtent(footnote1->GetLabel()));
    outputs_title->SetFont(bold_font(8));
    same_width({dcdc_bom_label, vdc_range_label}, 110, -1);
    same_width({dcdc_bom_field, vdc_range_field}, 180, -1, {"BO_DCDC_FLYBACK", "VDC_7P0_20P0"});
    // A read-only field can still take the focus; disabling takes that away too. SetValue from
    // code keeps working.
    dcdc_bom_field->Disable();
    vdc_range_field->Disable();

    irq.set_properties();
    power.set_properties();
    gpio.set_properties();
}

// Works from the inside out: rows hold a control and its label, columns hold the rows, and the
// pages take the columns. Each nested sizer belongs to the one it is added to.
void Lv6430GeneralParametersUI_iface::do_layout()
{
    // HARDWARE DEPENDANCIES: left half.
    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->AddSpacer(30);
    auto* title_row = new wxBoxSizer(wxHORIZONTAL);
    title_row->Add(hardware_title, 0, wxALL, 5);
    // This row and the VBATH row have proportion 1 and the others 0, so those two divide equally
    // the height the others leave.
    rows->Add(title_row, 1, wxEXPAND | wxLEFT, 5);
    // Spelling out the first pair fixes the element type; the braces after it then convert to the
    // same pair of wxWindow pointers.
    for (auto [list, label] : {std::pair<wxWindow*, wxWindow*>{part_list, part_label},
                               {hvic_list, hvic_label}, {dcdc_list, dcdc_label}, {vdc_list, vdc_label}}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(list, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        row->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        rows->Add(row, 0, wxEXPAND | wxLEFT, 5);
    }
    const int indent = 73;
    auto* vbatr_row = new wxBoxSizer(wxHORIZONTAL);
    // A spacer of no width and 30 high: it sets a minimum height for the row without moving the
    // entry sideways.
    vbatr_row->Add(0, 30);
    vbatr_row->Add(vbatr_entry, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    vbatr_row->Add(vbatr_label, 0, wxTOP | wxBOTTOM | wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
    // With no centring flag the mark stays at the top of the row, like a superscript; the label
    // before it has no right border, so no gap separates the two.
    vbatr_row->Add(vbatr_mark, 0, wxTOP | wxBOTTOM, 5);
    rows->Add(vbatr_row, 0, wxEXPAND | wxLEFT, indent);
    rows->Add(general_editor::max_vbatr_row(max_vbatr_label, max_vbatr_field), 0, wxEXPAND | wxLEFT, indent);
    auto* vbath_row = new wxBoxSizer(wxHORIZONTAL);
    vbath_row->Add(vbath_entry, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    vbath_row->Add(vbath_label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    rows->Add(vbath_row, 1, wxEXPAND | wxLEFT, indent);
    auto* gap_row = new wxBoxSizer(wxHORIZONTAL);
    gap_row->Add(30, 30);
    rows->Add(gap_row, 0, wxEXPAND);
    auto* note_row = new wxBoxSizer(wxHORIZONTAL);
    // No bottom border here and no top border on the next line, so the two read as one footnote.
    note_row->Add(footnote1, 0, wxTOP | wxLEFT | wxRIGHT, 5);
    rows->Add(note_row, 0, wxEXPAND | wxLEFT, 5);
    auto* note_row2 = new wxBoxSizer(wxHORIZONTAL);
    note_row2->Add(footnote1b, 0, wxBOTTOM | wxLEFT | wxRIGHT, 5);
    rows->Add(note_row2, 0, wxEXPAND | wxLEFT, 5);
    rows->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxEXPAND | wxLEFT, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    // Proportion 0 keeps the column at its minimum height, so a taller window leaves blank space
    // below it rather than spreading the rows.
    left->Add(rows, 0, wxEXPAND);

    // Right half: the outputs.
    auto* outputs = new wxBoxSizer(wxVERTICAL);
    outputs->Add(new wxBoxSizer(wxVERTICAL), 0, wxEXPAND);
    outputs->AddSpacer(30);
    auto* outputs_row = new wxBoxSizer(wxHORIZONTAL);
    outputs_row->Add(outputs_title, 0, wxALL, 5);
    outputs->Add(outputs_row, 0, wxBOTTOM | wxLEFT, 5);
    for (auto [label, field] : {std::pair<wxWindow*, wxWindow*>{dcdc_bom_label, dcdc_bom_field},
                                {vdc_range_label, vdc_range_field}}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 7);
        row->Add(field, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
        outputs->Add(row, 0, wxEXPAND);
    }
    outputs->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxEXPAND);
    outputs->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxEXPAND);
    auto* right = new wxBoxSizer(wxHORIZONTAL);
    right->Add(hardware_line, 0, wxEXPAND);
    right->Add(outputs, 1, wxEXPAND);

    auto* halves = new wxBoxSizer(wxHORIZONTAL);
    // Equal proportions give the halves equal widths: 800 pixels would be split 400 and 400.
    halves->Add(left, 1, wxEXPAND);
    halves->Add(right, 1, wxEXPAND);
    auto* hw_column = new wxBoxSizer(wxVERTICAL);
    hw_column->Add(halves, 1, wxEXPAND);
    auto* hw_page = new wxBoxSizer(wxHORIZONTAL);
    hw_page->Add(hw_column, 1, wxEXPAND);

    page_hardware->SetSizer(hw_page);
    page_irq->SetSizer(irq.layout());
    page_power->SetSizer(power.layout());
    page_gpio->SetSizer(gpio.layout());
    // The tabs follow the order of these calls, not the order in which the pages were created.
    notebook->AddPage(page_hardware, "HARDWARE DEPENDANCIES", false);
    notebook->AddPage(page_irq, "INTERRUPTS", false);
    notebook->AddPage(page_power, "POWER/THERMAL ALARMS", false);
    notebook->AddPage(page_gpio, "GPIO", false);
    SetSizer(frame_layout(heading, heading_line, notebook, 0, ok_button, cancel_button, apply_button));
    // Needs the sizers of the pages and of the frame in place, since the fit is worked out from
    // their minimum sizes; it replaces the size passed to the constructor.
    GetSizer()->Fit(this);
    Layout();
}
