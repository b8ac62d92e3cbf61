#include "editors/feed_ring/dcfeed_tool_ui_ctrl.h"

#include "editors/feed_ring/my_plot_curve.h"
#include "editors/feed_ring/plot_window.h"
#include "model/num_util.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/stattext.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The model's table of the inputs' ranges is in the entries' order, so it
// also gives each entry its preset field.
static_assert(DCF_INPUT_COUNT == dcfeed_input_count, "one range for each input entry");
double secondgen_dcfeed::*input_field(int input) { return dcfeed_input_ranges[input].setting; }

// The word of the result record of each readout, in readout order.
int32_t dcfeed_ram_values::* const readout_word[DCR_READOUT_COUNT] = {
    &dcfeed_ram_values::SLOPE_VLIM,     &dcfeed_ram_values::SLOPE_RFEED,   &dcfeed_ram_values::SLOPE_ILIM,
    &dcfeed_ram_values::VOV_GND,        &dcfeed_ram_values::SLOPE_DELTA1,  &dcfeed_ram_values::SLOPE_DELTA2,
    &dcfeed_ram_values::V_VLIM,         &dcfeed_ram_values::V_RFEED,       &dcfeed_ram_values::V_ILIM,
    &dcfeed_ram_values::CONST_RFEED,    &dcfeed_ram_values::CONST_ILIM,    &dcfeed_ram_values::I_VLIM,
    &dcfeed_ram_values::VCM_OH,         &dcfeed_ram_values::VOV_BAT,       &dcfeed_ram_values::LCRONHK,
    &dcfeed_ram_values::LCROFFHK,       &dcfeed_ram_values::LCRDBI,        &dcfeed_ram_values::LONGHITH,
    &dcfeed_ram_values::LONGLOTH,       &dcfeed_ram_values::LONGDBI,       &dcfeed_ram_values::LCRMASK,
    &dcfeed_ram_values::LCRMASK_POLREV, &dcfeed_ram_values::LCRMASK_STATE, &dcfeed_ram_values::LCRMASK_LINECAP,
};

const wxColour label_black(0, 0, 0);
const wxColour label_red(255, 0, 0);

} // namespace

using editor_parts::label_text;

wxBEGIN_EVENT_TABLE(dcfeedToolUI, dcfeedToolUI_iface)
    EVT_BUTTON(dcfeedToolUI_iface::ID_OK, dcfeedToolUI::OnOK)
    EVT_BUTTON(dcfeedToolUI_iface::ID_CANCEL, dcfeedToolUI::OnCancel)
    EVT_BUTTON(dcfeedToolUI_iface::ID_APPLY, dcfeedToolUI::OnApply)
    EVT_TEXT_ENTER(wxID_ANY, dcfeedToolUI::OnApply)
wxEND_EVENT_TABLE()

dcfeedToolUI::dcfeedToolUI(wxWindow* parent, wxWindowID id, const wxString& title, secondgen_dcfeed* edited,
                           const wxPoint& pos, const wxSize& size, long)
    : dcfeedToolUI_iface(parent, id, title, pos, size), preset(EditCopyOf(edited))
{
    preset->prepare();
    for (int i = 0; i < DCF_INPUT_COUNT; ++i)
        input_entry[i]->SetDoubleValue(preset->*input_field(i));
    // A stored value outside its bounds is replaced here: the status line
    // says so. The entries are untouched, so each is compared by its value.
    read_inputs();
    check();
}

dcfeedToolUI::~dcfeedToolUI()
{
    // The plot only borrows the curve.
    if (curve)
        plot->Delete(curve.get());
}

double dcfeedToolUI::feed_value(int input) const
{
    const double value = input_entry[input]->GetDoubleValue();
    return std::isfinite(value) ? value : 0.0;
}

void dcfeedToolUI::read_inputs()
{
    notes = entry_report();
    named.clear();
    // What the user typed, before the window's rules rewrite any entry.
    std::optional<std::string> typed[DCF_INPUT_COUNT];
    double read[DCF_INPUT_COUNT];
    for (int i = 0; i < DCF_INPUT_COUNT; ++i) {
        typed[i] = input_entry[i]->TypedText();
        read[i] = input_entry[i]->GetDoubleValue();
    }
    for (int i = 0; i < dcfeed_feed_inputs; ++i)
        preset->*input_field(i) = feed_value(i);
    // The overhead and common-mode entries now show the stored value; the
    // other feed entries keep their text unless the reading names them.
    for (int i : {DCF_VCM_OH, DCF_VOV_BAT, DCF_VOV_GND})
        SyncEntryAndSlider(input_entry[i], preset->*input_field(i), nullptr, 0);
    // The loop-closure entries show the bound, or 0.000 for a text that is
    // no number.
    for (int i = dcfeed_feed_inputs; i < DCF_INPUT_COUNT; ++i)
        input_entry[i]->CheckRange();
    // A named entry shows what it was set to; the notice keeps the text the
    // user typed.
    for (int i = 0; i < DCF_INPUT_COUNT; ++i) {
        const double stored = i < dcfeed_feed_inputs ? feed_value(i) : input_entry[i]->GetDoubleValue();
        if (notes.compare_typed(label_text(input_label[i]), typed[i], read[i], stored)) {
            named.push_back(input_label[i]);
            input_entry[i]->SetDoubleValue(stored);
        }
    }
}

