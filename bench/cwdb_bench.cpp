// The coefficient wizard's questions and a project load's database lookups,
// at the model level, on generated databases (bench_cwdb.h) of 100,000 and
// 1,000,000 records, each beside SQLite answering the same question on its
// own connection. Part of project_bench; not a test.
#include "bench/bench_cwdb.h"
#include "model/cwfe_util.h"
#include "model/impedance.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench_cwdb;

// A filter that names one record, as the wizard's OK has it.
coef_filter one_record()
{
    coef_filter filter;
    filter.zref = "600_450_30";
    filter.rprot = "25";
    filter.rfuse = "0";
    filter.cemi = "10";
    return filter;
}

void set_counters(benchmark::State& state)
{
    state.counters["records"] = static_cast<double>(state.range(0));
    if (state.range(1) >= 0)
        state.SetLabel(shape_names[state.range(1)]);
}

// ---- Wizard lists: Zref, Rprot, Rfuse and Cemi under no choice yet ----

void wizard_lists(benchmark::State& state)
{
    cwfe_util db(family, database(state.range(0), shape(state.range(1))));
    coef_filter none;
    for (auto _ : state) {
        const impedance_lists* lists = db.querry_impedances(&none);
        if (!lists || lists->zref_count != zref_count())
            state.SkipWithError("wrong lists");
        benchmark::DoNotOptimize(lists);
    }
    set_counters(state);
}

// SQLite's "select distinct" for each list and its count of the records.
void sqlite_lists(benchmark::State& state)
{
    raw_db db(database(state.range(0), shape(state.range(1))));
    for (auto _ : state)
        if (db.lists() != zref_count() + 10 + (state.range(0) > 100000 ? 10 : 1) + 1)
            state.SkipWithError("wrong rows");
    set_counters(state);
}

// ---- Number of matching records ----

void wizard_count(benchmark::State& state)
{
    cwfe_util db(family, database(state.range(0)));
    coef_filter none;
    const where_clause where = db.build_where_clause(&none);
    for (auto _ : state)
        if (db.get_element_count(&where, "*") != state.range(0))
            state.SkipWithError("wrong count");
    set_counters(state);
}

void sqlite_count(benchmark::State& state)
{
    raw_db db(database(state.range(0)));
    for (auto _ : state)
        if (db.run("select count(*) from coef_wiz_coefs where device_name=? and is_wideband=0.0") != 1)
            state.SkipWithError("no count");
    set_counters(state);
}

// ---- The chosen record's register map ----

void wizard_prompts(benchmark::State& state)
{
    cwfe_util db(family, database(state.range(0)));
    const coef_filter chosen = one_record();
    std::vector<regmap_entry> entries;
    for (auto _ : state)
        if (!db.querry_prompts(&chosen, entries) || entries.size() != 33)
            state.SkipWithError("no map");
    set_counters(state);
}

void sqlite_prompts(benchmark::State& state)
{
    raw_db db(database(state.range(0)));
    for (auto _ : state)
        if (db.run("select coefs from coef_wiz_coefs where device_name=? and rfuse=0 and rsurge=25 and emi_cap=10 "
                   "and is_wideband=0.0 and r1=600 and r2=450 and c1=30",
                   {}, 1) != 1)
            state.SkipWithError("no record");
    set_counters(state);
}

// ---- Opening the database and its check, as the wizard and a load do ----

void wizard_open(benchmark::State& state)
{
    for (auto _ : state) {
        cwfe_util db(family, database(state.range(0)));
        if (!db.is_usable())
            state.SkipWithError("not usable");
    }
    set_counters(state);
}

// ---- A project load with N impedance presets on one database ----

void db_project_load(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = db_project(count);
    current_device = 1;
    std::unique_ptr<vantrel_config> general = create_general_config(1);
    project_description target;
    target.device = 1;
    target.general_config = general.get();
    target.categories.push_back({"Impedance", {}});
    const preset_maker make = factory_for(1);
    for (auto _ : state) {
        project_load_result result = load_project_file(path, target, make);
        if (result.status != project_load_status::loaded || result.categories.empty() ||
            result.categories[0].presets.size() != static_cast<std::size_t>(count) || !result.categories[0].all_valid)
            state.SkipWithError("not loaded");
    }
    state.counters["presets"] = static_cast<double>(count);
}

// SQLite's own lookups of the same records: for each, the record's
// coefficients and whether another record matches (its query run to the end).
void sqlite_lookups(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    db_project(count);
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

#define ON_DATABASES ArgsProduct({{100000, 1000000}, {-1}})->Unit(benchmark::kMillisecond)->MinTime(1.0)
// Every shape on 100,000 and on 1,000,000 records.
#define ON_SHAPES                                                                                                   \
    ArgsProduct({{100000, 1000000},                                                                                \
                 {plain, indexed, view, expr_key, expr_only, no_rowid, join_view, sorted_view, integer_key, partial}})  \
        ->Unit(benchmark::kMillisecond)                                                                             \
        ->MinTime(1.0)

BENCHMARK(wizard_lists)->ON_SHAPES;
BENCHMARK(sqlite_lists)->ON_SHAPES;
BENCHMARK(wizard_count)->ON_DATABASES;
BENCHMARK(sqlite_count)->ON_DATABASES;
BENCHMARK(wizard_prompts)->ON_DATABASES;
BENCHMARK(sqlite_prompts)->ON_DATABASES;
BENCHMARK(wizard_open)->ON_DATABASES;
BENCHMARK(db_project_load)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(sqlite_lookups)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
