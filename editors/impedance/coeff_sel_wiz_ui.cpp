/*
 * Lets the user narrow a coefficient database to one record and copies that record's values into
 * the preset's working copy. Input handlers change m_wideband, m_filter or m_db and then call
 * refresh(), which queries the database and refills the lists, the record count and the state of
 * the OK button from the answer. Database opening and queries run through with_progress(), so the
 * database's tick callback finds a live progress object in m_progress. A newly named database
 * replaces m_db only after it has opened as usable. Without a usable database the constructor
 * stops before any control exists, so callers must check HasDatabase() before showing the dialog.
 */
#include "editors/impedance/coeff_sel_wiz_ui.h"

#include "editors/impedance/zref_help_dialog.h"
#include "model/file_util.h"
#include "model/impedance.h"
#include "model/name_table.h"
#include "model/vantrel_config.h"
#include "model/vantrel_tables.h"
#include "widgets/icons.h"

#include "widgets/editor_parts.h"
#include "widgets/preset_tree.h"
#include "widgets/slow_work_progress.h"
#include "widgets/value_list_combo.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/utils.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// Ids 0 to 3 belong to the four filter lists, whose window id is also their array index, so ids
// added here must stay clear of that range.
enum : int {
    ID_WIDEBAND = 4,
    ID_HELP = 5009,
    ID_DB_NAME = 5051,
    ID_CHANGE = 5052,
    ID_OK = 5100,
    ID_CANCEL = 5101,
    ID_RESET = 5111,
};

// Entry 0 of a list that has values is its header, so a selection index above 0 means a real
// value. The order must follow list_zref to list_cemi, as in the other arrays indexed by list.
const char* const list_headers[coeffSelWizUI::list_count] = {
    "--- Select Zref ---", "--- Select Rprot ---", "--- Select Rfuse ---", "--- Select Cemi  ---"};
const char* const no_matches = "--- No Matches ---";
const char* const undefined_value = "UNDEF";

const char* const list_tips[coeffSelWizUI::list_count] = {
    "Select the desired impedance presented at tip/ring - see help for diagram",
    "Specify the protection impedance value, in ohms. See help for diagram",
    "Specify the fuse/PTC resistance value in ohms. See help for diagram",
    "Specify the EMI capacitor value, in nF.",
};

wxString from_utf8(const std::string& text) { return wxString::FromUTF8(text); }

// Looked up at each call, so a database is opened for the device that is current at that moment.
const char* device_name() { return table_at(device_names, current_device); }

// The database folder and a name inside it.
std::string database_path(const std::string& name) { return coef_db_directory + "/" + name; }

// Maps a list index to its string in the given filter, which lets loops over the lists read or
// write either m_filter or a local copy. The pointer goes into the caller's object and is valid
// only as long as that object. Any index other than the first three yields cemi.
std::string* filter_text(coef_filter& filter, int list)
{
    switch (list) {
    case coeffSelWizUI::list_zref: return &filter.zref;
    case coeffSelWizUI::list_rprot: return &filter.rprot;
    case coeffSelWizUI::list_rfuse: return &filter.rfuse;
    default: return &filter.cemi;
    }
}

