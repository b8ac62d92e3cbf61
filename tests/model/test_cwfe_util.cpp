/*
 * Checks cwfe_util against sample coefficient databases, from opening and the version check
 * through SQL conditions, value lists and counts to the register map and the script made from it.
 * The device name is given when the object is constructed and a coef_filter narrows its records.
 * build_where_clause turns the filter into SQL text plus bound values; counts take that clause,
 * while lists, prompts and scripts take the filter itself. Negative results tell failures apart:
 * -1 for an unusable database, -3 for a query that fails and, from gen_script, for a filter
 * without a usable record, -5 for a null filter, -10 for an output path that cannot be written.
 */
#include "model/cwfe_util.h"

#include "cwdb_fixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string work_dir = std::string(TEST_WORK_DIR) + "/cwdb";
const std::string data_dir = std::string(TEST_DATA_DIR) + "/cwdb";

// Takes its argument by value, so the lists owned by a cwfe_util keep their order and braced
// literals can be passed directly. Duplicates survive the sort, so a value listed twice still
// fails a comparison.
std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The arguments follow the order of the parts in the wizard, not that of the SQL columns: rprot is
// matched against the column rsurge and cemi against emi_cap, as the where clause tests below
// show.
coef_filter make_filter(const std::string& zref, const std::string& rprot, const std::string& rfuse,
                        const std::string& cemi, bool wideband = false)
{
    coef_filter f;
    f.zref = zref;
    f.rprot = rprot;
    f.rfuse = rfuse;
    f.cemi = cemi;
    f.is_wideband = wideband;
    return f;
}

// ---- Opening and the version check ----------------------------------------

TEST(cwfe_status, by_database_variant)
{
    // The entries of sql change the sample database after its normal contents; the calls pass
    // either the name of a script or a statement written out.
    struct variant {
        const char* name;
        std::vector<std::string> sql;
        int32_t status;
        bool usable;
    };
    // A differing patch version is a status of its own and still leaves the database usable, so
    // is_usable() must not be read as status() == cwdb_ok.
    const variant cases[] = {
        {"good.db", {}, cwdb_ok, true},
        {"patch.db", {"patch_differs.sql"}, cwdb_patch_differs, true},
        {"incompatible.db", {"incompatible.sql"}, cwdb_incompatible, false},
        {"empty_info.db", {"empty_info.sql"}, cwdb_no_version, false},
        {"missing_tables.db", {"missing_tables.sql"}, cwdb_count_failed, false},
    };
    for (const variant& v : cases) {
        std::string path = make_sample_cwdb(v.name, v.sql);
        cwfe_util db("Lv6451x", path);
        EXPECT_EQ(db.status(), v.status) << v.name;
        EXPECT_EQ(db.is_usable(), v.usable) << v.name;
        // The path is reported for a usable database and is empty otherwise, so a caller cannot
        // show an unusable file as the one in use.
        EXPECT_EQ(db.db_path_text(), v.usable ? path : std::string()) << v.name;
        // Queries on an unusable database fail at once.
        if (!v.usable) {
            EXPECT_EQ(db.get_element_count(nullptr, "*"), -1) << v.name;
            EXPECT_EQ(db.querry_impedances(nullptr), nullptr) << v.name;
        }
    }
}

TEST(cwfe_status, file_that_is_not_a_database)
{
    std::string path = data_dir + "/not_a_database.db";
    // The bytes are kept to compare later, since this file belongs to the test data and opening it
    // must not rewrite it.
    std::string before = read_file_text(path);
    {
        cwfe_util db("Lv6451x", path);
        // SQLite reads a file's header when it first needs it, not in the open call. A file of
        // other content therefore opens and fails at the first query, which gives the same status
        // as missing tables and not cwdb_open_failed.
        EXPECT_EQ(db.status(), cwdb_count_failed);
        EXPECT_FALSE(db.is_usable());
    }
    EXPECT_EQ(read_file_text(path), before);
}

