#include "editors/feed_ring/ring_tool_ui_ctrl.h"

#include "model/num_entry.h"
#include "model/ringing.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using editor_parts::select_clamped;

namespace {

// Gives a unit label a new text and a minimum size that fits it whole: the
// layout keeps a label's minimum size, so without this every later layout,
// a resize of the window too, would cut the text to the first one's width.
void set_unit_text(wxStaticText* label, const wxString& text)
{
    if (label->GetLabel() == text)
        return;
    label->SetLabel(text);
    label->SetMinSize(wxDefaultSize);
    label->InvalidateBestSize();
    int width = 0;
    int height = 0;
    label->GetTextExtent(text, &width, &height);
    const wxSize best = label->GetBestSize();
    // GTK's own measure of a shown label is one pixel wider.
    label->SetMinSize(wxSize(std::max(best.x, width + 1), std::max(best.y, height)));
}

} // namespace

wxBEGIN_EVENT_TABLE(ringToolUI_ctrl, ringToolUI_iface)
    EVT_BUTTON(wxID_OK, ringToolUI_ctrl::OnOK)
    EVT_BUTTON(wxID_APPLY, ringToolUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, ringToolUI_ctrl::OnCancel)
    EVT_CHECKBOX(ringToolUI_iface::ID_UNITS, ringToolUI_ctrl::OnUnits)
wxEND_EVENT_TABLE()

ringToolUI_ctrl::ringToolUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_ring* edited,
                                 bool lv6462x, bool with_icon, const wxPoint& pos, const wxSize& size)
    : ringToolUI_iface(parent, id, title, lv6462x, pos, size)
{
    if (with_icon)
        SetIcon(application_icon());
    if (!edited)
        return;
    preset = EditCopyOf(edited);
    build();
    ring_regs regs;
    Calculate(regs);
    // The controls show the inputs as calculated, so that an untouched entry
    // reads back what the calculation kept.
    PresetToControls();
    ShowResults(regs);
    ShowStatus();
}

ringToolUI_ctrl::~ringToolUI_ctrl() = default;

ringToolUI_lv6451x::ringToolUI_lv6451x(wxWindow* parent, wxWindowID id, const wxString& title,
                                       vantrel_ring* preset, const wxPoint& pos, const wxSize& size, long)
    : ringToolUI_ctrl(parent, id, title, preset, false, true, pos, size)
{
}

ringToolUI_lv6462x::ringToolUI_lv6462x(wxWindow* parent, wxWindowID id, const wxString& title,
                                       vantrel_ring* preset, const wxPoint& pos, const wxSize& size, long)
    : ringToolUI_ctrl(parent, id, title, preset, true, false, pos, size)
{
}

std::array<ringToolUI_ctrl::number_input, ringToolUI_ctrl::number_input_count> ringToolUI_ctrl::NumberInputs() const
{
    return {{
        {&vantrel_ring::l_loop, loop_length_label, loop_length},
        {&vantrel_ring::r_wire, wire_label, wire_resistance},
        {&vantrel_ring::crest_factor, crest_label, crest_factor},
        {&vantrel_ring::max_ren, ren_label, nullptr},
        {&vantrel_ring::amp, voltage_label, ring_voltage},
        {&vantrel_ring::r_cpe_max, cpe_label, cpe_resistance},
        {&vantrel_ring::offset, offset_label, dc_offset},
        {&vantrel_ring::r_prot, prot_label, prot_resistance},
        {&vantrel_ring::freq, freq_label, frequency},
        {&vantrel_ring::r_ring, source_label, source_impedance},
        {&vantrel_ring::time_on, time_on_label, time_on},
        {&vantrel_ring::time_off, time_off_label, time_off},
    }};
}

