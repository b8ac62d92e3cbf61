#include "editors/general/lv6462x_general_ui_ctrl.h"

#include "editors/general/general_editor_parts.h"
#include "model/dcfeed.h"
#include "model/lv6462x_config.h"
#include "model/name_table.h"
#include "model/vantrel_tables.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"
#include "widgets/preset_tree.h"
#include "widgets/status_notices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Bit of each interrupt check box, in the iface's creation order.
const int irq_box_bits[lv6462x_irq_bands][lv6462x_irq_max_boxes] = {
    {7, 6, 4, 5, 2, 3, 0, 1}, // VBAT, FSKBUF_AVAIL, RING_TI, RING_TA, OSC2_TI, OSC2_TA, OSC1_TI, OSC1_TA
    {7, 6, 5, 4, 3, 2, 1, 0}, // RXMDM, TXMDM, INDIRECT_RAM, DTMF, VOC_TRACK, LONG_HI, LCR, RTP
    {0, 1, 2, 7},             // P_HVIC, P_THERM, P_OFFLD, MADC
    {0, 1, 2, 3, 4, 5, 6, 7}, // USER_IE[0] .. USER_IE[7]
};

// GPIO byte (0 GPIO, 1 GPIO_CFG1, 2 GPIO_CFG2, 3 GPIO_CFG3) and GPIO1's bit
// of each GPIO row; GPIO2 uses the next bit up.
struct gpio_bit_place {
    int byte;
    int bit;
};
const gpio_bit_place gpio_row_bits[lv6462x_gpio_rows] = {
    {0, 5}, // OUTPUT ENABLE
    {0, 1}, // DATA
    {1, 5}, // MODE
    {1, 1}, // DIR
    {2, 5}, // CONTROL
    {2, 1}, // POLARITY
    {3, 1}, // OUTPUT DRIVE
};

// GPIO bytes with the pins used as the coarse voltage sensors: both analog.
const uint8_t coarse_sensor_gpio[4] = {0x00, 0x60, 0x00, 0x00};

uint8_t* gpio_bytes(secondgen_common& settings, int index)
{
    uint8_t* bytes[4] = {&settings.gpio, &settings.gpioCfg1, &settings.gpioCfg2, &settings.gpioCfg3};
    return bytes[index];
}

uint8_t* irq_byte(secondgen_common& settings, int band)
{
    uint8_t* bytes[lv6462x_irq_bands] = {&settings.irq1, &settings.irq2, &settings.irq3, &settings.irq4};
    return bytes[band];
}

// The list's selection into `setting`; with no selection (an empty list)
// the setting keeps its value rather than taking "none".
void read_selection(const wxComboBox* list, int32_t& setting)
{
    setting = editor_parts::selection_or(list, setting);
}

// Selects `index`, which the caller has brought within the list; an empty
// list selects nothing.
void show_selection(wxComboBox* list, int32_t index)
{
    if (index >= 0 && static_cast<unsigned>(index) < list->GetCount())
        list->SetSelection(index);
}

// Replaces a list's entries by `texts`.
void refill(wxComboBox* list, wxArrayString& strings, const wxArrayString& texts)
{
    list->Clear();
    strings = texts;
    if (!strings.IsEmpty())
        list->Append(strings);
}

// A table's entries up to its first empty one.
template <std::size_t N>
wxArrayString table_entries(const char* const (&table)[N])
{
    wxArrayString texts;
    for (std::size_t i = 0; table_has(table, static_cast<long long>(i)); ++i)
        texts.Add(wxString::FromUTF8(table[i]));
    return texts;
}

// A stored index that names no entry of its list becomes the first entry.
template <std::size_t N>
void bring_into_table(const char* const (&table)[N], int32_t& index)
{
    if (!table_has(table, index))
        index = 0;
}

} // namespace

