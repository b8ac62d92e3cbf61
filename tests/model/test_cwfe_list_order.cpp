// The wizard's lists come in the order the database gives them: the same
// values in the same order as one query per list and nested queries for the
// Zref list (cwdb_nested_lists.h), on the sample database and on generated
// ones with shuffled records and odd cells.
#include "model/cwfe_util.h"

#include "cwdb_fixture.h"
#include "cwdb_generator.h"
#include "cwdb_nested_lists.h"

#include <gtest/gtest.h>

namespace {

const std::string work_dir = std::string(TEST_WORK_DIR) + "/cwdb";

// Filters a user can reach from the empty one: each band, then one value of
// each list, then the first value of every list.
std::vector<coef_filter> reachable_filters(const std::string& path, cwfe_util& db)
{
    std::vector<coef_filter> filters;
    for (bool wideband : {false, true}) {
        coef_filter base;
        base.is_wideband = wideband;
        filters.push_back(base);
        const nested_lists lists = nested_reference_lists(path, db.build_where_clause(&base), &base);
        std::string coef_filter::*fields[] = {&coef_filter::zref, &coef_filter::rprot, &coef_filter::rfuse,
                                             &coef_filter::cemi};
        const std::vector<std::string>* values[] = {&lists.zref, &lists.rprot, &lists.rfuse, &lists.cemi};
        coef_filter all = base;
        for (int i = 0; i < 4; ++i) {
            for (std::size_t k = 0; k < values[i]->size() && k < 2; ++k) {
                coef_filter one = base;
                one.*fields[i] = (*values[i])[values[i]->size() - 1 - k];
                filters.push_back(one);
            }
            if (!values[i]->empty())
                all.*fields[i] = values[i]->front();
        }
        filters.push_back(all);
    }
    return filters;
}

void expect_same_lists(const std::string& path, const std::string& device)
{
    cwfe_util db(device, path);
    ASSERT_TRUE(db.is_usable()) << path;
    for (const coef_filter& filter : reachable_filters(path, db)) {
        SCOPED_TRACE(device + " zref=" + filter.zref + " rprot=" + filter.rprot + " rfuse=" + filter.rfuse +
                     " cemi=" + filter.cemi + (filter.is_wideband ? " wideband" : ""));
        const where_clause where = db.build_where_clause(&filter);
        const nested_lists expected = nested_reference_lists(path, where, &filter);
        ASSERT_TRUE(expected.ok);
        const impedance_lists* lists = db.querry_impedances(&filter);
        ASSERT_NE(lists, nullptr);
        EXPECT_EQ(lists->zref_values, expected.zref);
        EXPECT_EQ(lists->rprot_values, expected.rprot);
        EXPECT_EQ(lists->rfuse_values, expected.rfuse);
        EXPECT_EQ(lists->cemi_values, expected.cemi);
        EXPECT_EQ(lists->total_count, static_cast<int32_t>(expected.zref.size() + expected.rprot.size() +
                                                           expected.rfuse.size() + expected.cemi.size()));
        EXPECT_EQ(db.get_element_count(&where, "*"), expected.records);
    }
}

TEST(cwfe_list_order, sample_database)
{
    const std::string path = make_sample_cwdb("order_sample.db", {"broken_cells.sql"});
    for (const char* device : {"Lv6451x", "Lv6462x", "Lv643x"})
        expect_same_lists(path, device);
}

generated_cwdb_shape odd_shape()
{
    generated_cwdb_shape shape;
    shape.devices = {"Lv6451x", "Lv6462x", "Lv643x"};
    shape.r1 = {600, 270, 125000, 900, 40000, 0};
    shape.r2 = {0, 750, 40000, 820};
    shape.c1 = {0, 150, 30};
    shape.rsurge = {20, 50, 10.5};
    shape.rfuse = {0, 20.7};
    shape.emi_cap = {10, 22};
    shape.both_bands = true;
    shape.kept = 0.7;
    shape.odd_every = 7;
    return shape;
}

// Three families, shuffled records with some combinations missing, Zrefs
// beyond 40000 ohms (two of them shown as "INF"), and every 7th record with
// an odd cell; in a table with REAL columns and in one without types, where
// an integer 600 and a real 600 are the same value to the database.
TEST(cwfe_list_order, generated_databases)
{
    generated_cwdb_shape shape = odd_shape();
    for (bool untyped : {false, true}) {
        shape.untyped = untyped;
        shape.seed = untyped ? 11 : 5;
        const std::string path = work_dir + (untyped ? "/order_untyped.db" : "/order_typed.db");
        std::filesystem::create_directories(work_dir);
        ASSERT_TRUE(make_generated_cwdb(path, shape));
        for (const std::string& device : shape.devices)
            expect_same_lists(path, device);
    }
}

// Indexes let the database answer a list in another order than a scan of
// the table, each query by an index of its own choosing (descending, with a
// collation, partial, on an expression, after device_name or alone, partial
// on one R1 value so that the plan changes with the value asked); a table
// that is not a plain one (a view, filtered, over a join or a union, a view
// with ORDER BY, also one met by an index walked backwards, a table without
// rowids, one whose INTEGER PRIMARY KEY is not in the records' order)
// answers through whatever it reads and sorts.
TEST(cwfe_list_order, databases_with_indexes_or_a_view)
{
    const std::vector<std::vector<std::string>> variants = {
        {"CREATE INDEX by_rsurge ON coef_wiz_coefs(rsurge)", "CREATE INDEX by_c1 ON coef_wiz_coefs(c1)"},
        {"CREATE INDEX by_device ON coef_wiz_coefs(device_name, emi_cap, rfuse)",
         "CREATE INDEX by_zref ON coef_wiz_coefs(r1, r2)"},
        {"CREATE UNIQUE INDEX by_coefs ON coef_wiz_coefs(coefs)"},
        {"ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored",
         "CREATE INDEX by_r2 ON coefs_stored(r2, r1)",
         "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored"},
        {"CREATE INDEX by_name ON coef_wiz_coefs(device_name)"},
        {"CREATE INDEX by_band ON coef_wiz_coefs(device_name, is_wideband, r1 DESC, c1)"},
        {"CREATE INDEX by_rfuse ON coef_wiz_coefs(rfuse COLLATE NOCASE DESC, rsurge)",
         "CREATE INDEX by_half ON coef_wiz_coefs(r2) WHERE r2 > 100"},
        {"CREATE INDEX by_sum ON coef_wiz_coefs(r1 + r2)", "CREATE INDEX by_emi ON coef_wiz_coefs(emi_cap, r1)"},
        {"ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored", "CREATE INDEX by_c1 ON coefs_stored(c1)",
         "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored WHERE rsurge <> 50"},
        {"ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored",
         "CREATE VIEW coef_wiz_coefs AS SELECT s.* FROM coefs_stored s JOIN coef_wiz_regmap m "
         "ON m.device_name = s.device_name"},
        {"CREATE TABLE sorted AS SELECT * FROM coef_wiz_coefs ORDER BY coefs DESC", "DROP TABLE coef_wiz_coefs",
         "CREATE TABLE coef_wiz_coefs (device_name TEXT, r1 REAL, r2 REAL, c1 REAL, rsurge REAL, rfuse REAL, "
         "emi_cap REAL, is_wideband REAL, coefs TEXT, PRIMARY KEY (coefs, device_name)) WITHOUT ROWID",
         "INSERT INTO coef_wiz_coefs SELECT * FROM sorted"},
        {"CREATE INDEX by_size ON coef_wiz_coefs(device_name, abs(r1))"},
        {"CREATE INDEX by_size ON coef_wiz_coefs(abs(r2) DESC)", "CREATE INDEX by_r1c1 ON coef_wiz_coefs(r1, c1)"},
        {"CREATE INDEX by_one ON coef_wiz_coefs(r2 DESC) WHERE r1 = 600",
         "CREATE INDEX by_narrow ON coef_wiz_coefs(c1) WHERE is_wideband = 0.0"},
        {"CREATE TABLE sorted AS SELECT * FROM coef_wiz_coefs ORDER BY coefs", "DROP TABLE coef_wiz_coefs",
         "CREATE TABLE coef_wiz_coefs (device_name TEXT, r1 REAL, r2 REAL, c1 REAL, rsurge REAL, rfuse REAL, "
         "emi_cap REAL, is_wideband REAL, coefs TEXT, PRIMARY KEY (device_name, coefs)) WITHOUT ROWID",
         "INSERT INTO coef_wiz_coefs SELECT * FROM sorted", "CREATE INDEX by_r2 ON coef_wiz_coefs(r2)"},
        {"CREATE TABLE sorted AS SELECT * FROM coef_wiz_coefs", "DROP TABLE coef_wiz_coefs",
         "CREATE TABLE coef_wiz_coefs (id INTEGER PRIMARY KEY, device_name TEXT, r1 REAL, r2 REAL, c1 REAL, "
         "rsurge REAL, rfuse REAL, emi_cap REAL, is_wideband REAL, coefs TEXT)",
         "INSERT INTO coef_wiz_coefs SELECT (rowid * 7919) % 100003, * FROM sorted"},
        {"ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored",
         "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored ORDER BY rsurge, c1 DESC"},
        {"ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored", "CREATE INDEX by_r1 ON coefs_stored(r1)",
         "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored ORDER BY emi_cap"},
        {"ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored",
         "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored ORDER BY r1, r2, c1"},
        {"ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored", "CREATE INDEX by_r1 ON coefs_stored(r1)",
         "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored ORDER BY r1 DESC"},
        {"ALTER TABLE coef_wiz_coefs RENAME TO coefs_stored",
         "CREATE VIEW coef_wiz_coefs AS SELECT * FROM coefs_stored WHERE rsurge < 30 UNION ALL "
         "SELECT * FROM coefs_stored WHERE NOT rsurge < 30 OR rsurge IS NULL"},
    };
    generated_cwdb_shape shape = odd_shape();
    std::filesystem::create_directories(work_dir);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(variants[i].front());
        shape.after_records = variants[i];
        shape.seed = 20 + static_cast<unsigned>(i);
        const std::string path = work_dir + "/order_indexed_" + std::to_string(i) + ".db";
        ASSERT_TRUE(make_generated_cwdb(path, shape));
        for (const std::string& device : shape.devices)
            expect_same_lists(path, device);
    }
}

} // namespace