void ringToolUI_ctrl::ControlsToPreset()
{
    // An entry is read as its leading number, 0 when it has none; an
    // untouched one gives back the value it was given. The calculation then
    // judges what the user typed.
    const auto inputs = NumberInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        typed[i] = inputs[i].entry ? inputs[i].entry->TypedText() : std::nullopt;
        if (inputs[i].entry)
            preset->*inputs[i].field = inputs[i].entry->GetDoubleValue();
    }
    preset->ring_type = ring_type_list->GetSelection();
    preset->ring_waveshape = waveshape_list->GetSelection();
    preset->ta_en = ta_box->GetValue();
    preset->ti_en = ti_box->GetValue();
    preset->cadstate = cadstate_list->GetSelection();
    preset->max_ren = ren_list->GetSelection() + 1.0;
}

void ringToolUI_ctrl::PresetToControls()
{
    select_clamped(ring_type_list, preset->ring_type);
    select_clamped(waveshape_list, preset->ring_waveshape);
    for (const number_input& input : NumberInputs())
        if (input.entry)
            input.entry->SetDoubleValue(preset->*input.field);
    // The Lv6462x window shows the loop length in whole feet or metres; the
    // preset keeps its full value until the user types another.
    ShowLoopLength(lv6462x_window ? std::round(preset->l_loop) : preset->l_loop);
    ta_box->SetValue(preset->ta_en);
    ti_box->SetValue(preset->ti_en);
    select_clamped(cadstate_list, preset->cadstate);
    select_clamped(ren_list, preset->max_ren - 1.0);
    shown_otherwise = entry_report();
    // The ringer count is read back from its list: a fraction goes.
    const double ren_shown = ren_list->GetSelection() + 1.0;
    if (ren_shown != preset->max_ren)
        shown_otherwise.add(
            entry_notice::taken_as(editor_parts::label_text(ren_label), preset->max_ren, ren_shown));
    feet_box->SetValue(preset->loop_units == 0);
    metre_box->SetValue(preset->loop_units != 0);
    ShowUnits();
}

void ringToolUI_ctrl::ShowLoopLength(double shown)
{
    loop_length->SetDoubleValue(preset->l_loop, shown);
}

bool ringToolUI_ctrl::Calculate(ring_regs& regs)
{
    const auto inputs = NumberInputs();
    double read[number_input_count];
    for (std::size_t i = 0; i < inputs.size(); ++i)
        read[i] = preset->*inputs[i].field;
    editor_parts::calculate_as_shown([&] { preset->calc_ring_values(regs); },
                                     [&] {
                                         std::vector<double> values;
                                         for (const auto& input : inputs)
                                             values.push_back(preset->*input.field);
                                         return values;
                                     });
    replaced = entry_report();
    bool held = false;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const double stored = preset->*inputs[i].field;
        const std::string label = editor_parts::label_text(inputs[i].label);
        held = replaced.compare_typed(label, typed[i], read[i], stored) || held;
        // A sine wave is calculated with the crest factor 1.414; the entry
        // keeps its value for a trapezoid. Typed, this holds OK once; the
        // preset's own value is only noted.
        if (inputs[i].field == &vantrel_ring::crest_factor && preset->ring_waveshape == 0 &&
            std::isfinite(stored) && stored != preset->crest_factor_used()) {
            replaced.add(label + ": " + entry_notice::number(stored) + " kept; a sine wave is calculated with " +
                         entry_notice::number(preset->crest_factor_used()));
            held = held || typed[i].has_value();
        }
    }
    // Each typed text is judged once: the controls show the result next.
    typed = {};
    MarkResults(true);
    return held;
}

void ringToolUI_ctrl::MarkResults(bool current)
{
    for (wxWindow* result : std::initializer_list<wxWindow*>{vbatr_requested, vbatr_applied, vsrc_required, rt_type,
                                                             ac_rt_current, dc_rt_current, warning_flags})
        result->Enable(current);
}

void ringToolUI_ctrl::ShowUnits()
{
    set_unit_text(wire_unit, preset->loop_units != 0 ? "ohms/m" : "ohms/ft");
    LayoutPage();
}

