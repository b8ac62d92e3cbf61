#include "editors/signal/gen_preset_enum_ui_ctrl.h"

#include "model/gen_preset_names.h"
#include "widgets/icons.h"
#include "widgets/status_notices.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/statusbr.h>

#include <string>

namespace {

const wxColour& refused_cell()
{
    static const wxColour pink(255, 192, 192);
    return pink;
}

} // namespace

wxBEGIN_EVENT_TABLE(gen_preset_enumUI_ctrl, gen_preset_enumUI_iface)
    EVT_BUTTON(wxID_APPLY, gen_preset_enumUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, gen_preset_enumUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_OK, gen_preset_enumUI_ctrl::OnOK)
wxEND_EVENT_TABLE()

gen_preset_enumUI_ctrl::gen_preset_enumUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title,
                                               gen_preset_config* list, const wxPoint& pos, const wxSize& size,
                                               long style)
    : gen_preset_enumUI_iface(parent, id, title, pos, size, style), m_list(EditCopyOf(list))
{
    SetIcon(application_icon());
    m_list->working_copy = m_list->saved_copy;
    UpdateControls();
}

void gen_preset_enumUI_ctrl::UpdateControls()
{
    const gen_preset_settings& w = m_list->working_copy;
    enum_box->SetValue(w.enable_preset_enum != 0);
    for (int row = 0; row < name_rows; ++row) {
        name_grid->SetRowLabelValue(row, wxString::Format("%i", row));
        const bool has_name = static_cast<std::size_t>(row) < w.preset_names.size();
        name_grid->SetCellValue(row, 0, has_name ? wxString::FromUTF8(w.preset_names[row]) : wxString());
    }
}

void gen_preset_enumUI_ctrl::UpdateConfig()
{
    // A cell still being typed into counts with its text.
    if (name_grid->IsCellEditControlEnabled())
        name_grid->SaveEditControlValue();
    gen_preset_settings& w = m_list->working_copy;
    w.preset_names.clear();
    w.enable_preset_enum = enum_box->GetValue() ? 1 : 0;
    // The list ends at the first empty row; a name below it is dropped, and
    // the status line says so.
    dropped.clear();
    int empty_row = -1;
    int dropped_count = 0;
    for (int row = 0; row < name_rows; ++row) {
        const wxString name = name_grid->GetCellValue(row, 0);
        if (empty_row >= 0) {
            if (!name.empty() && dropped_count++ == 0)
                dropped = wxString::Format("Row %i: \"%s\" follows the empty row %i, dropped", row, name, empty_row)
                              .utf8_string();
            continue;
        }
        if (name.empty())
            empty_row = row;
        else
            w.preset_names.push_back(name.utf8_string());
    }
    if (dropped_count > 1)
        dropped += " (" + std::to_string(dropped_count) + " names dropped)";
}

bool gen_preset_enumUI_ctrl::check_names()
{
    const std::vector<std::string>& names = m_list->working_copy.preset_names;
    int first_refused = -1;
    int refused = 0;
    for (int row = 0; row < name_rows; ++row) {
        const bool bad = static_cast<std::size_t>(row) < names.size() && !is_c_identifier(names[row]);
        name_grid->SetCellBackgroundColour(row, 0, bad ? refused_cell() : name_grid->GetDefaultCellBackgroundColour());
        if (bad) {
            ++refused;
            if (first_refused < 0)
                first_refused = row;
        }
    }
    name_grid->ForceRefresh();
    if (refused == 0 && dropped.empty()) {
        status_notices::show(this, "Inputs Valid", {});
        return true;
    }
    std::vector<std::string> notices;
    if (refused > 0) {
        // The names become C enumerators in the generated header.
        wxString status = wxString::Format("Row %i: \"%s\" is not a C identifier", first_refused,
                                           wxString::FromUTF8(names[first_refused]));
        if (refused > 1)
            status += wxString::Format(" (%i names to correct)", refused);
        notices.push_back(status.utf8_string());
    }
    if (!dropped.empty())
        notices.push_back(dropped);
    status_notices::show(this, "", notices);
    return false;
}

void gen_preset_enumUI_ctrl::apply()
{
    UpdateConfig();
    UpdateControls();
    // The copy holds what OK would commit, so that Save and Generate can
    // tell what this window holds uncommitted.
    PrepareCommit();
}

void gen_preset_enumUI_ctrl::OnApply(wxCommandEvent&)
{
    apply();
    check_names();
}

void gen_preset_enumUI_ctrl::OnOK(wxCommandEvent&)
{
    apply();
    // A name that is no C identifier would be dropped from the header and
    // refused when the project is loaded again; a name below an empty row
    // was just dropped: either keeps the window open.
    FinishOK(!check_names());
}

void gen_preset_enumUI_ctrl::PrepareCommit() { m_list->saved_copy = m_list->working_copy; }

void gen_preset_enumUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