// Cuts a Zref text at each underscore. "220_820_115" has them at 3 and 7, so the pieces start at
// 0, 4 and 8 and give "220", "820" and "115". Text without an underscore comes back as one part,
// and empty text as one empty part, not as an empty vector.
std::vector<std::string> split_zref(const std::string& zref)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = zref.find('_', start);
        parts.push_back(zref.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

// The four lists share one handler, which tells them apart by the event's id. The name field sends
// its enter event only because it is created with wxTE_PROCESS_ENTER.
wxBEGIN_EVENT_TABLE(coeffSelWizUI, wxDialog)
    EVT_BUTTON(ID_OK, coeffSelWizUI::OnOK)
    EVT_BUTTON(ID_CANCEL, coeffSelWizUI::OnCancel)
    EVT_BUTTON(ID_RESET, coeffSelWizUI::OnReset)
    EVT_BUTTON(ID_HELP, coeffSelWizUI::OnHelp)
    EVT_BUTTON(ID_CHANGE, coeffSelWizUI::OnChange)
    EVT_COMBOBOX(coeffSelWizUI::list_zref, coeffSelWizUI::OnListChoice)
    EVT_COMBOBOX(coeffSelWizUI::list_rprot, coeffSelWizUI::OnListChoice)
    EVT_COMBOBOX(coeffSelWizUI::list_rfuse, coeffSelWizUI::OnListChoice)
    EVT_COMBOBOX(coeffSelWizUI::list_cemi, coeffSelWizUI::OnListChoice)
    EVT_CHECKBOX(ID_WIDEBAND, coeffSelWizUI::OnWideband)
    EVT_TEXT_ENTER(ID_DB_NAME, coeffSelWizUI::OnNameEntered)
wxEND_EVENT_TABLE()

coeffSelWizUI::coeffSelWizUI(wxWindow* parent, vantrel_coeff* preset, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long)
    : wxDialog(parent, id, title, pos, size,
               wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER |
                   wxCLIP_CHILDREN),
      m_preset(preset)
{
    // The preset is kept as a plain pointer and must outlive the wizard. Only its working copy is
    // changed here, on OK; storing the database name, filter and validity is left to the caller.
    SetIcon(application_icon());
    m_restore = preset->is_db ? 1 : 0;
    // A preset whose values are not from the database names a script file or
    // nothing: the database to start from is then the default one.
    m_db_name = preset->is_db && !preset->file.empty() ? preset->file : default_db_name;

    // On failure open_database() has already told the user. Returning here leaves every control
    // pointer null, so nothing that touches controls may run afterwards.
    m_db = open_database(m_db_name);
    if (!m_db)
        return;

    SetTitle("Zsynth Coefficient Wizard");
    // The order matters: set_properties() and do_layout() dereference the controls, and
    // do_layout() measures captions to size its blank lines.
    create_controls();
    set_properties();
    do_layout();

    // ChangeValue() sends no text event, unlike SetValue() on a text control.
    db_name_field->ChangeValue(from_utf8(m_db_name));
    if (m_restore == 1) {
        m_filter = preset->filter;
        // A restored filter value counts as a choice made by the user, so a later pick in another
        // list keeps it. Only zero or non-zero matters here; 1 is not looked up as a position.
        for (int i = 0; i < list_count; ++i)
            m_selection[i] = filter_text(m_filter, i)->empty() ? 0 : 1;
        // refresh() overwrites the filter's wideband flag from m_wideband, so the flag has to be
        // taken over before that call or the stored setting would be lost.
        m_wideband = m_filter.is_wideband ? 1 : 0;
        wideband_box->SetValue(m_wideband != 0);
    }
    // refresh() returns early when the query gives no result, and OK must already be disabled in
    // that case.
    ok_button->Disable();
    refresh();
    Fit();
    wideband_box->SetFocus();
}

coeffSelWizUI::~coeffSelWizUI() = default;

void coeffSelWizUI::create_controls()
{
    title_text = new wxStaticText(this, wxID_ANY, "COEFFICIENT SELECTION WIZARD", wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE_HORIZONTAL);
    title_line = new wxStaticLine(this, wxID_ANY);
    db_label = new wxStaticText(this, wxID_ANY, "COEFFICIENT DATABASE: ");
    db_name_field = new wxTextCtrl(this, ID_DB_NAME, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_PROCESS_ENTER);
    // GTK keeps drawing a selection after the focus has gone, which reads as
    // if the name still took the keys.
    db_name_field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        db_name_field->SelectNone();
        event.Skip();
    });
    change_button = new wxButton(this, ID_CHANGE, "CHANGE");
    info_label = new wxStaticText(this, wxID_ANY, "Unknown", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    info_line = new wxStaticLine(this, wxID_ANY);
    filter_label = new wxStaticText(this, wxID_ANY, "Coefficient Selection Filter");
    count_caption = new wxStaticText(this, wxID_ANY, "Number of Matching Records:  ");
    count_label = new wxStaticText(this, wxID_ANY, "0");

    // Symbols and captions are indexed by list number. A null caption ends a row early: Zref gets
    // three caption and value pairs, the others one, and their unused slots in caption and value
    // stay null.
    static const char* const symbols[list_count][2] = {{"Z", "REF"}, {"R", "PROT"}, {"R", "FUSE"}, {"C", "EMI"}};
    static const char* const captions[list_count][3] = {
        {"R1 = ", "R2 = ", "C2 = "}, {"RPROT = ", nullptr, nullptr}, {"RFUSE = ", nullptr, nullptr},
        {"CEMI = ", nullptr, nullptr}};
    for (int i = 0; i < list_count; ++i) {
        // The index i doubles as the window id, which is how OnListChoice() learns which list was
        // used.
        const wxString header = list_headers[i];
        // A list may hold tens of thousands of values: it is filled whole.
        list[i] = new value_list_combo(this, i, header);
        symbol[i] = new wxStaticText(this, wxID_ANY, symbols[i][0]);
        subscript[i] = new wxStaticText(this, wxID_ANY, symbols[i][1]);
        for (int k = 0; k < 3 && captions[i][k]; ++k) {
            caption[i][k] = new wxStaticText(this, wxID_ANY, captions[i][k]);
            value[i][k] = new wxStaticText(this, wxID_ANY, undefined_value);
        }
    }
    wideband_box = new wxCheckBox(this, ID_WIDEBAND, "Wideband");
    ok_button = new wxButton(this, ID_OK, "OK");
    cancel_button = new wxButton(this, ID_CANCEL, "CANCEL");
    reset_button = new wxButton(this, ID_RESET, "RESET");
    help_button = new wxButton(this, ID_HELP, "HELP");
}