wxBEGIN_EVENT_TABLE(Lv6462xGeneralParametersUI_ctrl, Lv6462xGeneralParametersUI_iface)
    EVT_BUTTON(ID_LV6462X_CLEAR_IRQEN1 + 0, Lv6462xGeneralParametersUI_ctrl::OnClearAllIrqen1)
    EVT_BUTTON(ID_LV6462X_SET_IRQEN1 + 0, Lv6462xGeneralParametersUI_ctrl::OnSetAllIrqen1)
    EVT_BUTTON(ID_LV6462X_CLEAR_IRQEN1 + 1, Lv6462xGeneralParametersUI_ctrl::OnClearAllIrqen2)
    EVT_BUTTON(ID_LV6462X_SET_IRQEN1 + 1, Lv6462xGeneralParametersUI_ctrl::OnSetAllIrqen2)
    EVT_BUTTON(ID_LV6462X_CLEAR_IRQEN1 + 2, Lv6462xGeneralParametersUI_ctrl::OnClearAllIrqen3)
    EVT_BUTTON(ID_LV6462X_SET_IRQEN1 + 2, Lv6462xGeneralParametersUI_ctrl::OnSetAllIrqen3)
    EVT_BUTTON(ID_LV6462X_CLEAR_IRQEN1 + 3, Lv6462xGeneralParametersUI_ctrl::OnClearAllIrqen4)
    EVT_BUTTON(ID_LV6462X_SET_IRQEN1 + 3, Lv6462xGeneralParametersUI_ctrl::OnSetAllIrqen4)
    EVT_BUTTON(wxID_APPLY, Lv6462xGeneralParametersUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, Lv6462xGeneralParametersUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_OK, Lv6462xGeneralParametersUI_ctrl::OnOK)
    EVT_CHECKBOX(ID_LV6462X_COARSE_SENSORS, Lv6462xGeneralParametersUI_ctrl::OnCoarseSensorCheck)
    EVT_COMBOBOX(ID_LV6462X_HARDWARE_CHOICE, Lv6462xGeneralParametersUI_ctrl::OnHardwareChoice)
wxEND_EVENT_TABLE()

Lv6462xGeneralParametersUI_ctrl::Lv6462xGeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id,
                                                                 const wxString& title, lv6462x_config* edited,
                                                                 const wxPoint& pos, const wxSize& size, long)
    : Lv6462xGeneralParametersUI_iface(parent, id, title, pos, size, frame_style), config(EditCopyOf(edited))
{
    SetIcon(application_icon());
    // The window is about as high as a laptop screen: its notices stand
    // beside the pages.
    status_notices::place_beside(this);
    busy = 1;
    config->working_copy = config->saved_copy;
    FillChoices();
    general_editor::open_steps(this, *config, Watched());
    ShowMaxVbatr();
    check_coarse->SetValue(config->working_copy.common.coarse_sensor_ckbx != 0);
    ControlsFromConfig();
    FitListWidths();
    busy = 0;
}

Lv6462xGeneralParametersUI_ctrl::~Lv6462xGeneralParametersUI_ctrl() = default;

void Lv6462xGeneralParametersUI_ctrl::ShowMaxVbatr()
{
    value_max_vbatr->SetValue(general_editor::whole_number(config->max_vbatr));
}

// ---- drop-downs ----------------------------------------------------------------

void Lv6462xGeneralParametersUI_ctrl::FillChoices()
{
    secondgen_common& settings = config->working_copy.common;
    bring_into_table(lv6462x_part_names, settings.part_num);
    bring_into_table(lv6462x_rail_type_labels, settings.batt_type);
    bring_into_table(lv6462x_dcdc_bom_labels, settings.dcdcBomOpt);
    refill(choice_part, part_list, table_entries(lv6462x_part_names));
    show_selection(choice_part, settings.part_num);
    refill(choice_rail, rail_list, table_entries(lv6462x_rail_type_labels));
    show_selection(choice_rail, settings.batt_type);
    refill(choice_converter, converter_list, table_entries(lv6462x_dcdc_bom_labels));
    show_selection(choice_converter, settings.dcdcBomOpt);
    FillInputRangeChoice();
}

void Lv6462xGeneralParametersUI_ctrl::FillInputRangeChoice()
{
    lv6462x_settings& settings = config->working_copy;
    wxArrayString texts;
    if (settings.common.batt_type != 0) {
        texts = table_entries(lv6462x_vdc_alt_labels);
    } else {
        // A converter without a row of ranges offers none.
        for (long long column = 0; table_has2(lv6462x_vdc_range_labels, settings.common.dcdcBomOpt, column);
             ++column)
            texts.Add(wxString::FromUTF8(table_at2(lv6462x_vdc_range_labels, settings.common.dcdcBomOpt, column)));
    }
    refill(choice_range, range_list, texts);
    if (settings.vdc_range_opt < 0 || static_cast<size_t>(settings.vdc_range_opt) >= texts.size())
        settings.vdc_range_opt = 0;
    show_selection(choice_range, settings.vdc_range_opt);
}

// ---- controls and settings -----------------------------------------------------

