/*
 * Builds the tone generator window: two parallel columns of oscillator inputs above a block of
 * fifteen disabled readouts. The constructor creates the controls, set_properties styles and sizes
 * them, and do_layout arranges them, in that order because the layout measures the finished
 * controls. Controls that exist per oscillator sit in arrays indexed 0 and 1. Readouts and their
 * labels are indexed by the R_ constants, on whose order the name table, the widths and the layout
 * grid all depend.
 */
#include "editors/signal/vantrel_tone_gen_ui_iface.h"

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

using namespace editor_parts;

// Must list the names in the order of the R_ constants, as readout_label[i] takes its text from
// entry i. The array size is fixed, so a missing name would leave a null pointer at the end.
const char* const vantrelToneGenUI_iface::readout_names[READOUT_COUNT] = {
    "OSC1AMP", "OSC1FREQ", "OSC1PHAS", "OSC2AMP", "OSC2FREQ", "OSC2PHAS", "O1TALO", "O1TAHI",
    "O1TILO",  "O1TIHI",   "O2TALO",   "O2TAHI",  "O2TILO",   "O2TIHI",   "OMODE"};

namespace {

wxNumBounded* entry(wxWindow* parent, const char* initial) { return new wxNumBounded(parent, wxID_ANY, initial); }

// `selected` must be a valid index of `entries`: it picks both the starting text and the
// selection. Being read-only, the list accepts no typed text that would have no index.
wxComboBox* read_only_list(wxWindow* parent, const wxArrayString& entries, int selected)
{
    auto* list = new wxComboBox(parent, wxID_ANY, entries[selected], wxDefaultPosition, wxDefaultSize, entries,
                                wxCB_DROPDOWN | wxCB_READONLY);
    list->SetSelection(selected);
    return list;
}

} // namespace

// The unnamed style parameter is ignored, and `parent` must not be null because of
// wxFRAME_FLOAT_ON_PARENT. `pos` has no lasting effect, since do_layout ends by centring the
// window on its parent.
vantrelToneGenUI_iface::vantrelToneGenUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    // One field, written as field 0 in set_properties. Style 0 replaces the wxWidgets default,
    // which would include a size grip.
    status_line = CreateStatusBar(1, 0, wxID_ANY, "status_line");
    heading = new wxStaticText(this, wxID_ANY, "TONE GENERATOR CONFIG");
    heading_line = new wxStaticLine(this, wxID_ANY);
    osc1_header = new wxStaticText(this, wxID_ANY, "OSCILLATOR 1", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    osc2_header = new wxStaticText(this, wxID_ANY, "OSCILLATOR 2", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);

    amp_label = make_label(this, "AMPLITUDE (dBm)");
    freq_label = make_label(this, "FREQUENCY (Hz)");
    time_on_label = make_label(this, "TIME ON (ms)");
    time_off_label = make_label(this, "TIME OFF (ms)");
    routing_label = make_label(this, "SIGNAL ROUTING");
    turn_off_label = make_label(this, "OSC TURN OFF");

    // The selected index is what the tone settings store, so the order of both lists is part of
    // the data. For routing, 1 is the TX path, 2 the RX path and 3 both.
    wxArrayString routings;
    for (const char* name : {"DISCONNECTED", "TX PATH (to PCM)", "RX PATH (to line)", "TX and RX PATH"})
        routings.Add(name);
    wxArrayString turn_offs;
    for (const char* name : {"ABRUPT", "ZERO CROSSING"})
        turn_offs.Add(name);
    // Creates all six controls of oscillator 1 before those of oscillator 2. As Tab follows the
    // order of creation, it runs down one column and then the other, although the layout adds them
    // row by row.
    for (int osc = 0; osc < 2; ++osc) {
        amp_entry[osc] = entry(this, "-18");
        freq_entry[osc] = entry(this, "350");
        time_on_entry[osc] = entry(this, "2000");
        time_off_entry[osc] = entry(this, "4000");
        // Index 2 starts the routing at "RX PATH (to line)"; index 0 below starts the turn-off at
        // "ABRUPT".
        routing_list[osc] = read_only_list(this, routings, 2);
        turn_off_list[osc] = read_only_list(this, turn_offs, 0);
    }

    note = new wxStaticText(this, wxID_ANY,
                            "Note: Oscillators and oscillator timers are enabled at runtime through API calls");
    readout_line = new wxStaticLine(this, wxID_ANY);
    for (int i = 0; i < READOUT_COUNT; ++i) {
        readout_label[i] = make_label(this, readout_names[i]);
        readout[i] = new wxHexNum(this, wxID_ANY, wxEmptyString);
    }

    // The derived window's event table binds its handlers to these three ids.
    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);

    set_properties();
    do_layout();
}

