#include "editors/general/lv6451x_general_ui_ctrl.h"

#include "app/app_icons.h"
#include "editors/general/gate_driver_dialog.h"
#include "model/lv6451x_config.h"
#include "model/name_table.h"
#include "model/vantrel_tables.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

using namespace editor_parts;
using namespace general_editor;

wxBEGIN_EVENT_TABLE(Lv6451xGeneralParametersUI_ctrl, Lv6451xGeneralParametersUI_iface)
    EVT_BUTTON(ID_CLEAR_ALL1, Lv6451xGeneralParametersUI_ctrl::OnClearAll1)
    EVT_BUTTON(ID_SET_ALL1, Lv6451xGeneralParametersUI_ctrl::OnSetAll1)
    EVT_BUTTON(ID_CLEAR_ALL1 + 1, Lv6451xGeneralParametersUI_ctrl::OnClearAll2)
    EVT_BUTTON(ID_SET_ALL1 + 1, Lv6451xGeneralParametersUI_ctrl::OnSetAll2)
    EVT_BUTTON(ID_CLEAR_ALL1 + 2, Lv6451xGeneralParametersUI_ctrl::OnClearAll3)
    EVT_BUTTON(ID_SET_ALL1 + 2, Lv6451xGeneralParametersUI_ctrl::OnSetAll3)
    EVT_BUTTON(ID_CLEAR_ALL1 + 3, Lv6451xGeneralParametersUI_ctrl::OnClearAll4)
    EVT_BUTTON(ID_SET_ALL1 + 3, Lv6451xGeneralParametersUI_ctrl::OnSetAll4)
    EVT_BUTTON(wxID_APPLY, Lv6451xGeneralParametersUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, Lv6451xGeneralParametersUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_OK, Lv6451xGeneralParametersUI_ctrl::OnOK)
    EVT_BUTTON(ID_GATE_DRIVE_INFO, Lv6451xGeneralParametersUI_ctrl::OnGateDriveInfo)
    EVT_CHECKBOX(ID_COARSE_SENSORS, Lv6451xGeneralParametersUI_ctrl::OnCoarseSensors)
    EVT_COMBOBOX(wxID_ANY, Lv6451xGeneralParametersUI_ctrl::OnComboSelected)
wxEND_EVENT_TABLE()

Lv6451xGeneralParametersUI_ctrl::Lv6451xGeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id,
                                                                 const wxString& title, lv6451x_config* config,
                                                                 const wxPoint& pos, const wxSize& size)
    : Lv6451xGeneralParametersUI_iface(parent, id, title, pos, size), m_config(config)
{
    SetIcon(application_icon());
    SetEditedObject(config);
    m_init = 1;
    m_config->working_copy = m_config->saved_copy;
    fill_lists();
    m_config->calc_params();
    max_vbatr_field->SetValue(whole_number(m_config->max_vbatr));
    m_config->vbatr_clamped = 0;
    gpio.coarse->SetValue(m_config->working_copy.common.coarse_sensor_ckbx != 0);
    config_to_controls();
    m_init = 0;
}

Lv6451xGeneralParametersUI_ctrl::~Lv6451xGeneralParametersUI_ctrl() = default;

void Lv6451xGeneralParametersUI_ctrl::fill_lists()
{
    const lv6451x_settings& s = m_config->working_copy;
    fill_list(part_list, lv6451x_part_names);
    part_names = part_list->GetStrings();
    select_checked(part_list, s.common.part_num);
    select_checked(gate_list, s.gate_drive);
    fill_list(dcdc_list, lv6451x_dcdc_bom_labels);
    converter_labels = dcdc_list->GetStrings();
    select_checked(dcdc_list, 0);
    fill_vdc_list();
}

void Lv6451xGeneralParametersUI_ctrl::fill_vdc_list()
{
    lv6451x_settings& s = m_config->working_copy;
    range_labels.clear();
    if (s.common.batt_type == 0)
        for (int k = 0; k < table_columns && table_has2(lv6451x_vdc_range_labels, s.common.dcdcBomOpt, k); ++k)
            range_labels.Add(wxString::FromUTF8(table_at2(lv6451x_vdc_range_labels, s.common.dcdcBomOpt, k)));
    vdc_list->Set(range_labels);
    if (!(s.vdc_range_opt < static_cast<int32_t>(range_labels.size())))
        s.vdc_range_opt = 0;
    select_checked(vdc_list, s.vdc_range_opt);
}