void Lv6462xGeneralParametersUI_ctrl::ConfigFromControls()
{
    lv6462x_settings& working = config->working_copy;
    secondgen_common& settings = working.common;
    read_selection(choice_part, settings.part_num);
    read_selection(choice_rail, settings.batt_type);
    read_selection(choice_converter, settings.dcdcBomOpt);
    read_selection(choice_range, working.vdc_range_opt);
    settings.vbatr_requested = entry_vbatr->GetDoubleValue();
    settings.vbath_requested = entry_vbath->GetDoubleValue();
    read_selection(choice_ac_sense, settings.ac_sense_opt);
    working.pulsedial_enabled = check_pulse_dial->GetValue() ? 0 : 1;
    for (int band = 0; band < lv6462x_irq_bands; ++band) {
        uint8_t bits = 0;
        for (int box = 0; box < lv6462x_irq_band_size[band]; ++box)
            if (check_irq[band][box]->GetValue())
                bits |= static_cast<uint8_t>(1u << irq_box_bits[band][box]);
        *irq_byte(settings, band) = bits;
    }
    settings.pwr_thresh = entry_pwr_thresh->GetDoubleValue();
    settings.thermal_tau = entry_thermal_tau->GetDoubleValue();
    settings.low_power_ckbx = check_low_power->GetValue() ? 1 : 0;
    uint8_t gpio[4] = {0, 0, 0, 0};
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin)
        for (int row = 0; row < lv6462x_gpio_rows; ++row)
            if (general_editor::gpio_choice(choice_gpio[pin][row]) != 0)
                gpio[gpio_row_bits[row].byte] |= static_cast<uint8_t>(1u << (gpio_row_bits[row].bit + pin));
    for (int index = 0; index < 4; ++index)
        *gpio_bytes(settings, index) = gpio[index];
    settings.coarse_sensor_ckbx = check_coarse->GetValue() ? 1 : 0;
}

void Lv6462xGeneralParametersUI_ctrl::ControlsFromConfig()
{
    lv6462x_settings& working = config->working_copy;
    secondgen_common& settings = working.common;

    const bool coarse = check_coarse->GetValue();
    if (coarse) {
        for (int index = 0; index < 4; ++index) {
            *gpio_bytes(settings, index) = coarse_sensor_gpio[index];
            working.gpio_out[index] = coarse_sensor_gpio[index];
        }
        settings.coarse_sensor_ckbx = 1;
    }
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin)
        for (int row = 0; row < lv6462x_gpio_rows; ++row)
            choice_gpio[pin][row]->Enable(!coarse);

    show_selection(choice_part, settings.part_num);
    show_selection(choice_rail, settings.batt_type);
    show_selection(choice_converter, settings.dcdcBomOpt);
    show_selection(choice_range, working.vdc_range_opt);
    entry_vbatr->SetDoubleValue(settings.vbatr_requested);
    entry_vbath->SetDoubleValue(settings.vbath_requested);
    show_selection(choice_ac_sense, settings.ac_sense_opt);
    check_pulse_dial->SetValue(working.pulsedial_enabled == 0);
    readout_bom_opt->SetValue(wxString::FromUTF8(table_at(lv6462x_dcdc_bom_names, working.dcdc_bom_out)));
    readout_rail_type->SetValue(wxString::FromUTF8(table_at(lv6462x_rail_type_names, working.batt_type_out)));
    readout_scale_kaudio->SetHexValue(working.scale_kaudio_out);
    for (int band = 0; band < lv6462x_irq_bands; ++band) {
        const uint8_t bits = *irq_byte(settings, band);
        for (int box = 0; box < lv6462x_irq_band_size[band]; ++box)
            check_irq[band][box]->SetValue((bits >> irq_box_bits[band][box]) & 1);
        readout_irq[band]->SetHexValue(working.irq_out[band]);
    }
    entry_pwr_thresh->SetDoubleValue(settings.pwr_thresh);
    entry_thermal_tau->SetDoubleValue(settings.thermal_tau);
    check_low_power->SetValue(settings.low_power_ckbx != 0);
    readout_p_th_hvic->SetHexValue(working.p_th_hvic);
    readout_coeff_p_hvic->SetHexValue(working.coeff_p_hvic);
    readout_enhance->SetHexValue(working.enhance);
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin)
        for (int row = 0; row < lv6462x_gpio_rows; ++row) {
            const uint8_t byte = *gpio_bytes(settings, gpio_row_bits[row].byte);
            choice_gpio[pin][row]->SetSelection((byte >> (gpio_row_bits[row].bit + pin)) & 1);
        }
    for (int index = 0; index < 4; ++index)
        readout_gpio[index]->SetHexValue(working.gpio_out[index]);
}

// ---- DC feed re-check ------------------------------------------------------------

void Lv6462xGeneralParametersUI_ctrl::RecheckDcFeedPresets()
{
    // Opened from the tree or from the main frame's menu: find the tree either way.
    preset_tree* tree = find_preset_tree(this);
    if (!tree)
        return;
    bool failed = false;
    for (const preset_tree::preset_item& preset : tree->PresetsOf("DC_Feed")) {
        auto* feed = dynamic_cast<secondgen_dcfeed*>(preset.object);
        if (!feed)
            continue;
        // Only a VOV_GND below the device minimum is raised, and the log says
        // so; the user's higher value stays.
        double raised_from = 0.0;
        if (feed->raise_vov_gnd_to_minimum(current_device, raised_from))
            tree->LogMessage(wxString::FromUTF8(secondgen_dcfeed::vov_gnd_raised_note(
                preset.label.utf8_string(), raised_from, feed->vov_gnd)));
        dcfeed_ram_values ram;
        const bool passed = feed->calc_ram_values(ram) == dcfeed_ok;
        tree->ShowItemValid(preset.item, passed);
        failed = failed || !passed;
    }
    if (failed) {
        tree->ExpandCategory("DC_Feed");
        wxMessageBox("One or more DC feed settings are invalid", "ERROR", wxOK | wxICON_ERROR, this);
    }
}

