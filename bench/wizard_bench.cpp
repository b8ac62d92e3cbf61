// The coefficient wizard timed at the window, as a user meets it: from the
// click on "SEARCH DATABASE" until the wizard shows its lists, and from a
// pick in a list until the lists show what it leaves; on 100,000 and
// 1,000,000 records (bench_cwdb.h). Beside each, in the same run: the
// database work of that step through the model, and SQLite's own "select
// distinct" for the same lists. Last, a project load with 40 database
// presets into the main window, beside the model's load of the same file
// and SQLite's 40 lookups. Needs a display and is not a test:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build-rel/wizard_bench
#include "app/chip_select_dialog.h"
#include "app/config_tool_tree.h"
#include "app/main_frame.h"
#include "app/my_app.h"
#include "app/project_commands.h"
#include "bench/bench_cwdb.h"
#include "editors/impedance/coeff_sel_wiz_ui.h"
#include "editors/impedance/vantrel_coeff_ui_ctrl.h"
#include "widgets/value_list_combo.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/modalhook.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

struct coeff_wizard_probe {
    static value_list_combo* list(coeffSelWizUI* w, int i) { return w->list[i]; }
};

namespace {

using namespace bench_cwdb;
using clock_type = std::chrono::steady_clock;
constexpr device_type bench_device = 1;

class bench_app : public MyApp {
public:
    bool OnInit() override { return true; }
};

// Lets the toolkit do what it left for later: layout, painting, deletions.
void settle(wxWindow* window = nullptr)
{
    if (window)
        window->Update();
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
    if (window)
        window->Update();
}

// The wizard is shown (not run modally) and painted, the time taken, and it
// is cancelled; every other box is answered OK.
class answers : public wxModalDialogHook {
public:
    clock_type::time_point shown;
    std::size_t zref_entries = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<chipSelectDialog*>(dialog))
            return bench_device;
        if (auto* wizard = dynamic_cast<coeffSelWizUI*>(dialog)) {
            wizard->Show();
            settle(wizard);
            shown = clock_type::now();
            zref_entries = coeff_wizard_probe::list(wizard, 0)->GetCount();
            wizard->Hide();
            return coeffSelWizUI::result_cancel;
        }
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};
answers* hook = nullptr;

vantrel_api_tool_frame* main_frame()
{
    static vantrel_api_tool_frame* frame = [] {
        vantrel_api_tool_frame* made = create_main_frame();
        settle(made);
        return made;
    }();
    return frame;
}

// An impedance preset whose database is the one of `records` records.
std::unique_ptr<vantrel_coeff> preset_on(int64_t records)
{
    current_device = bench_device;
    coef_db_directory = run_folder();
    preset_objects made = create_preset_object(bench_device, "Impedance");
    std::unique_ptr<vantrel_coeff> preset(dynamic_cast<vantrel_coeff*>(made.config.release()));
    preset->is_db = true;
    preset->file = database_name(records, plain);
    return preset;
}

void set_counters(benchmark::State& state) { state.counters["records"] = static_cast<double>(state.range(0)); }

// ---- Opening: the click until the wizard shows its lists ----

void window_open(benchmark::State& state)
{
    std::unique_ptr<vantrel_coeff> preset = preset_on(state.range(0));
    auto* editor = new vantrel_coeffUI_ctrl(main_frame()->GetTree(), wxID_ANY, "IMPEDANCE", preset.get());
    editor->Show();
    settle(editor);
    for (auto _ : state) {
        hook->zref_entries = 0;
        const clock_type::time_point click = clock_type::now();
        wxCommandEvent event(wxEVT_BUTTON, vantrel_coeffUI_iface::ID_SEARCH_DB);
        event.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(event);
        state.SetIterationTime(std::chrono::duration<double>(hook->shown - click).count());
        if (hook->zref_entries != static_cast<std::size_t>(zref_count()) + 1)
            state.SkipWithError("the wizard lacks its lists");
        settle();
    }
    editor->Destroy();
    settle();
    set_counters(state);
}

// The model's part: open and check the database, read its lists and its
// information text.
void db_open(benchmark::State& state)
{
    const std::string path = database(state.range(0));
    for (auto _ : state) {
        cwfe_util db(family, path);
        coef_filter none;
        const impedance_lists* lists = db.querry_impedances(&none);
        if (!lists || lists->zref_count != zref_count() || db_about_text(db).empty())
            state.SkipWithError("wrong lists");
    }
    set_counters(state);
}

void sqlite_open(benchmark::State& state)
{
    const std::string path = database(state.range(0));
    for (auto _ : state) {
        raw_db db(path);
        db.lists();
        db.run("select * from coef_wiz_info");
    }
    set_counters(state);
}

// ---- A pick: the list's entry until the lists show what it leaves ----
//
// Second argument: 0 picks the Zref 600_450_30 (every list narrows), 1 the
// Rprot 25 (the Zref list keeps its 10,000 values).