void Lv6451xGeneralParametersUI_ctrl::update_fxo_list()
{
    if (m_config->working_copy.common.part_num == 3) {
        fxo_list->Enable();
    } else {
        fxo_list->SetSelection(0);
        fxo_list->Disable();
    }
}

void Lv6451xGeneralParametersUI_ctrl::controls_to_config()
{
    lv6451x_settings& s = m_config->working_copy;
    secondgen_common& c = s.common;
    c.part_num = part_list->GetSelection();
    s.gate_drive = gate_list->GetSelection();
    c.dcdcBomOpt = dcdc_list->GetSelection();
    s.vdc_range_opt = vdc_list->GetSelection();
    c.vbatr_requested = vbatr_entry->GetDoubleValue();
    c.vbath_requested = vbath_entry->GetDoubleValue();
    s.ac_sensing_opt = ac_list->GetSelection();
    s.daaEnabled = fxo_list->GetSelection();
    s.zcal_en_opt = zcal_list->GetSelection();
    c.irq1 = irq.read(0);
    c.irq2 = irq.read(1);
    c.irq3 = irq.read(2);
    c.irq4 = irq.read(3);
    c.pwr_thresh = power.threshold->GetDoubleValue();
    c.thermal_tau = power.tau->GetDoubleValue();
    c.low_power_ckbx = power.low_power->GetValue() ? 1 : 0;
    uint8_t bytes[4];
    gpio.read(bytes);
    c.gpio = bytes[0];
    c.gpioCfg1 = bytes[1];
    c.gpioCfg2 = bytes[2];
    c.gpioCfg3 = bytes[3];
    c.coarse_sensor_ckbx = gpio.coarse->GetValue() ? 1 : 0;
    if (s.eng_override) {
        s.manual_dcdc = manual_dcdc_box->GetValue() ? 1 : 0;
        if (s.manual_dcdc) {
            s.i_oithresh = eng_spin[ENG_I_OITHRESH]->GetValue();
            s.i_oithresh_lo = eng_spin[ENG_I_OITHRESH_LO]->GetValue();
            s.i_oithresh_hi = eng_spin[ENG_I_OITHRESH_HI]->GetValue();
            s.v_ovthresh = eng_spin[ENG_V_OVTHRESH]->GetValue();
            s.v_uvthresh = eng_spin[ENG_V_UVTHRESH]->GetValue();
            s.v_uvhyst = eng_spin[ENG_V_UVHYST]->GetValue();
            s.toff_max = eng_spin[ENG_TOFF_MAX]->GetValue();
        }
    }
}

void Lv6451xGeneralParametersUI_ctrl::config_to_controls()
{
    lv6451x_settings& s = m_config->working_copy;
    secondgen_common& c = s.common;
    if (gpio.coarse->GetValue()) {
        // Coarse sensing turns both pins into analog inputs.
        c.gpio = 0;
        c.gpioCfg1 = 0x60;
        c.gpioCfg2 = 0;
        c.gpioCfg3 = 0;
        c.coarse_sensor_ckbx = 1;
        s.gpio_out[0] = c.gpio;
        s.gpio_out[1] = c.gpioCfg1;
        s.gpio_out[2] = c.gpioCfg2;
        s.gpio_out[3] = c.gpioCfg3;
        gpio.enable_lists(false);
    } else {
        gpio.enable_lists(true);
    }
    select_checked(part_list, c.part_num);
    select_checked(gate_list, s.gate_drive);
    select_checked(dcdc_list, c.dcdcBomOpt);
    select_checked(vdc_list, s.vdc_range_opt);
    vbatr_entry->SetDoubleValue(c.vbatr_requested);
    vbath_entry->SetDoubleValue(c.vbath_requested);
    select_checked(ac_list, s.ac_sensing_opt);
    select_checked(fxo_list, s.daaEnabled);
    select_checked(zcal_list, s.zcal_en_opt);

    const char* const outputs[OUT_COUNT] = {
        table_at(lv6451x_dcdc_bom_names, s.dcdc_bom_out),
        table_at(gate_driver_names, s.gate_drive_out),
        table_at2(lv6451x_vdc_range_names, s.dcdc_bom_out, s.vdc_range_out),
        table_at(auto_zcal_names, s.zcal_out),
        table_at(vdaa_enable_names, s.daa_cntl_out),
        table_at(bom_option_names, s.pulse_meter_out),
    };
    for (int i = 0; i < OUT_COUNT; ++i)
        output_field[i]->SetValue(wxString::FromUTF8(outputs[i]));

    irq.show(0, c.irq1);
    irq.show(1, c.irq2);
    irq.show(2, c.irq3);
    irq.show(3, c.irq4);
    irq.show_values(s.irq_out);

    power.threshold->SetDoubleValue(c.pwr_thresh);
    power.tau->SetDoubleValue(c.thermal_tau);
    power.low_power->SetValue(c.low_power_ckbx != 0);
    power.p_th->SetHexValue(s.p_th_hvic);
    power.coeff->SetHexValue(s.coeff_p_hvic);
    power.enhance->SetHexValue(s.enhance);

    const uint8_t bytes[4] = {c.gpio, c.gpioCfg1, c.gpioCfg2, c.gpioCfg3};
    gpio.show(bytes);
    gpio.show_values(s.gpio_out);
    update_fxo_list();
}

