// Loading a project into the main window: the "Load Config" command's work
// after its file dialog (read and check the file, build the presets, replace
// the tree's items, then the tree's layout and painting), for projects of
// 100, 1,000 and 10,000 presets of the Lv6451x device spread over every
// category. Beside it, in the same run: the model's load of the same file
// alone, and a bare tree control in a bare frame filled with the same labels.
// Needs a display and is not a test:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build-rel/tree_bench
#include "app/chip_select_dialog.h"
#include "app/config_tool_tree.h"
#include "app/main_frame.h"
#include "app/my_app.h"
#include "app/project_commands.h"
#include "bench/bench_cwdb.h"
#include "model/gen_preset_names.h"
#include "model/project_xml.h"
#include "model/vdaa_general.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr device_type bench_device = 1;

// The tool's application without its start-up: the benchmark makes frames.
class bench_app : public MyApp {
public:
    bool OnInit() override { return true; }
};

// The product selector picks the device; message boxes are answered OK.
class answers : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<chipSelectDialog*>(dialog))
            return bench_device;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// Lets the toolkit do what it left for later: layout, deletions.
void settle()
{
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
}

// The same, and the window painted before and after.
void settle(wxWindow* window)
{
    window->Update();
    settle();
    window->Update();
}

// A project file of `count` presets, made through the main window's tree and
// its "Save Config" work; its category and preset names for the bare tree.
struct project_file {
    std::string path;
    std::vector<std::pair<std::string, std::vector<std::string>>> outline;

    explicit project_file(std::size_t count)
        // In this run's own folder: runs side by side keep their files apart.
        : path(bench_cwdb::run_folder() + "/tree_bench_" + std::to_string(count) + ".xml")
    {
        vantrel_api_tool_frame* frame = create_main_frame();
        ConfigToolTree* tree = frame->GetTree();
        std::vector<wxTreeItemId> categories;
        for (const default_tree_row& row : default_tree_rows(bench_device))
            if (!row.is_general()) {
                categories.push_back(tree->FindCategory(row.name));
                outline.push_back({row.name, {row.default_preset}});
            }
        for (std::size_t i = 0; i + categories.size() < count; ++i) {
            const std::size_t c = i % categories.size();
            const std::string name = "PRESET_" + std::to_string(i);
            const wxTreeItemId item = tree->AppendTreeItem(categories[c], name, false);
            tree->CreatePresetObject(tree->GetConfigData(item), outline[c].first);
            outline[c].second.push_back(name);
        }
        save_config_file(frame->CommandContext(), wxString::FromUTF8(path));
        frame->Destroy();
        settle();
    }
    ~project_file() { std::remove(path.c_str()); }
};

const project_file& file_of(std::size_t count)
{
    static std::map<std::size_t, std::unique_ptr<project_file>> files;
    std::unique_ptr<project_file>& file = files[count];
    if (!file)
        file = std::make_unique<project_file>(count);
    return *file;
}

void set_counters(benchmark::State& state) { state.counters["presets"] = static_cast<double>(state.range(0)); }

void tree_load(benchmark::State& state)
{
    const project_file& file = file_of(static_cast<std::size_t>(state.range(0)));
    vantrel_api_tool_frame* frame = create_main_frame();
    settle(frame);
    for (auto _ : state) {
        load_config_file(frame->CommandContext(), wxString::FromUTF8(file.path));
        settle(frame);
    }
    if (frame->GetTree()->GetCount() < static_cast<unsigned>(state.range(0)))
        state.SkipWithError("the tree lacks presets");
    frame->Destroy();
    settle();
    set_counters(state);
}

// The model's part of the same load: no window.
void model_load(benchmark::State& state)
{
    const project_file& file = file_of(static_cast<std::size_t>(state.range(0)));
    new_project target(bench_device);
    const preset_maker make = factory_for(bench_device);
    for (auto _ : state) {
        project_load_result result = load_project_file(file.path, target.description, make);
        if (result.status != project_load_status::loaded)
            state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(result.categories.data());
    }
    set_counters(state);
}

// A bare window: a frame holding a plain tree control of the same style,
// emptied and filled with the same category and preset labels.
void bare_tree_fill(benchmark::State& state)
{
    const project_file& file = file_of(static_cast<std::size_t>(state.range(0)));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxPoint(50, 50), wxSize(450, 600));
    auto* tree = new wxTreeCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT);
    frame->Show();
    settle(frame);
    for (auto _ : state) {
        tree->DeleteAllItems();
        const wxTreeItemId root = tree->AddRoot("Root");
        for (const auto& category : file.outline) {
            const wxTreeItemId item = tree->AppendItem(root, wxString::FromUTF8(category.first));
            for (const std::string& preset : category.second)
                tree->AppendItem(item, wxString::FromUTF8(preset));
        }
        settle(frame);
    }
    frame->Destroy();
    settle();
    set_counters(state);
}

#define PRESET_COUNTS Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)

BENCHMARK(tree_load)->PRESET_COUNTS;
BENCHMARK(model_load)->PRESET_COUNTS;
BENCHMARK(bare_tree_fill)->PRESET_COUNTS;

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
    answers hook;
    hook.Register();
    benchmark::RunSpecifiedBenchmarks();
    hook.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