void vantrelToneGenUI_iface::set_properties()
{
    SetTitle("Vantrel Tone Generator Config");
    SetBackgroundColour(grey_192());
    status_line->SetStatusText("Inputs Valid", 0);
    heading->SetFont(bold_font(11));
    for (wxStaticText* header : {osc1_header, osc2_header})
        header->SetFont(bold_font(9));
    for (wxStaticText* label : {amp_label, freq_label, time_on_label, time_off_label, routing_label, turn_off_label})
        set_min_size(label, 120);
    // Headers, entries and lists of both columns share one width, at least
    // that of the times' former spin controls.
    same_width({osc1_header, osc2_header, amp_entry[0], amp_entry[1], freq_entry[0], freq_entry[1],
                time_on_entry[0], time_on_entry[1], time_off_entry[0], time_off_entry[1], routing_list[0],
                routing_list[1], turn_off_list[0], turn_off_list[1]},
               std::max(110, spin_width(this, 0, 8000)));
    note->SetForegroundColour(wxColour(255, 0, 0));
    note->SetFont(font(8));
    for (int i = 0; i < READOUT_COUNT; ++i) {
        // The oscillator words fill the first column, the timer bytes the
        // second and third; OMODE sits in the second.
        const bool word = i <= R_OSC2PHAS;
        // Relies on the four O1 timer constants being consecutive. OMODE lies outside that range
        // and is tested separately, since it is placed below them.
        const bool second_column = (i >= R_O1TALO && i <= R_O1TIHI) || i == R_OMODE;
        // Three label widths, one per column of the readout block: OSC1AMP gets 120, O1TALO and
        // OMODE 70, and O2TALO, which matches neither test, 60.
        set_min_size(readout_label[i], word ? 120 : second_column ? 70 : 60);
        if (word)
            fit_words({readout[i]}, 70);
        else
            set_min_size(readout[i], 30);
        readout[i]->Disable();
    }
}

