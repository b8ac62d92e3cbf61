// The Test-In limits window: edits its own copy of the tree's limits object
// and commits the copy on OK.
#pragma once

#include "editors/testin/tstin_cfg_ui_iface.h"
#include "model/tstin_config.h"
#include "widgets/entry_notice.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

class vantrel_tstin_cfgUI_ctrl : public vantrel_tstin_cfgUI_iface {
public:
    // `title` and `style` are replaced by the window's own; `config` is the
    // tree's and must outlive the window (the tree closes it first). The
    // window works on its own copy of it.
    vantrel_tstin_cfgUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, tstin_config* config,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    tstin_config* GetConfig() const { return config; }

private:
    // How a number field's text and its setting relate.
    enum class field_kind {
        limit,        // shown in V, mA or dB, stored in thousandths
        bounded_whole, // a whole number shown within the field's integer bounds
        whole,        // a whole number shown with three decimals
    };
    struct field_binding {
        wxNumBounded* field;
        int32_t tstin_settings::*setting;
        field_kind kind;
        std::string name; // as the status line names the field
        // A bounded whole number's bounds.
        int32_t min = INT32_MIN;
        int32_t max = INT32_MAX;
    };

    void bind_fields();
    // What every number field holds, typed or not, in the order of `fields`.
    std::vector<typed_reading> read_fields() const;
    // Reads every control. A bounded whole number is brought into its
    // field's bounds; another field no setting can hold keeps its setting;
    // typed text that names no entry of a list keeps the setting and is named
    // in `report`.
    void UpdateConfig(entry_report& report);
    // Fills every control; a whole number shown at one of its bounds is
    // named in `report`.
    void UpdateControls(entry_report& report);
    // "Inputs Valid", or the notices of the last Apply and every pair of
    // limits that no reading can pass.
    void show_report(const entry_report& report);
    std::string crossed_notice(const tstin_limit_pair& pair) const;
    // Reads the controls, brings back a threshold no RAM word holds and
    // shows the result; the notices name every field replaced or refused.
    entry_report apply();
    void OnApply(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void PrepareCommit() override;

    tstin_config* config;
    std::vector<field_binding> fields;

    wxDECLARE_EVENT_TABLE();
};
