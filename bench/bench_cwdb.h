// Coefficient databases for the benchmarks, made once per run in a folder
// of the run's own (removed at exit), so that runs side by side do not spoil
// each other's files:
//   records 100,000: 50 R1 x 20 R2 x 10 C1 x 10 Rprot values of one family;
//   records 1,000,000: the same times 10 Rfuse values;
// each as a plain table and in the other shapes below; records shuffled.
// Beside them, SQLite's own answers to the wizard's and the project load's
// questions, on connections of their own.
#pragma once

#include "model/cwfe_util.h"
#include "model/impedance.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "tests/model/cwdb_generator.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench_cwdb {

inline const char* const family = "Lv6451x";

enum shape {
    plain,
    indexed,      // an index on device_name
    view,         // a view over the table
    expr_key,     // an index on device_name and abs(r1)
    expr_only,    // an index on abs(r1) alone
    no_rowid,     // a table WITHOUT ROWID, keyed by device_name and coefs
    join_view,    // a view over the table joined with the register maps
    sorted_view,  // a view with ORDER BY r1, r2, c1
    integer_key,  // a table with an INTEGER PRIMARY KEY not in the records' order
    partial,      // a partial index on r2 for the records of one R1 value
    shape_count
};
inline const char* const shape_names[shape_count] = {
    "plain table",
    "table with an index",
    "view",
    "index on device_name, abs(r1)",
    "index on abs(r1)",
    "table WITHOUT ROWID",
    "view over a join",
    "view with ORDER BY",
    "table with an INTEGER PRIMARY KEY",
    "partial index on one R1 value",
};

// What makes each shape from the plain table.
inline const char* shape_sql(shape kind)
{
    switch (kind) {
    case indexed: return "CREATE INDEX by_device ON coef_wiz_coefs(device_name)";
    case view:
        return "ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored; "
               "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored";
    case expr_key: return "CREATE INDEX by_size ON coef_wiz_coefs(device_name, abs(r1))";
    case expr_only: return "CREATE INDEX by_size ON coef_wiz_coefs(abs(r1))";
    case no_rowid:
        return "ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored; "
               "CREATE TABLE coef_wiz_coefs (device_name TEXT, r1 REAL, r2 REAL, c1 REAL, rsurge REAL, rfuse REAL, "
               "emi_cap REAL, is_wideband REAL, coefs TEXT, PRIMARY KEY (device_name, coefs)) WITHOUT ROWID; "
               "INSERT INTO coef_wiz_coefs SELECT * FROM coefs_stored; DROP TABLE coefs_stored; VACUUM";
    case join_view:
        return "ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored; "
               "CREATE VIEW coef_wiz_coefs AS SELECT s.* FROM coefs_stored s JOIN coef_wiz_regmap m "
               "ON m.device_name = s.device_name";
    case sorted_view:
        return "ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored; "
               "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored ORDER BY r1, r2, c1";
    case integer_key:
        // 7919 and the prime 1000003 spread the keys over the records.
        return "ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored; "
               "CREATE TABLE coef_wiz_coefs (id INTEGER PRIMARY KEY, device_name TEXT, r1 REAL, r2 REAL, c1 REAL, "
               "rsurge REAL, rfuse REAL, emi_cap REAL, is_wideband REAL, coefs TEXT); "
               "INSERT INTO coef_wiz_coefs SELECT (rowid * 7919) % 1000003, * FROM coefs_stored; "
               "DROP TABLE coefs_stored; VACUUM";
    case partial: return "CREATE INDEX by_first ON coef_wiz_coefs(r2) WHERE r1 = 100.0";
    default: return "";
    }
}

// This run's folder.
inline const std::string& run_folder()
{
    struct folder {
        std::string path;
        folder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "vantrel_bench_XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot make a folder for the benchmark's files");
            path = pattern;
        }
        ~folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const folder made;
    return made.path;
}

inline std::vector<double> steps(double first, double step, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + step * i);
    return values;
}

