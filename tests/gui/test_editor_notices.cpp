// What every editor says when it replaces or refuses a value: one table of
// cases, each an editor opened as the user opens it, a few entries changed by
// their labels, a button, and the text the user then reads (status line,
// message box or warnings). An OK that replaces or refuses a value keeps the
// window open with the value as its copy now holds it and its notice; the
// next OK closes it and commits that value. Expected texts and values are worked from the rules
// of the calculations, not taken from the code.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/feed_ring/pulse_tool_ui.h"
#include "editors/impedance/vantrel_coeff_ui_iface.h"
#include "model/dcfeed.h"
#include "model/fsk.h"
#include "model/gen_preset_names.h"
#include "model/impedance.h"
#include "model/lv643x_config.h"
#include "model/lv6451x_config.h"
#include "model/lv6462x_config.h"
#include "model/num_entry.h"
#include "model/pulse_metering.h"
#include "model/ringing.h"
#include "model/tone.h"
#include "model/tstin_config.h"
#include "model/vantrel_config.h"
#include "model/vdaa_audio_gain.h"
#include "model/vdaa_country.h"
#include "model/vdaa_hybrid.h"
#include "model/vdaa_ring_validation.h"
#include "widgets/status_notices.h"
#include "widgets/tree_config_decorator.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

const std::string script_dir = std::string(TEST_DATA_DIR) + "/scripts/";

enum class shown_in {
    status_line,
    message_box, // the last message box
    warnings,    // a line of the ringing window's warnings box
    notices,     // in the status line, or a line of the NOTICES box where it does not fit
};

// The edited object's value that an OK case checks, as the window holds it
// (`committed` false) or as OK commits it.
using stored_value = std::function<double(xml_config*, bool committed)>;

struct notice_case {
    const char* what;
    int device;
    // Where the editor opens: a category and its default preset, "" for the
    // general parameters, "Test-In" or "Names" for the menu commands,
    // "Pulse calculator" for the window no command opens.
    const char* category;
    const char* preset;
    // What the user does before the button, in the window.
    std::function<void(wxWindow*, file_dialog_answerer&)> act;
    int button; // 0: none
    shown_in where;
    std::string expected;
    // For wxID_OK: the value the window shows after the first OK, the value
    // it stores then and commits with the next OK, and what both must be;
    // for wxID_APPLY, where given, what the window shows and stores.
    std::function<double(wxWindow*)> shown = nullptr;
    stored_value stored = nullptr;
    double value = 0;
};

// The edited object as its own class.
template <class P>
P& as(xml_config* object)
{
    auto* preset = dynamic_cast<P*>(object);
    if (!preset)
        throw std::runtime_error("the window edits another class of object");
    return *preset;
}

// A field of a preset that the window edits in place.
template <class P, class F>
stored_value field_of(F P::*field)
{
    return [field](xml_config* o, bool) { return static_cast<double>(as<P>(o).*field); };
}

// A field of a preset's working settings, or of its saved settings once
// committed, divided by `scale`.
template <class P, class S, class F>
stored_value copies_of(F S::*field, double scale = 1)
{
    return [field, scale](xml_config* o, bool committed) {
        const P& p = as<P>(o);
        return static_cast<double>((committed ? p.saved_copy : p.working_copy).*field) / scale;
    };
}

// The number an entry after `label` shows.
std::function<double(wxWindow*)> entry_after(const std::string& label, int skip = 0)
{
    return [label, skip](wxWindow* w) {
        wxTextCtrl* entry = control_after<wxTextCtrl>(w, label, skip);
        return entry ? entry_leading_real(text(entry)) : NAN;
    };
}

// The number the entry after `label` shows, NaN while its text is not
// wholly a number (a text the window left as typed).
std::function<double(wxWindow*)> number_after(const std::string& label)
{
    return [label](wxWindow* w) {
        wxTextCtrl* entry = control_after<wxTextCtrl>(w, label);
        return entry && entry_is_number(text(entry)) ? entry_leading_real(text(entry)) : NAN;
    };
}

// The number the entry before `label` shows, for rows that create the entry
// first.
std::function<double(wxWindow*)> entry_before(const std::string& label)
{
    return [label](wxWindow* w) {
        wxTextCtrl* entry = control_before<wxTextCtrl>(w, label);
        return entry ? entry_leading_real(text(entry)) : NAN;
    };
}

// A field of the common block of a general-parameters preset's working
// settings, or of its saved settings once committed.
template <class P, class F>
stored_value common_of(F secondgen_common::*field)
{
    return [field](xml_config* o, bool committed) {
        const P& p = as<P>(o);
        return static_cast<double>((committed ? p.saved_copy : p.working_copy).common.*field);
    };
}

std::function<double(wxWindow*)> selection_after(const std::string& label)
{
    return [label](wxWindow* w) {
        wxComboBox* list = control_after<wxComboBox>(w, label);
        return list ? list->GetSelection() : NAN;
    };
}

// The first window of class C below `root`.
template <class C>
C* first_of(wxWindow* root)
{
    for (wxWindow* window : descendants(root))
        if (auto* found = dynamic_cast<C*>(window))
            return found;
    ADD_FAILURE() << "no such control";
    return nullptr;
}

// Types `value` into the entry after `label`, as the user would.
void type(wxWindow* w, const std::string& label, const char* value, int skip = 0)
{
    if (wxTextCtrl* entry = control_after<wxTextCtrl>(w, label, skip))
        entry->ChangeValue(value);
}

// Sets the text of an Lv6451x engineering entry, which the window disables
// while the project's engineering overrides are off, as a new project has
// them: no user can type there, but any text that reaches it is judged.
void type_disabled_eng(wxWindow* w, const std::string& label, const char* value)
{
    wxTextCtrl* entry = control_after<wxTextCtrl>(w, label);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->IsEnabled()) << label;
    entry->ChangeValue(value);
}

// The tone window's number entries follow its last row label, "OSC TURN
// OFF", oscillator 1 first, each oscillator's row by row.
constexpr int tone_amplitude = 0;
constexpr int tone_frequency = 1;
constexpr int tone_time_on = 2;
constexpr int tone_time_off = 3;
constexpr int tone_oscillator_2 = 4;