void Lv6451xGeneralParametersUI_ctrl::apply()
{
    secondgen_common& c = m_config->working_copy.common;
    apply_steps(this, *m_config,
                {{vbatr_label, &c.vbatr_requested},
                 {vbath_label, &c.vbath_requested},
                 {power.threshold_label, &c.pwr_thresh},
                 {power.tau_label, &c.thermal_tau}},
                [this] { controls_to_config(); }, [this] { config_to_controls(); });
}

void Lv6451xGeneralParametersUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

void Lv6451xGeneralParametersUI_ctrl::OnOK(wxCommandEvent&)
{
    apply();
    commit_and_close(*this, *m_config);
}

void Lv6451xGeneralParametersUI_ctrl::OnCancel(wxCommandEvent&)
{
    // Apply first so the clamp notice still appears.
    apply();
    restore_and_close(*this, *m_config);
}

void Lv6451xGeneralParametersUI_ctrl::set_irq_boxes(wxCommandEvent& event, int reg, bool checked)
{
    if (m_init) {
        event.Skip();
        return;
    }
    irq.set_all(reg, checked);
    controls_to_config();
}

void Lv6451xGeneralParametersUI_ctrl::OnClearAll1(wxCommandEvent& event) { set_irq_boxes(event, 0, false); }
void Lv6451xGeneralParametersUI_ctrl::OnClearAll2(wxCommandEvent& event) { set_irq_boxes(event, 1, false); }
void Lv6451xGeneralParametersUI_ctrl::OnClearAll3(wxCommandEvent& event) { set_irq_boxes(event, 2, false); }
void Lv6451xGeneralParametersUI_ctrl::OnClearAll4(wxCommandEvent& event) { set_irq_boxes(event, 3, false); }
void Lv6451xGeneralParametersUI_ctrl::OnSetAll1(wxCommandEvent& event) { set_irq_boxes(event, 0, true); }
void Lv6451xGeneralParametersUI_ctrl::OnSetAll2(wxCommandEvent& event) { set_irq_boxes(event, 1, true); }
void Lv6451xGeneralParametersUI_ctrl::OnSetAll3(wxCommandEvent& event) { set_irq_boxes(event, 2, true); }
void Lv6451xGeneralParametersUI_ctrl::OnSetAll4(wxCommandEvent& event) { set_irq_boxes(event, 3, true); }

void Lv6451xGeneralParametersUI_ctrl::OnGateDriveInfo(wxCommandEvent&)
{
    // Modeless: the editor stays usable, and the dialog goes with it.
    auto* dialog = new GenericInfoDialog(this, ID_GATE_DRIVE_INFO, "info", wxDefaultPosition, wxDefaultSize,
                                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dialog->Show(true);
}

void Lv6451xGeneralParametersUI_ctrl::OnCoarseSensors(wxCommandEvent& event)
{
    if (m_init) {
        event.Skip();
        return;
    }
    config_to_controls();
}

void Lv6451xGeneralParametersUI_ctrl::OnComboSelected(wxCommandEvent& event)
{
    if (m_init) {
        event.Skip();
        return;
    }
    controls_to_config();
    if (m_config->working_copy.common.batt_type != 0) {
        dcdc_list->SetSelection(0);
        controls_to_config();
    }
    m_config->calc_params();
    max_vbatr_field->SetValue(whole_number(m_config->max_vbatr));
    m_config->working_copy.common.part_num = part_list->GetSelection();
    update_fxo_list();
    fill_vdc_list();
}
