/*
 * Creates the controls of the impedance editor, gives them their fonts, widths and gain limits,
 * and places them in nested sizers. The constructor runs the whole sequence: status line and
 * controls first, then set_properties, then do_layout, whose final fit measures what the earlier
 * steps set. The 32 coefficient values live in parallel arrays of names, labels and boxes tied
 * together by index. No events are handled here; a derived class binds the buttons and fills the
 * boxes through the protected members.
 */
#include "editors/impedance/vantrel_coeff_ui_iface.h"

#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <utility>

using editor_parts::bold_font;
using editor_parts::plain_font;
using editor_parts::set_min_size;

// Entry i names value_label[i] and value_box[i], so moving a name without moving its value
// mislabels a coefficient. The array has a fixed size: a name too many fails to compile, but a
// name too few compiles and leaves a null pointer at the end. The header's extern declaration must
// be visible here, since a const array is otherwise local to its own file.
const char* const coeff_value_names[coeff_value_count] = {
    "ZSYNTH_B0",    "ZSYNTH_B1",    "ZSYNTH_B2",    "ZSYNTH_A1", "ZSYNTH_A2", "ECFIR_C2",  "ECFIR_C3",
    "ECFIR_C4",     "ECFIR_C5",     "ECFIR_C6",     "ECFIR_C7",  "ECFIR_C8",  "ECFIR_C9",  "ECIIR_B0",
    "ECIIR_B1",     "ECIIR_A1",     "ECIIR_A2",     "RXACEQ_C0", "RXACEQ_C1", "RXACEQ_C2", "RXACEQ_C3",
    "RXACHPF_B0_1", "RXACHPF_B1_1", "RXACHPF_A1_1", "TXACEQ_C0", "TXACEQ_C1", "TXACEQ_C2", "TXACEQ_C3",
    "TXACGAIN",     "RXACGAIN",     "RXACGAIN_SAVE", "RA",
};

vantrel_coeffUI_iface::vantrel_coeffUI_iface(wxWindow* parent, wxWindowID id, const wxString&, const wxPoint& pos,
                                             const wxSize& size, long)
    : TreeConfigDecorator(parent, id, "Vantrel Impedance Synthesis Config", pos, size,
                          wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    // A refused script's reason can be long: the line shows it whole as a tip.
    editor_parts::create_status_line(this);
    // Fetched after create_status_line has run, because set_properties goes through this pointer
    // without a null check.
    status_bar = GetStatusBar();
    title_text = new wxStaticText(this, wxID_ANY, "IMPEDANCE SYNTHESIS/GAIN PLAN CONFIG");
    title_line = new wxStaticLine(this, wxID_ANY);
    search_button = new wxButton(this, ID_SEARCH_DB, "SEARCH DATABASE");
    search_label = new wxStaticText(this, wxID_ANY, "Search database using Coefficient Wizard");
    load_button = new wxButton(this, ID_LOAD_FILE, "LOAD FROM FILE");
    load_label = new wxStaticText(this, wxID_ANY, "Load coefficients from file");
    // The count of 2 passed to the combo box is written by hand and has to follow the size of this
    // array.
    const wxString resolutions[2] = {"1 dB", "0.1 dB"};
    resolution_list = new wxComboBox(this, wxID_ANY, resolutions[0], wxDefaultPosition, wxDefaultSize, 2,
                                     resolutions, wxCB_DROPDOWN | wxCB_READONLY);
    resolution_label = new wxStaticText(this, wxID_ANY, "Gain Resolution");
    tx_gain_entry = new wxNumBounded(this, wxID_ANY, "0");
    tx_gain_label = new wxStaticText(this, wxID_ANY, "Desired TX Path Gain (LINE to PCM)*");
    rx_gain_entry = new wxNumBounded(this, wxID_ANY, "0");
    rx_gain_label = new wxStaticText(this, wxID_ANY, "Desired RX Path Gain (PCM to LINE)*");
    note1 = new wxStaticText(this, wxID_ANY, "* Gain applied at runtime when preset is loaded");
    note2 = new wxStaticText(this, wxID_ANY, "   Gain may also be modified at runtime using API calls");
    // Label and box are created in pairs, so the same index reaches the name, its caption and its
    // value everywhere else.
    for (int i = 0; i < coeff_value_count; ++i) {
        value_label[i] = new wxStaticText(this, wxID_ANY, coeff_value_names[i], wxDefaultPosition, wxDefaultSize,
                                          wxALIGN_RIGHT);
        value_box[i] = new wxHexNum(this, wxID_ANY, wxEmptyString);
    }
    // With a stock id and an empty label, wxWidgets supplies the button's caption itself.
    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);

    // Fonts and minimum sizes come first: do_layout ends by fitting the frame to them, and a later
    // change would not be measured.
    set_properties();
    do_layout();
}

vantrel_coeffUI_iface::~vantrel_coeffUI_iface() = default;