TEST(cwfe_status, missing_database_is_reported_and_not_created)
{
    fs::create_directories(work_dir);
    std::string path = work_dir + "/no_such.db";
    // A file left by an earlier run would make the open succeed and the existence check below
    // meaningless.
    fs::remove(path);
    {
        cwfe_util db("Lv6451x", path);
        EXPECT_EQ(db.status(), cwdb_open_failed);
    }
    // SQLite's plain sqlite3_open creates a missing file, so this holds only while the database is
    // opened without permission to create.
    EXPECT_FALSE(fs::exists(path));

    cwfe_util unnamed("Lv6451x", "");
    EXPECT_EQ(unnamed.status(), cwdb_open_failed);
}

// Another program's exclusive transaction locks readers out: after a
// moment's wait the database is named locked, not taken for a file without
// its tables; once the lock goes it opens again.
TEST(cwfe_status, a_database_locked_by_another_program_is_named_locked)
{
    const std::string path = make_sample_cwdb("locked.db");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Must be constructed before the exclusive transaction begins; it stands for a wizard that
    // already had the database open when the other program locked it.
    cwfe_util opened_before("Lv6451x", path);
    ASSERT_TRUE(opened_before.is_usable());
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The second round shows that a repeated open under the same lock gives the same answer as the
    // first one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        cwfe_util db("Lv6451x", path);
        EXPECT_EQ(db.status(), cwdb_locked) << attempt;
        EXPECT_FALSE(db.is_usable());
        EXPECT_EQ(db.get_element_count(nullptr, "*"), -1);
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    cwfe_util db("Lv6451x", path);
    EXPECT_EQ(db.status(), cwdb_ok);
    // An object opened before the lock stays open and answers after it.
    EXPECT_TRUE(opened_before.is_usable());
    EXPECT_GT(opened_before.get_element_count(nullptr, "*"), 0);

    // Opened right after the lock was found, it still waits out another
    // program's brief write instead of failing its queries.
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Lets the lock go after 200 ms while the main thread is inside the query below. The lambda
    // copies the pointer, and the main thread leaves the connection alone until the join.
    std::thread writer([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    // An EXPECT, not an ASSERT: an ASSERT would return from the test on failure, and destroying a
    // thread that has not been joined ends the whole program.
    EXPECT_GT(db.get_element_count(nullptr, "*"), 0);
    // The join has to come before the close, because the thread still uses the connection for its
    // ROLLBACK.
    writer.join();
    sqlite3_close(other);
}

// While another program's lock holds an open back, the progress is told
// again and again: here the other program lets go at the third call, and
// the database opens.
TEST(cwfe_status, a_wait_for_a_lock_tells_the_progress)
{
    const std::string path = make_sample_cwdb("lock_wait.db");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    int calls = 0;
    bool let_go = false;
    // The callback runs inside the constructor, on this same thread. If the open waited without
    // calling it, nobody would release the lock and the status would be cwdb_locked.
    cwfe_util db("Lv6451x", path, [&] {
        if (++calls == 3)
            let_go = sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    // True only if the third call was reached and its ROLLBACK worked; without this check an open
    // that never met the lock would pass as well.
    EXPECT_TRUE(let_go);
    EXPECT_EQ(db.status(), cwdb_ok);
    sqlite3_close(other);
}

TEST(cwfe_status, compatibility_versions)
{
    // Major and minor must both be 1. A missing patch counts as a match, so "1.1" is accepted like
    // "1.1.0", while "1.1.7" differs in the patch alone. A text without a minor number, such as
    // "1" or "1.", is incompatible.
    const struct {
        const char* stored;
        int32_t status;
    } cases[] = {
        {"1.1.0", cwdb_ok},         {"1.1", cwdb_ok},           {"1.1.7", cwdb_patch_differs},
        {"1.2.0", cwdb_incompatible}, {"2.1.0", cwdb_incompatible}, {"1", cwdb_incompatible},
        {"", cwdb_incompatible},    {"1.", cwdb_incompatible},
    };
    for (const auto& c : cases) {
        std::string update =
            std::string("UPDATE coef_wiz_info SET compat_version = '") + c.stored + "';";
        // The same file name serves every round; the cwfe_util of the previous round has been
        // destroyed by then, so its connection no longer holds the file.
        std::string path = make_sample_cwdb("version.db", {update});
        cwfe_util db("Lv6451x", path);
        EXPECT_EQ(db.status(), c.status) << "'" << c.stored << "'";
    }
}

TEST(cwfe_status, information_row)
{
    cwfe_util db("Lv6451x", make_sample_cwdb("info.db"));
    const db_info* info = db.about_db();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->version, "T1.0");
    EXPECT_EQ(info->compat_version, "1.1.0");
    EXPECT_EQ(info->column2, "test patterns");
    EXPECT_EQ(info->build_date, "2024-01-15");
    EXPECT_EQ(info->column4, "project test data");
    // The about text uses two of the five fields, the version and the build date.
    EXPECT_EQ(db_about_text(db), "version: T1.0 build date: 2024-01-15");
}

// ---- Where clauses ----------------------------------------------------------

TEST(cwfe_where, conditions_and_bound_values)
{
    cwfe_util db("Lv6451x", make_sample_cwdb("where.db"));

    EXPECT_EQ(db.build_where_clause(nullptr).text, "");

    // A field left empty adds no condition, so rsurge is missing from the text below. The Zref
    // text splits at its underscores into r1, r2 and c1.
    coef_filter f = make_filter("600_INF_30", "", "20", "10");
    where_clause w = db.build_where_clause(&f);
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.text, "where device_name=? and rfuse=? and emi_cap=? and is_wideband=0.0 and "
                      "r1=? and r2 >=? and c1=?");
    EXPECT_EQ(w.device_name, "Lv6451x");
    // The values stand in the order of their question marks: 20 for rfuse, 10 for emi_cap, then
    // 600, 40000 and 30 from the Zref. "INF" becomes the bound 40000 with >= in place of =. The
    // device name is bound too but is held apart, as it is text and these are doubles.
    EXPECT_EQ(w.values, (std::vector<double>{20, 10, 600, 40000, 30}));

    coef_filter empty = make_filter("", "", "", "", true);
    w = db.build_where_clause(&empty);
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.text, "where device_name=? and is_wideband=1.0");
    // Even a filter without values restricts the device and the band. The band is written into the
    // text as 0.0 or 1.0, so it takes no bound value.
    EXPECT_TRUE(w.values.empty());

    coef_filter all = make_filter("INF_0_0.5", "50", "20.7", "22");
    w = db.build_where_clause(&all);
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.text, "where device_name=? and rfuse=? and rsurge=? and emi_cap=? and "
                      "is_wideband=0.0 and r1 >=? and r2=? and c1=?");
    // rfuse comes before rsurge in the text, so 20.7 comes before 50 although make_filter takes
    // them the other way round. Changing the order of the conditions means changing the order of
    // the values with it.
    EXPECT_EQ(w.values, (std::vector<double>{20.7, 50, 22, 40000, 0, 0.5}));
}

