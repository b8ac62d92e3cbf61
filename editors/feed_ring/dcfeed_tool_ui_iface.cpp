#include "editors/feed_ring/dcfeed_tool_ui_iface.h"

#include "editors/feed_ring/plot_window.h"
#include "model/dcfeed.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {

constexpr int plot_height = 290;
constexpr int plot_give = 30;


// The bounds of each entry are the preset's ranges (dcfeed_input_ranges,
// in the same order).
struct input_row {
    const char* label;
    const char* initial;
    const char* tip; // null: none
};

static_assert(DCF_INPUT_COUNT == dcfeed_input_count, "one range per entry");

const input_row inputs[DCF_INPUT_COUNT] = {
    {"V_VLIM (v)", "48.0", nullptr},
    {"I_VLIM (mA)", "0", nullptr},
    {"VOV_BAT (v)", "5.0", "Overhead voltage to VBAT"},
    {"V_RFEED (v)", "45.6", nullptr},
    {"I_RFEED (mA)", "15.0", nullptr},
    {"VOV_GND (v)", "4.0", "Overhead voltage to gnd"},
    {"V_ILIM (v)", "33.2", nullptr},
    {"I_ILIM (mA)", "20.0", nullptr},
    {"VCM_OH (v)", "27.0", "Common mode voltage if less than VBAT/2 or AUTOCM disabled"},
    {"LCRONHK (mA)", "10.0", "Loop closure detect threshold (onhook to offhook transistion)"},
    {"LCROFFHK (mA)", "12.0", "Loop closure threshold (offhook to onhook transistion)"},
    {"LCRDBI (ms)", "5.0", "Loop closure debounce (time allowed for hook switch contacts to bounce)"},
    {"LONGHITH (mA)", "8.0", "Ground key detect threshold"},
    {"LONGLOTH (mA)", "7.0", "Ground key removal detect threshold"},
    {"LONGDBI (ms)", "5.0", "Ground key detect debounce interval"},
    {"LCRMASK (ms)", "150.0", "Amount of time loop closure is not checked after ringing exit"},
    {"LCRMASK_POLREV (ms)", "80.0", "Amount of time loop closure is not checked after polarity reversal"},
    {"LCRMASK_STATE (ms)", "200.0",
     "Amount of time loop closure is not checked after state change (other than open)"},
    {"LCRMASK_LINECAP (ms)", "200.0", "Amount of time loop closure is not checked after open state"},
};

const char* const readout_labels[DCR_READOUT_COUNT] = {
    "SLOPE_VLIM",   "SLOPE_RFEED", "SLOPE_ILIM", "VOV_GND",  "SLOPE_DELTA1",   "SLOPE_DELTA2",
    "V_VLIM",       "V_RFEED",     "V_ILIM",     "CONST_RFEED", "CONST_ILIM",  "I_VLIM",
    "VCM_OH",       "VOV_BAT",     "LCRONHK",    "LCROFFHK", "LCRDBI",         "LONGHITH",
    "LONGLOTH",     "LONGDBI",     "LCRMASK",    "LCRMASK_POLREV", "LCRMASK_STATE", "LCRMASK_LINECAP",
};

bool starts_at_19c000(int readout)
{
    return readout == DCR_SLOPE_VLIM || readout == DCR_SLOPE_DELTA2 || readout == DCR_CONST_ILIM ||
           readout == DCR_LCROFFHK || readout == DCR_LCRMASK;
}

// Width of a text field: its own minimum, but never too narrow for the
// widest text the window writes into it, since GTK fields scroll their text
// rather than shrink it.
void field_width(wxWindow* field, int width, const char* widest)
{
    const int needed = field->GetTextExtent(widest).x + 24;
    field->SetMinSize(wxSize(std::max(width, needed), -1));
}

} // namespace

