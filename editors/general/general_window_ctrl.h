// Behaviour the Lv643x and Lv6451x general-parameters windows share: the
// steps of opening, Apply, OK and Cancel, CLEAR ALL and SET ALL of the
// interrupt page, the coarse-sensor box, a list choice, and moving the
// settings both devices edit alike between the controls and the working copy.
// Each window's _ctrl derives from general_window_ctrl<its _iface, its
// config>; what differs is data (general_window_data) and the device's own
// lists and outputs (the hooks below).
//
// Invariants:
//   (1) The window edits its own copy of the tree's object (EditCopyOf):
//       Apply, list changes and OK's reading and calculation change the copy
//       only, and the copy publishes nothing, so the DC feed and ringing
//       calculations go on reading the committed parameters.
//   (2) Opening starts from the saved settings; what the opening calculation
//       replaced is named in the status line and the main log, without a box.
//   (3) Every entry is judged as the user typed it: an OK whose reading or
//       calculation named anything (a replaced value, a text that is no
//       number, an entry not used) commits nothing and leaves the window
//       open, the entries showing the values now held and the status line
//       naming each field in the user's own text; the next OK commits.
//       Cancel and the close box drop the copy.
#pragma once

#include "editors/general/general_editor_parts.h"
#include "model/name_table.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>

struct general_editor_probe;

namespace general_editor {

// The settings both windows edit alike, as references into a working copy.
struct shared_settings {
    int32_t& part_num;
    int32_t& converter;   // dcdcBomOpt
    int32_t& input_range; // vdc_range_opt
    int32_t rail_type;    // batt_type; the Lv643x has none (0)
    double& vbatr_requested;
    double& vbath_requested;
    uint8_t* irq[4];
    double& power_threshold; // mW
    double& power_tau;       // ms
    int32_t& low_power;
    uint8_t* gpio[4];
    int32_t& coarse_sensors;
    // Results the pages show.
    const uint8_t (&irq_out)[4];
    uint8_t (&gpio_out)[4];
    int32_t p_th_hvic, coeff_p_hvic, enhance;
};

// The device's data, which each window specialises: its name tables
// (`part_names`, `converter_labels`, `range_labels` of three columns a row)
// and `shared_settings shared(settings& working_copy)`.
template <class Config>
struct general_window_data;

template <class Iface, class Config>
class general_window_ctrl : public Iface {
    using data = general_window_data<Config>;

public:
    // The window's copy; the tree's object is GetEditedObject().
    Config* GetConfig() const { return m_config; }

protected:
    // `config` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting
    // it. The device's constructor ends with open().
    general_window_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, Config* config, const wxPoint& pos,
                        const wxSize& size)
        : Iface(parent, id, title, pos, size), m_config(this->EditCopyOf(config))
    {
    }

    // Fills the controls from the saved settings, calculated.
    void open()
    {
        // The window is about as high as a laptop screen: its notices stand
        // beside the pages.
        status_notices::place_beside(this);
        m_init = 1;
        m_config->working_copy = m_config->saved_copy;
        fill_lists();
        open_steps(this, *m_config, watched());
        max_vbatr_field->SetValue(whole_number(m_config->max_vbatr));
        gpio.coarse->SetValue(shared().coarse_sensors != 0);
        config_to_controls();
        m_init = 0;
    }

    shared_settings shared() { return data::shared(m_config->working_copy); }

    using Iface::dcdc_list;
    using Iface::gpio;
    using Iface::irq;
    using Iface::max_vbatr_field;
    using Iface::part_list;
    using Iface::power;
    using Iface::vbath_entry;
    using Iface::vbath_label;
    using Iface::vbatr_entry;
    using Iface::vbatr_label;
    using Iface::vdc_list;

    // 1 while the constructor fills the controls: every handler but Apply,
    // OK and Cancel then passes its event on and changes nothing.
    int32_t m_init = 0;
    Config* m_config;
    wxArrayString part_names;
    wxArrayString converter_labels;
    wxArrayString range_labels;

private:
    // The device's lists besides part, converter and input range.
    virtual void fill_device_lists() = 0;
    // The device's own controls into the working copy, and back with the
    // OUTPUTS fields.
    virtual void device_controls_to_config() = 0;
    virtual void device_config_to_controls() = 0;
    // After a list choice, before the input-range list is refilled.
    virtual void after_choice() {}
    // After Apply's or OK's reading and calculation: names in `report` what
    // became of what the user typed into the device's own entries.
    virtual void judge_device_entries(entry_report&) {}

    void fill_lists()
    {
        const shared_settings s = shared();
        fill_list(part_list, data::part_names);
        part_names = part_list->GetStrings();
        editor_parts::select_checked(part_list, s.part_num);
        fill_device_lists();
        fill_list(dcdc_list, data::converter_labels);
        converter_labels = dcdc_list->GetStrings();
        editor_parts::select_checked(dcdc_list, 0);
        fill_vdc_list();
    }

    // The converter's row of input ranges; a rail type other than 0 offers
    // none. A range the row does not have becomes the first.
    void fill_vdc_list()
    {
        const shared_settings s = shared();
        range_labels.clear();
        if (s.rail_type == 0)
            for (int k = 0; k < table_columns && table_has2(data::range_labels, s.converter, k); ++k)
                range_labels.Add(wxString::FromUTF8(table_at2(data::range_labels, s.converter, k)));
        vdc_list->Set(range_labels);
        if (!(s.input_range >= 0 && s.input_range < static_cast<int32_t>(range_labels.size())))
            s.input_range = 0;
        editor_parts::select_checked(vdc_list, s.input_range);
    }