void coeffSelWizUI::set_properties()
{
    SetBackgroundColour(editor_parts::grey_192());
    title_text->SetFont(editor_parts::bold_font(12));
    db_label->SetFont(editor_parts::bold_font(9));
    filter_label->SetFont(editor_parts::bold_font(9));
    db_name_field->SetMinSize(wxSize(250, -1));
    // Fonts are set before the sizers are built and the dialog is fitted, since a font changes the
    // best size of a control.
    for (wxButton* button : {change_button, ok_button, cancel_button, reset_button, help_button})
        button->SetFont(editor_parts::bold_font(8));
    // One width for the four lists, wide enough for every header and for
    // "--- No Matches ---", which a refill may show: GTK cannot draw a list
    // narrower than its entries.
    editor_parts::same_width({list[0], list[1], list[2], list[3]}, 150, -1,
                             {list_headers[0], list_headers[1], list_headers[2], list_headers[3], no_matches});
    for (int i = 0; i < list_count; ++i) {
        list[i]->SetToolTip(list_tips[i]);
        list[i]->SetSelection(0);
        symbol[i]->SetFont(editor_parts::bold_font(10));
        subscript[i]->SetFont(editor_parts::bold_font(8));
        // Value labels keep room for a value, so the rows do not jump.
        for (wxStaticText* label : value[i])
            if (label)
                label->SetMinSize(wxSize(std::max(48, label->GetBestSize().x), -1));
    }
    wideband_box->SetFont(editor_parts::plain_font(10));
    wideband_box->SetMinSize(wxSize(std::max(150, wideband_box->GetBestSize().x), -1));
    wideband_box->SetToolTip(
        "Check this box if the coeficient is to be used with the PCM mode set to wideband.");
}

