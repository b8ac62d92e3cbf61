#include "editors/testin/tstin_cfg_ui_ctrl.h"

#include "model/num_entry.h"

#include "model/num_util.h"
#include "widgets/editor_parts.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

wxBEGIN_EVENT_TABLE(vantrel_tstin_cfgUI_ctrl, vantrel_tstin_cfgUI_iface)
    EVT_BUTTON(wxID_APPLY, vantrel_tstin_cfgUI_ctrl::OnApply)
    EVT_BUTTON(wxID_CANCEL, vantrel_tstin_cfgUI_ctrl::OnCancel)
    EVT_BUTTON(wxID_OK, vantrel_tstin_cfgUI_ctrl::OnOK)
wxEND_EVENT_TABLE()

namespace {

constexpr const char* inputs_valid = "Inputs Valid";

// The entry times `scale`, truncated toward zero. A product that lies a few
// rounding steps below a whole number is that number: 1.001 V is 1001 mV, not
// the 1000 that 1.001 * 1000 = 1000.9999999999999 would truncate to. False
// when the result does not fit a signed 32-bit setting (or is no number).
bool scaled_entry(double entry, double scale, int32_t& stored)
{
    double product = entry * scale;
    const double nearest = std::round(product);
    if (std::fabs(product - nearest) <= 1e-13 * std::fmax(1.0, std::fabs(nearest)))
        product = nearest;
    return checked_int32(product, stored);
}

int32_t check_value(wxCheckBox* box) { return box->GetValue() ? 1 : 0; }

// The selected entry; typed text that names an entry (in any case) selects
// it, other text keeps the setting.
int32_t list_value(wxComboBox* list, int32_t current)
{
    int index = list->GetSelection();
    if (index == wxNOT_FOUND)
        index = list->FindString(list->GetValue(), false);
    return index == wxNOT_FOUND ? current : index;
}

// Whether list_value takes an entry of the list rather than keeping the
// setting.
bool names_an_entry(wxComboBox* list)
{
    return list->GetSelection() != wxNOT_FOUND || list->FindString(list->GetValue(), false) != wxNOT_FOUND;
}

} // namespace

vantrel_tstin_cfgUI_ctrl::vantrel_tstin_cfgUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title,
                                                   tstin_config* edited, const wxPoint& pos, const wxSize& size,
                                                   long style)
    : vantrel_tstin_cfgUI_iface(parent, id, title, pos, size, style), config(EditCopyOf(edited))
{
    bind_fields();
    config->working_copy = config->saved_copy;
    for (const field_binding& b : fields) {
        b.field->SetMinInt(b.min);
        b.field->SetMaxInt(b.max);
    }
    config->calc_lcr_thresholds();
    entry_report report;
    UpdateControls(report);
    show_report(report);
}

