// The coefficient wizard's questions on a 100,000-record database (50 R1 x
// 20 R2 x 10 C1 x 10 Rprot values of one family, shuffled), each beside
// SQLite answering the same question in one query on its own connection.
// Part of project_bench; not a test.
#include "model/cwfe_util.h"
#include "tests/model/cwdb_generator.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const family = "Lv6451x";

std::vector<double> steps(double first, double step, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + step * i);
    return values;
}

// Made once per run, removed at exit.
const std::string& large_database()
{
    struct made {
        std::string path = (std::filesystem::temp_directory_path() / "vantrel_bench_cwdb_100k.db").string();
        made()
        {
            generated_cwdb_shape shape;
            shape.devices = {family};
            shape.r1 = steps(100, 20, 50);
            shape.r2 = steps(0, 50, 20);
            shape.c1 = steps(0, 10, 10);
            shape.rsurge = steps(0, 5, 10);
            if (!make_generated_cwdb(path, shape))
                throw std::runtime_error("cannot make " + path);
        }
        ~made() { std::remove(path.c_str()); }
    };
    static const made database;
    return database.path;
}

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

// A bare connection and one statement, as the baselines use them.
struct raw_query {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;

    explicit raw_query(const std::string& sql)
    {
        if (sqlite3_open_v2(large_database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~raw_query()
    {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // Runs the statement to its end (or its first row), reading `columns`
    // of each row; the number of rows.
    int64_t run(int columns, bool first_row_only = false)
    {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, family, -1, SQLITE_STATIC);
        int64_t rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_type(st, c) == SQLITE_FLOAT ? sqlite3_column_double(st, c)
                                                                                   : 0.0);
            if (first_row_only)
                break;
        }
        return rows;
    }
};

// ---- Wizard lists: Zref, Rprot, Rfuse and Cemi under no choice yet ----

void wizard_lists(benchmark::State& state)
{
    cwfe_util db(family, large_database());
    coef_filter none;
    for (auto _ : state) {
        const impedance_lists* lists = db.querry_impedances(&none);
        if (!lists || lists->zref_count != 10000)
            state.SkipWithError("wrong lists");
        benchmark::DoNotOptimize(lists);
    }
}

// The Zref list alone, as SQLite's own distinct gives it.
void sqlite_zref_list(benchmark::State& state)
{
    raw_query q("select distinct r1,r2,c1 from coef_wiz_coefs where device_name=? and is_wideband=0.0");
    for (auto _ : state)
        if (q.run(3) != 10000)
            state.SkipWithError("wrong rows");
}

// All four lists from one statement: the selected records read once into a
// temporary table, then each list's distinct values.
void sqlite_four_lists(benchmark::State& state)
{
    raw_query q("with picked as materialized (select r1,r2,c1,rsurge,rfuse,emi_cap from coef_wiz_coefs "
                "where device_name=? and is_wideband=0.0) "
                "select * from (select distinct r1,r2,c1 from picked) "
                "union all select * from (select distinct rsurge,null,null from picked) "
                "union all select * from (select distinct rfuse,null,null from picked) "
                "union all select * from (select distinct emi_cap,null,null from picked)");
    for (auto _ : state)
        if (q.run(3) != 10012)
            state.SkipWithError("wrong rows");
}

// ---- Number of matching records ----

void wizard_count(benchmark::State& state)
{
    cwfe_util db(family, large_database());
    coef_filter none;
    const where_clause where = db.build_where_clause(&none);
    for (auto _ : state)
        if (db.get_element_count(&where, "*") != 100000)
            state.SkipWithError("wrong count");
}

void sqlite_count(benchmark::State& state)
{
    raw_query q("select count(*) from coef_wiz_coefs where device_name=? and is_wideband=0.0");
    for (auto _ : state)
        if (q.run(1) != 1)
            state.SkipWithError("no count");
}

// ---- The chosen record's register map ----

void wizard_prompts(benchmark::State& state)
{
    cwfe_util db(family, large_database());
    const coef_filter chosen = one_record();
    std::vector<regmap_entry> entries;
    for (auto _ : state)
        if (!db.querry_prompts(&chosen, entries) || entries.size() != 33)
            state.SkipWithError("no map");
}

void sqlite_prompts(benchmark::State& state)
{
    raw_query q("select coefs from coef_wiz_coefs where device_name=? and rfuse=0 and rsurge=25 and emi_cap=10 "
                "and is_wideband=0.0 and r1=600 and r2=450 and c1=30");
    for (auto _ : state)
        if (q.run(1, true) != 1)
            state.SkipWithError("no record");
}

// ---- Opening the database, as the wizard does before its first lists ----

void wizard_open(benchmark::State& state)
{
    for (auto _ : state) {
        cwfe_util db(family, large_database());
        if (!db.is_usable())
            state.SkipWithError("not usable");
    }
}

#define ON_LARGE_DB Unit(benchmark::kMillisecond)->MinTime(1.0)

BENCHMARK(wizard_lists)->ON_LARGE_DB;
BENCHMARK(sqlite_zref_list)->ON_LARGE_DB;
BENCHMARK(sqlite_four_lists)->ON_LARGE_DB;
BENCHMARK(wizard_count)->ON_LARGE_DB;
BENCHMARK(sqlite_count)->ON_LARGE_DB;
BENCHMARK(wizard_prompts)->ON_LARGE_DB;
BENCHMARK(sqlite_prompts)->ON_LARGE_DB;
BENCHMARK(wizard_open)->ON_LARGE_DB;

} // namespace