void ringToolUI_ctrl::ShowResults(const ring_regs& regs)
{
    vbatr_requested->SetDoubleValue(preset->v_need);
    vbatr_applied->SetDoubleValue(preset->vbatr_expect);
    vsrc_required->SetDoubleValue(preset->v_pk);

    if (preset->ac_trip_ok == 1 && preset->dc_trip_ok == 0)
        rt_type->SetValue("AC");
    else if (preset->dc_trip_ok == 1)
        rt_type->SetValue("DC");
    else
        rt_type->SetValue("ERR");

    wxString flags;
    wxString messages;
    set_unit_text(vbatr_app_unit, "v");
    vbatr_app_unit->SetForegroundColour(wxColour(0, 0, 0));
    if (preset->warn_count & ring_warn_no_trip) {
        flags += "1 ";
        messages += "1 - Cannot converge on valid ringtrip (ac or dc) threshold\n";
    }
    if (preset->warn_count & ring_warn_battery) {
        flags += "2 ";
        messages += "2 - Required VBATR exceeds max limit.  Clamped to max VBATR\n";
        set_unit_text(vbatr_app_unit, "v (clamped)");
        vbatr_app_unit->SetForegroundColour(wxColour(255, 0, 0));
    }
    // Every input the calculation replaced is a warning too, and so is a
    // value a control shows at an end of its range.
    for (const entry_report* report : {&replaced, &shown_otherwise})
        for (const std::string& notice : report->notices())
            messages += wxString::FromUTF8(notice) + "\n";
    warning_flags->SetValue(flags);
    warnings_box->SetValue(messages);
    // Every warning in sight: the box grows with them as far as the screen
    // lets the window grow, and scrolls beyond.
    status_notices::show_lines(this, warnings_box, static_cast<int>(messages.Freq('\n')), 4);

    if (preset->warn_count & ring_warn_no_trip) {
        // Neither detector has a threshold; the 450 mA in the registers
        // only park both.
        ac_rt_current->SetValue("none");
        dc_rt_current->SetValue("none");
    } else {
        ac_rt_current->SetDoubleValue(preset->rtacth * 1000.0);
        dc_rt_current->SetDoubleValue(preset->rtdcth * 1000.0);
    }
    ShowRegisters(regs);
    // The unit label beside VBATR APPLIED may have grown or shrunk.
    LayoutPage();
}

void ringToolUI_ctrl::LayoutPage()
{
    // The window's own layout leaves the page alone while the notebook keeps
    // its size: lay out the page with the units' new sizes as well.
    Layout();
    vbatr_app_unit->GetParent()->Layout();
}

void ringToolUI_ctrl::ShowRegisters(const ring_regs& regs)
{
    const double values[REG_COUNT] = {
        double(regs.RTPER), double(regs.RTACDB), double(regs.ADAP_RING_MIN_I),
        double(regs.RINGFR), double(regs.RTDCDB), double(regs.COUNTER_IRING_VAL),
        double(regs.RINGAMP), double(regs.VOV_RING_BAT), double(regs.COUNTER_VTR_VAL), double(regs.RINGCON),
        double(regs.RINGPHAS), double(regs.VOV_RING_GND), double(regs.MIN_RNG), double(regs.RINGTALO),
        double(regs.RINGOF), double(regs.VBATR_EXPECT), double(regs.DCDC_RNGTYPE), double(regs.RINGTAHI),
        double(regs.SLOPE_RING), double(regs.CONST_028), double(regs.RRD_DELAY), double(regs.RINGTILO),
        double(regs.IRING_LIM), double(regs.CONST_032), double(regs.RRD_DELAY2), double(regs.RINGTIHI),
        double(regs.RTACTH), double(regs.CONST_038), double(regs.VCM_RING), double(regs.USERSTAT),
        double(regs.RTDCTH), double(regs.CONST_046), double(regs.VCM_RING_FIXED),
        double(regs.DELTA_VCM), double(regs.VOV_DCDC_SLOPE), double(regs.VOV_DCDC_OS),
        double(regs.VOV_RING_BAT_MAX),
    };
    for (int k = 0; k < R_VOV_DCDC_SLOPE; ++k)
        reg_readout[k]->SetHexValue(values[k]);
    // The DC-DC words are written for the Lv6462x only.
    if (current_device == 2)
        for (int k = R_VOV_DCDC_SLOPE; k < REG_COUNT; ++k)
            reg_readout[k]->SetHexValue(values[k]);
}