inline bool run_sql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// The file name (inside run_folder()) of a database of `records` (100000 or
// 1000000) records of `kind`, made on first use.
inline std::string database_name(int64_t records, shape kind)
{
    static std::map<std::pair<int64_t, int>, std::string> made;
    std::string& name = made[{records, kind}];
    if (!name.empty())
        return name;
    const std::string plain_name = "cwdb_" + std::to_string(records) + ".db";
    const std::string plain_path = run_folder() + "/" + plain_name;
    if (kind == plain) {
        generated_cwdb_shape shape;
        shape.devices = {family};
        shape.r1 = steps(100, 20, 50);
        shape.r2 = steps(0, 50, 20);
        shape.c1 = steps(0, 10, 10);
        shape.rsurge = steps(0, 5, 10);
        if (records > 100000)
            shape.rfuse = steps(0, 2, 10);
        if (!make_generated_cwdb(plain_path, shape))
            throw std::runtime_error("cannot make " + plain_path);
        return name = plain_name;
    }
    const std::string source = run_folder() + "/" + database_name(records, plain);
    const std::string shaped = "cwdb_" + std::to_string(records) + "_" + std::to_string(kind) + ".db";
    const std::string path = run_folder() + "/" + shaped;
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    if (!run_sql(path, shape_sql(kind)))
        throw std::runtime_error("cannot shape " + path);
    return name = shaped;
}

inline std::string database(int64_t records, shape kind = plain)
{
    return run_folder() + "/" + database_name(records, kind);
}

// The Zref values and Rprot values of every database.
inline int64_t zref_count() { return 50 * 20 * 10; }

// A bare connection, as the baselines use it.
class raw_db {
public:
    explicit raw_db(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    ~raw_db()
    {
        for (auto& s : statements_)
            sqlite3_finalize(s.second);
        sqlite3_close(db_);
    }
    raw_db(const raw_db&) = delete;
    raw_db& operator=(const raw_db&) = delete;

    // Runs `sql` (prepared once) with the family bound first and `values`
    // after it, to its end or its `most` rows; the rows, each column read.
    int64_t run(const std::string& sql, const std::vector<double>& values = {}, int64_t most = -1)
    {
        sqlite3_stmt*& st = statements_[sql];
        if (!st && sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, family, -1, SQLITE_STATIC);
        for (std::size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_double(st, static_cast<int>(i) + 2, values[i]);
        int64_t rows = 0;
        while ((most < 0 || rows < most) && sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_type(st, c) == SQLITE_FLOAT ? sqlite3_column_double(st, c)
                                                                                   : 0.0);
        }
        return rows;
    }

    // The wizard's question under a condition (after the family and the
    // band): its four lists as SQLite's "select distinct" gives them, and
    // the number of records. The rows of the four lists.
    int64_t lists(const std::string& condition = "", const std::vector<double>& values = {})
    {
        const std::string where = " from coef_wiz_coefs where device_name=? and is_wideband=0.0" + condition;
        run("select count(*)" + where, values);
        return run("select distinct r1,r2,c1" + where, values) + run("select distinct rsurge" + where, values) +
               run("select distinct rfuse" + where, values) + run("select distinct emi_cap" + where, values);
    }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

// The records a project's database presets name: the i-th of `count`
// spread over the Zref values, each naming one record.
struct chosen_record {
    double r1, r2, c1, rsurge, rfuse;
};
inline chosen_record record_of(int i, int count)
{
    const int zref = static_cast<int>(int64_t(i) * zref_count() / count);
    return {100.0 + 20 * (zref / 200), 50.0 * (zref / 10 % 20), 10.0 * (zref % 10), 5.0 * (i % 10), 0.0};
}

// A project of `count` database presets on the 100,000-record database,
// which lies beside it; made once per count.
inline std::string db_project(int count)
{
    static std::map<int, std::string> made;
    std::string& path = made[count];
    if (!path.empty())
        return path;
    current_device = 1;
    const std::string db_name = database_name(100000, plain);
    std::vector<preset_objects> objects;
    project_description project;
    project.device = 1;
    std::unique_ptr<vantrel_config> general = create_general_config(1);
    project.general_config = general.get();
    project.categories.push_back({"Impedance", {}});
    for (int i = 0; i < count; ++i) {
        objects.push_back(create_preset_object(1, "Impedance"));
        auto* preset = dynamic_cast<vantrel_coeff*>(objects.back().config.get());
        const chosen_record r = record_of(i, count);
        preset->is_db = true;
        preset->file = db_name;
        preset->filter.zref = db_value_text(r.r1) + "_" + db_value_text(r.r2) + "_" + db_value_text(r.c1);
        preset->filter.rprot = db_value_text(r.rsurge);
        preset->filter.rfuse = db_value_text(r.rfuse);
        preset->filter.cemi = "10";
        project.categories[0].presets.push_back({"DB_PRESET_" + std::to_string(i), i == 0, preset, nullptr});
    }
    path = run_folder() + "/db_project_" + std::to_string(count) + ".xml";
    if (!save_project(project, path, nullptr))
        throw std::runtime_error("cannot write " + path);
    return path;
}

} // namespace bench_cwdb
