#include "editors/vdaa/vdaa_country_ui_ctrl.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "model/name_table.h"
#include "model/vantrel_tables.h"
#include "model/vdaa_country.h"
#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"
#include "widgets/status_notices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

using namespace editor_parts;
using namespace vdaa_editor;

namespace {

// The working-copy field of each setting row.
uint8_t vdaa_country_settings::* const row_fields[] = {
    &vdaa_country_settings::rz,   &vdaa_country_settings::dcr,  &vdaa_country_settings::acim,
    &vdaa_country_settings::dcv,  &vdaa_country_settings::mini, &vdaa_country_settings::ilim,
    &vdaa_country_settings::hbe,  &vdaa_country_settings::ohs_sq_box_val,
};
static_assert(sizeof row_fields / sizeof row_fields[0] == Vdaa_Country_CfgUI_iface::ROW_COUNT);

} // namespace

wxBEGIN_EVENT_TABLE(Vdaa_Country_CfgUI, Vdaa_Country_CfgUI_iface)
    EVT_COMBOBOX(Vdaa_Country_CfgUI_iface::ID_COUNTRY, Vdaa_Country_CfgUI::OnCountrySelected)
    EVT_CHECKBOX(Vdaa_Country_CfgUI_iface::ID_USE_DEFAULT, Vdaa_Country_CfgUI::OnUseDefault)
    EVT_CHECKBOX(Vdaa_Country_CfgUI_iface::ID_CUSTOMIZE, Vdaa_Country_CfgUI::OnCustomize)
    EVT_BUTTON(wxID_OK, Vdaa_Country_CfgUI::OnOK)
    EVT_BUTTON(wxID_APPLY, Vdaa_Country_CfgUI::OnApply)
    EVT_BUTTON(wxID_CANCEL, Vdaa_Country_CfgUI::OnCancel)
wxEND_EVENT_TABLE()

Vdaa_Country_CfgUI::Vdaa_Country_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title,
                                       vdaa_country_config* config, const wxPoint& pos, const wxSize& size, long)
    : Vdaa_Country_CfgUI_iface(parent, id, title, pos, size), preset(EditCopyOf(config))
{
    SetIcon(application_icon());
    preset->working_copy = preset->saved_copy;
    RefreshControls();
    wxCommandEvent none;
    if (preset->working_copy.custom_enabled != 0)
        OnCustomize(none);
    else
        OnUseDefault(none);
}

void Vdaa_Country_CfgUI::RefreshControls()
{
    const vdaa_country_settings& s = preset->working_copy;
    select_entry(country_list, s.country_select);
    for (int i = 0; i < ROW_COUNT; ++i) {
        select_entry(setting_list[i], s.*row_fields[i]);
        readout[i]->SetDecValue(i == ROW_OHS ? s.ohs : s.*row_fields[i]);
    }
    readout[OUT_OHS2]->SetDecValue(s.ohs2);
    readout[OUT_SQ0]->SetDecValue(s.sq0);
    readout[OUT_SQ1]->SetDecValue(s.sq1);
    customize_box->SetValue(s.custom_enabled != 0);
    use_default_box->SetValue(s.custom_enabled == 0);
}

void Vdaa_Country_CfgUI::EnableSettings(bool custom)
{
    for (wxComboBox* list : setting_list)
        list->Enable(custom);
    country_list->Enable(!custom);
}

void Vdaa_Country_CfgUI::OnCountrySelected(wxCommandEvent&)
{
    const int index = country_list->GetSelection();
    if (index < 0)
        return;
    preset->working_copy.country_select = index;
    preset->select_country(index);
    RefreshControls();
}

bool Vdaa_Country_CfgUI::Apply()
{
    vdaa_country_settings& s = preset->working_copy;
    entry_report report;
    if (s.custom_enabled != 0) {
        bool named[ROW_COUNT];
        std::string typed[ROW_COUNT];
        for (int i = 0; i < ROW_COUNT; ++i) {
            // A typed text that names no entry gives the field 255, which
            // the range check replaces by the first entry.
            const int index = named_entry(setting_list[i]);
            named[i] = index != wxNOT_FOUND;
            s.*row_fields[i] = named[i] ? static_cast<uint8_t>(index) : uint8_t{255};
            typed[i] = setting_list[i]->GetValue().Strip(wxString::both).utf8_string();
        }
        preset->apply_off_hook_speed();
        preset->validate_custom();
        if (preset->valid != 1) {
        // The check clears `valid` when it replaces a value, which judges
        // what was typed, not what the window now shows and the next OK
        // commits: after a replacement the values are checked once more, so
        // that an Apply straight after, on the same values, gives the same
        // verdict.
            preset->apply_off_hook_speed();
            preset->validate_custom();
        }
        for (int i = 0; i < ROW_COUNT; ++i)
            if (!named[i])
                report.add(entry_notice::not_listed(label_text(setting_label[i]), typed[i], "first entry used"));
    } else {
        // Typed text that names no country: the country shown last stays.
        const int index = named_entry(country_list);
        if (index >= 0)
            s.country_select = index;
        else
            report.add(entry_notice::not_listed(label_text(country_label),
                                                 country_list->GetValue().Strip(wxString::both).utf8_string(),
                                                 std::string(table_at(vdaa_country_names, s.country_select)) +
                                                     " kept"));
        preset->select_country(s.country_select);
        preset->validate_custom();
    }
    // The saved block is what the files take: in the copy it holds what was
    // applied, so Save and Generate can tell this window holds changes.
    preset->saved_copy = s;
    RefreshControls();
    status_notices::show(this, verdict_text(preset->valid), report.notices());
    return !report.empty();
}

void Vdaa_Country_CfgUI::OnApply(wxCommandEvent&) { Apply(); }

void Vdaa_Country_CfgUI::OnOK(wxCommandEvent&) { FinishOK(Apply()); }

void Vdaa_Country_CfgUI::OnCancel(wxCommandEvent&) { CancelEdit(); }

void Vdaa_Country_CfgUI::OnCustomize(wxCommandEvent&)
{
    preset->working_copy.custom_enabled = 1;
    customize_box->SetValue(true);
    use_default_box->SetValue(false);
    EnableSettings(true);
}

void Vdaa_Country_CfgUI::OnUseDefault(wxCommandEvent&)
{
    vdaa_country_settings& s = preset->working_copy;
    const bool mode_changed = s.custom_enabled != 0;
    s.custom_enabled = 0;
    customize_box->SetValue(false);
    use_default_box->SetValue(true);
    EnableSettings(false);
    if (mode_changed)
        preset->select_default_country();
    RefreshControls();
}