const char* const picked_text[] = {"600_450_30", "25"};

coef_filter picked_filter(int64_t which)
{
    coef_filter filter;
    (which == 0 ? filter.zref : filter.rprot) = picked_text[which];
    return filter;
}

void window_pick(benchmark::State& state)
{
    std::unique_ptr<vantrel_coeff> preset = preset_on(state.range(0));
    auto* editor = new vantrel_coeffUI_ctrl(main_frame()->GetTree(), wxID_ANY, "IMPEDANCE", preset.get());
    editor->Show();
    auto* wizard = new coeffSelWizUI(editor, preset.get(), wxID_ANY, "COEFF WIZARD");
    wizard->Show();
    settle(wizard);
    const int list_index = static_cast<int>(state.range(1));
    value_list_combo* list = coeff_wizard_probe::list(wizard, list_index);
    int entry = -1;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (list->GetString(i) == picked_text[state.range(1)])
            entry = static_cast<int>(i);
    if (entry < 0)
        state.SkipWithError("no such entry");
    for (auto _ : state) {
        if (entry < 0)
            break;
        const clock_type::time_point pick = clock_type::now();
        list->Pick(entry);
        settle(wizard);
        state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - pick).count());
        // Back to no choice, untimed.
        coeff_wizard_probe::list(wizard, list_index)->Pick(0);
        settle(wizard);
    }
    wizard->Destroy();
    editor->Destroy();
    settle();
    set_counters(state);
}

void db_pick(benchmark::State& state)
{
    cwfe_util db(family, database(state.range(0)));
    const coef_filter filter = picked_filter(state.range(1));
    for (auto _ : state)
        if (!db.querry_impedances(&filter) || db_about_text(db).empty())
            state.SkipWithError("no lists");
    set_counters(state);
}

void sqlite_pick(benchmark::State& state)
{
    raw_db db(database(state.range(0)));
    for (auto _ : state) {
        if (state.range(1) == 0)
            db.lists(" and r1=? and r2=? and c1=?", {600, 450, 30});
        else
            db.lists(" and rsurge=?", {25});
        db.run("select * from coef_wiz_info");
    }
    set_counters(state);
}

// ---- A project with 40 database presets loaded into the main window ----

void window_project_load(benchmark::State& state)
{
    const std::string path = db_project(static_cast<int>(state.range(0)));
    vantrel_api_tool_frame* frame = main_frame();
    for (auto _ : state) {
        load_config_file(frame->CommandContext(), wxString::FromUTF8(path));
        settle(frame);
    }
    if (frame->GetTree()->GetCount() < static_cast<unsigned>(state.range(0)))
        state.SkipWithError("the tree lacks presets");
    state.counters["presets"] = static_cast<double>(state.range(0));
}

void model_project_load(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = db_project(count);
    current_device = bench_device;
    std::unique_ptr<vantrel_config> general = create_general_config(bench_device);
    project_description target;
    target.device = bench_device;
    target.general_config = general.get();
    target.categories.push_back({"Impedance", {}});
    const preset_maker make = factory_for(bench_device);
    for (auto _ : state) {
        project_load_result result = load_project_file(path, target, make);
        if (result.status != project_load_status::loaded || !result.categories[0].all_valid)
            state.SkipWithError("not loaded");
    }
    state.counters["presets"] = static_cast<double>(count);
}

void sqlite_project_lookups(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    raw_db db(database(100000));
    const std::string sql = "select coefs from coef_wiz_coefs where device_name=? and rfuse=? and rsurge=? and "
                            "emi_cap=10 and is_wideband=0.0 and r1=? and r2=? and c1=?";
    for (auto _ : state)
        for (int i = 0; i < count; ++i) {
            const chosen_record r = record_of(i, count);
            if (db.run(sql, {r.rfuse, r.rsurge, r.r1, r.r2, r.c1}) != 1)
                state.SkipWithError("no single record");
        }
    state.counters["presets"] = static_cast<double>(count);
}

#define RECORDS Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
#define PICKS ArgsProduct({{100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond)

BENCHMARK(window_open)->RECORDS->UseManualTime();
BENCHMARK(db_open)->RECORDS;
BENCHMARK(sqlite_open)->RECORDS;
BENCHMARK(window_pick)->PICKS->UseManualTime();
BENCHMARK(db_pick)->PICKS;
BENCHMARK(sqlite_pick)->PICKS;
BENCHMARK(window_project_load)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(model_project_load)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(sqlite_project_lookups)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

wxIMPLEMENT_APP_NO_MAIN(bench_app);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxTheApp->SetExitOnFrameDelete(false);
    answers answering;
    hook = &answering;
    answering.Register();
    benchmark::RunSpecifiedBenchmarks();
    answering.Unregister();
    if (wxWindow* frame = wxTheApp->GetTopWindow())
        frame->Destroy();
    settle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