// ---- handlers ----------------------------------------------------------------

void Lv6462xGeneralParametersUI_ctrl::OnHardwareChoice(wxCommandEvent& event)
{
    if (busy) {
        event.Skip();
        return;
    }
    ConfigFromControls();
    if (config->working_copy.common.batt_type != 0) {
        // Only the tracking rail offers a choice of converter.
        if (choice_converter->GetCount() > 0)
            choice_converter->SetSelection(0);
        ConfigFromControls();
    }
    config->calc_params();
    ShowMaxVbatr();
    FillInputRangeChoice();
}

void Lv6462xGeneralParametersUI_ctrl::OnCoarseSensorCheck(wxCommandEvent& event)
{
    if (busy) {
        event.Skip();
        return;
    }
    ControlsFromConfig();
}

void Lv6462xGeneralParametersUI_ctrl::SetGroup(wxCommandEvent& event, int band, bool checked)
{
    if (busy) {
        event.Skip();
        return;
    }
    for (int box = 0; box < lv6462x_irq_band_size[band]; ++box)
        check_irq[band][box]->SetValue(checked);
    ConfigFromControls();
}

void Lv6462xGeneralParametersUI_ctrl::OnClearAllIrqen1(wxCommandEvent& event) { SetGroup(event, 0, false); }
void Lv6462xGeneralParametersUI_ctrl::OnSetAllIrqen1(wxCommandEvent& event) { SetGroup(event, 0, true); }
void Lv6462xGeneralParametersUI_ctrl::OnClearAllIrqen2(wxCommandEvent& event) { SetGroup(event, 1, false); }
void Lv6462xGeneralParametersUI_ctrl::OnSetAllIrqen2(wxCommandEvent& event) { SetGroup(event, 1, true); }
void Lv6462xGeneralParametersUI_ctrl::OnClearAllIrqen3(wxCommandEvent& event) { SetGroup(event, 2, false); }
void Lv6462xGeneralParametersUI_ctrl::OnSetAllIrqen3(wxCommandEvent& event) { SetGroup(event, 2, true); }
void Lv6462xGeneralParametersUI_ctrl::OnClearAllIrqen4(wxCommandEvent& event) { SetGroup(event, 3, false); }
void Lv6462xGeneralParametersUI_ctrl::OnSetAllIrqen4(wxCommandEvent& event) { SetGroup(event, 3, true); }

std::vector<general_editor::watched_entry> Lv6462xGeneralParametersUI_ctrl::Watched()
{
    secondgen_common& settings = config->working_copy.common;
    return {{label_vbatr, entry_vbatr, &settings.vbatr_requested},
            {label_vbath, entry_vbath, &settings.vbath_requested},
            {label_pwr_thresh, entry_pwr_thresh, &settings.pwr_thresh},
            {label_thermal_tau, entry_thermal_tau, &settings.thermal_tau}};
}

void Lv6462xGeneralParametersUI_ctrl::JudgeGpioLists(entry_report& report)
{
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin)
        for (int row = 0; row < lv6462x_gpio_rows; ++row)
            general_editor::judge_gpio_list(choice_gpio[pin][row],
                                            editor_parts::label_text(label_gpio_pin[pin]) + " " +
                                                editor_parts::label_text(label_gpio_row[pin][row]),
                                            report);
}

void Lv6462xGeneralParametersUI_ctrl::ApplySteps()
{
    general_editor::apply_steps(this, *config, Watched(), [this] { ConfigFromControls(); },
                                [this] { ControlsFromConfig(); },
                                [this](entry_report& report) { JudgeGpioLists(report); });
}

void Lv6462xGeneralParametersUI_ctrl::OnApply(wxCommandEvent&) { ApplySteps(); }

void Lv6462xGeneralParametersUI_ctrl::OnOK(wxCommandEvent&)
{
    FinishOK(general_editor::ok_steps(this, *config, Watched(), [this] { ConfigFromControls(); },
                                      [this] { ControlsFromConfig(); },
                                      [this](entry_report& report) { JudgeGpioLists(report); }));
}

void Lv6462xGeneralParametersUI_ctrl::PrepareCommit() { config->saved_copy = config->working_copy; }

void Lv6462xGeneralParametersUI_ctrl::AfterCommit() { RecheckDcFeedPresets(); }

void Lv6462xGeneralParametersUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
