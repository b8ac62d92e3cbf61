/*
 * Builds the static side of the ringing calculator window: its controls, their fonts and widths,
 * and a notebook with one page for inputs and results and one for register words. The constructor
 * makes no controls; build() does, running creation, styling and layout in that order, since each
 * step uses what the one before it made. The register words are driven by two tables that share
 * one set of indexes, one naming them and one placing them on screen. Both lv6462x_window and the
 * global current_device select the variants. The values put in here are starting ones, which
 * ringToolUI_ctrl overwrites from its preset.
 */
#include "editors/feed_ring/ring_tool_ui_iface.h"

#include "model/vantrel_config.h"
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
#include <wx/statusbr.h>

#include <initializer_list>
#include <set>
#include <vector>

using editor_parts::bold_font;
using editor_parts::font;
using editor_parts::make_label;
using editor_parts::plain_font;
using editor_parts::same_width;

namespace {

// Indexed by the R_ constants, so the order has to match them and also the values array in
// ringToolUI_ctrl::ShowRegisters. A name left out would still compile: the last elements would be
// null pointers and the names after the gap would label the wrong words.
const char* const reg_names[ringToolUI_iface::REG_COUNT] = {
    "RTPER", "RTACDB", "ADAP_RING_MIN_I",
    "RINGFR", "RTDCDB", "COUNTER_IRING_VAL",
    "RINGAMP", "VOV_RING_BAT", "COUNTER_VTR_VAL", "RINGCON",
    "RINGPHAS", "VOV_RING_GND", "DCDC_VREF_MIN_RNG", "RINGTALO",
    "RINGOF", "VBATR_EXPECT", "DCDC_RINGTYPE", "RINGTAHI",
    "SLOPE_RING", "CONST_028", "RRD_DELAY", "RINGTILO",
    "IRING_LIM", "CONST_032", "RRD_DELAY2", "RINGTIHI",
    "RTACTH", "CONST_038", "VCM_RING", "USERSTAT",
    "RTDCTH", "CONST_046", "VCM_RING_FIXED",
    "DELTA_VCM", "VOV_DCDC_SLOPE", "VOV_DCDC_OS", "VOV_RING_BAT_MAX",
};

// The register rows: two pairs on the left, one or two on the right (-1: none).
using R = ringToolUI_iface;
// Screen order, not index order. Each register appears exactly once: one left out would still be
// created and moved to the page but placed by no sizer, and one listed twice would be added to two
// places. Only the fourth column may hold -1, because set_properties uses the first three
// unchecked.
const int reg_rows[10][4] = {
    {R::R_RTPER, R::R_RTACDB, R::R_ADAP_RING_MIN_I, -1},
    {R::R_RINGFR, R::R_RTDCDB, R::R_COUNTER_IRING_VAL, -1},
    {R::R_RINGAMP, R::R_VOV_RING_BAT, R::R_COUNTER_VTR_VAL, R::R_RINGCON},
    {R::R_RINGPHAS, R::R_VOV_RING_GND, R::R_MIN_RNG, R::R_RINGTALO},
    {R::R_RINGOF, R::R_VBATR_EXPECT, R::R_DCDC_RINGTYPE, R::R_RINGTAHI},
    {R::R_SLOPE_RING, R::R_CONST_028, R::R_RRD_DELAY, R::R_RINGTILO},
    {R::R_IRING_LIM, R::R_CONST_032, R::R_RRD_DELAY2, R::R_RINGTIHI},
    {R::R_RTACTH, R::R_CONST_038, R::R_VCM_RING, R::R_USERSTAT},
    {R::R_RTDCTH, R::R_CONST_046, R::R_VCM_RING_FIXED, -1},
    {R::R_VOV_DCDC_SLOPE, R::R_VOV_DCDC_OS, R::R_VOV_RING_BAT_MAX, R::R_DELTA_VCM},
};

// The user can pick an entry but not type one, and the preset stores the entry's index, so the
// order of the entries carries meaning.
wxComboBox* read_only_list(wxWindow* parent, std::initializer_list<const char*> entries)
{
    // The list must not be empty, since choices[0] is read below as the starting text.
    wxArrayString choices;
    for (const char* entry : entries)
        choices.Add(entry);
    return new wxComboBox(parent, wxID_ANY, choices[0], wxDefaultPosition, wxDefaultSize, choices,
                          wxCB_DROPDOWN | wxCB_READONLY);
}

wxStaticText* unit(wxWindow* parent, const char* text) { return make_label(parent, text, wxALIGN_LEFT); }

// The bounds stay in the entry unused: the calculation's clamps are the
// limits that bind, and it names what it replaces.
wxNumBounded* entry(wxWindow* parent, const char* text, double min, double max)
{
    // The text only fills the entry until PresetToControls writes the preset's value. The parent
    // window owns the control, as with the other helpers here, so nothing deletes it by hand.
    return new wxNumBounded(parent, wxID_ANY, text, min, max);
}

wxNumBounded* result(wxWindow* parent, double min, double max)
{
    // The field starts empty, not at 0, until ShowResults fills it. Turning off editing blocks the
    // user only; the program can still set numbers, or the word "none" for a missing threshold.
    auto* field = new wxNumBounded(parent, wxID_ANY, wxEmptyString, min, max);
    field->SetEditable(false);
    return field;
}

// The caller's style is combined with read-only, which is how the warnings box gets several lines
// while the other text results keep one.
wxTextCtrl* text_result(wxWindow* parent, long style = 0)
{
    return new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style | wxTE_READONLY);
}

