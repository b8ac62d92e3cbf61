/*
 * Builds the Test-In limits window: the constructor creates every control, then styles them in
 * set_properties and arranges them in nested sizers in do_layout. The four limit tables go through
 * create_table, which records their row and column counts; the styling and layout loops run over
 * those counts, so a table has to be created first. No settings are read or written here. The
 * derived window binds fields to settings by their row and column and takes list choices by index,
 * so the order in which labels and entries are given matters beyond looks.
 */
#include "editors/testin/tstin_cfg_ui_iface.h"

#include "widgets/editor_parts.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>

using editor_parts::bold_font;
using editor_parts::grey_192;
using editor_parts::make_label;
using editor_parts::plain_font;
using editor_parts::set_min_size;

namespace {

// The order of `entries` carries meaning: the derived window stores the index of the chosen entry
// as the setting. The first entry is the initial text, so the list must not be empty. With
// `read_only` false the user may also type, and the typed text is then matched against the entries
// when the controls are read.
wxComboBox* list_of(wxWindow* parent, std::initializer_list<const char*> entries, bool read_only)
{
    wxArrayString choices;
    for (const char* entry : entries)
        choices.Add(entry);
    return new wxComboBox(parent, wxID_ANY, choices[0], wxDefaultPosition, wxDefaultSize, choices,
                          read_only ? wxCB_DROPDOWN | wxCB_READONLY : wxCB_DROPDOWN);
}

// The "0" is only a starting text; the derived window sets the bounds and fills in the value once
// this constructor is done.
wxNumBounded* number_field(wxWindow* parent) { return new wxNumBounded(parent, wxID_ANY, "0"); }

// A label and its control, the label right-aligned in its column.
void add_pair(wxSizer* row, wxStaticText* label, wxWindow* control)
{
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
}

// Lays out one pair or two side by side. A second label must come with its control, since only the
// label is tested. The caller adds the returned sizer to a parent sizer, which then owns it.
wxSizer* option_row(wxStaticText* label1, wxWindow* control1, wxStaticText* label2 = nullptr,
                    wxWindow* control2 = nullptr)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    add_pair(row, label1, control1);
    if (label2)
        add_pair(row, label2, control2);
    return row;
}

} // namespace

