/*
 * Ties the HVIC list and the two output fields to m_config->working_copy. The list travels both
 * ways as a bare index: device_controls_to_config stores the selection, and
 * device_config_to_controls selects it again. The outputs only go from the settings to the screen,
 * as names looked up from their codes.
 */
#include "editors/general/lv6430_general_ui_ctrl.h"

#include "model/name_table.h"
#include "widgets/editor_parts.h"
#include "widgets/icons.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

using namespace editor_parts;
using namespace general_editor;

Lv6430GeneralParametersUI_ctrl::Lv6430GeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id,
                                                               const wxString& title, lv6430_config* config,
                                                               const wxPoint& pos, const wxSize& size)
    : general_window_ctrl(parent, id, title, config, pos, size)
{
    SetIcon(application_icon());
    // Runs from this constructor's body, where virtual calls already reach the overrides below;
    // from a base constructor they would not.
    open();
}

Lv6430GeneralParametersUI_ctrl::~Lv6430GeneralParametersUI_ctrl() = default;

void Lv6430GeneralParametersUI_ctrl::fill_device_lists()
{
    fill_list(hvic_list, lv647x_part_names_upper);
    hvic_names = hvic_list->GetStrings();
    select_checked(hvic_list, 0);
}

void Lv6430GeneralParametersUI_ctrl::device_controls_to_config()
{
    m_config->working_copy.hvicOpt = hvic_list->GetSelection();
}

void Lv6430GeneralParametersUI_ctrl::device_config_to_controls()
{
    const lv6430_settings& w = m_config->working_copy;
    select_checked(hvic_list, w.hvicOpt);
    dcdc_bom_field->SetValue(wxString::FromUTF8(table_at(lv643x_dcdc_bom_names, w.dcdc_bom_out)));
    vdc_range_field->SetValue(
        wxString::FromUTF8(table_at2(lv643x_vdc_range_names, w.dcdc_bom_out, w.vdc_range_out)));
}
