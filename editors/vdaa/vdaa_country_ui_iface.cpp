/*
 * Builds the country window in two halves: on the left a country picked as a whole, on the right
 * one row per line setting, with its list and register readout. The rows come from one table, and
 * the row number ties together label, list, readout and, in the derived Vdaa_Country_CfgUI, the
 * preset field. The constructor creates the controls, set_properties gives them start values and
 * widths, and do_layout places them and fits the window. The derived window then loads the
 * preset's values and decides which lists are enabled.
 */
#include "editors/vdaa/vdaa_country_ui_iface.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "model/vantrel_tables.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

using namespace editor_parts;
using namespace vdaa_editor;

namespace {

// In these tables the position of a text is the value stored: with "3.35 V" chosen, Apply puts
// index 2 into dcv. Inserting or reordering entries would change what stored values select, and
// entry 0 is what an unlisted typed text falls back to.
const char* const rz_box_choices[] = {"High Impedance (Default)", "Synthesized Impedance"};
const char* const dcr_box_choices[] = {"50 ohms (Default)", "800 ohms"};
const char* const acim_box_choices[] = {
    "600", "900", "270 + (750 || 150nF)", "220 + (820 || 120nF)", "370 + (620 || 310nF)",
    "320 + (1050 || 230nF)", "370 + (820 || 110nF)", "275 + (780 || 115nF)", "120 + (820 || 110nF)",
    "350 + (1000 || 210nF)", "200 + (680 || 100nF)", "600 + 2160nF", "900 + 1000nF", "900 + 2160nF",
    "600 + 1000nF", "GLOBAL IMPEDANCE"};
const char* const dcv_box_choices[] = {"3.10 V", "3.20 V", "3.35 V", "3.50 V"};
const char* const mini_box_choices[] = {"10 mA", "12 mA", "14 mA", "16 mA"};
const char* const ilim_box_choices[] = {"Disabled", "Enabled"};
const char* const hbe_box_choices[] = {"Disabled", "Enabled"};
// This choice is kept in ohs_sq_box_val, while the OHS readout beside the list shows the separate
// field ohs, so the number there need not be the index chosen here.
const char* const ohs_sq_box_choices[] = {"< 0.5 ms", "3 ms", "26 ms"};

struct row_text {
    const char* label;
    const char* const* choices;
    std::size_t count;
    bool entries_only;
    const char* register_name;
};

// N is deduced from the array, so the count kept in a row cannot differ from its table:
// rz_box_choices gives 2, acim_box_choices 16.
template <std::size_t N>
constexpr row_text row(const char* label, const char* const (&choices)[N], bool entries_only, const char* reg)
{
    return {label, choices, N, entries_only, reg};
}

// The order must match the ROW_ constants and row_fields in the derived window, or a choice lands
// in another setting's field; the assertion below checks the number of rows, not their order.
// OFF-HOOK SPEED has to stay last, as do_layout continues the grid right after it.
const row_text rows[] = {
    row("RINGER IMPEDANCE", rz_box_choices, true, "RZ"),
    row("DC TERMINATION", dcr_box_choices, false, "DCR"),
    row("AC TERMINATION", acim_box_choices, true, "ACIM"),
    row("TIP/RING VOLTAGE ADJUST", dcv_box_choices, false, "DCV"),
    row("MIN OPERATING LOOP CURRENT", mini_box_choices, false, "MINI"),
    row("CURRENT LIMITING", ilim_box_choices, true, "ILIM"),
    row("HYBRID ENABLE", hbe_box_choices, false, "HBE"),
    row("OFF-HOOK SPEED", ohs_sq_box_choices, false, "OHS"),
};
static_assert(sizeof rows / sizeof rows[0] == Vdaa_Country_CfgUI_iface::ROW_COUNT);

const char* const extra_register_names[] = {"OHS2", "SQ0", "SQ1"};

} // namespace

Vdaa_Country_CfgUI_iface::Vdaa_Country_CfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                                   const wxPoint& pos, const wxSize& size)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    create_status_line(this);
    heading = make_label(this, "VOICE DAA COUNTRY CONFIG", wxALIGN_CENTRE_HORIZONTAL);
    heading_line = new wxStaticLine(this, wxID_ANY);
    use_default_label = make_label(this, "USE DEFAULT COUNTRY CONFIGS");
    use_default_box = new wxCheckBox(this, ID_USE_DEFAULT, wxString());
    country_label = make_label(this, "COUNTRY PROFILE");
    country_list = make_list(this, ID_COUNTRY, false, entries(vdaa_country_names));
    column_line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    customize_label = make_label(this, "CUSTOMIZE COUNTRY CONFIGS");
    customize_box = new wxCheckBox(this, ID_CUSTOMIZE, wxString());
    for (int i = 0; i < ROW_COUNT; ++i) {
        setting_label[i] = make_label(this, rows[i].label);
        // These lists need no id because the derived window handles no event from them: Apply
        // reads them all at once, so a choice alone does not change the readout beside it.
        setting_list[i] = make_list(this, wxID_ANY, rows[i].entries_only, entries(rows[i].choices, rows[i].count));
        register_label[i] = make_label(this, rows[i].register_name);
        readout[i] = make_readout(this);
    }
    for (int i = OUT_OHS2; i < OUT_COUNT; ++i) {
        // Subtracting OUT_OHS2 turns the readout number into a position in the name table:
        // OUT_OHS2 itself gives 0, the text "OHS2".
        register_label[i] = make_label(this, extra_register_names[i - OUT_OHS2]);
        readout[i] = make_readout(this);
    }
    bottom_line = new wxStaticLine(this, wxID_ANY);
    ok_button = new wxButton(this, wxID_OK);
    apply_button = new wxButton(this, wxID_APPLY);
    cancel_button = new wxButton(this, wxID_CANCEL);

    set_properties();
    do_layout();
}