// Nests three levels: `column` holds the heading at full window width, `margins` insets the rest,
// and `body` stacks inputs, note, readouts and buttons.
void vantrelToneGenUI_iface::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);

    // Qualified because the new variable already hides the function of that name in its own
    // initialiser.
    auto* heading_row = editor_parts::heading_row(heading, 130, wxALL, 15);
    column->Add(heading_row, 0, wxEXPAND);
    column->Add(heading_line, 0, wxEXPAND);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->AddSpacer(10);

    // Header and input rows share their columns.
    auto* inputs = new wxFlexGridSizer(4, 0, 0);
    // Fills the empty corner above the labels. The grid counts cells to find the column, so
    // without it the headers would move one column to the left.
    inputs->AddSpacer(0);
    inputs->Add(osc1_header, 0, wxLEFT | wxRIGHT | wxEXPAND, 5);
    inputs->AddSpacer(15);
    inputs->Add(osc2_header, 0, wxLEFT | wxRIGHT | wxEXPAND, 5);
    struct row {
        wxWindow* label;
        wxWindow* osc1;
        wxWindow* osc2;
    };
    const row table[] = {
        {amp_label, amp_entry[0], amp_entry[1]},
        {freq_label, freq_entry[0], freq_entry[1]},
        {time_on_label, time_on_entry[0], time_on_entry[1]},
        {time_off_label, time_off_entry[0], time_off_entry[1]},
        {routing_label, routing_list[0], routing_list[1]},
        {turn_off_label, turn_off_list[0], turn_off_list[1]},
    };
    // Borders and gaps small enough that the window fits a laptop screen.
    constexpr int control_border = 3;
    // Four cells per pass, as in the header row: label, oscillator 1, a gap of 15 pixels,
    // oscillator 2.
    for (const row& r : table) {
        inputs->Add(r.label, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL | wxEXPAND, 15);
        inputs->Add(r.osc1, 0, wxALL | wxALIGN_CENTER_VERTICAL, control_border);
        inputs->AddSpacer(15);
        inputs->Add(r.osc2, 0, wxALL | wxALIGN_CENTER_VERTICAL, control_border);
    }
    body->Add(inputs, 0, wxEXPAND);

    body->AddSpacer(20);
    auto* note_row = new wxBoxSizer(wxHORIZONTAL);
    note_row->AddSpacer(45);
    note_row->Add(note, 0);
    body->Add(note_row, 0, wxEXPAND);
    body->Add(readout_line, 0, wxEXPAND | wxTOP | wxBOTTOM, 15);

    // Six rows of up to three label and readout pairs; empty cells are spacers.
    constexpr int none = -1;
    // Each line is one row on screen, read across. The oscillator words run down the first column,
    // the O1 bytes down the second and the O2 bytes down the third; OMODE stands in the second
    // column of the last row.
    const int grid[6][3] = {
        {R_OSC1AMP, R_O1TALO, R_O2TALO},  {R_OSC1FREQ, R_O1TAHI, R_O2TAHI}, {R_OSC1PHAS, R_O1TILO, R_O2TILO},
        {R_OSC2AMP, R_O1TIHI, R_O2TIHI},  {R_OSC2FREQ, none, none},         {R_OSC2PHAS, R_OMODE, none},
    };
    auto* readouts = new wxFlexGridSizer(6, 0, 0);
    for (const auto& cells : grid) {
        for (int index : cells) {
            // An empty cell needs two spacers, because it replaces a label and a readout. The 15
            // readouts and 3 empty cells make 18 pairs, which fill 6 rows of 6 grid columns.
            if (index == none) {
                readouts->AddSpacer(0);
                readouts->AddSpacer(0);
                continue;
            }
            readouts->Add(readout_label[index], 0, wxALL | wxALIGN_CENTER_VERTICAL | wxEXPAND, 3);
            readouts->Add(readout[index], 0, wxALL | wxALIGN_CENTER_VERTICAL, 3);
        }
    }
    body->Add(readouts, 0, wxEXPAND);

    // 20 px above the buttons at opening, which a notice box may take so
    // that the window still fits a laptop screen with it.
    body->Add(20, 0, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(110);
    buttons->Add(ok_button, 0, wxALL, 3);
    buttons->Add(apply_button, 0, wxALL, 3);
    buttons->Add(cancel_button, 0, wxALL, 3);
    body->Add(buttons, 0, wxEXPAND);
    body->AddSpacer(10);

    // Margins of 15 pixels on the left and 20 on the right.
    auto* margins = new wxBoxSizer(wxHORIZONTAL);
    margins->AddSpacer(15);
    margins->Add(body, 1, wxEXPAND);
    margins->AddSpacer(20);
    // Proportion 1 passes surplus window height to `margins`, and wxEXPAND passes it on to `body`,
    // where the stretch spacer above the buttons takes it.
    column->Add(margins, 1, wxEXPAND);

    SetSizer(column);
    column->Fit(this);
    // That stretch spacer has a minimum height of 0, so Fit leaves no gap for it; the 20 pixels
    // added here become the gap. This must follow Fit, which would undo it, and precede
    // CentreOnParent, which needs the final size.
    SetSize(GetSize() + wxSize(0, 20));
    Layout();
    CentreOnParent();
}
