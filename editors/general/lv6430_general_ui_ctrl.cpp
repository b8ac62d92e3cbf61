#include "editors/general/lv6430_general_ui_ctrl.h"

#include "app/app_icons.h"
#include "model/lv643x_config.h"
#include "model/name_table.h"
#include "model/vantrel_tables.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

using namespace editor_parts;
using namespace general_editor;

wxBEGIN_EVENT_TABLE(Lv6430GeneralParametersUI_ctrl, Lv6430GeneralParametersUI_iface)
    EVT_BUTTON(ID_CLEAR_ALL1, Lv6430GeneralParametersUI_ctrl::OnClearAll1)
    EVT_BUTTON(ID_SET_ALL1, Lv6430GeneralParametersUI_ctrl::OnSetAll1)
    EVT_BUTTON(ID_CLEAR_ALL1 + 1, Lv6430GeneralParametersUI_ctrl::OnClearAll2)
    EVT_BUTTON(ID_SET_ALL1 + 1, Lv6430GeneralParametersUI_ctrl::OnSetAll2)
    EVT_BUTTON(ID_CLEAR_ALL1 + 2, Lv6430GeneralParametersUI_ctrl::OnClearAll3)
    EVT_BUTTON(ID_SET_ALL1 + 2, Lv6430GeneralParametersUI_ctrl::OnSetAll3)
    EVT_BUTTON(ID_CLEAR_ALL1 + 3, Lv6430GeneralParametersUI_ctrl::OnClearAll4)
    EVT_BUTTON(ID_SET_ALL1 + 3, Lv6430GeneralParametersUI_ctrl::OnSetAll4)
    EVT_BUTTON(wxID_APPLY, Lv6430GeneralParametersUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, Lv6430GeneralParametersUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_OK, Lv6430GeneralParametersUI_ctrl::OnOK)
    EVT_CHECKBOX(ID_COARSE_SENSORS, Lv6430GeneralParametersUI_ctrl::OnCoarseSensors)
    EVT_COMBOBOX(wxID_ANY, Lv6430GeneralParametersUI_ctrl::OnComboSelected)
wxEND_EVENT_TABLE()

Lv6430GeneralParametersUI_ctrl::Lv6430GeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id,
                                                               const wxString& title, lv6430_config* config,
                                                               const wxPoint& pos, const wxSize& size)
    : Lv6430GeneralParametersUI_iface(parent, id, title, pos, size), m_config(config)
{
    SetIcon(application_icon());
    SetEditedObject(config);
    m_init = 1;
    m_config->working_copy = m_config->saved_copy;
    fill_lists();
    m_config->calc_params();
    max_vbatr_field->SetValue(whole_number(m_config->max_vbatr));
    m_config->vbatr_clamped = 0;
    gpio.coarse->SetValue(m_config->working_copy.coarse_sensor_ckbx != 0);
    config_to_controls();
    m_init = 0;
}

Lv6430GeneralParametersUI_ctrl::~Lv6430GeneralParametersUI_ctrl() = default;

void Lv6430GeneralParametersUI_ctrl::fill_lists()
{
    const lv6430_settings& w = m_config->working_copy;
    fill_list(part_list, lv643x_part_names);
    part_names = part_list->GetStrings();
    select_checked(part_list, w.part_num);
    fill_list(hvic_list, lv647x_part_names_upper);
    hvic_names = hvic_list->GetStrings();
    select_checked(hvic_list, 0);
    fill_list(dcdc_list, lv643x_dcdc_bom_labels);
    converter_labels = dcdc_list->GetStrings();
    select_checked(dcdc_list, 0);
    fill_vdc_list();
}

void Lv6430GeneralParametersUI_ctrl::fill_vdc_list()
{
    lv6430_settings& w = m_config->working_copy;
    range_labels.clear();
    for (int k = 0; k < table_columns && table_has2(lv643x_vdc_range_labels, w.dcdcBomOpt, k); ++k)
        range_labels.Add(wxString::FromUTF8(table_at2(lv643x_vdc_range_labels, w.dcdcBomOpt, k)));
    vdc_list->Set(range_labels);
    if (!(w.vdc_range_opt >= 0 && w.vdc_range_opt < static_cast<int32_t>(range_labels.size())))
        w.vdc_range_opt = 0;
    select_checked(vdc_list, w.vdc_range_opt);
}

void Lv6430GeneralParametersUI_ctrl::controls_to_config()
{
    lv6430_settings& w = m_config->working_copy;
    w.part_num = part_list->GetSelection();
    w.hvicOpt = hvic_list->GetSelection();
    w.dcdcBomOpt = dcdc_list->GetSelection();
    w.vdc_range_opt = vdc_list->GetSelection();
    w.vbatr_requested = vbatr_entry->GetDoubleValue();
    w.vbath_requested = vbath_entry->GetDoubleValue();
    w.irq1 = irq.read(0);
    w.irq2 = irq.read(1);
    w.irq3 = irq.read(2);
    w.irq4 = irq.read(3);
    w.PowerThresh = power.threshold->GetDoubleValue();
    w.PowerCoeff = power.tau->GetDoubleValue();
    w.lowPowerEnable = power.low_power->GetValue() ? 1 : 0;
    uint8_t bytes[4];
    gpio.read(bytes);
    w.gpio = bytes[0];
    w.gpioCfg1 = bytes[1];
    w.gpioCfg2 = bytes[2];
    w.gpioCfg3 = bytes[3];
    w.coarse_sensor_ckbx = gpio.coarse->GetValue() ? 1 : 0;
}