// An input half: label, 6 px, control, then the unit label if any.
wxSizer* input_half(wxWindow* name, wxWindow* control, wxWindow* unit_label = nullptr)
{
    auto* half = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 0 keeps the label and control at their minimum widths, so the common widths set
    // by same_width make the columns line up from row to row.
    half->Add(name, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 1);
    half->Add(6, 0, 0);
    half->Add(control, 0, wxALIGN_CENTER_VERTICAL);
    if (unit_label)
        half->Add(unit_label, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 3);
    return half;
}

// A result half: label, field, then the unit label if any.
wxSizer* result_half(wxWindow* name, wxWindow* field, wxWindow* unit_label = nullptr)
{
    auto* half = new wxBoxSizer(wxHORIZONTAL);
    half->Add(name, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 1);
    half->Add(field, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 1);
    if (unit_label)
        half->Add(unit_label, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 3);
    return half;
}

// A row of two halves that always share its width equally.
wxSizer* row(wxSizer* left, wxSizer* right)
{
    // Equal proportions make the right halves start at the same x in each row: when both halves
    // fit in a row 600 px wide, each gets 300.
    auto* both = new wxBoxSizer(wxHORIZONTAL);
    both->Add(left, 1, wxEXPAND);
    both->Add(right, 1, wxEXPAND);
    return both;
}

// Wraps a heading so that row() can stretch the half around it while the heading keeps its own
// size.
wxSizer* heading_half(wxWindow* heading)
{
    auto* half = new wxBoxSizer(wxHORIZONTAL);
    half->Add(heading, 0, wxALIGN_CENTER_VERTICAL);
    return half;
}

// Gives a braced list of mixed control types one element type. Without it a loop over, say, a
// combo box and a check box could not deduce what the list holds.
std::vector<wxWindow*> windows(std::initializer_list<wxWindow*> list) { return list; }

} // namespace

// The unnamed last parameter is ignored and calculator_style always passed on. No control exists
// after this constructor; ringToolUI_ctrl calls build() only when it was given a preset.
ringToolUI_iface::ringToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, bool lv6462x,
                                   const wxPoint& pos, const wxSize& size, long)
    : genToolUI(parent, id, title, pos, size, calculator_style), lv6462x_window(lv6462x)
{
}

// Nothing is freed by hand: the controls are child windows, which wxWidgets destroys with their
// parent, and the sizers go with the windows they are set on.
ringToolUI_iface::~ringToolUI_iface() = default;

// Call it once, before any control is used. The status bar comes first because set_properties sets
// its width and text and do_layout has to keep it out of the pages. Fonts and minimum sizes come
// before the layout, which measures them to fit the window.
void ringToolUI_iface::build()
{
    CreateStatusBar(1, 0, 0, "status_line");
    create_controls();
    set_properties();
    do_layout();
}

