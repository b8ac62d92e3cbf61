// The coefficient selection wizard: filters the coefficient database of the
// current device by Zref, protection and fuse resistance, EMI capacitor and
// wideband use, and writes the chosen set into an impedance preset.
#pragma once

#include "model/cwfe_util.h"

#include <wx/dialog.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class slow_work_progress;
class vantrel_coeff;
class wxButton;
class wxCheckBox;
class value_list_combo;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class coeffSelWizUI : public wxDialog {
public:
    // The wizard's modal results.
    enum : int { result_cancel = 0, result_ok = 1 };

    // The filter lists in their order; their window ids are these numbers.
    enum : int { list_zref = 0, list_rprot = 1, list_rfuse = 2, list_cemi = 3, list_count = 4 };

    // The title and style are replaced by the wizard's own. When the preset's
    // database cannot be opened the user is told and the wizard builds no
    // controls: see HasDatabase().
    coeffSelWizUI(wxWindow* parent, vantrel_coeff* preset, wxWindowID id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    ~coeffSelWizUI() override;

    // False when no database is open; such a wizard is not worth showing.
    bool HasDatabase() const { return m_db != nullptr; }
    // What the caller stores in the preset after an "OK".
    const std::string& GetDatabaseName() const { return m_db_name; }
    const coef_filter& GetFilter() const { return m_filter; }
    // "version: ... build date: ..." of the open database, read anew.
    std::string GetDatabaseInfo();

private:
    friend struct coeff_wizard_probe;

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnChange(wxCommandEvent& event);
    void OnListChoice(wxCommandEvent& event);
    void OnWideband(wxCommandEvent& event);
    void OnNameEntered(wxCommandEvent& event);

    void create_controls();
    void set_properties();
    void do_layout();

    // Opens `name` inside the database folder; tells the user and gives null
    // when it cannot be used.
    std::unique_ptr<cwfe_util> open_database(const std::string& name);
    void refresh();
    // Runs `work` (database queries) with a progress indication that shows
    // when it takes longer than a moment.
    template <typename Work>
    void with_progress(Work work);
    void show_values(int list, const std::vector<std::string>& values, int32_t count);
    void show_value_labels(int list, const std::string& value);
    void end_with(int result);

    vantrel_coeff* m_preset;
    std::unique_ptr<cwfe_util> m_db;
    std::string m_db_name;
    coef_filter m_filter;
    int m_selection[list_count] = {};
    uint8_t m_wideband = 0;
    uint8_t m_restore = 0;
    int32_t m_count = 0;
    slow_work_progress* m_progress = nullptr; // while queries run

    wxStaticText* title_text = nullptr;
    wxStaticLine* title_line = nullptr;
    wxStaticText* db_label = nullptr;
    wxTextCtrl* db_name_field = nullptr;
    wxButton* change_button = nullptr;
    wxStaticText* info_label = nullptr;
    wxStaticLine* info_line = nullptr;
    wxStaticText* filter_label = nullptr;
    wxStaticText* count_caption = nullptr;
    wxStaticText* count_label = nullptr;
    value_list_combo* list[list_count] = {};
    wxStaticText* symbol[list_count] = {};
    wxStaticText* subscript[list_count] = {};
    // Zref: R1, R2, C2; the others use the first caption and value only.
    wxStaticText* caption[list_count][3] = {};
    wxStaticText* value[list_count][3] = {};
    wxCheckBox* wideband_box = nullptr;
    wxButton* ok_button = nullptr;
    wxButton* cancel_button = nullptr;
    wxButton* reset_button = nullptr;
    wxButton* help_button = nullptr;

    wxDECLARE_EVENT_TABLE();
};
