/*
 * Chooses and opens the editor window that fits a project object, from the device number and, for
 * presets, the category text. Presets go through a table of function pointers indexed by device,
 * the general settings through a switch, and the other device-wide objects straight to their
 * window class. Preset and general openers cast the object down to the class their window edits
 * and return null when the cast fails. A window that does get built passes through show, which
 * places and displays it, and the caller receives the pointer.
 */
#include "app/editor_dispatch.h"

#include "editors/feed_ring/dcfeed_tool_ui_ctrl.h"
#include "editors/feed_ring/ring_tool_ui_ctrl.h"
#include "editors/general/lv6430_general_ui_ctrl.h"
#include "editors/general/lv6451x_general_ui_ctrl.h"
#include "editors/general/lv6462x_general_ui_ctrl.h"
#include "editors/impedance/vantrel_coeff_ui_ctrl.h"
#include "editors/testin/tstin_cfg_ui_ctrl.h"
#include "editors/signal/fsk_tool_ui_ctrl.h"
#include "editors/signal/gen_preset_enum_ui_ctrl.h"
#include "editors/signal/pcm_tool_ui_ctrl.h"
#include "editors/signal/vantrel_pulse_ui_ctrl.h"
#include "editors/signal/vantrel_tone_gen_ui_ctrl.h"
#include "editors/vdaa/vdaa_audio_gain_ui_ctrl.h"
#include "editors/vdaa/vdaa_country_ui_ctrl.h"
#include "editors/vdaa/vdaa_general_settings_ui.h"
#include "editors/vdaa/vdaa_hybrid_ui_ctrl.h"
#include "editors/vdaa/vdaa_pcm_cfg_ui.h"
#include "editors/vdaa/vdaa_ring_ui_ctrl.h"
#include "model/dcfeed.h"
#include "model/fsk.h"
#include "model/impedance.h"
#include "model/gen_preset_names.h"
#include "model/pcm.h"
#include "model/pulse_metering.h"
#include "model/ringing.h"
#include "model/tone.h"
#include "model/vdaa_audio_gain.h"
#include "model/vdaa_country.h"
#include "model/vdaa_hybrid.h"
#include "model/vdaa_ring_validation.h"
#include "model/lv643x_config.h"
#include "model/lv6451x_config.h"
#include "model/lv6462x_config.h"
#include "widgets/window_place.h"

// Each device and category has one opener; a combination without one opens
// nothing and says nothing. Openers check the object's class before use, so an
// object that does not match its device or category opens nothing either.