// Makes each control as a direct child of the window; do_layout moves most of them to a page
// later. The order of creation is the keyboard's tab order, and moving them in that same order
// keeps it within each page.
void ringToolUI_iface::create_controls()
{
    title_label = make_label(this, "RINGING/RINGTRIP CONFIG", wxALIGN_LEFT);
    title_line = new wxStaticLine(this, wxID_ANY);
    settings_heading = make_label(this, "RINGER SETTINGS:", wxALIGN_LEFT);
    load_heading = make_label(this, "LOOP/LOAD CONDITIONS:", wxALIGN_LEFT);

    // The preset's ring type is the index in this list: BAL 0, UNBAL 1, LPR 2. The shorter list
    // drops only the last entry, so the other two keep their numbers.
    ring_type_label = make_label(this, "RINGING TYPE");
    // The Lv643x has no LPR ringing.
    if (!lv6462x_window && current_device == 0)
        ring_type_list = read_only_list(this, {"BAL", "UNBAL"});
    else
        ring_type_list = read_only_list(this, {"BAL", "UNBAL", "LPR"});
    loop_length_label = make_label(this, "LOOP LENGTH");
    loop_length = entry(this, "500", 0, 18000);
    // Both boxes share one id, so the single event table entry for ID_UNITS serves both. OnUnits
    // compares them with the preset's units: with feet in use, ticking "m" converts the loop and
    // unticks "ft", while clicking "ft" just ticks it again.
    feet_box = new wxCheckBox(this, ID_UNITS, "ft");
    metre_box = new wxCheckBox(this, ID_UNITS, "m");

    waveshape_label = make_label(this, "RINGING WAVESHAPE");
    waveshape_list = read_only_list(this, {"SINE", "TRAP"});
    wire_label = make_label(this, "WIRE UNIT RESISTANCE");
    wire_resistance = entry(this, "0.0436", 0, 0.1);
    // A starting text: ShowUnits changes it to ohms/m when the preset counts in metres.
    wire_unit = unit(this, "ohms/ft");

    crest_label = make_label(this, "CREST FACTOR");
    crest_factor = entry(this, "1.414", 1.2, 1.5);
    ren_label = make_label(this, "MAX REN LOAD");
    // ControlsToPreset takes the index plus 1 as the ringer count: choosing "3" is index 2 and
    // gives 3.0. The entries therefore have to run from 1 without gaps.
    ren_list = read_only_list(this, {"1", "2", "3", "4", "5"});

    voltage_label = make_label(this, "RING VOLTAGE");
    ring_voltage = entry(this, "45.0", 40, 80);
    voltage_unit = unit(this, "vrms (@ load)");
    cpe_label = make_label(this, "CPE RESISTANCE");
    cpe_resistance = entry(this, "430", 200, 1000);
    cpe_unit = unit(this, "ohms");

    offset_label = make_label(this, "RINGING DC OFFSET");
    dc_offset = entry(this, "0.0", 0, 50);
    offset_unit = unit(this, "vdc");
    prot_label = make_label(this, "PROTECTION RESISTANCE", wxALIGN_LEFT);
    prot_resistance = entry(this, "30", 0, 200);
    prot_unit = unit(this, "ohms");

    freq_label = make_label(this, "FREQUENCY");
    frequency = entry(this, "20.0", 15, 50);
    freq_unit = unit(this, "Hz");
    computations_heading = make_label(this, "RINGER COMPUTATIONS:", wxALIGN_LEFT);

    source_label = make_label(this, "RING SOURCE IMPEDANCE");
    source_impedance = entry(this, "100", 100, 320);
    source_unit = unit(this, "ohms");
    vbatr_req_label = make_label(this, "VBATR REQUESTED");
    vbatr_requested = result(this, 0, 200);
    vbatr_req_unit = unit(this, "v");

    ta_label = make_label(this, "ACTIVE TIMER ENABLE");
    ta_box = new wxCheckBox(this, wxID_ANY, wxEmptyString);
    vbatr_app_label = make_label(this, "VBATR APPLIED");
    vbatr_applied = result(this, 0, 200);
    // This label changes while the window is open: ShowResults makes it a red "v (clamped)" when
    // the battery limit was hit and a black "v" otherwise, then lays out the page again for the
    // new width.
    vbatr_app_unit = unit(this, "v");

    ti_label = make_label(this, "INACTIVE TIMER ENABLE");
    ti_box = new wxCheckBox(this, wxID_ANY, wxEmptyString);
    vsrc_label = make_label(this, "VSRC REQUIRED");
    vsrc_required = result(this, 0, 200);
    vsrc_unit = unit(this, "Vpk");

    time_on_label = make_label(this, "RING ACTIVE TIME");
    time_on = entry(this, "2.0", 0.1, 8);
    time_on_unit = unit(this, "sec");
    rt_type_label = make_label(this, "RINGTRIP TYPE");
    rt_type = text_result(this);

    time_off_label = make_label(this, "RING INACTIVE TIME");
    time_off = entry(this, "4.0", 0.1, 8);
    time_off_unit = unit(this, "sec");
    ac_rt_label = make_label(this, "AC RT CURRENT");
    // ShowResults multiplies the preset's threshold by 1000 for this field and the DC one, so 0.05
    // is shown as 50 mA.
    ac_rt_current = result(this, 0, 500);
    ac_rt_unit = unit(this, "mA");

    cadstate_label = make_label(this, "SILENT PERIOD STATE");
    // Stored by index as well: OHT is 0 and ACTIVE is 1.
    cadstate_list = read_only_list(this, {"OHT", "ACTIVE"});
    dc_rt_label = make_label(this, "DC RT CURRENT");
    dc_rt_current = result(this, 0, 500);
    dc_rt_unit = unit(this, "mA");

    flags_label = make_label(this, "WARNING FLAGS");
    warning_flags = text_result(this);

    section_line = new wxStaticLine(this, wxID_ANY);
    registers_heading = make_label(this, "API REG/RAM SETTINGS:", wxALIGN_LEFT);
    // The three DC-DC words exist on the Lv6462x only; their readouts come
    // last, after the warnings box.
    const auto make_register = [this](int k) {
        // The choice follows current_device, not the kind of window: for device 2 this word is
        // labelled VBAT_TRACK_MIN_RNG, for others it keeps the table's DCDC_VREF_MIN_RNG.
        const char* name = reg_names[k];
        if (k == R_MIN_RNG && current_device == 2)
            name = "VBAT_TRACK_MIN_RNG";
        reg_label[k] = make_label(this, name);
        reg_readout[k] = new wxHexNum(this, wxID_ANY);
        // Every readout only shows a computed word.
        reg_readout[k]->SetEditable(false);
    };
    // Relies on the three DC-DC words having the last indexes. Going by reg_names, this loop makes
    // the first 34 words and the one after the warnings box the remaining three, whatever the
    // device.
    for (int k = 0; k < R_VOV_DCDC_SLOPE; ++k)
        make_register(k);
    // In spite of its name this line goes on the register page, below the last row.
    warnings_line = new wxStaticLine(this, wxID_ANY);
    warnings_label = make_label(this, "WARNINGS:", wxALIGN_LEFT);
    // Holds one warning per line: ShowStatus counts the line breaks to tell how many there are.
    warnings_box = text_result(this, wxTE_MULTILINE);
    for (int k = R_VOV_DCDC_SLOPE; k < REG_COUNT; ++k)
        make_register(k);
}