dcfeedToolUI_iface::dcfeedToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size)
    : genToolUI(parent, id, title, pos, size, calculator_style)
{
    SetIcon(application_icon());

    heading = new wxStaticText(this, wxID_ANY, "DC FEED CONFIGURATION");
    heading_line = new wxStaticLine(this, wxID_ANY);
    input_heading = new wxStaticText(this, wxID_ANY, "INPUT PARAMETERS");
    for (int i = 0; i < DCF_INPUT_COUNT; ++i) {
        input_label[i] = new wxStaticText(this, wxID_ANY, inputs[i].label, wxDefaultPosition, wxDefaultSize,
                                          wxALIGN_RIGHT);
        input_entry[i] = new wxNumBounded(this, wxID_ANY, inputs[i].initial, dcfeed_input_ranges[i].min,
                                          dcfeed_input_ranges[i].max);
    }
    loop_heading = new wxStaticText(this, wxID_ANY, "Loop closure/Ground Key Detection:");
    ram_heading = new wxStaticText(this, wxID_ANY, "RAM VALUES");
    for (int i = 0; i < DCR_READOUT_COUNT; ++i) {
        ram_label[i] = new wxStaticText(this, wxID_ANY, readout_labels[i]);
        ram_readout[i] = new wxHexNum(this, wxID_ANY, starts_at_19c000(i) ? "0x19C000" : "0x7EFE000");
    }
    plot = new wxPlotWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            PLOT_SHOW_X_AXIS | PLOT_SHOW_Y_AXIS | PLOT_MOVE_BUTTONS | PLOT_ZOOM_BUTTONS |
                                PLOT_SCALE_BUTTONS | wxSUNKEN_BORDER);
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");

    set_properties();
    do_layout();
}

dcfeedToolUI_iface::~dcfeedToolUI_iface() = default;