void coeffSelWizUI::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(title_text, 0, wxEXPAND | wxALL, 5);
    column->Add(title_line, 0, wxEXPAND, 0);

    auto* db_row = new wxBoxSizer(wxHORIZONTAL);
    db_row->Add(db_label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    db_row->Add(db_name_field, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    db_row->Add(change_button, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    column->Add(db_row, 0, 0, 0);
    column->Add(info_label, 0, wxALL | wxALIGN_RIGHT, 5);
    column->Add(info_line, 0, wxEXPAND, 0);

    auto* filter_row = new wxBoxSizer(wxHORIZONTAL);
    filter_row->Add(filter_label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    filter_row->Add(count_caption, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 20);
    filter_row->Add(count_label, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 3);
    column->Add(filter_row, 0, 0, 0);

    static const int caption_gap[list_count] = {40, 28, 30, 30};
    for (int i = 0; i < list_count; ++i) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(list[i], 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 20);
        auto* sym = new wxBoxSizer(wxHORIZONTAL);
        sym->Add(symbol[i], 0, wxTOP | wxBOTTOM | wxLEFT, 2);
        // The subscript sits low beside its letter.
        sym->Add(subscript[i], 0, wxTOP | wxBOTTOM | wxRIGHT | wxALIGN_BOTTOM, 5);
        row->Add(sym, 0, wxALIGN_CENTER_VERTICAL, 0);
        auto* lines = new wxBoxSizer(wxVERTICAL);
        for (int k = 0; k < 3; ++k) {
            auto* line = new wxBoxSizer(wxHORIZONTAL);
            const int slot = i == list_zref ? k : (k == 1 ? 0 : -1);
            if (slot >= 0) {
                line->Add(caption[i][slot], 0, wxLEFT, caption_gap[i]);
                line->Add(value[i][slot], 0, wxLEFT, 3);
            } else {
                // Empty lines keep the single value on the middle line.
                line->Add(0, caption[i][0]->GetBestSize().y);
            }
            lines->Add(line, 0, 0, 0);
        }
        row->Add(lines, 0, wxALIGN_CENTER_VERTICAL, 0);
        column->Add(row, 0, wxTOP | wxBOTTOM, 2);
    }
    column->Add(wideband_box, 0, wxLEFT | wxTOP, 20);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(20);
    for (wxButton* button : {ok_button, cancel_button, reset_button, help_button})
        buttons->Add(button, 0, wxALL, 15);
    column->Add(buttons, 0, 0, 0);
    SetSizer(column);
}

template <typename Work>
void coeffSelWizUI::with_progress(Work work)
{
    // Before the wizard is shown the dialog sits over the window it was opened from.
    slow_work_progress progress(IsShown() ? this : GetParent(), "Coefficient Database",
                                "Reading the coefficient database ...");
    // The pointer is valid only while work() runs. Database callbacks can outlive this call, so it
    // is set back to null before the local progress object is destroyed. Calls must not be nested,
    // because the inner one would clear the pointer of the outer one.
    m_progress = &progress;
    work();
    m_progress = nullptr;
}

std::unique_ptr<cwfe_util> coeffSelWizUI::open_database(const std::string& name)
{
    std::unique_ptr<cwfe_util> db;
    with_progress([&] {
        // The callbacks are handed to the database object, which may live on as m_db. They
        // therefore capture this and their own copy of the name, not the locals of this function.
        // Both rely on the wizard outliving the database, which holds because m_db is its member.
        db = std::make_unique<cwfe_util>(
            device_name(), database_path(name),
            [this] {
                if (m_progress)
                    m_progress->tick();
            },
            // A failed query goes to the main window's log.
            [this, name](const std::string& line) {
                if (preset_tree* tree = find_preset_tree(this))
                    tree->LogMessage("Coefficient database " + from_utf8(name) + ": " + from_utf8(line));
            });
    });
    // The object exists even when opening failed, and its status and reason are read below before
    // it is discarded.
    if (db->is_usable())
        return db;
    wxString text;
    switch (db->status()) {
    case cwdb_incompatible: text = "DATABASE FILE IS INCOMPATIBLE - TRY A DIFFERENT VERSION"; break;
    case cwdb_open_failed: text = "CANNOT OPEN SPECIFIED DATABASE FILE - FILE OPEN ERROR"; break;
    case cwdb_no_memory: text = "OUT OF MEMORY"; break;
    case cwdb_locked:
        text = "DATABASE FILE IS LOCKED BY ANOTHER PROGRAM - TRY AGAIN LATER:\n" + from_utf8(name);
        break;
    case cwdb_not_a_file:
        text = "CANNOT OPEN SPECIFIED DATABASE FILE - " + from_utf8(db->reason()).Upper() + ":\n" + from_utf8(name);
        break;
    case cwdb_wal_unreadable:
        text = "CANNOT OPEN SPECIFIED DATABASE FILE - IT HOLDS CHANGES IN ITS WRITE-AHEAD LOG AND ITS FOLDER "
               "CANNOT BE WRITTEN:\n" +
               from_utf8(name);
        break;
    default: text = "CANNOT OPEN SPECIFIED DATABASE FILE:\n" + from_utf8(name); break;
    }
    // By now with_progress() has returned, so the progress object is gone before the modal message
    // appears.
    wxMessageDialog box(this, text, "ERROR", wxOK | wxICON_ERROR);
    box.ShowModal();
    return nullptr;
}

std::string coeffSelWizUI::GetDatabaseInfo()
{
    // Needs the open database, so the caller has to ask before the wizard is destroyed. Without a
    // database the text is empty.
    return m_db ? db_about_text(*m_db) : std::string();
}

void coeffSelWizUI::show_value_labels(int index, const std::string& text)
{
    // Empty text is kept away from split_zref(), which would return one empty part and blank the
    // first label instead of showing "UNDEF". A Zref with fewer than three parts shows "UNDEF" for
    // the rest, and parts past the third are not shown.
    if (index == list_zref) {
        const std::vector<std::string> parts =
            text.empty() ? std::vector<std::string>() : split_zref(text);
        for (int k = 0; k < 3; ++k)
            value[index][k]->SetLabel(k < static_cast<int>(parts.size()) ? from_utf8(parts[k]) : wxString(undefined_value));
    } else {
        value[index][0]->SetLabel(text.empty() ? wxString(undefined_value) : from_utf8(text));
    }
}

// Refills one list and its labels from a query result. With no values the list holds only "--- No
// Matches ---", with several it rests on its header, and a single value is selected at once.
void coeffSelWizUI::show_values(int index, const std::vector<std::string>& values, int32_t count)
{
    // Never read past what the query filled.
    const std::size_t n = std::min<std::size_t>(count < 0 ? 0 : count, values.size());
    std::vector<wxString> entries;
    entries.reserve(n + 1);
    if (n == 0) {
        entries.emplace_back(no_matches);
    } else {
        entries.emplace_back(list_headers[index]);
        for (std::size_t k = 0; k < n; ++k)
            entries.push_back(from_utf8(values[k]));
    }
    list[index]->Set(std::move(entries));
    // With one value the entries are the header and that value, so index 1 selects it and
    // GetValue() returns it, which OnOK() depends on. Otherwise index 0 shows the header or the
    // no-match text. m_selection is left alone, so this automatic selection does not become a
    // filter.
    list[index]->SetSelection(n == 1 ? 1 : 0);
    show_value_labels(index, n == 1 ? values[0] : std::string());
}

// Brings the dialog in line with m_db, m_filter and m_wideband. Whoever changes one of these calls
// it afterwards. If the query returns null, the lists, count and OK button keep their previous
// state.
void coeffSelWizUI::refresh()
{
    m_filter.is_wideband = m_wideband != 0;
    if (!m_db)
        return;
    const impedance_lists* lists = nullptr;
    with_progress([&] { lists = m_db->querry_impedances(&m_filter); });
    if (!lists)
        return;
    show_values(list_zref, lists->zref_values, lists->zref_count);
    show_values(list_rprot, lists->rprot_values, lists->rprot_count);
    show_values(list_rfuse, lists->rfuse_values, lists->rfuse_count);
    show_values(list_cemi, lists->cemi_values, lists->cemi_count);
    // OK needs exactly one value in each list. show_values() has then selected all four, so OnOK()
    // can take the record's full key from the lists even if the user picked only one or two of
    // them.
    ok_button->Enable(lists->zref_count == 1 && lists->rprot_count == 1 && lists->rfuse_count == 1 &&
                      lists->cemi_count == 1);

    // The lists come from one pass over the matching records, which counts them too.
    m_count = lists->record_count;
    count_label->SetLabel(from_utf8(number_text(m_count)));
    const std::string info = db_about_text(*m_db);
    info_label->SetLabel(info.empty() ? wxString("Unknown") : from_utf8(info));
    // The count and database info labels change width with their text, so the sizers have to place
    // them again.
    Layout();
}

void coeffSelWizUI::end_with(int result)
{
    // EndModal() is valid only for a dialog inside ShowModal(), hence the check.
    if (IsModal()) {
        EndModal(result);
    } else {
        // Answered without a modal loop (a dialog hook): keep the result.
        SetReturnCode(result);
        Hide();
    }
}

void coeffSelWizUI::OnOK(wxCommandEvent&)
{
    // The event can also arrive without a click on an enabled button, so the condition for a
    // single record is checked again here.
    if (!m_db || !ok_button->IsEnabled())
        return;
    // The stored filter names the whole record, so a project load finds it again.
    coef_filter chosen = m_filter;
    // Fills in the values that were selected automatically and never entered m_filter. Working on
    // a copy keeps the user's own filter unchanged if the read fails.
    for (int i = 0; i < list_count; ++i)
        *filter_text(chosen, i) = list[i]->GetValue().utf8_string();
    std::vector<regmap_entry> entries;
    bool read = false;
    with_progress([&] { read = m_db->querry_prompts(&chosen, entries); });
    if (!read) {
        // Closing would report the old values as the chosen set.
        wxMessageDialog box(this, "CANNOT READ THE COEFFICIENTS OF THE SELECTED RECORD", "ERROR",
                            wxOK | wxICON_ERROR);
        box.ShowModal();
        return;
    }
    // Runs only after the whole record has been read, so a failed query leaves the working copy
    // untouched.
    for (const regmap_entry& entry : entries)
        vantrel_coeff::set_coef_value(m_preset->working_copy, entry.address, entry.is_ram, entry.value);
    // GetFilter() must return the completed filter once the modal loop ends, so it is stored
    // before end_with().
    m_filter = chosen;
    end_with(result_ok);
}

void coeffSelWizUI::OnCancel(wxCommandEvent&)
{
    end_with(result_cancel);
}

void coeffSelWizUI::OnReset(wxCommandEvent&)
{
    // Clears both the record of what was picked and the filter strings; the open database stays.
    // m_wideband must be cleared along with the box, since SetValue() sends no event and refresh()
    // reads the member.
    std::fill(std::begin(m_selection), std::end(m_selection), 0);
    m_restore = 0;
    m_wideband = 0;
    for (value_list_combo* l : list)
        l->SetSelection(0);
    wideband_box->SetValue(false);
    m_filter.zref.clear();
    m_filter.rprot.clear();
    m_filter.rfuse.clear();
    m_filter.cemi.clear();
    m_filter.is_wideband = false;
    refresh();
}

// The help runs modally over the wizard: while the wizard is modal, the
// toolkit gives a modeless window no input, so its CLOSE could not be pressed.
void coeffSelWizUI::OnHelp(wxCommandEvent&)
{
    // A local object is enough because ShowModal() returns only after the help has been closed.
    zrefHelpDialog help(this, ID_HELP, "ZREF HELP");
    help.ShowModal();
}

void coeffSelWizUI::OnListChoice(wxCommandEvent& event)
{
    const int picked = event.GetId();
    if (picked < 0 || picked >= list_count)
        return;
    // Index 0 is the header, so picking it withdraws this list's filter. The stored index may no
    // longer fit after a refill, which is harmless because it is only compared with 0.
    m_selection[picked] = event.GetSelection();
    // The filter is rebuilt from all lists, not just the one used. If Zref was picked and Rprot
    // then shrank to one value by itself, m_selection is non-zero for Zref only, so Rprot stays
    // empty in the filter and is free to widen again when Zref is withdrawn.
    for (int i = 0; i < list_count; ++i) {
        // A list that shows only its header or "--- No Matches ---" has no
        // value to keep: its placeholder would make every later query fail.
        const bool chosen = m_selection[i] > 0 && list[i]->GetSelection() > 0;
        *filter_text(m_filter, i) = chosen ? list[i]->GetValue().utf8_string() : std::string();
    }
    refresh();
}

void coeffSelWizUI::OnWideband(wxCommandEvent& event)
{
    // Only the member is set, since refresh() copies it into the filter before querying.
    m_wideband = event.IsChecked() ? 1 : 0;
    refresh();
}

void coeffSelWizUI::OnNameEntered(wxCommandEvent&)
{
    const std::string name = db_name_field->GetValue().utf8_string();
    // The typed name is looked up in the current database folder. The result is held locally, so
    // after a failure m_db and m_db_name still belong together and the field goes back to the name
    // in use.
    std::unique_ptr<cwfe_util> db = open_database(name);
    if (!db) {
        db_name_field->ChangeValue(from_utf8(m_db_name));
        return;
    }
    // The filter is kept, so refresh() applies the same choices to the new database and may show
    // no matches.
    m_db = std::move(db);
    m_db_name = name;
    refresh();
}

void coeffSelWizUI::OnChange(wxCommandEvent&)
{
    std::string log = "Entry Path " + coef_db_directory + "\r\n";
    // The folder of the database in use; without one, the user's home folder
    // rather than the folder the tool was started from.
    const wxString start_folder = m_db ? from_utf8(coef_db_directory) : wxGetHomeDir();
    // A refused file brings the file dialog back. The loop ends when the user cancels or a
    // database opens, and the log collects a block for each file tried.
    for (;;) {
        wxFileDialog dialog(this, "Select database file (.db)", start_folder, from_utf8(m_db_name), "*.db",
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            break;
        const wxFileName chosen(dialog.GetPath());
        const std::string full_name = chosen.GetFullName().utf8_string();
        const std::string folder = chosen.GetPath().utf8_string();
        log += "PATH1 " + full_name + "\r\n";
        log += "FULL PATH" + chosen.GetFullPath().utf8_string() + "\r\n";
        log += "DIR" + folder + "\r\n";
        log += "FILE" + full_name + "\r\n";
        log += "DBNAME " + full_name + "\r\n";
        log += std::string("DEVICE ") + device_name() + "\r\n";

        // The open database stays until the chosen one proves usable, so a
        // refused file leaves the wizard, its name and folder as they were.
        const std::string previous_folder = coef_db_directory;
        // open_database() builds its path from this shared folder, so the folder has to be
        // switched before the call and put back if the file is refused.
        coef_db_directory = folder;
        std::unique_ptr<cwfe_util> db = open_database(full_name);
        if (!db) {
            coef_db_directory = previous_folder;
            continue;
        }
        m_db = std::move(db);
        m_db_name = full_name;
        db_name_field->ChangeValue(from_utf8(m_db_name));
        refresh();
        break;
    }
    // Reached after a cancel as well, in which case the log may hold just the entry path. A failed
    // write is only reported and does not affect the database now open.
    std::string error;
    if (!write_file_whole("dbopen.log", log, &error))
        wxLogMessage("Cannot write dbopen.log: %s", from_utf8(error));
}
