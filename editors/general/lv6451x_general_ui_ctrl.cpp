/*
 * Moves the values of the device's own lists, outputs and ENG entries between the screen and
 * m_config->working_copy. Lists are stored as indexes, and outputs are shown as names. ENG numbers
 * are read only when the overrides and the manual box are both on; judge_device_entries reports
 * what became of typed text and puts a settled number back in the entry. What is enabled follows
 * the working copy, not the controls, so the copy must be up to date before update_fxo_list or
 * update_eng_page runs.
 */
#include "editors/general/lv6451x_general_ui_ctrl.h"

#include "editors/general/gate_driver_dialog.h"
#include "model/name_table.h"
#include "model/num_entry.h"
#include "widgets/editor_parts.h"
#include "widgets/icons.h"
#include "widgets/num_bounded.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace editor_parts;
using namespace general_editor;

wxBEGIN_EVENT_TABLE(Lv6451xGeneralParametersUI_ctrl, general_window_ctrl)
    EVT_BUTTON(ID_GATE_DRIVE_INFO, Lv6451xGeneralParametersUI_ctrl::OnGateDriveInfo)
wxEND_EVENT_TABLE()

Lv6451xGeneralParametersUI_ctrl::Lv6451xGeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id,
                                                                 const wxString& title, lv6451x_config* config,
                                                                 const wxPoint& pos, const wxSize& size)
    : general_window_ctrl(parent, id, title, config, pos, size)
{
    SetIcon(application_icon());
    open();
}

Lv6451xGeneralParametersUI_ctrl::~Lv6451xGeneralParametersUI_ctrl() = default;

void Lv6451xGeneralParametersUI_ctrl::fill_device_lists()
{
    select_checked(gate_list, m_config->working_copy.gate_drive);
}

void Lv6451xGeneralParametersUI_ctrl::update_fxo_list()
{
    // part_num counts from 0, so 3 is LV64514. For other parts the list is set back to entry 0,
    // DISABLED, as well as greyed; daaEnabled follows when device_controls_to_config next reads
    // the list.
    if (m_config->working_copy.common.part_num == 3) {
        fxo_list->Enable();
    } else {
        fxo_list->SetSelection(0);
        fxo_list->Disable();
    }
}

void Lv6451xGeneralParametersUI_ctrl::update_eng_page()
{
    const bool on = m_config->working_copy.eng_override != 0;
    manual_dcdc_box->Enable(on);
    for (wxNumBounded* entry : eng_entry)
        entry->Enable(on);
    // True when the note's state is wrong: it should be visible exactly when the overrides are
    // off. The page is laid out again only after a change, as hiding the note alters the space it
    // takes.
    if (eng_off_note->IsShown() == on) {
        eng_off_note->Show(!on);
        page_eng->Layout();
    }
}

void Lv6451xGeneralParametersUI_ctrl::device_controls_to_config()
{
    lv6451x_settings& s = m_config->working_copy;
    s.gate_drive = gate_list->GetSelection();
    s.ac_sensing_opt = ac_list->GetSelection();
    s.daaEnabled = fxo_list->GetSelection();
    s.zcal_en_opt = zcal_list->GetSelection();
    // With the overrides off, manual_dcdc and the ENG settings keep their values. With them on,
    // the box is stored first, and the numbers are read only if it is ticked.
    if (s.eng_override) {
        s.manual_dcdc = manual_dcdc_box->GetValue() ? 1 : 0;
        if (s.manual_dcdc)
            for (int i = 0; i < ENG_COUNT; ++i)
                if (int32_t* setting = eng_setting(i))
                    *setting = entry_whole(eng_entry[i]->GetDoubleValue());
    }
}

// The pointer leads into working_copy: device_controls_to_config writes through it, and
// judge_device_entries reads the outcome through it. Both must handle null.
int32_t* Lv6451xGeneralParametersUI_ctrl::eng_setting(int entry)
{
    lv6451x_settings& s = m_config->working_copy;
    switch (entry) {
    case ENG_I_OITHRESH: return &s.i_oithresh;
    case ENG_TOFF_MAX: return &s.toff_max;
    case ENG_I_OITHRESH_LO: return &s.i_oithresh_lo;
    case ENG_I_OITHRESH_HI: return &s.i_oithresh_hi;
    case ENG_V_OVTHRESH: return &s.v_ovthresh;
    case ENG_V_UVTHRESH: return &s.v_uvthresh;
    case ENG_V_UVHYST: return &s.v_uvhyst;
    default: return nullptr; // tON(max) and tON(min) are only shown
    }
}

void Lv6451xGeneralParametersUI_ctrl::judge_device_entries(entry_report& report)
{
    const lv6451x_settings& s = m_config->working_copy;
    for (int i = 0; i < ENG_COUNT; ++i) {
        // Entries without typed text are left alone. For the rest, the first reason that applies
        // is reported: with the overrides off, a typed tON(max) is reported for that, not for
        // being display-only.
        const std::optional<std::string> typed = eng_entry[i]->TypedText();
        if (!typed)
            continue;
        const std::string label = label_text(eng_label[i]);
        const int32_t* setting = eng_setting(i);
        if (!s.eng_override)
            report.add(entry_notice::typed_not_used(label, *typed, "while the engineering overrides are off"));
        else if (!setting)
            report.add(entry_notice::typed_not_used(label, *typed, "in the generated configuration"));
        else if (!s.manual_dcdc)
            report.add(entry_notice::typed_not_used(label, *typed, "without Manual DC-DC Parameter Modification"));
        else {
            report.compare_typed_whole(label, typed, eng_entry[i]->GetDoubleValue(), *setting);
            // Updated only when the typed value counted. If I_OITHRESH shows 1100 and 1200 is
            // typed with the manual box off, eng_shown stays 1100 and the entry goes back to it.
            eng_shown[i] = *setting;
        }
        // What the settings took, or what the entry showed before; the next
        // OK reads it back untouched.
        eng_entry[i]->SetIntValue(eng_shown[i]);
    }
}

void Lv6451xGeneralParametersUI_ctrl::device_config_to_controls()
{
    const lv6451x_settings& s = m_config->working_copy;
    select_checked(gate_list, s.gate_drive);
    select_checked(ac_list, s.ac_sensing_opt);
    select_checked(fxo_list, s.daaEnabled);
    select_checked(zcal_list, s.zcal_en_opt);

    // The order must match output_names in the interface, because label and text are paired by
    // index alone.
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
    // Comes after the selections above, so that it can overrule the FXO one for a part without it.
    update_fxo_list();
    update_eng_page();
}

void Lv6451xGeneralParametersUI_ctrl::after_choice() { update_fxo_list(); }

void Lv6451xGeneralParametersUI_ctrl::OnGateDriveInfo(wxCommandEvent&)
{
    // Modeless: the editor stays usable, and the dialog goes with it.
    auto* dialog = new GenericInfoDialog(this, ID_GATE_DRIVE_INFO, "info", wxDefaultPosition, wxDefaultSize,
                                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dialog->Show(true);
}
