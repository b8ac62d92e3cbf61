// Coefficient databases of any size for the tests and the benchmark: every
// combination of the given values (some left out at random), in a shuffled
// but fixed order, with the information row this program accepts and a
// register map of 33 values per family.
#pragma once

#include <cstdint>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

struct generated_cwdb_shape {
    std::vector<std::string> devices{"Lv6451x"};
    std::vector<double> r1, r2, c1, rsurge;
    std::vector<double> rfuse{0};
    std::vector<double> emi_cap{10};
    bool both_bands = false;   // records for is_wideband 0 and 1
    double kept = 1.0;         // share of the combinations stored
    unsigned seed = 1;         // order and choice of the records
    bool untyped = false;      // columns declared without a type
    // Every n-th record (0: none) gets one odd cell in one of its six value
    // columns: NULL, a text, an integer, -0 or a copy of a neighbour's value.
    unsigned odd_every = 0;
    // Statements run once the records are in ("CREATE INDEX ..."), which can
    // change the order in which the database answers.
    std::vector<std::string> after_records;
};

namespace generated_cwdb_detail {

inline bool run(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// 33 values, like the register maps of the sample database.
inline std::string number_list(int first)
{
    std::string text = "{";
    for (int i = 0; i < 33; ++i)
        text += (i ? "," : "") + std::to_string(first + i * 65537);
    return text + "}";
}

} // namespace generated_cwdb_detail

// Creates `path` afresh; false when SQLite refuses any step.
inline bool make_generated_cwdb(const std::string& path, const generated_cwdb_shape& shape)
{
    using namespace generated_cwdb_detail;
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const char* real = shape.untyped ? "" : " REAL";
    const char* text = shape.untyped ? "" : " TEXT";
    bool ok = run(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN") &&
              run(db, std::string("CREATE TABLE coef_wiz_info (version") + text + ", compat_version" + text +
                          ", generator" + text + ", build_date" + text + ", notes" + text + ")") &&
              run(db, "INSERT INTO coef_wiz_info VALUES ('G1.0', '1.1.0', 'generated', '2024-06-01', 'test data')") &&
              run(db, std::string("CREATE TABLE coef_wiz_coefs (device_name") + text + ", r1" + real + ", r2" + real +
                          ", c1" + real + ", rsurge" + real + ", rfuse" + real + ", emi_cap" + real +
                          ", is_wideband" + real + ", coefs" + text + ")") &&
              run(db, std::string("CREATE TABLE coef_wiz_regmap (device_name") + text + ", is_ram" + text +
                          ", address" + text + ", name" + text + ")");

    std::string names = "{";
    for (int i = 0; i < 33; ++i)
        names += std::string(i ? "," : "") + "\"COEF_" + std::to_string(i) + "\"";
    names += "}";
    for (const std::string& device : shape.devices)
        ok = ok && run(db, "INSERT INTO coef_wiz_regmap VALUES ('" + device + "', "
                               "'{1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0}', '"
                               "{540,541,542,543,544,545,546,547,548,549,550,551,552,553,554,555,556,557,558,559,"
                               "560,561,562,563,564,565,566,567,568,569,570,571,45}', '" +
                               names + "')");

    struct record {
        std::size_t device;
        double v[7]; // r1, r2, c1, rsurge, rfuse, emi_cap, is_wideband
    };
    std::mt19937 rng(shape.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<record> records;
    const int bands = shape.both_bands ? 2 : 1;
    for (std::size_t d = 0; d < shape.devices.size(); ++d)
        for (double r1 : shape.r1)
            for (double r2 : shape.r2)
                for (double c1 : shape.c1)
                    for (double rsurge : shape.rsurge)
                        for (double rfuse : shape.rfuse)
                            for (double emi : shape.emi_cap)
                                for (int band = 0; band < bands; ++band)
                                    if (shape.kept >= 1.0 || unit(rng) < shape.kept)
                                        records.push_back({d, {r1, r2, c1, rsurge, rfuse, emi, double(band)}});
    for (std::size_t i = records.size(); i > 1; --i)
        std::swap(records[i - 1], records[std::uniform_int_distribution<std::size_t>(0, i - 1)(rng)]);

    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO coef_wiz_coefs VALUES (?,?,?,?,?,?,?,?,?)", -1, &insert,
                                  nullptr) == SQLITE_OK;
    for (std::size_t i = 0; ok && i < records.size(); ++i) {
        const record& r = records[i];
        sqlite3_bind_text(insert, 1, shape.devices[r.device].c_str(), -1, SQLITE_TRANSIENT);
        for (int c = 0; c < 7; ++c)
            sqlite3_bind_double(insert, c + 2, r.v[c]);
        if (shape.odd_every && i % shape.odd_every == shape.odd_every - 1) {
            const int column = 2 + static_cast<int>(rng() % 6);
            switch (rng() % 5) {
            case 0: sqlite3_bind_null(insert, column); break;
            case 1: sqlite3_bind_text(insert, column, "n/a", -1, SQLITE_STATIC); break;
            case 2: sqlite3_bind_int64(insert, column, static_cast<sqlite3_int64>(r.v[column - 2])); break;
            case 3: sqlite3_bind_double(insert, column, -0.0); break;
            default: sqlite3_bind_double(insert, column, records[(i + 1) % records.size()].v[column - 2]); break;
            }
        }
        const std::string coefs = number_list(static_cast<int>(i));
        sqlite3_bind_text(insert, 9, coefs.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    for (const std::string& sql : shape.after_records)
        ok = ok && run(db, sql);
    ok = ok && run(db, "COMMIT");
    return sqlite3_close(db) == SQLITE_OK && ok;
}