void Lv6430GeneralParametersUI_ctrl::config_to_controls()
{
    lv6430_settings& w = m_config->working_copy;
    if (gpio.coarse->GetValue()) {
        // Coarse sensing turns GPIO1 and GPIO2 into analog inputs.
        w.gpio = 0;
        w.gpioCfg1 = 0x60;
        w.gpioCfg2 = 0;
        w.gpioCfg3 = 0;
        w.coarse_sensor_ckbx = 1;
        w.gpio_out[0] = w.gpio;
        w.gpio_out[1] = w.gpioCfg1;
        w.gpio_out[2] = w.gpioCfg2;
        w.gpio_out[3] = w.gpioCfg3;
        gpio.enable_lists(false);
    } else {
        gpio.enable_lists(true);
    }
    select_checked(part_list, w.part_num);
    select_checked(hvic_list, w.hvicOpt);
    select_checked(dcdc_list, w.dcdcBomOpt);
    select_checked(vdc_list, w.vdc_range_opt);
    vbatr_entry->SetDoubleValue(w.vbatr_requested);
    vbath_entry->SetDoubleValue(w.vbath_requested);

    dcdc_bom_field->SetValue(wxString::FromUTF8(table_at(lv643x_dcdc_bom_names, w.dcdc_bom_out)));
    vdc_range_field->SetValue(
        wxString::FromUTF8(table_at2(lv643x_vdc_range_names, w.dcdc_bom_out, w.vdc_range_out)));

    irq.show(0, w.irq1);
    irq.show(1, w.irq2);
    irq.show(2, w.irq3);
    irq.show(3, w.irq4);
    irq.show_values(w.irq_out);

    power.threshold->SetDoubleValue(w.PowerThresh);
    power.tau->SetDoubleValue(w.PowerCoeff);
    power.low_power->SetValue(w.lowPowerEnable != 0);
    power.p_th->SetHexValue(w.p_th_hvic);
    power.coeff->SetHexValue(w.coeff_p_hvic);
    power.enhance->SetHexValue(w.enhance);

    const uint8_t bytes[4] = {w.gpio, w.gpioCfg1, w.gpioCfg2, w.gpioCfg3};
    gpio.show(bytes);
    gpio.show_values(w.gpio_out);
}

void Lv6430GeneralParametersUI_ctrl::apply()
{
    lv6430_settings& w = m_config->working_copy;
    apply_steps(this, *m_config,
                {{vbatr_label, &w.vbatr_requested},
                 {vbath_label, &w.vbath_requested},
                 {power.threshold_label, &w.PowerThresh},
                 {power.tau_label, &w.PowerCoeff}},
                [this] { controls_to_config(); }, [this] { config_to_controls(); });
}

void Lv6430GeneralParametersUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

void Lv6430GeneralParametersUI_ctrl::OnOK(wxCommandEvent&)
{
    apply();
    commit_and_close(*this, *m_config);
}

void Lv6430GeneralParametersUI_ctrl::OnCancel(wxCommandEvent&)
{
    // Apply first so the clamp notice still appears.
    apply();
    restore_and_close(*this, *m_config);
}

void Lv6430GeneralParametersUI_ctrl::set_irq_boxes(wxCommandEvent& event, int reg, bool checked)
{
    if (m_init) {
        event.Skip();
        return;
    }
    irq.set_all(reg, checked);
    controls_to_config();
}

void Lv6430GeneralParametersUI_ctrl::OnClearAll1(wxCommandEvent& event) { set_irq_boxes(event, 0, false); }
void Lv6430GeneralParametersUI_ctrl::OnClearAll2(wxCommandEvent& event) { set_irq_boxes(event, 1, false); }
void Lv6430GeneralParametersUI_ctrl::OnClearAll3(wxCommandEvent& event) { set_irq_boxes(event, 2, false); }
void Lv6430GeneralParametersUI_ctrl::OnClearAll4(wxCommandEvent& event) { set_irq_boxes(event, 3, false); }
void Lv6430GeneralParametersUI_ctrl::OnSetAll1(wxCommandEvent& event) { set_irq_boxes(event, 0, true); }
void Lv6430GeneralParametersUI_ctrl::OnSetAll2(wxCommandEvent& event) { set_irq_boxes(event, 1, true); }
void Lv6430GeneralParametersUI_ctrl::OnSetAll3(wxCommandEvent& event) { set_irq_boxes(event, 2, true); }
void Lv6430GeneralParametersUI_ctrl::OnSetAll4(wxCommandEvent& event) { set_irq_boxes(event, 3, true); }

void Lv6430GeneralParametersUI_ctrl::OnCoarseSensors(wxCommandEvent& event)
{
    if (m_init) {
        event.Skip();
        return;
    }
    config_to_controls();
}

void Lv6430GeneralParametersUI_ctrl::OnComboSelected(wxCommandEvent& event)
{
    if (m_init) {
        event.Skip();
        return;
    }
    controls_to_config();
    m_config->calc_params();
    max_vbatr_field->SetValue(whole_number(m_config->max_vbatr));
    m_config->working_copy.part_num = part_list->GetSelection();
    fill_vdc_list();
}