// Texts that are not numbers never become SQL: the clause is refused, every
// query with it fails, and the database is unchanged.
TEST(cwfe_where, values_that_are_not_numbers_are_refused)
{
    std::string path = make_sample_cwdb("injection.db");
    cwfe_util db("Lv6451x", path);
    // Besides SQL fragments these cover texts a lenient number parser would accept: "nan",
    // "1e999", which overflows a double, and hexadecimal "0x14". A Zref needs exactly three parts,
    // and "INF" is not accepted as the third, c1.
    const coef_filter cases[] = {
        make_filter("", "", "20 or 1=1", ""),
        make_filter("", "1; DROP TABLE coef_wiz_coefs", "", ""),
        make_filter("", "", "", "nan"),
        make_filter("", "", "", "1e999"),
        make_filter("", "", "0x14", ""),
        make_filter("600_0_0 or 1=1", "", "", ""),
        make_filter("600_0", "", "", ""),
        make_filter("600_0_0_0", "", "", ""),
        make_filter("x_0_0", "", "", ""),
        make_filter("600_0_INF", "", "", ""),
        make_filter("600_0_0", "20", "0", "--- No Matches ---"),
    };
    for (const coef_filter& f : cases) {
        where_clause w = db.build_where_clause(&f);
        EXPECT_FALSE(w.ok) << f.zref << "|" << f.rprot << "|" << f.rfuse << "|" << f.cemi;
        // The refused clause is passed on deliberately: the count must look at ok and fail instead
        // of running with the conditions it has, which would count too many records.
        EXPECT_EQ(db.get_element_count(&w, "*"), -3);
        EXPECT_EQ(db.querry_impedances(&f), nullptr);
        std::vector<regmap_entry> entries;
        EXPECT_FALSE(db.querry_prompts(&f, entries));
        EXPECT_TRUE(entries.empty());
    }
    // The sample table starts with 7 records, so the same count here shows that the DROP TABLE
    // text above was not run.
    EXPECT_EQ(db.get_element_count(nullptr, "*"), 7);
}

