// What the Lv6451x and Lv643x general-parameters editors share: the frame's
// heading and button layout, the interrupt, power-alarm and GPIO pages with
// their bit mapping, and list helpers. The helpers of every editor are in
// widgets/editor_parts.h.
#pragma once

#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"

#include <wx/frame.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxNotebook;
class wxNumBounded;
class wxHexNum;
class wxBoxSizer;
class wxSizer;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace general_editor {

// Ids the event tables of both editors rely on.
enum : int {
    ID_CLEAR_ALL1 = 0, // .. ID_CLEAR_ALL1 + 3
    ID_SET_ALL1 = 4,   // .. ID_SET_ALL1 + 3
    ID_COARSE_SENSORS = 8,
    ID_GATE_DRIVE_INFO = 10,
};

// Replaces the list's entries by the table's entries up to its first "".
void fill_list(wxComboBox* list, const char* const* table, std::size_t count);
template <std::size_t N>
void fill_list(wxComboBox* list, const char* const (&table)[N])
{
    fill_list(list, table, N);
}

// "%.0f" without the locale's decimal separator.
wxString whole_number(double value);

// The maximum-VBATR line of the three general windows: its label and the
// read-only value beside it, legible and alike in all of them.
void style_max_vbatr(wxStaticText* label, wxTextCtrl* value);
wxBoxSizer* max_vbatr_row(wxStaticText* label, wxTextCtrl* value);

// The heading, its line, the notebook and the OK, Cancel and Apply buttons,
// as both editor frames arrange them; returns the frame's sizer.
wxSizer* frame_layout(wxStaticText* heading, wxStaticLine* heading_line, wxNotebook* notebook,
                      int notebook_border_sides, wxButton* ok, wxButton* cancel, wxButton* apply);

// One interrupt-enable register: its name, its check boxes in creation order
// with their bits (two per column, first over second).
struct irq_register {
    const char* name;
    int count;
    struct {
        const char* label;
        int bit;
    } boxes[8];
};
extern const irq_register irq_registers[4];

// The page "INTERRUPTS".
class irq_page {
public:
    void create(wxWindow* page);
    void set_properties();
    wxSizer* layout();

    // The register's byte from its boxes; other bits are 0.
    uint8_t read(int reg) const;
    void show(int reg, uint8_t bits);
    void set_all(int reg, bool checked);
    void show_values(const uint8_t values[4]);

    wxStaticText* name[4] = {};
    wxButton* clear_all[4] = {};
    wxButton* set_all_button[4] = {};
    wxStaticLine* name_line[4] = {};
    wxCheckBox* box[4][8] = {};
    wxStaticLine* band_line[4] = {};
    wxStaticLine* readout_line = nullptr;
    wxStaticText* readout_label[4] = {};
    wxHexNum* readout[4] = {};
};

// The page "POWER/THERMAL ALARMS".
class power_page {
public:
    void create(wxWindow* page, bool right_aligned_entries);
    void set_properties();
    wxSizer* layout();

    wxStaticText* threshold_label = nullptr;
    wxNumBounded* threshold = nullptr;
    wxStaticText* p_th_label = nullptr;
    wxHexNum* p_th = nullptr;
    wxStaticText* tau_label = nullptr;
    wxNumBounded* tau = nullptr;
    wxStaticText* coeff_label = nullptr;
    wxHexNum* coeff = nullptr;
    wxStaticText* low_power_label = nullptr;
    wxCheckBox* low_power = nullptr;
    wxStaticText* enhance_label = nullptr;
    wxHexNum* enhance = nullptr;
};

// The page "GPIO" for up to three pins. Pin n (1-based) owns bit 4 + n and
// bit n of the GPIO bytes, as the rows of gpio_rows say.
constexpr int gpio_rows = 7;
class gpio_page {
public:
    // The CONTROL, POLARITY and OUTPUT DRIVE lists of the second and third
    // pins are editable drop-downs, all other lists read-only.
    void create(wxWindow* page, int pin_count);
    void set_properties();
    wxSizer* layout();

    // GPIO, GPIO_CFG1..3 from the lists: any entry but the first sets the
    // pin's bit, as does typed text that names no entry (gpio_choice).
    void read(uint8_t bytes[4]) const;
    // Names each list whose typed text names no entry (judge_gpio_list).
    void judge(entry_report& report) const;
    void show(const uint8_t bytes[4]);
    void enable_lists(bool enable);
    void show_values(const uint8_t values[4]);