void vantrel_coeffUI_iface::set_properties()
{
    SetBackgroundColour(editor_parts::grey_192());
    // A negative width is a share of the free space, so the single field takes the full width of
    // the bar.
    const int widths[1] = {-1};
    status_bar->SetStatusWidths(1, widths);
    SetStatusText("Inputs Valid", 0);
    title_text->SetFont(bold_font(11));
    set_min_size(search_button, 115, -1);
    set_min_size(load_button, 115, -1);
    set_min_size(search_label, 233, -1);
    set_min_size(load_label, 145, -1);
    set_min_size(resolution_list, 65, -1);
    set_min_size(tx_gain_entry, 65, -1);
    set_min_size(rx_gain_entry, 65, -1);
    set_min_size(resolution_label, 176, -1);
    set_min_size(tx_gain_label, 176, -1);
    set_min_size(rx_gain_label, 177, -1);
    // Only the display clamps the gains.
    for (wxNumBounded* entry : {tx_gain_entry, rx_gain_entry}) {
        entry->SetMinInt(-30);
        entry->SetMaxInt(6);
    }
    for (wxStaticText* note : {note1, note2}) {
        note->SetForegroundColour(*wxRED);
        note->SetFont(plain_font(8));
    }
    for (int i = 0; i < coeff_value_count; ++i) {
        // Equal label widths keep the four name columns of the grid even, although the names
        // differ in length.
        set_min_size(value_label[i], 80, -1);
        // Room for "0x" and eight digits: the values are shown, not typed.
        editor_parts::fit_words({value_box[i]}, 80);
        value_box[i]->Disable();
    }
    resolution_list->SetSelection(0);
}

void vantrel_coeffUI_iface::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* title_row = new wxBoxSizer(wxHORIZONTAL);
    // The fixed spacers in this method are pixel indents that set each row off from the left edge.
    title_row->AddSpacer(80);
    title_row->Add(title_text, 0, wxALL, 15);
    column->Add(title_row, 0, 0, 0);
    column->Add(title_line, 0, wxEXPAND, 0);
    column->AddSpacer(10);

    // The pair type is spelled out because a range-for cannot deduce it from nested braces.
    for (auto [button, label] : {std::pair<wxButton*, wxStaticText*>{search_button, search_label},
                                 std::pair<wxButton*, wxStaticText*>{load_button, load_label}}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddSpacer(40);
        row->Add(button, 0, wxALL, 5);
        row->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        column->Add(row, 0, 0, 0);
    }

    // Three rows by two columns hold exactly the six items added below; a fourth pair needs a
    // higher row count, or the sizer asserts. The pairs use wxWindow* as the common base of the
    // combo box and the number entries.
    auto* gains = new wxFlexGridSizer(3, 2, 0, 0);
    for (auto [control, label] : {std::pair<wxWindow*, wxStaticText*>{resolution_list, resolution_label},
                                  std::pair<wxWindow*, wxStaticText*>{tx_gain_entry, tx_gain_label},
                                  std::pair<wxWindow*, wxStaticText*>{rx_gain_entry, rx_gain_label}}) {
        gains->Add(control, 0, wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 3);
        gains->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 3);
    }
    auto* gain_row = new wxBoxSizer(wxHORIZONTAL);
    gain_row->AddSpacer(90);
    gain_row->Add(gains, 0, 0, 0);
    column->Add(gain_row, 0, 0, 0);

    auto* notes = new wxBoxSizer(wxVERTICAL);
    notes->Add(note1, 0, 0, 0);
    notes->Add(note2, 0, 0, 0);
    auto* note_row = new wxBoxSizer(wxHORIZONTAL);
    note_row->AddSpacer(45);
    note_row->Add(notes, 0, wxTOP, 5);
    column->Add(note_row, 0, 0, 0);

    // Four values a row keep the window low enough for a laptop screen.
    constexpr int values_per_row = 4;
    // Zero rows lets the sizer work the count out: 32 values at two cells each are 64 cells, or 8
    // rows of 8 columns. Value i goes to row i / 4, with its label in column 2 * (i % 4) and its
    // box in the next. Index 13, ECIIR_B0, therefore lands in row 3, columns 2 and 3.
    auto* grid = new wxFlexGridSizer(0, 2 * values_per_row, 0, 0);
    for (int i = 0; i < coeff_value_count; ++i) {
        grid->Add(value_label[i], 0, wxRIGHT | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 3);
        grid->Add(value_box[i], 0, wxRIGHT | wxBOTTOM, 3);
    }
    column->Add(grid, 0, wxTOP | wxBOTTOM, 15);

    column->AddSpacer(30);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(130);
    for (wxButton* button : {ok_button, apply_button, cancel_button})
        buttons->Add(button, 0, wxALL, 3);
    column->Add(buttons, 0, 0, 0);

    auto* margins = new wxBoxSizer(wxHORIZONTAL);
    margins->AddSpacer(15);
    margins->Add(column, 0, 0, 0);
    margins->AddSpacer(20);
    // The frame takes ownership of the nested sizers and also gets the fitted size as its minimum.
    SetSizerAndFit(margins);
}