void ringToolUI_iface::set_properties()
{
    SetTitle("Ringing Tool");
    SetBackgroundColour(editor_parts::grey_204());
    // A negative width is a share of the free space, so the single field spans the whole bar.
    const int widths[] = {-1};
    GetStatusBar()->SetStatusWidths(1, widths);
    // Stands only until the first calculation, after which ShowStatus writes the actual verdict.
    SetStatusText("Inputs Valid");

    // Fonts are set before the widths below, because the room a text needs depends on its font.
    title_label->SetFont(bold_font(11));
    for (wxWindow* heading : {settings_heading, load_heading, registers_heading})
        heading->SetFont(bold_font(10));
    for (wxWindow* heading : {computations_heading, warnings_label})
        heading->SetFont(bold_font(8));
    flags_label->SetFont(plain_font(8));
    for (wxWindow* u : {wire_unit, voltage_unit, cpe_unit, prot_unit, source_unit, offset_unit, freq_unit})
        u->SetFont(font(7, wxFONTSTYLE_SLANT));
    for (wxWindow* u : {time_on_unit, time_off_unit})
        u->SetFont(font(lv6462x_window ? 8 : 7, wxFONTSTYLE_SLANT));
    for (wxWindow* u : {vbatr_req_unit, vbatr_app_unit, vsrc_unit, ac_rt_unit, dc_rt_unit})
        u->SetFont(font(8, wxFONTSTYLE_SLANT));

    // Columns line up through common minimum widths; each column is at least
    // as wide as its widest text needs on this platform.
    same_width(windows({ring_type_label, loop_length_label, waveshape_label, wire_label, crest_label, ren_label,
                        voltage_label, cpe_label, offset_label, prot_label, freq_label, source_label, ta_label,
                        ti_label, time_on_label, time_off_label, cadstate_label}),
               132, -1);
    // The sample text is the loop length's upper bound, 18000, with three decimals, so the widest
    // number expected in this column fits.
    same_width(windows({ring_type_list, loop_length, waveshape_list, wire_resistance, crest_factor, ren_list,
                        ring_voltage, cpe_resistance, dc_offset, prot_resistance, frequency, source_impedance,
                        ta_box, ti_box, time_on, time_off, cadstate_list, metre_box}),
               70, -1, {"18000.000"});
    same_width(windows({feet_box}), 40, -1);
    same_width(windows({vbatr_req_label, vbatr_app_label, vsrc_label, rt_type_label, ac_rt_label, dc_rt_label,
                        flags_label}),
               140, -1);
    // "200.000" is the upper bound of the voltage results with three decimals; the currents,
    // bounded at 500, need as many characters.
    same_width(windows({vbatr_requested, vbatr_applied, vsrc_required, rt_type, ac_rt_current, dc_rt_current}), 50,
               -1, {"200.000"});
    same_width(windows({warning_flags}), 100, -1);
    // Room for both warning lines and one more.
    warnings_box->SetMinSize(wxSize(-1, 4 * warnings_box->GetCharHeight() + 12));
    // These are the same seven fields that MarkResults greys after a unit change; a result added
    // to one list but not the other would look or behave unlike the rest.
    const wxColour result_grey(238, 238, 238);
    for (wxWindow* field : windows({vbatr_requested, vbatr_applied, vsrc_required, rt_type, ac_rt_current,
                                    dc_rt_current, warning_flags}))
        field->SetBackgroundColour(result_grey);

    // Grouped by screen column, not by index, so each column gets one width. The third column's
    // labels and the fourth column's readouts have widths of their own.
    std::vector<wxWindow*> labels, wide_labels, readouts, byte_readouts;
    for (const auto& r : reg_rows) {
        labels.push_back(reg_label[r[0]]);
        labels.push_back(reg_label[r[1]]);
        wide_labels.push_back(reg_label[r[2]]);
        readouts.push_back(reg_readout[r[0]]);
        readouts.push_back(reg_readout[r[1]]);
        readouts.push_back(reg_readout[r[2]]);
        // Rows with -1 have no fourth register, and using it as an index would read before the
        // start of the arrays.
        if (r[3] >= 0) {
            labels.push_back(reg_label[r[3]]);
            byte_readouts.push_back(reg_readout[r[3]]);
        }
    }
    same_width(labels, 90, -1);
    same_width(wide_labels, 112, -1);
    same_width(readouts, 70, -1, {editor_parts::word_text});
    same_width(byte_readouts, 60, -1, {"0xFFFFFF"});

    // Choices are counted from 0.
    if (current_device == 0)
        ring_type_list->SetSelection(0);
    else if ((current_device == 1 || current_device == 2) && ring_type_list->GetCount() > 2)
        ring_type_list->SetSelection(2);
    // Indexes, not values: SINE, a ringer count of 3 and ACTIVE. PresetToControls replaces them
    // before the window's constructor returns.
    waveshape_list->SetSelection(0);
    ren_list->SetSelection(2);
    cadstate_list->SetSelection(1);
    // Setting the box from code sends no event, so OnUnits does not run here.
    feet_box->SetValue(true);

    // Disabling only greys these readouts; ShowRegisters still writes their words.
    for (int k : {R_CONST_028, R_RRD_DELAY, R_CONST_032, R_RRD_DELAY2, R_CONST_038, R_CONST_046})
        reg_readout[k]->Disable();
    // The DC-DC words are computed for the Lv6462x only.
    if (!lv6462x_window && current_device != 2)
        for (int k : {R_VOV_DCDC_SLOPE, R_VOV_DCDC_OS, R_VOV_RING_BAT_MAX})
            reg_readout[k]->Disable();
}