    void controls_to_config()
    {
        const shared_settings s = shared();
        s.part_num = part_list->GetSelection();
        s.converter = dcdc_list->GetSelection();
        s.input_range = vdc_list->GetSelection();
        s.vbatr_requested = vbatr_entry->GetDoubleValue();
        s.vbath_requested = vbath_entry->GetDoubleValue();
        for (int reg = 0; reg < 4; ++reg)
            *s.irq[reg] = irq.read(reg);
        s.power_threshold = power.threshold->GetDoubleValue();
        s.power_tau = power.tau->GetDoubleValue();
        s.low_power = power.low_power->GetValue() ? 1 : 0;
        uint8_t bytes[4];
        gpio.read(bytes);
        for (int i = 0; i < 4; ++i)
            *s.gpio[i] = bytes[i];
        s.coarse_sensors = gpio.coarse->GetValue() ? 1 : 0;
        device_controls_to_config();
    }

    void config_to_controls()
    {
        const shared_settings s = shared();
        if (gpio.coarse->GetValue()) {
            // Coarse sensing turns GPIO1 and GPIO2 into analog inputs.
            const uint8_t coarse[4] = {0, 0x60, 0, 0};
            for (int i = 0; i < 4; ++i) {
                *s.gpio[i] = coarse[i];
                s.gpio_out[i] = coarse[i];
            }
            s.coarse_sensors = 1;
            gpio.enable_lists(false);
        } else {
            gpio.enable_lists(true);
        }
        editor_parts::select_checked(part_list, s.part_num);
        editor_parts::select_checked(dcdc_list, s.converter);
        editor_parts::select_checked(vdc_list, s.input_range);
        vbatr_entry->SetDoubleValue(s.vbatr_requested);
        vbath_entry->SetDoubleValue(s.vbath_requested);
        device_config_to_controls();

        for (int reg = 0; reg < 4; ++reg)
            irq.show(reg, *s.irq[reg]);
        irq.show_values(s.irq_out);

        power.threshold->SetDoubleValue(s.power_threshold);
        power.tau->SetDoubleValue(s.power_tau);
        power.low_power->SetValue(s.low_power != 0);
        power.p_th->SetHexValue(s.p_th_hvic);
        power.coeff->SetHexValue(s.coeff_p_hvic);
        power.enhance->SetHexValue(s.enhance);

        const uint8_t bytes[4] = {*s.gpio[0], *s.gpio[1], *s.gpio[2], *s.gpio[3]};
        gpio.show(bytes);
        gpio.show_values(s.gpio_out);
    }

    // The entries whose settings the calculation may replace.
    std::vector<watched_entry> watched()
    {
        const shared_settings s = shared();
        return {{vbatr_label, vbatr_entry, &s.vbatr_requested},
                {vbath_label, vbath_entry, &s.vbath_requested},
                {power.threshold_label, power.threshold, &s.power_threshold},
                {power.tau_label, power.tau, &s.power_tau}};
    }

    void apply()
    {
        apply_steps(this, *m_config, watched(), [this] { controls_to_config(); }, [this] { config_to_controls(); },
                    [this](entry_report& report) { judge_other_entries(report); });
    }

    // What became of typed text in the GPIO lists and the device's entries.
    void judge_other_entries(entry_report& report)
    {
        gpio.judge(report);
        judge_device_entries(report);
    }

    void OnApply(wxCommandEvent&) { apply(); }

    void OnOK(wxCommandEvent&)
    {
        this->FinishOK(ok_steps(this, *m_config, watched(), [this] { controls_to_config(); },
                                [this] { config_to_controls(); },
                                [this](entry_report& report) { judge_other_entries(report); }));
    }

    void OnCancel(wxCommandEvent&) { this->CancelEdit(); }

    void PrepareCommit() override { m_config->saved_copy = m_config->working_copy; }

    // CLEAR ALL (ids ID_CLEAR_ALL1 ..) and SET ALL (ID_SET_ALL1 ..) of the
    // four interrupt registers: the boxes and the working copy, nothing
    // recalculated.
    void OnIrqButton(wxCommandEvent& event)
    {
        if (m_init) {
            event.Skip();
            return;
        }
        const int id = event.GetId();
        const bool set = id >= ID_SET_ALL1;
        irq.set_all(set ? id - ID_SET_ALL1 : id - ID_CLEAR_ALL1, set);
        controls_to_config();
    }

    // Without reading the controls first: unapplied entries give way to the
    // working copy.
    void OnCoarseSensors(wxCommandEvent& event)
    {
        if (m_init) {
            event.Skip();
            return;
        }
        config_to_controls();
    }

    void OnComboSelected(wxCommandEvent& event)
    {
        if (m_init) {
            event.Skip();
            return;
        }
        controls_to_config();
        if (shared().rail_type != 0) {
            dcdc_list->SetSelection(0);
            controls_to_config();
        }
        m_config->calc_params();
        max_vbatr_field->SetValue(whole_number(m_config->max_vbatr));
        shared().part_num = part_list->GetSelection();
        after_choice();
        fill_vdc_list();
    }

    // The window tests reach the controls through this, as through the iface.
    friend struct ::general_editor_probe;

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE_TEMPLATE2(general_window_ctrl, Iface, Iface, Config)
    EVT_COMMAND_RANGE(ID_CLEAR_ALL1, ID_SET_ALL1 + 3, wxEVT_BUTTON, general_window_ctrl::OnIrqButton)
    EVT_BUTTON(wxID_APPLY, general_window_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, general_window_ctrl::OnCancel)
    EVT_BUTTON(wxID_OK, general_window_ctrl::OnOK)
    EVT_CHECKBOX(ID_COARSE_SENSORS, general_window_ctrl::OnCoarseSensors)
    EVT_COMBOBOX(wxID_ANY, general_window_ctrl::OnComboSelected)
wxEND_EVENT_TABLE()

} // namespace general_editor