// ---- Value lists and counts -------------------------------------------------

TEST(cwfe_lists, narrow_by_filter)
{
    std::string path = make_sample_cwdb("lists.db");
    struct list_case {
        const char* device;
        coef_filter filter;
        std::vector<std::string> zref, rprot, rfuse, cemi;
        int32_t records;
    };
    // The band is never left open: without the wideband flag a filter means narrowband, which is
    // why Lv6451x gives 4 records in the first case and its fifth appears only in the second.
    const list_case cases[] = {
        {"Lv6451x", make_filter("", "", "", ""),
         {"600_0_0", "270_750_150", "600_INF_30", "900_0_0"}, {"20", "50"}, {"0", "20.7"},
         {"10", "22"}, 4},
        {"Lv6451x", make_filter("", "", "", "", true), {"600_0_0"}, {"20"}, {"0"}, {"10"}, 1},
        // The stored 20.7 is offered as 20.7 and selects its record.
        {"Lv6451x", make_filter("", "", "20.7", ""), {"600_INF_30"}, {"20"}, {"20.7"}, {"10"}, 1},
        // "INF" selects the record stored with exactly 40000.
        {"Lv6451x", make_filter("600_INF_30", "", "", ""), {"600_INF_30"}, {"20"}, {"20.7"},
         {"10"}, 1},
        {"Lv6451x", make_filter("600_0_0", "", "", ""), {"600_0_0"}, {"20"}, {"0"}, {"10"}, 1},
        {"Lv6451x", make_filter("", "20", "", ""), {"600_0_0", "270_750_150", "600_INF_30"},
         {"20"}, {"0", "20.7"}, {"10"}, 3},
        {"Lv6451x", make_filter("", "", "", "22"), {"900_0_0"}, {"50"}, {"0"}, {"22"}, 1},
        {"Lv6451x", make_filter("", "", "99", ""), {}, {}, {}, {}, 0},
        {"Lv6462x", make_filter("", "", "", ""), {"600_0_0"}, {"20"}, {"0"}, {"10"}, 1},
        {"Lv643x", make_filter("", "", "", "", true), {}, {}, {}, {}, 0},
    };
    for (const list_case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " zref=" + c.filter.zref + " rprot=" + c.filter.rprot +
                     " rfuse=" + c.filter.rfuse + " cemi=" + c.filter.cemi);
        cwfe_util db(c.device, path);
        const impedance_lists* lists = db.querry_impedances(&c.filter);
        // No match is not a failure. For rfuse 99 the result is a valid object with four empty
        // lists; null is kept for refused filters and unusable databases.
        ASSERT_NE(lists, nullptr);
        // Compared as sorted lists, because this test is about which values are offered;
        // test_cwfe_list_order.cpp checks their order.
        EXPECT_EQ(sorted(lists->zref_values), sorted(c.zref));
        EXPECT_EQ(sorted(lists->rprot_values), sorted(c.rprot));
        EXPECT_EQ(sorted(lists->rfuse_values), sorted(c.rfuse));
        EXPECT_EQ(sorted(lists->cemi_values), sorted(c.cemi));
        EXPECT_EQ(lists->zref_count, static_cast<int32_t>(c.zref.size()));
        EXPECT_EQ(lists->rprot_count, static_cast<int32_t>(c.rprot.size()));
        EXPECT_EQ(lists->rfuse_count, static_cast<int32_t>(c.rfuse.size()));
        EXPECT_EQ(lists->cemi_count, static_cast<int32_t>(c.cemi.size()));
        // The total adds up the lengths of the lists, not the records. For rprot 20 it is 3 + 1 +
        // 2 + 1 = 7, while 3 records match.
        EXPECT_EQ(lists->total_count,
                  static_cast<int32_t>(c.zref.size() + c.rprot.size() + c.rfuse.size() + c.cemi.size()));
        where_clause w = db.build_where_clause(&c.filter);
        EXPECT_EQ(db.get_element_count(&w, "*"), c.records);
    }
}