vantrel_tstin_cfgUI_iface::vantrel_tstin_cfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title_text,
                                                     const wxPoint& pos, const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title_text, pos, size, wxDEFAULT_FRAME_STYLE, "frame")
{
    // One field of variable width, no size grip.
    CreateStatusBar(1, wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE, wxID_ANY, "status_line");

    // The member `title` is this heading inside the window; the constructor's parameter is called
    // title_text so that it does not hide it.
    title = new wxStaticText(this, wxID_ANY, "Vantrel TEST-IN CONFIGURATION", wxDefaultPosition, wxDefaultSize,
                             wxALIGN_CENTRE_HORIZONTAL);
    // The third line parts the two columns of sections.
    for (int i = 0; i < 6; ++i)
        line[i] = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   i == 2 ? wxLI_VERTICAL : wxLI_HORIZONTAL);

    pcm_caption = new wxStaticText(this, wxID_ANY, "PCM LOOPBACK");
    pcm_size_label = make_label(this, "PCM WORD SIZE");
    // Entry 0 or 1 becomes the word size setting. This is the one list that accepts typing:
    // "16-bit" still finds entry 1 because case is ignored, while text that matches nothing keeps
    // the old setting and is reported.
    pcm_size_list = list_of(this, {"8-Bit", "16-Bit"}, false);

    dcfeed_caption = new wxStaticText(this, wxID_ANY, "DC FEED");
    lcr_label = make_label(this, "ENABLE LCR TEST");
    lcr_box = new wxCheckBox(this, wxID_ANY, wxEmptyString);
    // The derived window takes a field's name in its status notices from its label, so rewording a
    // label rewords the notices too.
    lcroffhk_label = make_label(this, "Alt LCROFFHK (mA)");
    lcroffhk_field = number_field(this);
    dcfeed_abort_label = make_label(this, "ABORT IF LINE-IN-USE");
    // NO has to come before YES: the index is the stored setting, 0 or 1. The other two abort
    // lists work the same way.
    dcfeed_abort_list = list_of(this, {"NO", "YES"}, true);
    lcronhk_label = make_label(this, "Alt LCRONHK (mA)");
    lcronhk_field = number_field(this);
    // bind_fields pairs these eight rows with settings purely by position, so a row added, dropped
    // or moved here needs the same change in its table there.
    create_table(dcfeed_limits, {"VTIP", "VRING", "VLOOP", "VBAT", "ITIP", "IRING", "ILOOP", "ILONG"}, true);

    ringing_caption = new wxStaticText(this, wxID_ANY, "RINGING");
    rtp_label = make_label(this, "ENABLE RTP TEST");
    rtp_box = new wxCheckBox(this, wxID_ANY, wxEmptyString);
    sample_size_label = make_label(this, "SAMPLE SIZE");
    sample_size_field = number_field(this);
    ringing_abort_label = make_label(this, "ABORT IF LINE-IN-USE");
    ringing_abort_list = list_of(this, {"NO", "YES"}, true);
    sample_interval_label = make_label(this, "SAMPLE INTERVAL (ms)");
    sample_interval_field = number_field(this);
    create_table(ringing_limits, {"VAC", "VDC"}, false);

    battery_caption = new wxStaticText(this, wxID_ANY, "BATTERY");
    create_table(battery_limits, {"VBAT"}, false);

    audio_caption = new wxStaticText(this, wxID_ANY, "AUDIO");
    audio_abort_label = make_label(this, "ABORT IF LINE-IN-USE");
    audio_abort_list = list_of(this, {"NO", "YES"}, true);
    zero_dbm_label = make_label(this, "0dBm REF (mVpk)");
    zero_dbm_field = number_field(this);
    create_table(audio_limits, {"TX PATH GAIN", "RX PATH GAIN"}, false);

    // With an empty label and a stock id, the toolkit supplies the button's text. The ids also
    // lead the clicks to the derived window's event table.
    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);

    // Both calls dereference the controls, so they come after the last one is created.
    set_properties();
    do_layout();
}