void Vdaa_Country_CfgUI_iface::set_properties()
{
    SetTitle("Voice DAA Country Configuration");
    SetBackgroundColour(grey_192());
    heading->SetFont(bold_font(11));
    use_default_label->SetFont(bold_font(8));
    customize_label->SetFont(bold_font(8));
    set_min_size(use_default_label, 200);
    set_min_size(customize_label, 200);
    set_min_size(country_label, 180);
    set_min_size(country_list, 150);
    use_default_box->SetValue(true);
    country_list->SetSelection(0);
    for (int i = 0; i < ROW_COUNT; ++i) {
        set_min_size(setting_label[i], 180);
        setting_list[i]->SetSelection(0);
    }
    // One width for all setting lists, so that the register column lines up.
    same_width({setting_list[0], setting_list[1], setting_list[2], setting_list[3], setting_list[4],
                setting_list[5], setting_list[6], setting_list[7]},
               180);
    // Comes after same_width because it reads back the width set there and changes only the
    // height.
    set_min_size(setting_list[ROW_RZ], setting_list[ROW_RZ]->GetMinSize().x, 21);
    for (int i = 0; i < OUT_COUNT; ++i) {
        // OHS2 and SQ1 stand in the fifth grid column, the other register labels in the third,
        // hence the two widths.
        set_min_size(register_label[i], i == OUT_OHS2 || i == OUT_SQ1 ? 30 : 40);
        set_readout_width(readout[i], 20);
    }
}

void Vdaa_Country_CfgUI_iface::do_layout()
{
    // The namespace is needed: the new variable has the function's name and already hides it
    // within its own initializer.
    auto* heading_row = editor_parts::heading_row(heading, 160, wxALL, 15);

    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* use_default_row = new wxBoxSizer(wxHORIZONTAL);
    use_default_row->Add(use_default_label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    add_cell(use_default_row, use_default_box);
    left->Add(use_default_row, 0, wxALIGN_RIGHT);
    auto* country_row = new wxBoxSizer(wxHORIZONTAL);
    add_cell(country_row, country_label);
    add_cell(country_row, country_list);
    left->Add(country_row, 0, wxALIGN_RIGHT);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* customize_row = new wxBoxSizer(wxHORIZONTAL);
    add_cell(customize_row, customize_label);
    add_cell(customize_row, customize_box);
    right->Add(customize_row, 0);
    // Label, list, register label and readout in columns; the off-hook speed
    // row goes on with OHS2, and SQ0 and SQ1 stand under OHS and OHS2.
    auto* settings = new wxFlexGridSizer(6, 0, 0);
    auto add = [settings](wxWindow* w, long align) {
        settings->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL | align, 5);
    };
    for (int i = 0; i < ROW_COUNT; ++i) {
        add(setting_label[i], wxALIGN_RIGHT);
        add(setting_list[i], 0);
        add(register_label[i], wxALIGN_RIGHT);
        add(readout[i], 0);
        if (i == ROW_OHS) {
            add(register_label[OUT_OHS2], wxALIGN_RIGHT);
            add(readout[OUT_OHS2], 0);
        } else {
            // The grid fills cell by cell, six to a row. Four controls and these two empty cells
            // complete the row; without them the next setting's label would slide into column
            // five.
            settings->AddSpacer(0);
            settings->AddSpacer(0);
        }
    }
    // Skips the label and list columns, so that SQ0 falls into column three under OHS and SQ1 into
    // column five under OHS2.
    settings->AddSpacer(0);
    settings->AddSpacer(0);
    add(register_label[OUT_SQ0], wxALIGN_RIGHT);
    add(readout[OUT_SQ0], 0);
    add(register_label[OUT_SQ1], wxALIGN_RIGHT);
    add(readout[OUT_SQ1], 0);
    right->Add(settings, 0);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0);
    columns->Add(column_line, 0, wxEXPAND | wxLEFT | wxRIGHT, 25);
    columns->Add(right, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(170);
    buttons->Add(ok_button, 0, wxALL, 3);
    buttons->Add(apply_button, 0, wxALL, 3);
    buttons->Add(cancel_button, 0, wxALL, 3);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading_row, 0);
    column->Add(heading_line, 0, wxEXPAND);
    column->AddSpacer(20);
    column->Add(columns, 0);
    column->Add(bottom_line, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 25);
    column->Add(buttons, 0, wxTOP | wxBOTTOM, 5);
    SetSizer(column);
    // Runs once the widths are set and the rows added, since the window's minimum size is taken
    // from them.
    column->SetSizeHints(this);
    Layout();
}