namespace {

using general_opener = wxWindow* (*)(wxWindow* parent, vantrel_config* general);
using preset_opener = wxWindow* (*)(wxWindow* tree, xml_config* object, const wxString& title);

// Every editor opens beside the main window, on its screen.
wxWindow* show(wxTopLevelWindow* window)
{
    // The parent given to a window may be the tree or the frame itself; going up to the top-level
    // window yields the frame in both cases.
    wxWindow* main_window = wxGetTopLevelParent(window->GetParent());
    place_editor(window, main_window);
    // Read after the first placement and before Show, so that the comparison below catches a
    // change made by Show or by keep_content_size.
    const wxSize placed = window->GetSize();
    window->Show();
    keep_content_size(window);
    // Some windows take their final size only once shown: placed by the
    // size they had before, they could stand where they no longer fit.
    if (window->GetSize() != placed)
        place_editor(window, main_window);
    return window;
}

wxWindow* open_lv6430_general(wxWindow* parent, vantrel_config* general)
{
    // dynamic_cast gives null for a null pointer as well as for another class, so one test covers
    // both and the window below always gets an object.
    auto* config = dynamic_cast<lv6430_config*>(general);
    if (!config)
        return nullptr;
    return show(new Lv6430GeneralParametersUI_ctrl(parent, wxID_ANY, "Lv6430 General Settings", config));
}

wxWindow* open_lv6451x_general(wxWindow* parent, vantrel_config* general)
{
    auto* config = dynamic_cast<lv6451x_config*>(general);
    if (!config)
        return nullptr;
    return show(new Lv6451xGeneralParametersUI_ctrl(parent, wxID_ANY, "Lv6451x General Settings", config));
}

wxWindow* open_lv6462x_general(wxWindow* parent, vantrel_config* general)
{
    auto* config = dynamic_cast<lv6462x_config*>(general);
    if (!config)
        return nullptr;
    wxWindow* window = show(new Lv6462xGeneralParametersUI_ctrl(parent, wxID_ANY, "Lv6462x General Settings", config));
    // Showing a window need not bring it to the front or give it the keyboard; this opener asks
    // for both, which the other two general openers do not.
    window->Raise();
    window->SetFocus();
    return window;
}

// Device 3, which open_vdaa_general_editor accepts, falls to the default here, so
// open_general_editor returns null for it.
general_opener general_editor_of(device_type device)
{
    switch (device) {
    case 0: return open_lv6430_general;
    case 1: return open_lv6451x_general;
    case 2: return open_lv6462x_general;
    default: return nullptr;
    }
}

// A preset window of class Window on a Preset object; nothing opens for
// another kind of object.
template <class Preset, class Window>
wxWindow* open_preset(wxWindow* tree, xml_config* object, const wxString& title)
{
    // The table picks by category text and device alone; this cast ties the choice to the object's
    // real class. Window must have a constructor that takes parent, id, title and a Preset
    // pointer.
    auto* preset = dynamic_cast<Preset*>(object);
    return preset ? show(new Window(tree, wxID_ANY, title, preset)) : nullptr;
}

wxWindow* open_fsk(wxWindow* tree, xml_config* object, const wxString& title)
{
    wxWindow* window = open_preset<vantrel_fsk_config, fskToolUI_ctrl>(tree, object, title);
    if (window)
        window->SetFocus();
    return window;
}

constexpr preset_opener open_pcm = open_preset<vantrel_pcm_config, pcmToolUI_ctrl>;
constexpr preset_opener open_tone = open_preset<vantrel_tone_config, vantrelToneGenUI_ctrl>;
constexpr preset_opener open_pulse = open_preset<vantrel_pulse_config, vantrelPulseUI_ctrl>;
constexpr preset_opener open_dcfeed = open_preset<secondgen_dcfeed, dcfeedToolUI>;
// Ringing differs by object class as well as by window: on device 2 the object has to be an
// lv6462x_ring, on devices 0 and 1 a vantrel_ring.
constexpr preset_opener open_ringing_lv6451x = open_preset<vantrel_ring, ringToolUI_lv6451x>;
constexpr preset_opener open_ringing_lv6462x = open_preset<lv6462x_ring, ringToolUI_lv6462x>;
constexpr preset_opener open_impedance = open_preset<vantrel_coeff, vantrel_coeffUI_ctrl>;

// The preset editors by category, one opener per device 0 to 2 (none: nothing opens).
struct preset_editor_row {
    const char* category;
    preset_opener open[3];
};

const preset_editor_row preset_editors[] = {
    {"FSK", {open_fsk, open_fsk, open_fsk}},
    {"Impedance", {open_impedance, open_impedance, open_impedance}},
    {"PCM", {open_pcm, open_pcm, open_pcm}},
    {"Tone", {open_tone, open_tone, open_tone}},
    {"Pulse_Metering", {nullptr, open_pulse, open_pulse}},
    {"DC_Feed", {open_dcfeed, open_dcfeed, open_dcfeed}},
    {"Ringing", {open_ringing_lv6451x, open_ringing_lv6451x, open_ringing_lv6462x}},
    {"Vdaa_Country", {nullptr, open_preset<vdaa_country_config, Vdaa_Country_CfgUI>, nullptr}},
    {"Vdaa_Audio_Gain", {nullptr, open_preset<vdaa_audio_gain_config, Vdaa_Audio_Gain_CfgUI>, nullptr}},
    {"Vdaa_Hybrid", {nullptr, open_preset<vdaa_hyb_config, Vdaa_Hybrid_CfgUI>, nullptr}},
    {"Vdaa_Ring_Validation", {nullptr, open_preset<vdaa_ringval_config, Vdaa_Ring_Detect_CfgUI>, nullptr}},
    {"Vdaa_PCM", {nullptr, open_preset<vdaa_pcm_config, Vdaa_PCM_CfgUI>, nullptr}},
};

// The editor of a preset of `category` on `device`.
preset_opener preset_editor_of(const std::string& category, device_type device)
{
    // The device indexes the row's array directly: 3 would read past its end, and a negative
    // number before its start.
    if (device < 0 || device > 2)
        return nullptr;
    // The first row with the name decides, even when its entry is null: "Pulse_Metering" on device
    // 0 finds its row and returns open[0], which is nullptr, and the search ends there.
    for (const preset_editor_row& row : preset_editors)
        if (category == row.category)
            return row.open[device];
    return nullptr;
}

} // namespace

wxWindow* open_preset_editor(wxWindow* tree, device_type device, const std::string& category, xml_config* object,
                             const wxString& title)
{
    preset_opener open = preset_editor_of(category, device);
    return open ? open(tree, object, title) : nullptr;
}

wxWindow* open_general_editor(wxWindow* parent, device_type device, vantrel_config* general)
{
    general_opener open = general_editor_of(device);
    return open ? open(parent, general) : nullptr;
}

wxWindow* open_vdaa_general_editor(wxWindow* parent, device_type device, vdaa_gen_config* settings)
{
    // The parameter already has the class the window takes, so no cast is needed. Past this test
    // the device is 1 or 3, which lets a single comparison choose the title below.
    if (!settings || (device != 1 && device != 3))
        return nullptr;
    const char* title = device == 1 ? "Lv6451x VDAA General Settings" : "Lv2200 VDAA General Settings";
    return show(new Vdaa_General_SettingsUI(parent, wxID_ANY, title, settings));
}

wxWindow* open_generic_names_editor(wxWindow* parent, gen_preset_config* names)
{
    return names ? show(new gen_preset_enumUI_ctrl(parent, wxID_ANY, "Generic Preset Enum", names)) : nullptr;
}

wxWindow* open_testin_editor(wxWindow* parent, tstin_config* limits)
{
    // Leaves the choice of device to the caller: OnTestInConfiguration asks for 1 or 2 before it
    // calls.
    return limits ? show(new vantrel_tstin_cfgUI_ctrl(parent, wxID_ANY, "Test-In Config", limits)) : nullptr;
}