// Works from the inside out: it moves the controls to their pages, gives each page its sizer, then
// stacks the notebook, buttons and warnings in the window. The moves come first because a sizer
// may only place children of the window it is set on.
void ringToolUI_iface::do_layout()
{
    // The standard ids give the buttons their stock labels and tie them to OnOK, OnCancel and
    // OnApply through the event table of ringToolUI_ctrl.
    ok_button = new wxButton(this, wxID_OK);
    cancel_button = new wxButton(this, wxID_CANCEL);
    apply_button = new wxButton(this, wxID_APPLY);

    // Two pages keep the window low enough for a laptop screen: the inputs
    // with their results on the first, the register words on the second.
    // Every control made for the window moves to its page, the register
    // words to the second, all others but the title, the warnings and the
    // buttons to the first.
    notebook = new wxNotebook(this, wxID_ANY);
    settings_page = new wxPanel(notebook);
    registers_page = new wxPanel(notebook);
    for (wxPanel* page : {settings_page, registers_page})
        page->SetBackgroundColour(GetBackgroundColour());
    // Whatever is in neither set lands on the settings page, so a new control meant for the window
    // itself has to be listed here. The notebook must be listed too, or it would be moved into its
    // own page.
    std::set<wxWindow*> on_window = {title_label, title_line,  section_line, warnings_label, warnings_box,
                                     ok_button,   cancel_button, apply_button, notebook,      GetStatusBar()};
    std::set<wxWindow*> on_registers = {registers_heading, warnings_line};
    for (int k = 0; k < REG_COUNT; ++k) {
        on_registers.insert(reg_label[k]);
        on_registers.insert(reg_readout[k]);
    }
    // A copy is needed: Reparent takes the child out of the window's own list, which would upset a
    // loop running over it. Top-level children, such as dialogs the window owns, are left where
    // they are.
    const wxWindowList children = GetChildren();
    for (wxWindow* child : children)
        if (!child->IsTopLevel() && !on_window.count(child))
            child->Reparent(on_registers.count(child) ? registers_page : settings_page);

    auto* settings = new wxBoxSizer(wxVERTICAL);
    settings->Add(row(heading_half(settings_heading), heading_half(load_heading)), 0, wxEXPAND | wxTOP | wxBOTTOM, 3);

    // Put together by hand because two boxes follow the entry. The 1 px border and 6 px gap repeat
    // those of input_half, so the entry lines up with the ones below it.
    auto* loop_half = new wxBoxSizer(wxHORIZONTAL);
    loop_half->Add(loop_length_label, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 1);
    loop_half->Add(6, 0, 0);
    loop_half->Add(loop_length, 0, wxALIGN_CENTER_VERTICAL);
    loop_half->Add(feet_box, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 7);
    loop_half->Add(metre_box, 0, wxALIGN_CENTER_VERTICAL);

    // Fills the left side of the last row so that the warning flags stay in the right column under
    // the other results.
    auto* empty_half = new wxBoxSizer(wxHORIZONTAL);
    empty_half->Add(6, 0, 0);

    // Top to bottom as on screen. NumberInputs in ringToolUI_ctrl lists the inputs in this same
    // order for its notices, so moving a row here calls for the same move there.
    wxSizer* rows[] = {
        row(input_half(ring_type_label, ring_type_list), loop_half),
        row(input_half(waveshape_label, waveshape_list), input_half(wire_label, wire_resistance, wire_unit)),
        row(input_half(crest_label, crest_factor), input_half(ren_label, ren_list)),
        row(input_half(voltage_label, ring_voltage, voltage_unit), input_half(cpe_label, cpe_resistance, cpe_unit)),
        row(input_half(offset_label, dc_offset, offset_unit), input_half(prot_label, prot_resistance, prot_unit)),
        row(input_half(freq_label, frequency, freq_unit), heading_half(computations_heading)),
        row(input_half(source_label, source_impedance, source_unit),
            result_half(vbatr_req_label, vbatr_requested, vbatr_req_unit)),
        row(input_half(ta_label, ta_box), result_half(vbatr_app_label, vbatr_applied, vbatr_app_unit)),
        row(input_half(ti_label, ti_box), result_half(vsrc_label, vsrc_required, vsrc_unit)),
        row(input_half(time_on_label, time_on, time_on_unit), result_half(rt_type_label, rt_type)),
        row(input_half(time_off_label, time_off, time_off_unit), result_half(ac_rt_label, ac_rt_current, ac_rt_unit)),
        row(input_half(cadstate_label, cadstate_list), result_half(dc_rt_label, dc_rt_current, dc_rt_unit)),
        row(empty_half, result_half(flags_label, warning_flags)),
    };
    // Adding a row hands it to the settings sizer, and SetSizer below hands the whole tree to the
    // page.
    for (wxSizer* r : rows)
        settings->Add(r, 0, wxEXPAND | wxTOP | wxBOTTOM, 1);
    auto* settings_margins = new wxBoxSizer(wxHORIZONTAL);
    settings_margins->Add(settings, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    settings_page->SetSizer(settings_margins);

    auto* registers = new wxBoxSizer(wxVERTICAL);
    registers->Add(registers_heading, 0, wxALL, 5);
    for (const auto& r : reg_rows) {
        auto* left = new wxBoxSizer(wxHORIZONTAL);
        auto* right = new wxBoxSizer(wxHORIZONTAL);
        // The first two pairs go left and the rest right: the RTPER row puts RTPER and RTACDB on
        // the left and ADAP_RING_MIN_I alone on the right, its -1 being skipped.
        for (int k = 0; k < 4; ++k) {
            if (r[k] < 0)
                continue;
            wxSizer* half = k < 2 ? left : right;
            half->Add(reg_label[r[k]], 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 2);
            half->Add(reg_readout[r[k]], 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 2);
        }
        registers->Add(row(left, right), 0, wxEXPAND | wxTOP | wxBOTTOM, 1);
    }
    registers->Add(warnings_line, 0, wxEXPAND | wxTOP, 5);
    auto* registers_margins = new wxBoxSizer(wxHORIZONTAL);
    registers_margins->Add(registers, 1, wxEXPAND | wxALL, 5);
    registers_page->SetSizer(registers_margins);

    notebook->AddPage(settings_page, "RINGER SETTINGS", true);
    notebook->AddPage(registers_page, "API REG/RAM SETTINGS", false);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok_button, 0, wxALL, 3);
    buttons->Add(cancel_button, 0, wxALL, 3);
    buttons->Add(apply_button, 0, wxALL, 3);

    // Extra height goes to the warnings box.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(0, 5, 0);
    column->Add(title_label, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(0, 5, 0);
    column->Add(title_line, 0, wxEXPAND | wxBOTTOM, 2);
    // Proportion 0 keeps the notebook's height when the window grows. As its size may then not
    // change, LayoutPage lays out the settings page separately.
    column->Add(notebook, 0, wxEXPAND);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(section_line, 0, wxEXPAND);
    auto* warnings_row = new wxBoxSizer(wxHORIZONTAL);
    warnings_row->Add(warnings_label, 0, wxALIGN_CENTER_VERTICAL);
    column->Add(warnings_row, 0, wxEXPAND | wxALL, 3);
    auto* box_row = new wxBoxSizer(wxHORIZONTAL);
    box_row->Add(warnings_box, 1, wxEXPAND);
    column->Add(box_row, 1, wxEXPAND | wxBOTTOM, 5);

    auto* window_sizer = new wxBoxSizer(wxHORIZONTAL);
    window_sizer->Add(20, 0, 0);
    window_sizer->Add(column, 1, wxEXPAND);
    window_sizer->Add(20, 0, 0);
    editor_parts::fit_labels(this);
    // Fit takes the window's size from the sizer, so the sizer must be set first; the size given
    // to the constructor is replaced. Layout then places the controls even if Fit left the size as
    // it was.
    SetSizer(window_sizer);
    Fit();
    Layout();
}