TEST(cwfe_lists, whole_table_counts)
{
    cwfe_util db("Lv6451x", make_sample_cwdb("counts.db"));
    // A null clause drops the device condition as well, so this counts the records of all devices
    // and both bands.
    EXPECT_EQ(db.get_element_count(nullptr, "*"), 7);
    // The second argument goes into count(...) as it stands, which is what lets "distinct" be used
    // here and an unknown column fail below.
    EXPECT_EQ(db.get_element_count(nullptr, "distinct rfuse"), 2);
    EXPECT_EQ(db.get_element_count(nullptr, "distinct r1"), 3); // 600, 270, 900
    // A query the database cannot run.
    EXPECT_EQ(db.get_element_count(nullptr, "no_such_column"), -3);
}

// Empty (NULL) cells are skipped, never read as text; a record with an empty
// or unreadable coefficient list yields no register map.
TEST(cwfe_lists, empty_and_unreadable_cells)
{
    cwfe_util db("Lv6451x", make_sample_cwdb("broken.db", {"broken_cells.sql"}));
    ASSERT_TRUE(db.is_usable());
    coef_filter all = make_filter("", "", "", "");
    const impedance_lists* lists = db.querry_impedances(&all);
    ASSERT_NE(lists, nullptr);
    // 800 has no R2 and 1000 no C1.
    EXPECT_EQ(sorted(lists->zref_values),
              sorted({"600_0_0", "270_750_150", "600_INF_30", "900_0_0", "1200_0_0", "1400_0_0",
                      "1600_0_0"}));
    EXPECT_EQ(sorted(lists->rfuse_values), sorted({"0", "20.7"}));
    EXPECT_EQ(sorted(lists->cemi_values), sorted({"10", "22"}));

    // Both records are offered in the Zref list above, so a user can select them and meets the
    // failure only when the register map is asked for.
    for (const char* zref : {"1200_0_0", "1400_0_0"}) {
        coef_filter f = make_filter(zref, "20", "0", "10");
        where_clause w = db.build_where_clause(&f);
        // The count of 1 proves that the filter finds its record, so the failures that follow come
        // from the coefficient cell and not from a missing match.
        EXPECT_EQ(db.get_element_count(&w, "*"), 1) << zref;
        std::vector<regmap_entry> entries;
        EXPECT_FALSE(db.querry_prompts(&f, entries)) << zref;
        EXPECT_TRUE(entries.empty());
        EXPECT_EQ(db.gen_script(&f, work_dir + "/unused.txt"), -3);
    }
}

TEST(cwfe_lists, inf_text)
{
    // The limit itself counts as infinite, in step with the >= 40000 that a where clause makes of
    // "INF"; 39999.9 stays a number.
    EXPECT_EQ(cwfe_util::inf_text("40000"), "INF");
    EXPECT_EQ(cwfe_util::inf_text("125000.5"), "INF");
    EXPECT_EQ(cwfe_util::inf_text("39999.9"), "39999.9");
    EXPECT_EQ(cwfe_util::inf_text("600"), "600");
    EXPECT_EQ(cwfe_util::inf_text(""), "");
    EXPECT_EQ(number_text(-35), "-35");
    // The text has to read back as the stored number, because the where clause compares it with =.
    // Rounding noise in the digits would offer a value that selects nothing.
    EXPECT_EQ(db_value_text(20.7), "20.7");
    EXPECT_EQ(db_value_text(600), "600");
    EXPECT_EQ(db_value_text(0.1), "0.1");
}

// ---- Register map and script -----------------------------------------------