const notice_case cases[] = {
    // General parameters: every replaced entry, whichever list changed
    // before, named at Apply as at OK, without a box; the verdict is that of
    // the values shown.
    {"Lv6451x VBATR no number", 1, "", "",
     [](wxWindow* w, file_dialog_answerer&) {
         control_before<wxTextCtrl>(w, "MAX VBAT DURING RINGING")->ChangeValue("nan");
     },
     wxID_APPLY, shown_in::status_line, "Inputs Valid: MAX VBAT DURING RINGING: \"nan\" is no number, set to 136"},
    {"Lv6430 VBATH above the HVIC's 110 V", 0, "", "",
     [](wxWindow* w, file_dialog_answerer&) { control_before<wxTextCtrl>(w, "MAX VBAT ONHOOK")->ChangeValue("150"); },
     wxID_APPLY, shown_in::status_line, "Inputs Valid: MAX VBAT ONHOOK: 150 is out of range, set to 110"},
    {"Lv6462x power threshold above 20000 mW", 2, "", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "POWER ALARM THRESHOLD (mw)", "30000"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: POWER ALARM THRESHOLD (mw): 30000 is out of range, set to 2100"},

    // Ringing: every input the calculation replaced is a warning.
    {"loop cut to 5490 m", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) {
         tick(control_after<wxCheckBox>(w, "LOOP LENGTH", 1), true); // "m", after "ft"
         type(w, "LOOP LENGTH", "9000");
     },
     wxID_APPLY, shown_in::warnings, "LOOP LENGTH: 9000 is out of range, set to 5490"},
    {"frequency above 68 Hz", 2, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FREQUENCY", "70"); }, wxID_APPLY, shown_in::warnings,
     "FREQUENCY: 70 is out of range, set to 68"},
    {"crest factor of a sine wave", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "CREST FACTOR", "1.3"); }, wxID_APPLY, shown_in::warnings,
     "CREST FACTOR: 1.3 kept; a sine wave is calculated with 1.414"},
    {"offset that is no number", 0, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "RINGING DC OFFSET", "abc"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: RINGING DC OFFSET: \"abc\" is no number, set to 0"},
    {"a unit change marks the results", 0, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { tick(control_after<wxCheckBox>(w, "LOOP LENGTH", 1), true); }, 0,
     shown_in::status_line, "Loop now in metres: results are from before the change, press Apply to recalculate"},

    // DC feed: entries outside their own bounds, no number, held to a bound.
    {"I_ILIM below 0 mA", 1, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "I_ILIM (mA)", "-5"); }, wxID_APPLY, shown_in::status_line,
     "I_ILIM (mA): -5 is out of range (0 to 50)"},
    {"V_VLIM no number", 1, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "V_VLIM (v)", "nan"); }, wxID_APPLY, shown_in::status_line,
     // V_VLIM 0 leaves the second slope difference above 2.4755.
     "SLOPE_DELTA2 OUT OF RANGE: V_VLIM (v): \"nan\" is no number, set to 0"},
    {"LCRDBI held to 8000 ms", 2, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "LCRDBI (ms)", "9000"); }, wxID_APPLY, shown_in::status_line,
     "Inputs valid: LCRDBI (ms): 9000 is out of range, set to 8000"},

    // Apply: the entry shows what the notice says it was set to, and a
    // number beyond what a double holds is named out of range.
    {"Apply: V_VLIM file name shows 0", 1, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "V_VLIM (v)", "c5.xml"); }, wxID_APPLY, shown_in::notices,
     "V_VLIM (v): \"c5.xml\" is no number, set to 0", number_after("V_VLIM (v)"), field_of(&secondgen_dcfeed::v_vlim),
     0},
    {"Apply: V_ILIM beyond a double shows 0", 0, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "V_ILIM (v)", "1e400"); }, wxID_APPLY, shown_in::notices,
     "V_ILIM (v): 1e400 is out of range, set to 0", number_after("V_ILIM (v)"), field_of(&secondgen_dcfeed::v_ilim),
     0},
    {"Apply: LCROFFHK beyond a double shows 0", 2, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "LCROFFHK (mA)", "-1e400"); }, wxID_APPLY,
     shown_in::notices, "LCROFFHK (mA): -1e400 is out of range, set to 0", number_after("LCROFFHK (mA)"),
     field_of(&secondgen_dcfeed::lcroffhk), 0},
    {"Apply: ring voltage beyond a double shows 80", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "RING VOLTAGE", "1e400"); }, wxID_APPLY, shown_in::warnings,
     "RING VOLTAGE: 1e400 is out of range, set to 80", number_after("RING VOLTAGE"), field_of(&vantrel_ring::amp),
     80},
    {"Apply: ring frequency letters show 14", 0, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FREQUENCY", "c5.xml"); }, wxID_APPLY, shown_in::warnings,
     "FREQUENCY: \"c5.xml\" is no number, set to 14", number_after("FREQUENCY"), field_of(&vantrel_ring::freq),
     14},
    {"Apply: pulse calculator level beyond a double keeps 1", 0, "Pulse calculator", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "Meter Level (Vrms)", "1e400"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: Meter Level (Vrms): 1e400 is out of range, set to 1",
     number_after("Meter Level (Vrms)"), field_of(&vantrel_pulse::level), 1},
    {"Apply: pulse calculator level letters show 1", 0, "Pulse calculator", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "Meter Level (Vrms)", "c5.xml"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: Meter Level (Vrms): \"c5.xml\" is no number, set to 1",
     number_after("Meter Level (Vrms)"), field_of(&vantrel_pulse::level), 1},

    // Ringing, DC feed and pulse calculator windows: every entry is judged
    // as typed, the former spin controls' too (CPE RESISTANCE 200 to 1000,
    // PROTECTION RESISTANCE 0 to 200, RING SOURCE IMPEDANCE 100 to 320); the
    // calculation's limits are the ones that bind (CPE 10 to 1000 ohms, ring
    // voltage 30 to 80 V, meter level above 0 up to 10 Vrms).
    {"OK: ring voltage letters", 0, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "RING VOLTAGE", "abc"); }, wxID_OK, shown_in::warnings,
     "RING VOLTAGE: \"abc\" is no number, set to 30", entry_after("RING VOLTAGE"), field_of(&vantrel_ring::amp),
     30},
    {"OK: CPE resistance letters", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "CPE RESISTANCE", "x"); }, wxID_OK, shown_in::warnings,
     "CPE RESISTANCE: \"x\" is no number, set to 10", entry_after("CPE RESISTANCE"),
     field_of(&vantrel_ring::r_cpe_max), 10},
    {"OK: CPE resistance beyond 1000 ohms", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "CPE RESISTANCE", "1500"); }, wxID_OK, shown_in::warnings,
     "CPE RESISTANCE: 1500 is out of range, set to 1000", entry_after("CPE RESISTANCE"),
     field_of(&vantrel_ring::r_cpe_max), 1000},
    {"OK: Lv6462x protection resistance beyond 200 ohms", 2, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "PROTECTION RESISTANCE", "250"); }, wxID_OK,
     shown_in::warnings, "PROTECTION RESISTANCE: 250 is out of range, set to 200",
     entry_after("PROTECTION RESISTANCE"), field_of(&vantrel_ring::r_prot), 200},
    {"OK: Lv6462x ring source impedance letters after a number", 2, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "RING SOURCE IMPEDANCE", "12abc"); }, wxID_OK,
     shown_in::warnings, "RING SOURCE IMPEDANCE: \"12abc\" is no number, set to 100",
     entry_after("RING SOURCE IMPEDANCE"), field_of(&vantrel_ring::r_ring), 100},
    {"OK: ring source impedance far beyond 320 ohms", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "RING SOURCE IMPEDANCE", "99999999"); }, wxID_OK,
     shown_in::warnings, "RING SOURCE IMPEDANCE: 99999999 is out of range, set to 320",
     entry_after("RING SOURCE IMPEDANCE"), field_of(&vantrel_ring::r_ring), 320},
    {"OK: crest factor of a sine wave typed", 0, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "CREST FACTOR", "1.3"); }, wxID_OK, shown_in::warnings,
     "CREST FACTOR: 1.3 kept; a sine wave is calculated with 1.414", entry_after("CREST FACTOR"),
     field_of(&vantrel_ring::crest_factor), 1.3},
    {"OK: LCRONHK letters", 2, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "LCRONHK (mA)", "abc"); }, wxID_OK, shown_in::status_line,
     "Inputs valid: LCRONHK (mA): \"abc\" is no number, set to 0", entry_after("LCRONHK (mA)"),
     field_of(&secondgen_dcfeed::lcronhk), 0},
    {"OK: LCRMASK far beyond 8000 ms", 1, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "LCRMASK (ms)", "99999999"); }, wxID_OK,
     shown_in::status_line, "Inputs valid: LCRMASK (ms): 99999999 is out of range, set to 8000", entry_after("LCRMASK (ms)"),
     field_of(&secondgen_dcfeed::lcrmask), 8000},
    {"OK: VCM_OH letters after a number", 0, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "VCM_OH (v)", "26x"); }, wxID_OK, shown_in::status_line,
     "Inputs valid: VCM_OH (v): \"26x\" is no number, set to 26", entry_after("VCM_OH (v)"), field_of(&secondgen_dcfeed::vcm_oh),
     26},
    {"OK: pulse calculator level letters", 0, "Pulse calculator", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "Meter Level (Vrms)", "abc"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: Meter Level (Vrms): \"abc\" is no number, set to 1",
     entry_after("Meter Level (Vrms)"), field_of(&vantrel_pulse::level), 1},
    {"OK: pulse calculator level above 10 Vrms", 0, "Pulse calculator", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "Meter Level (Vrms)", "99999"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: Meter Level (Vrms): 99999 is out of range, set to 10",
     entry_after("Meter Level (Vrms)"), field_of(&vantrel_pulse::level), 10},

    // FSK and pulse metering: an invalid preset says why.
    {"FSK space frequency of 1 Hz", 1, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK SPACE FREQENCY", "1"); }, wxID_APPLY,
     shown_in::status_line,
     "Inputs Invalid: no FSK words: the space frequency of 1 Hz is too low, every word 0x0"},
    {"FSK amplitude above 1.5 Vrms", 0, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK AMPLITUDE", "2"); }, wxID_APPLY, shown_in::status_line,
     "Inputs Valid: FSK AMPLITUDE: 2 is out of range, set to 1.5"},
    {"pulse amplitude above 1000 mVrms", 2, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "METERING AMPLITUDE", "2000"); },
     wxID_APPLY, shown_in::status_line, "Inputs Valid: METERING AMPLITUDE: 2000 is out of range, set to 1000"},

    // Every typed entry is judged as typed, in the user's own text: letters,
    // a fraction in a whole-number entry, a number beyond the old spin
    // control's range that the model keeps, one beyond the model's range.
    {"FSK space frequency letters", 1, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK SPACE FREQENCY", "x"); }, wxID_APPLY,
     // 1 Hz forms no FSK words, which the second notice says.
     shown_in::notices, "FSK SPACE FREQENCY: \"x\" is no number, set to 1"},
    {"FSK depth letters", 2, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK FIFO BUFFER DEPTH", "abc"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: FSK FIFO BUFFER DEPTH: \"abc\" is no number, set to 1"},
    {"FSK depth fraction", 0, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK FIFO BUFFER DEPTH", "2.5"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: FSK FIFO BUFFER DEPTH: 2.5 is no whole number, set to 2"},
    {"tone amplitude beyond the old spin is judged by the model", 1, "Tone", "DEFAULT_TONE",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "OSC TURN OFF", "99", tone_amplitude); }, wxID_APPLY,
     shown_in::status_line, "Inputs Invalid: oscillator 1 level 99 dBm is outside -30 to 3 dBm"},
    {"tone time off beyond the old spin is kept", 2, "Tone", "DEFAULT_TONE",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "OSC TURN OFF", "8100", tone_time_off); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid"},
    {"tone time on fraction", 1, "Tone", "DEFAULT_TONE",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "OSC TURN OFF", "12.5", tone_time_on + tone_oscillator_2); },
     wxID_APPLY, shown_in::status_line, "Inputs Valid: OSCILLATOR 2 TIME ON (ms): 12.5 is no whole number, set to 12"},
    {"pulse inactive time beyond the old spin is kept", 1, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "CADENCE INACTIVE TIME", "5000"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid"},
    {"pulse amplitude fraction", 2, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "METERING AMPLITUDE", "12.5"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: METERING AMPLITUDE: 12.5 is no whole number, set to 12"},
    {"Test-In threshold finer than a thousandth", 1, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "Alt LCROFFHK (mA)", "8.0005"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: Alt LCROFFHK (mA): 8.0005 has more than 3 decimals, set to 8"},
    {"Test-In sample interval letters", 2, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "SAMPLE INTERVAL (ms)", "abc"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: SAMPLE INTERVAL (ms): \"abc\" is no number, set to 1"},
    {"Test-In sample size beyond 32 bits goes to its end", 1, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "SAMPLE SIZE", "3e9"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: SAMPLE SIZE: 3e9 is out of range, set to 255"},
    {"Test-In reference fraction", 1, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "0dBm REF (mVpk)", "12.5"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: 0dBm REF (mVpk): 12.5 is no whole number, set to 12"},
    {"Test-In word size typed", 2, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) {
         if (auto* list = control_after<wxComboBox>(w, "PCM WORD SIZE"))
             list->SetValue("32-Bit");
     },
     wxID_APPLY, shown_in::status_line, "Inputs Valid: PCM WORD SIZE: \"32-Bit\" is not in the list, 8-Bit kept"},

    // Test-In and country: the field is named.
    {"Test-In limit no setting can hold", 1, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "VBAT", "3e6"); }, wxID_APPLY, shown_in::status_line,
     "Inputs Valid: VBAT ON-HOOK MIN: 3e6 is out of range, set to 43"},
    {"Test-In limit beyond a double", 1, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "VBAT", "1e400"); }, wxID_APPLY, shown_in::status_line,
     "Inputs Valid: VBAT ON-HOOK MIN: 1e400 is out of range, set to 43"},
    {"Test-In battery maximum no number", 2, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) {
         type(w, "BATTERY", "nan", 1); // the battery table's VBAT MAX
     },
     wxID_APPLY, shown_in::status_line, "Inputs Valid: VBAT MAX: \"nan\" is no number, set to 60"},
    {"country setting typed", 1, "Vdaa_Country", "DEFAULT_VDAA_COUNTRY",
     [](wxWindow* w, file_dialog_answerer&) {
         tick(control_after<wxCheckBox>(w, "CUSTOMIZE COUNTRY CONFIGS"), true);
         if (auto* list = control_after<wxComboBox>(w, "DC TERMINATION"))
             list->SetValue("75 ohms");
     },
     wxID_APPLY, shown_in::status_line, "Inputs Valid: DC TERMINATION: \"75 ohms\" is not in the list, first entry used"},

    // Impedance: a refused script names its line, and a good one clears it.
    {"script with a bad line", 1, "Impedance", "DEFAULT_IMPEDANCE",
     [](wxWindow*, file_dialog_answerer& dialogs) { dialogs.paths = {script_dir + "bad_line.txt"}; },
     vantrel_coeffUI_iface::ID_LOAD_FILE, shown_in::status_line,
     "Inputs Invalid: bad_line.txt, line 5: RAM 999 names no coefficient"},
    {"a good script after a bad one", 2, "Impedance", "DEFAULT_IMPEDANCE",
     [](wxWindow* w, file_dialog_answerer& dialogs) {
         dialogs.paths = {script_dir + "bad_line.txt"};
         click(w, vantrel_coeffUI_iface::ID_LOAD_FILE);
         dialogs.paths = {script_dir + "lv6451x_coefs.txt"};
     },
     vantrel_coeffUI_iface::ID_LOAD_FILE, shown_in::status_line, "Inputs Valid"},

    // OK that replaces or refuses a value: open, the value as stored and the
    // notice; the next OK commits. One case for each window that can.
    {"OK: Lv6451x VBATR above the maximum", 1, "", "",
     [](wxWindow* w, file_dialog_answerer&) {
         control_before<wxTextCtrl>(w, "MAX VBAT DURING RINGING")->ChangeValue("200");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: MAX VBAT DURING RINGING: 200 is out of range, set to 136",
     entry_before("MAX VBAT DURING RINGING"), common_of<lv6451x_config>(&secondgen_common::vbatr_requested), 136},
    {"OK: Lv6430 power alarm threshold far above 20000 mW", 0, "", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "POWER ALARM THRESHOLD (mw)", "99999999"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: POWER ALARM THRESHOLD (mw): 99999999 is out of range, set to 2100",
     entry_after("POWER ALARM THRESHOLD (mw)"), copies_of<lv6430_config>(&lv6430_settings::PowerThresh), 2100},
    {"OK: Lv6462x VBATH above the maximum", 2, "", "",
     [](wxWindow* w, file_dialog_answerer&) { control_before<wxTextCtrl>(w, "MAX VBAT ONHOOK")->ChangeValue("150"); },
     wxID_OK, shown_in::status_line, "Inputs Valid: MAX VBAT ONHOOK: 150 is out of range, set to 138",
     entry_before("MAX VBAT ONHOOK"), common_of<lv6462x_config>(&secondgen_common::vbath_requested), 138},
    // General parameters, typed as the user typed it: letters, a number the
    // calculation replaces, and the Lv6451x engineering entries, which a
    // project reads only with its engineering overrides on (disabled while
    // they are off; text that reaches them anyway is named as not used).
    {"OK: Lv6451x VBATR letters", 1, "", "",
     [](wxWindow* w, file_dialog_answerer&) {
         control_before<wxTextCtrl>(w, "MAX VBAT DURING RINGING")->ChangeValue("abc");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: MAX VBAT DURING RINGING: \"abc\" is no number, set to 0",
     entry_before("MAX VBAT DURING RINGING"), common_of<lv6451x_config>(&secondgen_common::vbatr_requested), 0},
    {"OK: Lv6451x power time constant far above 150000 ms", 1, "", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "POWER ALARM TIME CONSTANT (ms)", "1e9"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: POWER ALARM TIME CONSTANT (ms): 1e9 is out of range, set to 1500",
     entry_after("POWER ALARM TIME CONSTANT (ms)"), common_of<lv6451x_config>(&secondgen_common::thermal_tau),
     1500},
    {"OK: Lv6451x I_OITHRESH letters", 1, "", "",
     [](wxWindow* w, file_dialog_answerer&) { type_disabled_eng(w, "I_OITHRESH", "abc"); }, wxID_OK,
     shown_in::status_line,
     "Inputs Valid: I_OITHRESH: \"abc\" is not used while the engineering overrides are off",
     entry_after("I_OITHRESH"), copies_of<lv6451x_config>(&lv6451x_settings::i_oithresh), 1100},
    {"OK: Lv6451x I_OITHRESH_HI beyond 2500 mA", 1, "", "",
     [](wxWindow* w, file_dialog_answerer&) { type_disabled_eng(w, "I_OITHRESH_HI", "99999"); }, wxID_OK,
     shown_in::status_line,
     "Inputs Valid: I_OITHRESH_HI: 99999 is not used while the engineering overrides are off",
     entry_after("I_OITHRESH_HI"), copies_of<lv6451x_config>(&lv6451x_settings::i_oithresh_hi), 1700},
    {"OK: Lv6430 VBATH letters", 0, "", "",
     [](wxWindow* w, file_dialog_answerer&) { control_before<wxTextCtrl>(w, "MAX VBAT ONHOOK")->ChangeValue("x60"); },
     wxID_OK, shown_in::status_line, "Inputs Valid: MAX VBAT ONHOOK: \"x60\" is no number, set to 0",
     entry_before("MAX VBAT ONHOOK"), copies_of<lv6430_config>(&lv6430_settings::vbath_requested), 0},
    {"OK: Lv6430 VBATR far above the maximum", 0, "", "",
     [](wxWindow* w, file_dialog_answerer&) {
         control_before<wxTextCtrl>(w, "MAX VBAT DURING RINGING")->ChangeValue("1e3");
     },
     // A new Lv6430/1 project asks for 140 V, which its default HVIC lowers
     // to 110 V when the window opens.
     wxID_OK, shown_in::status_line, "Inputs Valid: MAX VBAT DURING RINGING: 1e3 is out of range, set to 110",
     entry_before("MAX VBAT DURING RINGING"), copies_of<lv6430_config>(&lv6430_settings::vbatr_requested), 110},
    {"OK: Lv6462x power time constant letters", 2, "", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "POWER ALARM TIME CONSTANT (ms)", "1500ms"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: POWER ALARM TIME CONSTANT (ms): \"1500ms\" is no number, set to 1500",
     entry_after("POWER ALARM TIME CONSTANT (ms)"), common_of<lv6462x_config>(&secondgen_common::thermal_tau),
     1500},
    {"OK: Lv6462x GPIO2 polarity typed", 2, "", "",
     [](wxWindow* w, file_dialog_answerer&) {
         // GPIO2's POLARITY list, the eighth after GPIO1's POLARITY label.
         if (auto* list = control_after<wxComboBox>(w, "POLARITY", 7))
             list->SetValue("xyz");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: GPIO2 POLARITY: \"xyz\" is not in the list, NEG ACTIVE used",
     [](wxWindow* w) {
         wxComboBox* list = control_after<wxComboBox>(w, "POLARITY", 7);
         return list ? list->GetSelection() : NAN;
     },
     // GPIO2's polarity is bit 2 of GPIO_CFG2.
     [](xml_config* o, bool committed) {
         const lv6462x_config& c = as<lv6462x_config>(o);
         return static_cast<double>(((committed ? c.saved_copy : c.working_copy).common.gpioCfg2 >> 2) & 1);
     },
     1},
    {"OK: Lv6462x power threshold far above 20000 mW", 2, "", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "POWER ALARM THRESHOLD (mw)", "99999999"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: POWER ALARM THRESHOLD (mw): 99999999 is out of range, set to 2100",
     entry_after("POWER ALARM THRESHOLD (mw)"), common_of<lv6462x_config>(&secondgen_common::pwr_thresh), 2100},
    {"OK: loop cut to 5490 m", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) {
         tick(control_after<wxCheckBox>(w, "LOOP LENGTH", 1), true);
         type(w, "LOOP LENGTH", "9000");
     },
     wxID_OK, shown_in::warnings, "LOOP LENGTH: 9000 is out of range, set to 5490", entry_after("LOOP LENGTH"),
     field_of(&vantrel_ring::l_loop), 5490},
    {"OK: Lv6462x frequency above 68 Hz", 2, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FREQUENCY", "70"); }, wxID_OK, shown_in::warnings,
     "FREQUENCY: 70 is out of range, set to 68", entry_after("FREQUENCY"),
     field_of(&vantrel_ring::freq), 68},
    {"OK: LCRDBI held to 8000 ms", 1, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "LCRDBI (ms)", "9000"); }, wxID_OK, shown_in::status_line,
     "Inputs valid: LCRDBI (ms): 9000 is out of range, set to 8000", entry_after("LCRDBI (ms)"),
     field_of(&secondgen_dcfeed::lcrdbi), 8000},
    {"OK: V_VLIM no number shows 0", 0, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "V_VLIM (v)", "nan"); }, wxID_OK, shown_in::status_line,
     "Inputs valid: V_VLIM (v): \"nan\" is no number, set to 0", entry_after("V_VLIM (v)"),
     field_of(&secondgen_dcfeed::v_vlim), 0},
    {"OK: FSK amplitude above 1.5 Vrms", 1, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK AMPLITUDE", "2"); }, wxID_OK, shown_in::status_line,
     "Inputs Valid: FSK AMPLITUDE: 2 is out of range, set to 1.5", entry_after("FSK AMPLITUDE"),
     field_of(&vantrel_fsk_config::amp), 1.5},
    {"OK: pulse amplitude above 1000 mVrms", 1, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "METERING AMPLITUDE", "2000"); },
     wxID_OK, shown_in::status_line, "Inputs Valid: METERING AMPLITUDE: 2000 is out of range, set to 1000",
     entry_after("METERING AMPLITUDE"),
     copies_of<vantrel_pulse_config>(&pulse_settings::amp_mv),
     1000},
    {"OK: pulse amplitude beyond the old spin and the model", 2, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "METERING AMPLITUDE", "99999"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: METERING AMPLITUDE: 99999 is out of range, set to 1000",
     entry_after("METERING AMPLITUDE"), copies_of<vantrel_pulse_config>(&pulse_settings::amp_mv), 1000},
    {"OK: pulse active time letters", 1, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "CADENCE ACTIVE TIME", "abc"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: CADENCE ACTIVE TIME: \"abc\" is no number, set to 0",
     entry_after("CADENCE ACTIVE TIME"), copies_of<vantrel_pulse_config>(&pulse_settings::active_time), 0},
    {"OK: pulse inactive time beyond the model", 2, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "CADENCE INACTIVE TIME", "70000"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: CADENCE INACTIVE TIME: 70000 is out of range, set to 65535",
     entry_after("CADENCE INACTIVE TIME"), copies_of<vantrel_pulse_config>(&pulse_settings::inactive_time),
     65535},
    {"OK: FSK amplitude letters", 2, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK AMPLITUDE", "x"); }, wxID_OK, shown_in::status_line,
     "Inputs Valid: FSK AMPLITUDE: \"x\" is no number, set to 0", entry_after("FSK AMPLITUDE"),
     field_of(&vantrel_fsk_config::amp), 0},
    {"OK: FSK depth beyond 8", 1, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK FIFO BUFFER DEPTH", "9"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: FSK FIFO BUFFER DEPTH: 9 is out of range, set to 8",
     entry_after("FSK FIFO BUFFER DEPTH"),
     // The preset holds the FIFO depth less one.
     [](xml_config* o, bool) { return as<vantrel_fsk_config>(o).depth + 1.0; }, 8},
    {"OK: tone frequency beyond the old spin and the model", 1, "Tone", "DEFAULT_TONE",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "OSC TURN OFF", "99999", tone_frequency); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: OSCILLATOR 1 FREQUENCY (Hz): 99999 is out of range, set to 3000",
     entry_after("OSC TURN OFF", tone_frequency), copies_of<vantrel_tone_config>(&tone_settings::freq_1), 3000},
    {"OK: tone amplitude letters", 2, "Tone", "DEFAULT_TONE",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "OSC TURN OFF", "abc", tone_amplitude + tone_oscillator_2); },
     wxID_OK, shown_in::status_line, "Inputs Valid: OSCILLATOR 2 AMPLITUDE (dBm): \"abc\" is no number, set to 0",
     entry_after("OSC TURN OFF", tone_amplitude + tone_oscillator_2),
     copies_of<vantrel_tone_config>(&tone_settings::amp_2), 0},
    {"OK: tone time on letters", 0, "Tone", "DEFAULT_TONE",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "OSC TURN OFF", "zz", tone_time_on); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: OSCILLATOR 1 TIME ON (ms): \"zz\" is no number, set to 0",
     entry_after("OSC TURN OFF", tone_time_on), copies_of<vantrel_tone_config>(&tone_settings::ta_1), 0},
    {"OK: tone time off beyond the model", 1, "Tone", "DEFAULT_TONE",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "OSC TURN OFF", "9000", tone_time_off + tone_oscillator_2); },
     wxID_OK, shown_in::status_line, "Inputs Valid: OSCILLATOR 2 TIME OFF (ms): 9000 is out of range, set to 8191",
     entry_after("OSC TURN OFF", tone_time_off + tone_oscillator_2),
     copies_of<vantrel_tone_config>(&tone_settings::ti_2), 8191},
    // The level is named on the first OK although the frequency, replaced
    // by 0, makes the oscillator invalid too.
    {"OK: tone level and frequency out of range", 0, "Tone", "DEFAULT_TONE",
     [](wxWindow* w, file_dialog_answerer&) {
         type(w, "OSC TURN OFF", "50", tone_amplitude + tone_oscillator_2);
         type(w, "OSC TURN OFF", "-1", tone_frequency + tone_oscillator_2);
     },
     wxID_OK, shown_in::notices, "oscillator 2 level 50 dBm is outside -30 to 3 dBm",
     entry_after("OSC TURN OFF", tone_amplitude + tone_oscillator_2),
     copies_of<vantrel_tone_config>(&tone_settings::amp_2), 50},
    {"OK: Test-In limit no setting can hold", 1, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "VBAT", "3e6"); }, wxID_OK, shown_in::status_line,
     // The on-hook minimum keeps its default, 43 V.
     "Inputs Valid: VBAT ON-HOOK MIN: 3e6 is out of range, set to 43", entry_after("VBAT"),
     copies_of<tstin_config>(&tstin_settings::vbat_on_min, 1000),
     43},
    {"OK: Test-In limit letters", 1, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "VRING", "abc", 1); }, wxID_OK,
     // 0 V lies below the on-hook minimum of 45 V, which a second notice says.
     shown_in::notices, "VRING ON-HOOK MAX: \"abc\" is no number, set to 0", entry_after("VRING", 1),
     copies_of<tstin_config>(&tstin_settings::vring_on_max, 1000), 0},
    {"OK: Test-In sample size beyond its field", 2, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "SAMPLE SIZE", "300"); }, wxID_OK, shown_in::status_line,
     "Inputs Valid: SAMPLE SIZE: 300 is out of range, set to 255", entry_after("SAMPLE SIZE"),
     copies_of<tstin_config>(&tstin_settings::ringing_sample_size), 255},
    {"OK: country setting typed", 1, "Vdaa_Country", "DEFAULT_VDAA_COUNTRY",
     [](wxWindow* w, file_dialog_answerer&) {
         tick(control_after<wxCheckBox>(w, "CUSTOMIZE COUNTRY CONFIGS"), true);
         if (auto* list = control_after<wxComboBox>(w, "DC TERMINATION"))
             list->SetValue("75 ohms");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: DC TERMINATION: \"75 ohms\" is not in the list, first entry used",
     selection_after("DC TERMINATION"),
     copies_of<vdaa_country_config>(&vdaa_country_settings::dcr),
     0},
    {"OK: audio gain typed", 1, "Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN",
     [](wxWindow* w, file_dialog_answerer&) {
         if (auto* list = control_after<wxComboBox>(w, "AOUT GAIN"))
             list->SetValue("9");
     },
     // AOUT gain step 64 is 0.00 dB, the default.
     wxID_OK, shown_in::status_line, "Inputs Valid: AOUT GAIN: \"9\" is not in the list, 0.00 kept", selection_after("AOUT GAIN"),
     copies_of<vdaa_audio_gain_config>(&vdaa_audio_gain_settings::aoutGainSelect),
     64},
    {"OK: ring detection maximum below the minimum", 1, "Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL",
     [](wxWindow* w, file_dialog_answerer&) {
         type(w, "MINIMUM RING FREQUENCY", "40");
         type(w, "MAXIMUM RING FREQUENCY", "30");
     },
     // The default maximum, 65 Hz, lies above the minimum kept.
     wxID_OK, shown_in::status_line, "Inputs Valid: MAXIMUM RING FREQUENCY: 30 is below the minimum of 40, set to 65",
     entry_after("MAXIMUM RING FREQUENCY"), copies_of<vdaa_ringval_config>(&vdaa_ring_validation_settings::fMax),
     65},
    {"OK: hybrid input not calculated", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "R1", "1000"); },
     // R1 is 600 ohms in a new preset.
     wxID_OK, shown_in::status_line, "Inputs Valid: R1: 1000 is not used without CALCULATE, 600 kept", entry_after("R1"),
     copies_of<vdaa_hyb_config>(&vdaa_hybrid_settings::r1_line), 600},

    // Voice-DAA and impedance entries judged as typed: letters, a number the
    // window's controls could not take before, a number beyond the preset's
    // range. The hybrid calculates only on CALCULATE; its OK names what was
    // typed since.
    {"hybrid R1 no number", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
     [](wxWindow* w, file_dialog_answerer&) {
         choose(control_after<wxComboBox>(w, "LINE MODEL"), 1); // CUSTOM
         type(w, "R1", "abc");
     },
     wxID_APPLY, shown_in::status_line, "DONE: R1: \"abc\" is no number, set to 0"},
    {"hybrid C above 5000 nF kept", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
     [](wxWindow* w, file_dialog_answerer&) {
         choose(control_after<wxComboBox>(w, "LINE MODEL"), 1);
         type(w, "C", "8000");
     },
     wxID_APPLY, shown_in::status_line, "DONE"},
    {"hybrid length above 20000", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
     [](wxWindow* w, file_dialog_answerer&) {
         choose(control_after<wxComboBox>(w, "LINE MODEL"), 1);
         type(w, "LENGTH", "99999");
     },
     wxID_APPLY, shown_in::status_line, "DONE: LENGTH: 99999 is out of range, set to 20000"},
    {"hybrid EIA model beyond the standard lines", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "EIA MODEL", "12"); }, wxID_APPLY, shown_in::status_line,
     "DONE: EIA MODEL: 12 is out of range, set to 9"},
    {"OK: hybrid ACIM letters not calculated", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "ACIM[3:0]", "x"); }, wxID_OK, shown_in::status_line,
     "Inputs Valid: ACIM[3:0]: \"x\" is not used without CALCULATE, 0 kept", entry_after("ACIM[3:0]"),
     copies_of<vdaa_hyb_config>(&vdaa_hybrid_settings::acim), 0},
    {"OK: hybrid length above 20000 not calculated", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
     [](wxWindow* w, file_dialog_answerer&) {
         choose(control_after<wxComboBox>(w, "LINE MODEL"), 1);
         type(w, "LENGTH", "99999");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: LENGTH: 99999 is not used without CALCULATE, 500 kept",
     entry_after("LENGTH"), copies_of<vdaa_hyb_config>(&vdaa_hybrid_settings::length), 500},
    {"OK: ring cadence no number", 1, "Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "ON CADENCE (tON)", "abc"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: ON CADENCE (tON): \"abc\" is no number, set to 0", entry_after("ON CADENCE (tON)"),
     copies_of<vdaa_ringval_config>(&vdaa_ring_validation_settings::tOn), 0},
    {"OK: ring frequency above 68 Hz", 1, "Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "MAXIMUM RING FREQUENCY", "99"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: MAXIMUM RING FREQUENCY: 99 is out of range, set to 68",
     entry_after("MAXIMUM RING FREQUENCY"), copies_of<vdaa_ringval_config>(&vdaa_ring_validation_settings::fMax),
     68},
    {"OK: ring cadence fraction", 1, "Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "OFF CADENCE (tOFF)", "256.5"); }, wxID_OK,
     shown_in::status_line, "Inputs Valid: OFF CADENCE (tOFF): 256.5 is no whole number, set to 256",
     entry_after("OFF CADENCE (tOFF)"), copies_of<vdaa_ringval_config>(&vdaa_ring_validation_settings::tOff), 256},
    {"OK: fine gain letters", 1, "Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN",
     [](wxWindow* w, file_dialog_answerer&) {
         if (auto* list = control_after<wxComboBox>(w, "FINE GAIN"))
             list->SetValue("abc");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: FINE GAIN: \"abc\" is not in the list, 0.0dB kept",
     selection_after("FINE GAIN"), copies_of<vdaa_audio_gain_config>(&vdaa_audio_gain_settings::fineGainSelect), 0},
    {"OK: fine gain above 1.5 dB", 1, "Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN",
     [](wxWindow* w, file_dialog_answerer&) {
         if (auto* list = control_after<wxComboBox>(w, "FINE GAIN"))
             list->SetValue("2");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: FINE GAIN: \"2\" is not in the list, 0.0dB kept",
     selection_after("FINE GAIN"), copies_of<vdaa_audio_gain_config>(&vdaa_audio_gain_settings::fineGainSelect), 0},
    {"OK: impedance gain no number", 1, "Impedance", "DEFAULT_IMPEDANCE",
     [](wxWindow* w, file_dialog_answerer&) {
         control_before<wxTextCtrl>(w, "Desired TX Path Gain (LINE to PCM)*")->ChangeValue("abc");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: Desired TX Path Gain (LINE to PCM): \"abc\" is no number, set to 0",
     entry_before("Desired TX Path Gain (LINE to PCM)*"), copies_of<vantrel_coeff>(&coef_block::txgain_db, 10), 0},
    {"OK: impedance gain fraction in whole dB", 1, "Impedance", "DEFAULT_IMPEDANCE",
     [](wxWindow* w, file_dialog_answerer&) {
         control_before<wxTextCtrl>(w, "Desired RX Path Gain (PCM to LINE)*")->ChangeValue("-2.7");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: Desired RX Path Gain (PCM to LINE): -2.7 is no whole number, set to -2",
     entry_before("Desired RX Path Gain (PCM to LINE)*"), copies_of<vantrel_coeff>(&coef_block::rxgain_db, 10), -2},
    {"OK: generic name below an empty row", 1, "Names", "",
     [](wxWindow* w, file_dialog_answerer&) {
         if (auto* grid = first_of<wxGrid>(w)) {
             grid->SetCellValue(0, 0, "FIRST");
             grid->SetCellValue(1, 0, "");
             grid->SetCellValue(2, 0, "THIRD");
         }
     },
     wxID_OK, shown_in::status_line, "Row 2: \"THIRD\" follows the empty row 1, dropped",
     [](wxWindow* w) {
         wxGrid* grid = first_of<wxGrid>(w);
         int names = 0;
         for (int row = 0; grid && row < grid->GetNumberRows(); ++row)
             names += grid->GetCellValue(row, 0).empty() ? 0 : 1;
         return names;
     },
     [](xml_config* o, bool committed) {
         const auto& n = as<gen_preset_config>(o);
         return (committed ? n.saved_copy : n.working_copy).preset_names.size();
     },
     1},
    {"OK: impedance gain above 6 dB", 1, "Impedance", "DEFAULT_IMPEDANCE",
     [](wxWindow* w, file_dialog_answerer&) {
         control_before<wxTextCtrl>(w, "Desired TX Path Gain (LINE to PCM)*")->ChangeValue("10");
     },
     wxID_OK, shown_in::status_line, "Inputs Valid: Desired TX Path Gain (LINE to PCM): 10 is out of range, set to 6",
     [](wxWindow* w) {
         return entry_leading_real(text(control_before<wxTextCtrl>(w, "Desired TX Path Gain (LINE to PCM)*")));
     },
     copies_of<vantrel_coeff>(&coef_block::txgain_db, 10), 6},
};

// The case's description as a test and file name.
std::string case_name(const notice_case& c)
{
    std::string name;
    for (const char* p = c.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

void PrintTo(const notice_case& c, std::ostream* out) { *out << c.what; }

class editor_notice_test : public frame_test_base, public testing::TestWithParam<notice_case> {
protected:
    void TearDown() override
    {
        close_windows<TreeConfigDecorator>();
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    // Opens the case's editor and gives the newest editor window.
    TreeConfigDecorator* open(const notice_case& c)
    {
        start(c.device);
        const std::string category = c.category;
        if (category == "Test-In")
            send_command(frame, ID_TEST_IN_CONFIGURATION);
        else if (category == "Names")
            send_command(frame, ID_GENERIC_PRESET_NAMES);
        else if (category == "Pulse calculator")
            open_pulse_calculator();
        else if (category.empty())
            activate(top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
        else
            activate(preset_item(category, c.preset));
        // The general and ringing results depend on what was published last.
        device_general_settings.max_vbat = 150;
        auto windows = open_windows<TreeConfigDecorator>();
        return windows.empty() ? nullptr : windows.back();
    }

    // Made as its tests make it, on an Lv6430/1 pulse-metering preset of a
    // category the tree is given for it.
    void open_pulse_calculator()
    {
        const wxTreeItemId category = tree->AppendTreeItem(tree->GetRootItem(), "Pulse_Metering", true);
        const wxTreeItemId item = tree->AppendTreeItem(category, "METER", false);
        tree->CreatePresetObject(tree->GetConfigData(item), "Pulse_Metering");
        tree->SelectItem(item);
        if (auto* pulse = dynamic_cast<vantrel_pulse*>(tree->GetConfigData(item)->GetConfig()))
            (new pulseToolUI(tree, wxID_ANY, "DEFAULT", pulse))->Show();
    }

    file_dialog_answerer dialogs;
};

TEST_P(editor_notice_test, each_replaced_or_refused_value_is_named)
{
    const notice_case& c = GetParam();
    TreeConfigDecorator* w = open(c);
    ASSERT_NE(w, nullptr);
    c.act(w, dialogs);
    dialogs.messages.clear();
    const wxWeakRef<wxWindow> window = w;
    xml_config* const edited = w->GetEditedObject();
    if (c.button)
        click(w, c.button);
    if (c.button == wxID_OK) {
        run_idle();
        ASSERT_TRUE(window) << "OK that replaced a value closed the window";
        ASSERT_NE(edited, nullptr);
        EXPECT_EQ(c.shown(w), c.value);
        // The window's own copy holds it until the next OK commits it.
        xml_config* const copy = w->GetEditCopy() ? w->GetEditCopy() : edited;
        EXPECT_EQ(c.stored(copy, false), c.value);
    }
    if (c.button == wxID_APPLY && c.shown) {
        // Apply leaves the entry showing what the notice says it became,
        // which the window's copy holds.
        EXPECT_EQ(c.shown(w), c.value);
        xml_config* const copy = w->GetEditCopy() ? w->GetEditCopy() : edited;
        EXPECT_EQ(c.stored(copy, false), c.value);
    }
    // EDITOR_NOTICE_SHOTS names a folder for a picture of each case.
    if (const char* folder = std::getenv("EDITOR_NOTICE_SHOTS"))
        save_shot(w, std::string(folder) + "/" + case_name(c) + ".png", shot_setup::top_left);
    switch (c.where) {
    case shown_in::status_line: EXPECT_EQ(status(w), c.expected); break;
    case shown_in::message_box:
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, c.expected);
        break;
    case shown_in::notices: {
        if (status(w).find(c.expected) != std::string::npos)
            break;
        wxTextCtrl* box = status_notices::notice_box(w);
        ASSERT_NE(box, nullptr) << status(w);
        EXPECT_NE((text(box) + "\n").find(c.expected + "\n"), std::string::npos) << text(box);
        break;
    }
    case shown_in::warnings: {
        wxTextCtrl* box = control_after<wxTextCtrl>(w, "WARNINGS:");
        ASSERT_NE(box, nullptr);
        EXPECT_NE(text(box).find(c.expected + "\n"), std::string::npos) << text(box);
        // The status line names the first one too.
        EXPECT_NE(status(w).find(c.expected), std::string::npos) << status(w);
        break;
    }
    }
    if (c.button == wxID_OK) {
        click(w, wxID_OK);
        run_idle();
        EXPECT_FALSE(window) << "the second OK left the window open";
        EXPECT_EQ(c.stored(edited, true), c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(cases, editor_notice_test, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<notice_case>& info) { return case_name(info.param); });

// ---- one verdict for one set of values -------------------------------------------

struct one_verdict_test : editor_notice_test {
    TreeConfigDecorator* open_for(int device, const char* category, const char* preset)
    {
        notice_case c{};
        c.device = device;
        c.category = category;
        c.preset = preset;
        return open(c);
    }
};

// An OK that replaced a typed value holds, naming the user's text, with the
// values it now shows; an Apply straight after, on the same values, gives the
// same verdict, and the OK that then commits them keeps it. The verdict is
// that of the values shown: each replacement is the nearest end of its range,
// which the calculation allows.
TEST_F(one_verdict_test, ok_then_apply_on_the_same_values_gives_one_verdict)
{
    const struct {
        const char* what;
        int device;
        const char* category;
        const char* preset;
        const char* label;
        const char* typed;
        const char* head;
    } cases[] = {
        {"FSK amplitude", 1, "FSK", "DEFAULT_FSK", "FSK AMPLITUDE", "2", "Inputs Valid"},
        {"FSK mark frequency", 0, "FSK", "DEFAULT_FSK", "FSK MARK_FREQUENCY", "5000", "Inputs Valid"},
        {"pulse amplitude", 1, "Pulse_Metering", "DEFAULT_PULSE_METERING", "METERING AMPLITUDE", "2000",
         "Inputs Valid"},
        {"pulse calculator level", 0, "Pulse calculator", "", "Meter Level (Vrms)", "20", "Inputs Valid"},
        {"ring source impedance", 1, "Ringing", "DEFAULT_RINGING", "RING SOURCE IMPEDANCE", "99999999",
         "Inputs Valid"},
        {"ring frequency", 0, "Ringing", "DEFAULT_RINGING", "FREQUENCY", "100", "Inputs Valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TreeConfigDecorator* w = open_for(c.device, c.category, c.preset);
        ASSERT_NE(w, nullptr);
        const wxWeakRef<wxWindow> window = w;
        xml_config* const edited = w->GetEditedObject();
        ASSERT_NE(edited, nullptr);
        type(w, c.label, c.typed);
        click(w, wxID_OK);
        run_idle();
        ASSERT_TRUE(window) << "an OK that replaced a value closed the window";
        const std::string after_ok = status(w);
        EXPECT_EQ(after_ok.substr(0, after_ok.find(':')), c.head) << after_ok;
        EXPECT_NE(after_ok.find(std::string(c.label) + ": " + c.typed + " "), std::string::npos) << after_ok;
        xml_config* const copy = w->GetEditCopy() ? w->GetEditCopy() : edited;
        EXPECT_EQ(copy->valid_flag() == 1, std::string(c.head) == "Inputs Valid");

        click(w, wxID_APPLY);
        EXPECT_EQ(status(w), c.head) << "after OK: " << after_ok;
        EXPECT_EQ(copy->valid_flag() == 1, std::string(c.head) == "Inputs Valid");

        click(w, wxID_OK);
        run_idle();
        EXPECT_FALSE(window) << "the second OK left the window open";
        EXPECT_EQ(edited->valid_flag() == 1, std::string(c.head) == "Inputs Valid");
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

} // namespace