void dcfeedToolUI::check()
{
    for (int i = 0; i < DCF_INPUT_COUNT; ++i)
        preset->*input_field(i) = i < dcfeed_feed_inputs ? feed_value(i) : input_entry[i]->GetDoubleValue();

    for (wxWindow* label : input_label)
        label->SetForegroundColour(label_black);
    for (wxWindow* label : ram_label)
        label->SetForegroundColour(label_black);

    dcfeed_ram_values words;
    const int code = preset->calc_ram_values(words);
    std::string message;
    std::vector<wxWindow*> red = named;
    switch (code) {
    case dcfeed_current_too_high:
        message = "I_ILIM + V_ILIM/KDC must be less than 55mA";
        red.insert(red.end(), {input_label[DCF_I_ILIM], input_label[DCF_V_ILIM]});
        break;
    case dcfeed_rfeed_slope_low:
        message = "|(V_RFEED - V_VLIM)/I_RFEED| must be greater than 160 ohms";
        red.insert(red.end(), {input_label[DCF_V_RFEED], input_label[DCF_V_VLIM], input_label[DCF_I_RFEED]});
        break;
    case dcfeed_ilim_slope_low:
        message = "|(V_ILIM - V_RFEED)/(I_ILIM - I_RFEED)| must be greater than 160 ohms";
        red.insert(red.end(), {input_label[DCF_V_ILIM], input_label[DCF_V_RFEED], input_label[DCF_I_RFEED],
                               input_label[DCF_I_ILIM]});
        break;
    case dcfeed_delta1_high:
        message = "SLOPE_DELTA1 OUT OF RANGE";
        red.push_back(ram_label[DCR_SLOPE_DELTA1]);
        break;
    case dcfeed_delta2_high:
        message = "SLOPE_DELTA2 OUT OF RANGE";
        red.push_back(ram_label[DCR_SLOPE_DELTA2]);
        break;
    case dcfeed_vov_bat_low:
        message = strfmt("VOV_BAT OUT OF RANGE.  NEEDS TO be >= %2.1f Volts", preset->min_vov_bat);
        red.push_back(input_label[DCF_VOV_BAT]);
        break;
    case dcfeed_vov_gnd_low:
        message = strfmt("VOV_GND OUT OF RANGE.  NEEDS TO be >= %2.1f Volts", preset->min_vov_gnd);
        red.push_back(input_label[DCF_VOV_GND]);
        break;
    case dcfeed_word_range: {
        // Every rule holds, yet a word cannot be written faithfully: name the
        // input it comes from, or the word when several inputs make it.
        wxWindow* culprit = nullptr;
        for (int i = 0; i < DCF_INPUT_COUNT && preset->unfit_setting; ++i)
            if (input_field(i) == preset->unfit_setting)
                culprit = input_label[i];
        for (int k = 0; k < DCR_READOUT_COUNT && !culprit; ++k)
            if (label_text(ram_label[k]) == preset->unfit_word)
                culprit = ram_label[k];
        message = "Invalid input: a value is out of the register range";
        if (culprit) {
            message += " (" + label_text(culprit) + ")";
            red.push_back(culprit);
        }
        break;
    }
    default: break;
    }
    // Inputs outside the range their entry offers make the preset invalid.
    entry_report report = notes;
    for (int i = 0; i < DCF_INPUT_COUNT; ++i) {
        const dcfeed_input_range& range = dcfeed_input_ranges[i];
        const double value = preset->*range.setting;
        if (!in_range(value, range.min, range.max)) {
            const std::string outside = entry_notice::outside(label_text(input_label[i]), value, range.min, range.max);
            // With no rule broken, the first input outside its range is the verdict.
            if (message.empty())
                message = outside;
            else
                report.add(outside);
            red.push_back(input_label[i]);
        }
    }
    for (wxWindow* label : red)
        label->SetForegroundColour(label_red);
    // The verdict leads, as in every editor; the notices follow it.
    status_notices::show(this, message.empty() ? "Inputs valid" : message, report.notices());
    Refresh();

    for (int i = 0; i < DCR_READOUT_COUNT; ++i)
        ram_readout[i]->SetHexValue(words.*readout_word[i]);

    rebuild_curve();
}

void dcfeedToolUI::rebuild_curve()
{
    if (curve) {
        plot->Delete(curve.get());
        curve.reset();
    }
    double bottom = 0, top = 0;
    MyPlotCurve::value_range(preset->v_vlim, preset->v_rfeed, preset->v_ilim, bottom, top);
    curve = std::make_unique<MyPlotCurve>(0, bottom, top);
    curve->v_vlim = preset->v_vlim;
    curve->i_vlim = preset->i_vlim;
    curve->v_rfeed = preset->v_rfeed;
    curve->i_rfeed = preset->i_rfeed;
    curve->v_ilim = preset->v_ilim;
    curve->i_ilim = preset->i_ilim;
    plot->Add(curve.get());
    // Without a positive current limit there is no span to fit: keep the zoom.
    const double zoom = quotient(55, preset->i_ilim);
    if (preset->i_ilim > 0 && std::isfinite(zoom))
        plot->SetZoom(zoom);
}

void dcfeedToolUI::OnOK(wxCommandEvent&)
{
    read_inputs();
    check();
    const bool held = !notes.empty();
    // A held OK shows every input as stored, "nan" typed in a feed entry too.
    if (held)
        for (int i = 0; i < DCF_INPUT_COUNT; ++i)
            input_entry[i]->SetDoubleValue(preset->*input_field(i));
    FinishOK(held);
}

void dcfeedToolUI::OnCancel(wxCommandEvent&) { CancelEdit(); }

void dcfeedToolUI::OnApply(wxCommandEvent&)
{
    read_inputs();
    check();
}