TEST(cwfe_prompts, register_map_of_one_record)
{
    cwfe_util db("Lv6451x", make_sample_cwdb("prompts.db"));
    coef_filter f = make_filter("600_0_0", "20", "0", "10");
    std::vector<regmap_entry> entries;
    ASSERT_TRUE(db.querry_prompts(&f, entries));
    ASSERT_EQ(entries.size(), 33u);
    // Most of these values repeat the address in both 16-bit halves, so a shifted list shows at
    // once: 540 is 0x021C, giving 0x021C021C. Entry 21 checks that a negative value keeps its
    // sign, and entry 32, the last, is the one here that is not RAM.
    const struct {
        std::size_t index;
        int32_t address;
        bool is_ram;
        int32_t value;
        const char* name;
    } expected[] = {
        {0, 540, true, 0x021C021C, "TXACEQ_C0"},
        {10, 563, true, 0x02330233, "ECFIR_C2"},
        {21, 574, true, -574, "ECIIR_A2"},
        {30, 666, true, 0x029A029A, "SPARE_666"},
        {31, 906, true, 0x038A038A, "RXACGAIN_SAVE"},
        {32, 45, false, 345, "RA"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(entries[e.index].address, e.address) << e.index;
        EXPECT_EQ(entries[e.index].is_ram, e.is_ram) << e.index;
        EXPECT_EQ(entries[e.index].value, e.value) << e.index;
        EXPECT_EQ(entries[e.index].name, e.name) << e.index;
    }
    EXPECT_FALSE(db.querry_prompts(nullptr, entries));
    // A filter no record matches.
    coef_filter none = make_filter("600_0_0", "20", "99", "10");
    EXPECT_FALSE(db.querry_prompts(&none, entries));
}

TEST(cwfe_prompts, shortest_list_bounds_the_map)
{
    cwfe_util db("Lv6451x", make_sample_cwdb("short.db", {"short_regmap.sql"}));
    coef_filter f = make_filter("600_0_0", "20", "0", "10");
    std::vector<regmap_entry> entries;
    ASSERT_TRUE(db.querry_prompts(&f, entries));
    // The lists of names, addresses and values are paired by index, so the map ends where the
    // shortest of them does instead of reading past its end.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "FIRST");
    EXPECT_EQ(entries[2].name, "THIRD");
    EXPECT_EQ(entries[2].address, 542);
    EXPECT_EQ(entries[2].value, 542 * 0x10001);
}

TEST(cwfe_script, writes_the_record_as_script)
{
    cwfe_util db("Lv6451x", make_sample_cwdb("script.db"));
    coef_filter f = make_filter("600_0_0", "20", "0", "10");
    std::string out = work_dir + "/script_out.txt";
    // Removes the output of an earlier run, so the text read below can only come from this call.
    fs::remove(out);
    ASSERT_EQ(db.gen_script(&f, out), 0);
    EXPECT_EQ(read_file_text(out),
              read_file_text(std::string(TEST_DATA_DIR) + "/ref/script_lv6451x_600_0_0.txt"));
}

// The query runs before the file is touched: a failure leaves it as it was.
TEST(cwfe_script, failures_leave_the_file_alone)
{
    std::string out = work_dir + "/kept.txt";
    fs::create_directories(work_dir);
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before gen_script is given its path.
        std::ofstream(out, std::ios::binary) << "keep me\n";
    }
    coef_filter f = make_filter("600_0_0", "20", "0", "10");
    coef_filter nothing = make_filter("600_0_0", "20", "99", "10");
    coef_filter injected = make_filter("600_0_0", "20", "0 or 1=1", "10");

    cwfe_util db("Lv6451x", make_sample_cwdb("script_fail.db"));
    EXPECT_EQ(db.gen_script(nullptr, out), -5);
    EXPECT_EQ(db.gen_script(&nothing, out), -3);
    EXPECT_EQ(db.gen_script(&injected, out), -3);
    // The filter is the valid one, so the query succeeds and the failure comes from opening the
    // output; the folder is not created for it, as the last check confirms.
    EXPECT_EQ(db.gen_script(&f, work_dir + "/no_such_folder/out.txt"), -10);

    cwfe_util bad("Lv6451x", make_sample_cwdb("script_bad.db", {"incompatible.sql"}));
    EXPECT_EQ(bad.gen_script(&f, out), -1);

    // Here the coefficient record exists but its device has no register map, so there are values
    // without addresses to write them to; it fails with the same -3 as a filter without a match.
    cwfe_util no_map("Lv6451x", make_sample_cwdb(
                                    "script_no_map.db",
                                    {"DELETE FROM coef_wiz_regmap WHERE device_name = 'Lv6451x';"}));
    EXPECT_EQ(no_map.gen_script(&f, out), -3);

    // Checked once after all the failing calls, so a single one that truncated or rewrote the file
    // would show here.
    EXPECT_EQ(read_file_text(out), "keep me\n");
    EXPECT_FALSE(fs::exists(work_dir + "/no_such_folder"));
}

} // namespace