// Fills a fresh table, whose counts start at zero and whose pointers start null; it is meant to
// run once per table, because rows are appended to what `rows` already counts.
void vantrel_tstin_cfgUI_iface::create_table(limit_table& table, std::initializer_list<const char*> row_labels,
                                             bool two_states)
{
    table.columns = two_states ? 4 : 2;
    table.heading = new wxStaticText(this, wxID_ANY, "TEST LIMITS");
    // A table without test states keeps null `state` pointers, and the styling and layout code
    // test for that.
    if (two_states) {
        table.state[0] = new wxStaticText(this, wxID_ANY, "ON-HOOK", wxDefaultPosition, wxDefaultSize,
                                          wxALIGN_CENTRE_HORIZONTAL);
        table.state[1] = new wxStaticText(this, wxID_ANY, "OFF-HOOK", wxDefaultPosition, wxDefaultSize,
                                          wxALIGN_CENTRE_HORIZONTAL);
    }
    // Even columns are minimums and odd ones maximums: with four columns, 0 and 1 are the on-hook
    // pair, 2 and 3 the off-hook pair.
    for (int c = 0; c < table.columns; ++c)
        table.head[c] = new wxStaticText(this, wxID_ANY, c % 2 == 0 ? "MIN" : "MAX", wxDefaultPosition,
                                         wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    for (const char* label : row_labels) {
        // The row arrays hold eight entries, which the DC feed table uses up; a ninth label would
        // be left out rather than written past the end.
        if (table.rows == 8)
            break;
        table.row_label[table.rows] = make_label(this, label);
        for (int c = 0; c < table.columns; ++c)
            table.field[table.rows][c] = number_field(this);
        ++table.rows;
    }
}

void vantrel_tstin_cfgUI_iface::set_properties()
{
    SetTitle("Vantrel Test-In Configuration");
    SetBackgroundColour(grey_192());
    // The status bar must exist by now. The derived constructor puts its own verdict here after
    // loading the settings.
    SetStatusText("Inputs Valid");
    title->SetFont(bold_font(11));
    for (wxStaticText* caption : {pcm_caption, dcfeed_caption, ringing_caption, battery_caption, audio_caption})
        caption->SetFont(bold_font(8));
    set_min_size(pcm_caption, 86, -1);
    set_min_size(dcfeed_caption, 44, -1);
    for (wxStaticText* caption : {ringing_caption, battery_caption, audio_caption})
        set_min_size(caption, 120, -1);

    const wxFont small = plain_font(7);
    for (wxStaticText* label : {pcm_size_label, lcr_label, lcroffhk_label, dcfeed_abort_label, lcronhk_label,
                                rtp_label, sample_size_label, ringing_abort_label, sample_interval_label,
                                audio_abort_label, zero_dbm_label}) {
        label->SetFont(small);
        set_min_size(label, 120, -1);
    }
    // The element type is spelled out because the list mixes combo boxes and number fields, from
    // which no common type can be deduced. The 0dBm field gets its larger width after this loop,
    // which would otherwise set it back to 60.
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             pcm_size_list, dcfeed_abort_list, ringing_abort_list, audio_abort_list, lcroffhk_field,
             lcronhk_field, sample_size_field, sample_interval_field, zero_dbm_field}) {
        control->SetFont(small);
        set_min_size(control, 60, 19);
    }
    // The 0dBm reference is any signed 32-bit whole number, shown with three
    // decimals: the field has room for the longest, so no digit is cut.
    set_min_size(zero_dbm_field, std::max(60, editor_parts::text_field_width(zero_dbm_field, "-2147483648.000")), 19);
    set_min_size(lcr_box, 60, 13);
    set_min_size(rtp_box, 13, 13);
    // The second pair of every option row starts in one column.
    editor_parts::same_width({pcm_size_list, lcr_box, dcfeed_abort_list, rtp_box, ringing_abort_list,
                                audio_abort_list},
                               60, 19);
    // These labels open the second pair of their rows; the fields after them line up only while
    // the labels share one width.
    editor_parts::same_width({lcroffhk_label, lcronhk_label, sample_size_label, sample_interval_label,
                                zero_dbm_label},
                               120, -1);

    for (limit_table* table : {&dcfeed_limits, &ringing_limits, &battery_limits, &audio_limits}) {
        table->heading->SetFont(bold_font(7));
        set_min_size(table->heading, 120, -1);
        for (wxStaticText* state : table->state)
            if (state)
                state->SetFont(bold_font(7));
        for (int c = 0; c < table->columns; ++c)
            table->head[c]->SetFont(bold_font(7));
        for (int r = 0; r < table->rows; ++r) {
            table->row_label[r]->SetFont(small);
            set_min_size(table->row_label[r], 120, -1);
            // The loop below reads these widths back to size the column heads, so they have to be
            // set first.
            for (int c = 0; c < table->columns; ++c)
                set_min_size(table->field[r][c], 60, 15);
        }
    }
    // The column heads stand as wide as the fields under them.
    for (limit_table* table : {&dcfeed_limits, &ringing_limits, &battery_limits, &audio_limits})
        for (int c = 0; c < table->columns; ++c)
            table->head[c]->SetMinSize(wxSize(table->field[0][c]->GetMinSize().x, -1));

    for (wxButton* button : {ok_button, apply_button, cancel_button})
        button->SetFont(small);
}