void dcfeedToolUI_iface::set_properties()
{
    using namespace editor_parts;
    SetTitle("DC Feed Configuration Tool");
    SetSize(wxSize(1000, 769));
    SetBackgroundColour(grey_204());
    heading->SetFont(bold_font(12));
    input_heading->SetFont(bold_font(11));
    loop_heading->SetFont(bold_font(9));
    ram_heading->SetFont(bold_font(11));
    for (int i = 0; i < DCF_INPUT_COUNT; ++i) {
        if (inputs[i].tip)
            input_entry[i]->SetToolTip(inputs[i].tip);
        const bool mask = i >= DCF_LCRMASK;
        set_min_size(input_label[i], mask ? 120 : 90, -1);
        const bool narrow = i < dcfeed_feed_inputs || i == DCF_LCRONHK || i == DCF_LONGHITH;
        field_width(input_entry[i], narrow ? 45 : 50, "8000.000");
        // Enter in an entry applies it (the window's event table).
        input_entry[i]->SetWindowStyleFlag(input_entry[i]->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
        // The theme's label colour is a grey that the checks' black stands out
        // from: start every label black.
        input_label[i]->SetForegroundColour(*wxBLACK);
    }
    for (int i = 0; i < DCR_READOUT_COUNT; ++i) {
        editor_parts::fit_words({ram_readout[i]}, 80);
        // The words are computed, never typed: grey and out of the focus
        // chain, so no caret invites typing into one.
        ram_readout[i]->SetEditable(false);
        ram_readout[i]->Disable();
        ram_label[i]->SetForegroundColour(*wxBLACK);
    }

    // Low enough that the window fits a laptop screen; it grows with the window.
    // The plot opens 290 px high and gives up to 30 px of that (never below
    // what its buttons need) to the notice box, so that the window still fits
    // a laptop screen with it.
    editor_parts::set_min_size(plot, 400, plot_height - plot_give);
    plot->SetBackgroundColour(*wxWHITE);
    plot->SetScrollRate(0, 0);
    plot->SetUnitsPerValue(0.1);
    wxFont title_font = *wxNORMAL_FONT;
    title_font.SetPointSize(16);
    plot->SetPlotTitle("DC Feed Curve", title_font, *wxBLUE);

    SetStatusText("Inputs valid", 0);
}

void dcfeedToolUI_iface::do_layout()
{
    editor_parts::fit_labels(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    top->Add(heading_line, 0, wxEXPAND);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* input_column = new wxBoxSizer(wxVERTICAL);
    input_column->Add(input_heading, 0, wxALL, 5);
    auto add_row = [&](std::initializer_list<int> row, int spacer) {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (int i : row) {
            sizer->Add(input_label[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
            sizer->Add(input_entry[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        }
        sizer->Add(spacer, 1);
        input_column->Add(sizer, 0, wxTOP | wxBOTTOM, 2);
    };
    add_row({DCF_V_VLIM, DCF_I_VLIM, DCF_VOV_BAT}, 50);
    add_row({DCF_V_RFEED, DCF_I_RFEED, DCF_VOV_GND}, 50);
    add_row({DCF_V_ILIM, DCF_I_ILIM, DCF_VCM_OH}, 50);
    input_column->Add(loop_heading, 0, wxLEFT | wxTOP, 10);
    add_row({DCF_LCRONHK, DCF_LCROFFHK, DCF_LCRDBI}, 50);
    add_row({DCF_LONGHITH, DCF_LONGLOTH, DCF_LONGDBI}, 50);
    add_row({DCF_LCRMASK, DCF_LCRMASK_POLREV}, 80);
    add_row({DCF_LCRMASK_STATE, DCF_LCRMASK_LINECAP}, 80);

    ok_button = new wxButton(this, ID_OK, "OK");
    cancel_button = new wxButton(this, ID_CANCEL, "Cancel");
    apply_button = new wxButton(this, ID_APPLY, "Apply");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok_button, 0, wxALL, 10);
    buttons->Add(cancel_button, 0, wxALL, 10);
    buttons->Add(apply_button, 0, wxALL, 10);
    input_column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    // The inputs keep their width; the words take what the window adds.
    columns->Add(input_column, 0, wxEXPAND);

    // Four words a row keep the window narrow enough for a laptop screen.
    constexpr int ram_cells = 4;
    constexpr int ram_rows = (DCR_READOUT_COUNT + ram_cells - 1) / ram_cells;
    auto* ram_column = new wxBoxSizer(wxVERTICAL);
    ram_column->Add(ram_heading, 0, wxALL, 5);
    for (int row = 0; row < ram_rows; ++row) {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (int cell = 0; cell < ram_cells; ++cell) {
            const int i = row * ram_cells + cell;
            if (i >= DCR_READOUT_COUNT) {
                sizer->Add(ram_readout[0]->GetMinSize().x, 1);
                continue;
            }
            auto* pair = new wxBoxSizer(wxVERTICAL);
            pair->Add(ram_label[i], 0);
            pair->Add(ram_readout[i], 0);
            sizer->Add(pair, 0, wxALL, 3);
        }
        ram_column->Add(sizer, 0);
    }
    columns->Add(ram_column, 1, wxEXPAND | wxLEFT, 10);
    top->Add(columns, 0, wxEXPAND);

    auto* plot_row = new wxBoxSizer(wxHORIZONTAL);
    plot_row->Add(100, 1);
    plot_row->Add(plot, 2, wxEXPAND);
    plot_row->Add(100, 1);
    top->Add(plot_row, 1, wxEXPAND);

    SetSizer(top);
    // Fonts and themes can make the controls need more than the usual size;
    // the window opens no taller than its content, so that it fits a laptop
    // screen.
    const wxSize least = GetBestSize();
    SetSize(wxSize(std::max(1000, least.x), least.y + std::max(0, plot_height - plot->GetMinSize().y)));
    SetMinSize(least);
    Layout();

    // Tab goes from the inputs to the buttons, then to the words.
    ok_button->MoveAfterInTabOrder(input_entry[DCF_INPUT_COUNT - 1]);
    cancel_button->MoveAfterInTabOrder(ok_button);
    apply_button->MoveAfterInTabOrder(cancel_button);
}