void vantrel_tstin_cfgUI_ctrl::bind_fields()
{
    using s = tstin_settings;
    const field_kind limit = field_kind::limit;
    using editor_parts::label_text;
    fields = {
        // The two thresholds come first: OnApply names them by their place.
        {lcroffhk_field, &s::lcroffhk, limit, label_text(lcroffhk_label)},
        {lcronhk_field, &s::lcronhk, limit, label_text(lcronhk_label)},
        {sample_size_field, &s::ringing_sample_size, field_kind::bounded_whole, label_text(sample_size_label), 16,
         255},
        {sample_interval_field, &s::ringing_sample_interval, field_kind::bounded_whole,
         label_text(sample_interval_label), 1, 10},
        {zero_dbm_field, &s::audio_zero_dbm_mvpk, field_kind::whole, label_text(zero_dbm_label)},
    };
    // A limit is named by its row and its column: "VBAT ON-HOOK MIN".
    auto cell_name = [](const limit_table& table, int row, int column) {
        std::string name = label_text(table.row_label[row]);
        if (table.columns == 4)
            name += " " + label_text(table.state[column / 2]);
        return name + " " + label_text(table.head[column]);
    };
    // Columns: on-hook min and max, off-hook min and max.
    int32_t s::*const dcfeed[8][4] = {
        {&s::vtip_on_min, &s::vtip_on_max, &s::vtip_off_min, &s::vtip_off_max},
        {&s::vring_on_min, &s::vring_on_max, &s::vring_off_min, &s::vring_off_max},
        {&s::vloop_on_min, &s::vloop_on_max, &s::vloop_off_min, &s::vloop_off_max},
        {&s::vbat_on_min, &s::vbat_on_max, &s::vbat_off_min, &s::vbat_off_max},
        {&s::itip_on_min, &s::itip_on_max, &s::itip_off_min, &s::itip_off_max},
        {&s::iring_on_min, &s::iring_on_max, &s::iring_off_min, &s::iring_off_max},
        {&s::iloop_on_min, &s::iloop_on_max, &s::iloop_off_min, &s::iloop_off_max},
        {&s::ilong_on_min, &s::ilong_on_max, &s::ilong_off_min, &s::ilong_off_max},
    };
    for (int r = 0; r < dcfeed_limits.rows; ++r)
        for (int c = 0; c < dcfeed_limits.columns; ++c)
            fields.push_back({dcfeed_limits.field[r][c], dcfeed[r][c], limit, cell_name(dcfeed_limits, r, c)});
    const struct {
        limit_table* table;
        int32_t s::*pairs[2][2];
    } tables[] = {
        {&ringing_limits, {{&s::ringing_vac_min, &s::ringing_vac_max}, {&s::ringing_vdc_min, &s::ringing_vdc_max}}},
        {&battery_limits, {{&s::battery_vbat_min, &s::battery_vbat_max}, {nullptr, nullptr}}},
        {&audio_limits,
         {{&s::audio_tx_gain_min, &s::audio_tx_gain_max}, {&s::audio_rx_gain_min, &s::audio_rx_gain_max}}},
    };
    for (const auto& t : tables)
        for (int r = 0; r < t.table->rows && r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                fields.push_back({t.table->field[r][c], t.pairs[r][c], limit, cell_name(*t.table, r, c)});
}

std::vector<typed_reading> vantrel_tstin_cfgUI_ctrl::read_fields() const
{
    std::vector<typed_reading> in;
    for (const field_binding& b : fields)
        in.push_back({b.field->TypedText(), b.field->GetDoubleValue()});
    return in;
}

void vantrel_tstin_cfgUI_ctrl::UpdateConfig(entry_report& report)
{
    tstin_settings& w = config->working_copy;
    for (const field_binding& b : fields) {
        const double scale = b.kind == field_kind::limit ? 1000.0 : 1.0;
        const double entry = b.field->GetDoubleValue();
        int32_t stored = 0;
        if (scaled_entry(entry, scale, stored))
            w.*b.setting = std::clamp(stored, b.min, b.max);
        else if (b.kind == field_kind::bounded_whole && !std::isnan(entry))
            w.*b.setting = entry > b.max ? b.max : b.min;
    }
    w.pcm_fmt = list_value(pcm_size_list, w.pcm_fmt);
    if (!names_an_entry(pcm_size_list)) {
        const bool listed = w.pcm_fmt >= 0 && w.pcm_fmt < static_cast<int32_t>(pcm_size_list->GetCount());
        const std::string kept =
            listed ? pcm_size_list->GetString(static_cast<unsigned>(w.pcm_fmt)).utf8_string() : "the setting";
        report.add(entry_notice::not_listed(editor_parts::label_text(pcm_size_label),
                                            pcm_size_list->GetValue().utf8_string(), kept + " kept"));
    }
    w.dcfeed_abort = list_value(dcfeed_abort_list, w.dcfeed_abort);
    w.ringing_abort = list_value(ringing_abort_list, w.ringing_abort);
    w.audio_abort = list_value(audio_abort_list, w.audio_abort);
    w.dcfeed_lcr = check_value(lcr_box);
    w.ringing_rtp = check_value(rtp_box);
}

void vantrel_tstin_cfgUI_ctrl::UpdateControls(entry_report& report)
{
    const tstin_settings& w = config->working_copy;
    for (const field_binding& b : fields) {
        const int32_t value = w.*b.setting;
        switch (b.kind) {
        case field_kind::limit: b.field->SetDoubleValue(value / 1000.0); break;
        case field_kind::bounded_whole: {
            b.field->SetIntValue(value);
            // The field shows its nearer bound and reads it back: the setting
            // takes it at the next Apply or OK, so the user is told.
            const int32_t shown = entry_leading_integer(b.field->GetValue().utf8_string());
            if (shown != value) {
                b.field->SetIntValue(shown);
                report.add(entry_notice::replaced(b.name, value, shown) + " at the next Apply or OK");
            }
            break;
        }
        case field_kind::whole: b.field->SetDoubleValue(value); break;
        }
    }
    editor_parts::select_checked(pcm_size_list, w.pcm_fmt);
    editor_parts::select_checked(dcfeed_abort_list, w.dcfeed_abort);
    editor_parts::select_checked(ringing_abort_list, w.ringing_abort);
    editor_parts::select_checked(audio_abort_list, w.audio_abort);
    lcr_box->SetValue(w.dcfeed_lcr != 0);
    rtp_box->SetValue(w.ringing_rtp != 0);
}

void vantrel_tstin_cfgUI_ctrl::show_report(const entry_report& report)
{
    // The model judges each pair; a crossed one is kept as entered, so it is
    // named on every showing and does not hold OK.
    entry_report shown = report;
    const std::vector<tstin_limit_pair> crossed = crossed_limits(config->working_copy);
    for (const tstin_limit_pair& pair : crossed)
        shown.add(crossed_notice(pair));
    // A crossed pair is the one judgement on the limits themselves; a value
    // the window replaced leaves limits that are valid, as in every editor.
    status_notices::show(this, crossed.empty() ? inputs_valid : "Inputs Invalid", shown.notices());
}

std::string vantrel_tstin_cfgUI_ctrl::crossed_notice(const tstin_limit_pair& pair) const
{
    std::string row = pair.min_name;
    for (const field_binding& b : fields)
        if (b.setting == pair.min)
            row = b.name.substr(0, b.name.rfind(' ')); // "ITIP OFF-HOOK MIN" names the row "ITIP OFF-HOOK"
    const tstin_settings& w = config->working_copy;
    return entry_notice::crossed(row, w.*pair.min / 1000.0, w.*pair.max / 1000.0);
}

entry_report vantrel_tstin_cfgUI_ctrl::apply()
{
    const std::vector<typed_reading> in = read_fields();
    entry_report report;
    UpdateConfig(report);
    // The model brings back a threshold whose RAM value no word can hold.
    config->calc_lcr_thresholds();
    // Each field against what the copy now holds, in the user's own text.
    const tstin_settings& w = config->working_copy;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const field_binding& b = fields[i];
        const bool limit = b.kind == field_kind::limit;
        report.compare_typed_cut(b.name, in[i], (w.*b.setting) / (limit ? 1000.0 : 1.0), limit ? 3 : 0);
    }
    UpdateControls(report);
    show_report(report);
    // The copy holds what OK would commit, so that Save and Generate can
    // tell what this window holds uncommitted.
    PrepareCommit();
    return report;
}

void vantrel_tstin_cfgUI_ctrl::OnApply(wxCommandEvent&) { apply(); }

void vantrel_tstin_cfgUI_ctrl::OnOK(wxCommandEvent&) { FinishOK(!apply().empty()); }

void vantrel_tstin_cfgUI_ctrl::PrepareCommit() { config->saved_copy = config->working_copy; }

void vantrel_tstin_cfgUI_ctrl::OnCancel(wxCommandEvent&) { CancelEdit(); }