void ringToolUI_ctrl::ShowStatus()
{
    entry_report notices = replaced;
    for (const std::string& notice : shown_otherwise.notices())
        notices.add(notice);
    // Every one of them is in the warnings box too, which the line names
    // when they do not fit.
    const std::string head = preset->valid == 1 ? "Inputs Valid" : "Inputs Invalid";
    const std::size_t warnings = static_cast<std::size_t>(warnings_box->GetValue().Freq('\n'));
    const std::string summary = head + ": " + status_notices::count_text(warnings, "warning", "WARNINGS");
    if (preset->valid == 1 && notices.empty())
        SetStatusText("Inputs Valid");
    else if (!notices.empty())
        status_notices::show_fitting(this, wxString::FromUTF8(head + ": " + notices.joined()),
                                     wxString::FromUTF8(summary));
    else
        SetStatusText("Inputs Invalid: see WARNINGS");
}

void ringToolUI_ctrl::OnUnits(wxCommandEvent&)
{
    if (!preset)
        return;
    // A text that is no number stays as typed, for the next reading to name;
    // the preset converts its leading number meanwhile.
    const auto shows_a_number = [](const wxNumBounded* entry) {
        const std::optional<std::string> text = entry->TypedText();
        return !text || entry_is_number(*text);
    };
    const bool loop_number = shows_a_number(loop_length);
    const bool wire_number = shows_a_number(wire_resistance);
    preset->l_loop = loop_length->GetDoubleValue();
    preset->r_wire = wire_resistance->GetDoubleValue();
    // The two boxes act as a pair of radio buttons: exactly one stays ticked.
    bool converted = false;
    if (preset->loop_units == 0) {
        if (metre_box->GetValue()) {
            preset->loop_units = 1;
            feet_box->SetValue(false);
            converted = true;
        } else {
            preset->loop_units = 0;
            feet_box->SetValue(true);
        }
    } else {
        if (feet_box->GetValue()) {
            preset->loop_units = 0;
            metre_box->SetValue(false);
            converted = true;
        } else {
            preset->loop_units = 1;
            metre_box->SetValue(true);
        }
    }
    if (converted) {
        preset->convert_units();
        if (loop_number)
            ShowLoopLength(preset->l_loop);
        if (wire_number)
            wire_resistance->SetDoubleValue(preset->r_wire);
        // The results were computed from the loop as it was before: say so
        // until the next calculation.
        MarkResults(false);
        SetStatusText(wxString::Format("Loop now in %s: results are from before the change, press Apply to "
                                       "recalculate",
                                       preset->loop_units != 0 ? "metres" : "feet"));
    }
    ShowUnits();
}

void ringToolUI_ctrl::OnApply(wxCommandEvent&)
{
    if (!preset)
        return;
    ControlsToPreset();
    ring_regs regs;
    Calculate(regs);
    PresetToControls();
    ShowResults(regs);
    ShowStatus();
}

void ringToolUI_ctrl::OnOK(wxCommandEvent&)
{
    if (!preset) {
        Close();
        return;
    }
    ControlsToPreset();
    ring_regs regs;
    const bool held = Calculate(regs);
    if (held) {
        PresetToControls();
        ShowResults(regs);
        ShowStatus();
    }
    FinishOK(held);
}

void ringToolUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
