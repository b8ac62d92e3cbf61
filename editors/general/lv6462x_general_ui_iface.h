// Layout half of the Lv6462x general-parameters editor: every control of the
// window, its properties and its sizers. The behaviour is in
// Lv6462xGeneralParametersUI_ctrl.
#pragma once

#include "widgets/tree_config_decorator.h"

#include <wx/string.h>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxNotebook;
class wxPanel;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxHexNum;
class wxNumBounded;

// Ids the behaviour half binds.
enum : int {
    ID_LV6462X_CLEAR_IRQEN1 = 0, // "CLEAR\nALL" of IRQEN1 .. IRQEN4: 0 .. 3
    ID_LV6462X_SET_IRQEN1 = 4,   // "SET\nALL" of IRQEN1 .. IRQEN4: 4 .. 7
    ID_LV6462X_COARSE_SENSORS = 8,
    ID_LV6462X_HARDWARE_CHOICE = 9, // part, rail type, converter and input range
};

// The register bands of the page "INTERRUPTS".
constexpr int lv6462x_irq_bands = 4;
// Check boxes of a band (IRQEN3 has four, the others eight).
constexpr int lv6462x_irq_band_size[lv6462x_irq_bands] = {8, 8, 4, 8};
constexpr int lv6462x_irq_max_boxes = 8;

// Rows of a GPIO block, top to bottom: "OUTPUT ENABLE", "DATA", "MODE",
// "DIR", "CONTROL", "POLARITY", "OUTPUT DRIVE".
constexpr int lv6462x_gpio_pins = 2;
constexpr int lv6462x_gpio_rows = 7;

class Lv6462xGeneralParametersUI_iface : public TreeConfigDecorator {
public:
    // The toolkit's default frame style with float-on-parent, whatever the
    // caller passes, so the editor stays in front of the main window.
    static constexpr long frame_style = wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT;

    Lv6462xGeneralParametersUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                     long style = frame_style);

    wxNotebook* notebook = nullptr;
    wxPanel* page_gpio = nullptr;
    wxPanel* page_power = nullptr;
    wxPanel* page_interrupts = nullptr;
    wxPanel* page_hardware = nullptr;

    wxStaticText* heading = nullptr;
    wxStaticLine* heading_line = nullptr;

    // "HARDWARE DEPENDANCIES"
    wxStaticText* label_hardware = nullptr;
    wxComboBox* choice_part = nullptr;
    wxStaticText* label_part = nullptr;
    wxComboBox* choice_rail = nullptr;
    wxStaticText* label_rail = nullptr;
    wxComboBox* choice_converter = nullptr;
    wxStaticText* label_converter = nullptr;
    wxComboBox* choice_range = nullptr;
    wxStaticText* label_range = nullptr;
    wxNumBounded* entry_vbatr = nullptr;
    wxStaticText* label_vbatr = nullptr;
    wxStaticText* mark_vbatr = nullptr;
    wxStaticText* label_max_vbatr = nullptr;
    wxTextCtrl* value_max_vbatr = nullptr;
    wxNumBounded* entry_vbath = nullptr;
    wxStaticText* label_vbath = nullptr;
    wxComboBox* choice_ac_sense = nullptr;
    wxStaticText* label_ac_sense = nullptr;
    wxStaticText* mark_ac_sense = nullptr;
    wxCheckBox* check_pulse_dial = nullptr;
    wxStaticText* note_1a = nullptr;
    wxStaticText* note_1b = nullptr;
    wxStaticText* note_2 = nullptr;
    wxStaticLine* hardware_line = nullptr;
    wxStaticText* label_outputs = nullptr;
    wxStaticText* label_bom_opt = nullptr;
    wxTextCtrl* readout_bom_opt = nullptr;
    wxStaticText* label_rail_type = nullptr;
    wxHexNum* readout_rail_type = nullptr;
    wxStaticText* label_scale_kaudio = nullptr;
    wxHexNum* readout_scale_kaudio = nullptr;

    // "INTERRUPTS": per band its name, buttons, lines and check boxes in
    // creation order (unused slots of IRQEN3 stay null).
    wxStaticText* label_irq_band[lv6462x_irq_bands] = {};
    wxButton* button_clear_all[lv6462x_irq_bands] = {};
    wxButton* button_set_all[lv6462x_irq_bands] = {};
    wxStaticLine* irq_band_vline[lv6462x_irq_bands] = {};
    wxCheckBox* check_irq[lv6462x_irq_bands][lv6462x_irq_max_boxes] = {};
    wxStaticLine* irq_band_hline[lv6462x_irq_bands] = {};
    wxStaticLine* irq_readout_hline = nullptr;
    wxStaticText* label_irq_readout[lv6462x_irq_bands] = {};
    wxHexNum* readout_irq[lv6462x_irq_bands] = {};

    // "POWER/THERMAL ALARMS"
    wxStaticText* label_pwr_thresh = nullptr;
    wxNumBounded* entry_pwr_thresh = nullptr;
    wxStaticText* label_p_th_hvic = nullptr;
    wxHexNum* readout_p_th_hvic = nullptr;
    wxStaticText* label_thermal_tau = nullptr;
    wxNumBounded* entry_thermal_tau = nullptr;
    wxStaticText* label_coeff_p_hvic = nullptr;
    wxHexNum* readout_coeff_p_hvic = nullptr;
    wxStaticText* label_low_power = nullptr;
    wxCheckBox* check_low_power = nullptr;
    wxStaticText* label_enhance = nullptr;
    wxHexNum* readout_enhance = nullptr;

    // "GPIO"
    wxStaticText* label_manual = nullptr;
    wxStaticLine* manual_line = nullptr;
    wxStaticLine* gpio_hline[lv6462x_gpio_pins] = {}; // above GPIO2, above the coarse sensors
    wxStaticText* label_gpio_pin[lv6462x_gpio_pins] = {};
    wxStaticLine* gpio_vline[lv6462x_gpio_pins] = {};
    wxStaticText* label_gpio_row[lv6462x_gpio_pins][lv6462x_gpio_rows] = {};
    wxComboBox* choice_gpio[lv6462x_gpio_pins][lv6462x_gpio_rows] = {};
    wxCheckBox* check_coarse = nullptr;
    wxStaticText* label_coarse = nullptr;
    wxStaticText* label_gpio_reg[4] = {};
    wxHexNum* readout_gpio[4] = {};

    wxButton* button_ok = nullptr;
    wxButton* button_cancel = nullptr;
    wxButton* button_apply = nullptr;

    // Gives the lists of each column one width, wide enough for the widest
    // entry they hold now, so that they line up; then fits the window again.
    // The controller calls it after it has filled the lists.
    void FitListWidths();

private:
    void EqualiseListWidths();
    void CreateControls();
    void CreateHardwarePage();
    void CreateInterruptsPage();
    void CreatePowerPage();
    void CreateGpioPage();
    void SetProperties();
    void DoLayout();

    wxBoxSizer* LayoutHardwarePage();
    wxBoxSizer* LayoutInterruptsPage();
    wxBoxSizer* LayoutPowerPage();
    wxBoxSizer* LayoutGpioPage();
};