// Stacks a header row over the limit rows of a table that create_table has filled, and returns the
// sizer for the caller to place.
wxSizer* vantrel_tstin_cfgUI_iface::table_layout(const limit_table& table)
{
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* header = new wxBoxSizer(wxHORIZONTAL);
    // The heading stands above the row labels with the same minimum width of 120 and the same
    // border of 4, and the heads share the fields' border of 2. That keeps MIN and MAX over their
    // columns; change one side only and they drift apart.
    header->Add(table.heading, 0, wxALIGN_BOTTOM | wxLEFT | wxRIGHT, 4);
    // One group of two heads per test state: four columns give two groups, the second taking heads
    // 2 and 3, and two columns give one.
    for (int state = 0; state < table.columns / 2; ++state) {
        auto* heads = new wxBoxSizer(wxHORIZONTAL);
        for (int c = 2 * state; c < 2 * state + 2; ++c)
            heads->Add(table.head[c], 0, wxLEFT | wxRIGHT, 2);
        if (table.state[state]) {
            auto* stacked = new wxBoxSizer(wxVERTICAL);
            // Expanding lets the centred state name span both of its heads.
            stacked->Add(table.state[state], 0, wxEXPAND);
            stacked->Add(heads, 0);
            header->Add(stacked, 0, wxALIGN_BOTTOM);
        } else {
            header->Add(heads, 0, wxALIGN_BOTTOM);
        }
    }
    column->Add(header, 0);

    // Rows come in blocks of two, with a little space between the blocks.
    for (int r = 0; r < table.rows; ++r) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(table.row_label[r], 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
        for (int c = 0; c < table.columns; ++c)
            row->Add(table.field[r][c], 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 2);
        // The border of 4 counts only when a side is flagged, so rows 2, 4 and 6 get the space
        // above them and row 0 does not.
        column->Add(row, 0, r % 2 == 0 && r > 0 ? wxTOP : 0, 4);
    }
    return column;
}

void vantrel_tstin_cfgUI_iface::do_layout()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // Two columns of sections, so that the window fits a laptop screen: PCM
    // loopback and DC feed on the left, ringing, battery and audio on the right.
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    // The two helpers below capture `column` by reference, so pointing it at another sizer
    // redirects whatever they add next.
    wxBoxSizer* column = outer;
    const auto add_line = [&](int index) { column->Add(line[index], 0, wxEXPAND | wxTOP | wxBOTTOM, 4); };
    const auto add_caption = [&](wxStaticText* caption) { column->Add(caption, 0, wxLEFT | wxTOP, 4); };

    // Centring across a row that the title already fills is refused by the
    // toolkit's flag check; the title's own centred style keeps it centred.
    auto* title_row = new wxBoxSizer(wxHORIZONTAL);
    title_row->AddSpacer(60);
    title_row->Add(title, 1, wxALL, 8);
    outer->Add(title_row, 0, wxEXPAND);
    add_line(0);

    column = left;
    add_caption(pcm_caption);
    column->Add(option_row(pcm_size_label, pcm_size_list), 0);
    add_line(1);

    add_caption(dcfeed_caption);
    column->Add(option_row(lcr_label, lcr_box, lcroffhk_label, lcroffhk_field), 0);
    column->Add(option_row(dcfeed_abort_label, dcfeed_abort_list, lcronhk_label, lcronhk_field), 0);
    column->Add(table_layout(dcfeed_limits), 0, wxTOP, 4);

    column = right;
    add_caption(ringing_caption);
    column->Add(option_row(rtp_label, rtp_box, sample_size_label, sample_size_field), 0);
    column->Add(option_row(ringing_abort_label, ringing_abort_list, sample_interval_label, sample_interval_field), 0);
    column->Add(table_layout(ringing_limits), 0, wxTOP, 4);
    add_line(3);

    add_caption(battery_caption);
    column->Add(table_layout(battery_limits), 0);
    add_line(4);

    add_caption(audio_caption);
    column->Add(option_row(audio_abort_label, audio_abort_list, zero_dbm_label, zero_dbm_field), 0);
    column->Add(table_layout(audio_limits), 0, wxTOP, 4);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxEXPAND);
    columns->Add(line[2], 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    columns->Add(right, 0, wxEXPAND);
    outer->Add(columns, 0, wxEXPAND);
    // Without this the last line would land at the foot of the right column instead of below both.
    column = outer;
    add_line(5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(75);
    for (wxButton* button : {ok_button, apply_button, cancel_button})
        buttons->Add(button, 0, wxALL, 3);
    outer->Add(buttons, 0, wxBOTTOM, 4);

    // The window takes over the sizer tree here. Fit then resizes the frame to what the minimum
    // sizes need, so it must follow the last addition, and the size passed to the constructor does
    // not last.
    SetSizer(outer);
    outer->Fit(this);
    Layout();
}