    int pins = 0;
    wxStaticText* title = nullptr;
    wxStaticLine* title_line = nullptr;
    wxStaticText* pin_name[3] = {};
    wxStaticLine* pin_line[3] = {};
    wxStaticLine* band_line[3] = {};
    wxStaticText* label[3][gpio_rows] = {};
    wxComboBox* list[3][gpio_rows] = {};
    wxStaticLine* coarse_line = nullptr;
    wxCheckBox* coarse = nullptr;
    wxStaticText* coarse_label = nullptr;
    wxStaticText* readout_label[4] = {};
    wxHexNum* readout[4] = {};
};

// What a GPIO list holds: its entry, or for an editable list with typed text
// the entry the text names (in any case), else -1, which sets the pin's bit
// as the second entry does.
int gpio_choice(const wxComboBox* list);
// Names in `report` an editable GPIO list whose typed text names neither
// entry, with the entry it stands for: "GPIO2 POLARITY: "xyz" is not in the
// list, NEG ACTIVE used".
void judge_gpio_list(const wxComboBox* list, const std::string& label, entry_report& report);

// The byte and bit of a GPIO list: row of gpio_rows, pin 1..3.
struct gpio_bit {
    int byte;
    int bit;
};
gpio_bit gpio_list_bit(int row, int pin);

// An entry whose setting the calculation may replace, named by its label.
struct watched_entry {
    const wxWindow* label;
    const wxNumBounded* entry;
    double* setting;
};

// What the user left typed in each entry (none where an entry still shows
// what the window gave it), taken before the window shows its values again.
std::vector<std::optional<std::string>> typed_texts(const std::vector<watched_entry>& entries);

// The status line after a calculation: whether the settings are valid, then
// each entry it replaced ("Inputs Valid: MAX VBAT DURING RINGING: 200 is out
// of range, set to 136"); notices that do not fit the line are listed in the
// window's NOTICES box.
void show_status(wxFrame* window, bool valid, const entry_report& report);

// Writes each notice of `report` into the main log, after the window's title,
// as the other editors write theirs.
void log_notices(wxFrame* window, const entry_report& report);

// The calculation, noting in `report` each of `entries` it replaced (VBATR
// above the maximum, or no number); with `typed` (Apply and OK, not the
// opening) each entry the user typed into is named in the user's own text,
// also a text that is no number whose value was kept. A window's copy
// publishes nothing.
//
// The model clears `valid` when it replaces an input (a lowered on-hook
// voltage, a power alarm input out of range), which judges what was typed,
// not what the window now holds and the next OK commits. After a replacement
// the values are calculated once more, so that the verdict is that of the
// values shown: an Apply or OK straight after, on the same values, gives the
// same one.
template <class Config>
void calculate_watched(Config& config, const std::vector<watched_entry>& entries, entry_report& report, bool typed)
{
    std::vector<double> read;
    for (const watched_entry& entry : entries)
        read.push_back(*entry.setting);
    const std::vector<std::optional<std::string>> texts =
        typed ? typed_texts(entries) : std::vector<std::optional<std::string>>(entries.size());
    config.calc_params();
    bool replaced = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        report.compare_typed(editor_parts::label_text(entries[i].label), texts[i], read[i], *entries[i].setting);
        // NaN in and NaN out would compare unequal: a NaN is always replaced.
        if (!(read[i] == *entries[i].setting))
            replaced = true;
    }
    if (replaced)
        config.calc_params();
    // The notices name a lowered VBATR; nothing else reads the flag.
    config.vbatr_clamped = 0;
}

// A window's entries beyond the watched ones judge nothing.
struct no_other_entries {
    void operator()(entry_report&) const {}
};

// The steps Apply and OK share: the controls into the working settings, the
// calculation, each entry judged as typed (`judge_others` names what became
// of the window's other entries), the controls refreshed, and every notice
// named in the status line (or the NOTICES box where the line is too short)
// and in the main log. No box interrupts the user: the entries already show
// what each value became. Returns what was named.
template <class Config, class ToConfig, class ToControls, class JudgeOthers = no_other_entries>
entry_report read_and_calculate(wxFrame* window, Config& config, const std::vector<watched_entry>& entries,
                                ToConfig to_config, ToControls to_controls, JudgeOthers judge_others = JudgeOthers())
{
    to_config();
    entry_report report;
    calculate_watched(config, entries, report, true);
    judge_others(report);
    to_controls();
    show_status(window, config.valid == 1, report);
    log_notices(window, report);
    return report;
}

// Apply: the shared steps; the window stays as it is.
template <class Config, class ToConfig, class ToControls, class JudgeOthers = no_other_entries>
void apply_steps(wxFrame* window, Config& config, const std::vector<watched_entry>& entries, ToConfig to_config,
                 ToControls to_controls, JudgeOthers judge_others = JudgeOthers())
{
    read_and_calculate(window, config, entries, to_config, to_controls, judge_others);
}

// OK's reading and calculation: true when they named anything, so that OK
// holds, the window showing the values as now held.
template <class Config, class ToConfig, class ToControls, class JudgeOthers = no_other_entries>
bool ok_steps(wxFrame* window, Config& config, const std::vector<watched_entry>& entries, ToConfig to_config,
              ToControls to_controls, JudgeOthers judge_others = JudgeOthers())
{
    return !read_and_calculate(window, config, entries, to_config, to_controls, judge_others).empty();
}

// The opening calculation of the saved settings. What it replaced (a default
// or a file's VBATR above the part's maximum, say) is named in the status
// line and the main log: the user has entered nothing yet. The entries show
// the replaced values, which an untouched OK commits.
template <class Config>
void open_steps(wxFrame* window, Config& config, const std::vector<watched_entry>& entries)
{
    entry_report report;
    calculate_watched(config, entries, report, false);
    show_status(window, config.valid == 1, report);
    log_notices(window, report);
}

} // namespace general_editor
