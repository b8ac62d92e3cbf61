// The coefficient database: tables and rows built from the fuzzer's bytes
// into a scratch SQLite file, then opened, listed, counted and queried as
// the coefficient wizard and the impedance load do.
#include "fuzz_support.h"
#include "model/cwfe_util.h"
#include "model/impedance.h"
#include "model/num_util.h"
#include "model/preset_factory.h"
#include "model/vantrel_tables.h"
#include "tests/model/cwdb_nested_lists.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>
#include <tinyxml.h>
#include <vector>

namespace {

// The input is text, one row a line: a table ("info", "coefs" or "regmap"),
// then its cells, separated by tabs. A cell is "n" (NULL), "i" and an
// integer, "r" and a real, or "t" and a text; anything else is a text. A
// line "shape N" before the rows picks a variant of the tables: 1 without
// coef_wiz_info, 2 with a two-column coef_wiz_info, 3 without
// coef_wiz_coefs, 4 with untyped coef_wiz_coefs columns, 5 without
// coef_wiz_regmap, 6 with indexes on coef_wiz_coefs (made after the rows),
// 7 with an index on an expression and a partial one on one R1 value, 8 as
// a view with ORDER BY, 9 as a view over a join, 10 as a view ordered
// backwards along an index, 11 as a table WITHOUT ROWID.
// A line "device N" picks the device (0 to 2).
const char* const info_create =
    "CREATE TABLE coef_wiz_info (version TEXT, compat_version TEXT, generator TEXT, build_date TEXT, notes TEXT)";
const char* const short_info_create = "CREATE TABLE coef_wiz_info (version TEXT, compat_version TEXT)";
const char* const coefs_create =
    "CREATE TABLE coef_wiz_coefs (device_name TEXT, r1 REAL, r2 REAL, c1 REAL, rsurge REAL, rfuse REAL, "
    "emi_cap REAL, is_wideband REAL, coefs TEXT)";
const char* const untyped_coefs_create =
    "CREATE TABLE coef_wiz_coefs (device_name, r1, r2, c1, rsurge, rfuse, emi_cap, is_wideband, coefs)";
const char* const regmap_create =
    "CREATE TABLE coef_wiz_regmap (device_name TEXT, is_ram TEXT, address TEXT, name TEXT)";

std::vector<std::string> split_text(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

void bind_cell(sqlite3_stmt* st, int index, const std::string& cell)
{
    const std::string rest = cell.empty() ? std::string() : cell.substr(1);
    switch (cell.empty() ? ' ' : cell[0]) {
    case 'n': sqlite3_bind_null(st, index); return;
    case 'i': sqlite3_bind_int64(st, index, std::strtoll(rest.c_str(), nullptr, 10)); return;
    case 'r': sqlite3_bind_double(st, index, parse_real(rest.c_str())); return;
    case 't': sqlite3_bind_text(st, index, rest.data(), static_cast<int>(rest.size()), SQLITE_TRANSIENT); return;
    default: sqlite3_bind_text(st, index, cell.data(), static_cast<int>(cell.size()), SQLITE_TRANSIENT); return;
    }
}

bool build_database(const std::string& path, const std::string& text, device_type& device)
{
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    std::vector<std::string> lines = split_text(text, '\n');
    int shape = 0;
    device = 1;
    for (const std::string& line : lines) {
        if (line.compare(0, 6, "shape ") == 0)
            shape = std::atoi(line.c_str() + 6);
        else if (line.compare(0, 7, "device ") == 0)
            device = static_cast<device_type>(std::strtoul(line.c_str() + 7, nullptr, 10) % 3);
    }
    if (shape != 1)
        sqlite3_exec(db, shape == 2 ? short_info_create : info_create, nullptr, nullptr, nullptr);
    if (shape != 3)
        sqlite3_exec(db, shape == 4 ? untyped_coefs_create : coefs_create, nullptr, nullptr, nullptr);
    if (shape != 5)
        sqlite3_exec(db, regmap_create, nullptr, nullptr, nullptr);
    for (const std::string& line : lines) {
        std::vector<std::string> cells = split_text(line, '\t');
        const std::string table = cells[0];
        if (cells.size() < 2 || (table != "info" && table != "coefs" && table != "regmap"))
            continue;
        std::string sql = "INSERT INTO coef_wiz_" + table + " VALUES (?";
        for (std::size_t c = 2; c < cells.size(); ++c)
            sql += ",?";
        sql += ")";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            for (std::size_t c = 1; c < cells.size(); ++c)
                bind_cell(st, static_cast<int>(c), cells[c]);
            sqlite3_step(st);
        }
        sqlite3_finalize(st);
    }
    static const char* const after_rows[] = {
        "CREATE INDEX by_rsurge ON coef_wiz_coefs(rsurge, c1); "
        "CREATE INDEX by_zref ON coef_wiz_coefs(device_name, r2, r1)",
        "CREATE INDEX by_size ON coef_wiz_coefs(device_name, abs(r1)); "
        "CREATE INDEX by_one ON coef_wiz_coefs(r2 DESC) WHERE r1 = 600",
        "ALTER TABLE coef_wiz_coefs RENAME TO stored; "
        "CREATE VIEW coef_wiz_coefs AS SELECT * FROM stored ORDER BY rsurge, c1 DESC",
        "ALTER TABLE coef_wiz_coefs RENAME TO stored; "
        "CREATE VIEW coef_wiz_coefs AS SELECT s.* FROM stored s JOIN coef_wiz_regmap m ON m.device_name = s.device_name",
        "ALTER TABLE coef_wiz_coefs RENAME TO stored; CREATE INDEX by_r1 ON stored(r1); "
        "CREATE VIEW coef_wiz_coefs AS SELECT * FROM stored ORDER BY r1 DESC",
        "ALTER TABLE coef_wiz_coefs RENAME TO stored; "
        "CREATE TABLE coef_wiz_coefs (device_name TEXT, r1 REAL, r2 REAL, c1 REAL, rsurge REAL, rfuse REAL, "
        "emi_cap REAL, is_wideband REAL, coefs TEXT, PRIMARY KEY (device_name, coefs)) WITHOUT ROWID; "
        "INSERT OR IGNORE INTO coef_wiz_coefs SELECT * FROM stored",
    };
    if (shape >= 6 && shape <= 11)
        sqlite3_exec(db, after_rows[shape - 6], nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return true;
}

std::unique_ptr<vantrel_coeff> new_impedance(device_type device)
{
    current_device = device;
    preset_objects made = create_preset_object(device, "Impedance");
    auto* preset = dynamic_cast<vantrel_coeff*>(made.config.get());
    FUZZ_CHECK(preset != nullptr, "the factory made no impedance preset");
    made.config.release();
    return std::unique_ptr<vantrel_coeff>(preset);
}

// A listed text the filter can take: a whole finite number, or for a Zref
// three of them joined by "_" (its R1 and R2 may read "INF").
bool choosable(const std::string& value, bool zref)
{
    std::vector<std::string> parts;
    if (zref) {
        std::size_t start = 0;
        for (std::size_t at; (at = value.find('_', start)) != std::string::npos; start = at + 1)
            parts.push_back(value.substr(start, at - start));
        parts.push_back(value.substr(start));
        if (parts.size() != 3)
            return false;
    } else {
        parts.push_back(value);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (zref && i < 2 && parts[i] == "INF")
            continue;
        std::size_t used = 0;
        const double read = parse_real(parts[i].c_str(), &used);
        if (parts[i].empty() || used != parts[i].size() || !std::isfinite(read))
            return false;
    }
    return true;
}

// What the wizard shows can be chosen again: a listed value selects at
// least one record. Values with a part that is not finite cannot be typed
// back and are refused as filters, which the wizard reports.
void check_listed(cwfe_util& db, const coef_filter& base, const std::vector<std::string>& values,
                  std::string coef_filter::*field)
{
    for (const std::string& value : values) {
        coef_filter one = base;
        one.*field = value;
        where_clause where = db.build_where_clause(&one);
        if (!where.ok) {
            FUZZ_CHECK(!choosable(value, field == &coef_filter::zref), "a listed finite value is refused as a filter");
            FUZZ_CHECK(db.get_element_count(&where, "*") == -3, "a refused filter was counted");
            continue;
        }
        FUZZ_CHECK(db.get_element_count(&where, "*") >= 1, "a listed value selects no record");
    }
}

// The one-pass lists hold what one query per list and the nested Zref
// queries give, in the same order, and count the same records.
void check_against_nested_queries(const std::string& path, cwfe_util& db, const coef_filter& filter,
                                  const impedance_lists* lists)
{
    const nested_lists expected = nested_reference_lists(path, db.build_where_clause(&filter), &filter);
    FUZZ_CHECK((lists != nullptr) == expected.ok, "the lists fail where the nested queries do not, or not where they do");
    if (!lists)
        return;
    FUZZ_CHECK(lists->zref_values == expected.zref, "the Zref list differs from the nested queries'");
    FUZZ_CHECK(lists->rprot_values == expected.rprot && lists->rfuse_values == expected.rfuse &&
                   lists->cemi_values == expected.cemi,
               "a value list differs from its distinct query's");
    FUZZ_CHECK(lists->record_count == expected.records, "the lists count other records than count(*)");
}

void check_database(const std::string& path, device_type device)
{
    const std::string family = device_names[device];
    cwfe_util db(family, path);
    if (!db.is_usable()) {
        coef_filter any;
        std::vector<regmap_entry> entries;
        FUZZ_CHECK(db.querry_impedances(nullptr) == nullptr, "an unusable database lists values");
        FUZZ_CHECK(db.get_element_count(nullptr, "*") == -1, "an unusable database counts records");
        FUZZ_CHECK(!db.querry_prompts(&any, entries) && entries.empty(), "an unusable database gives a map");
        FUZZ_CHECK(db.db_path_text().empty(), "an unusable database names its path");
        return;
    }
    FUZZ_CHECK(db.db_path_text() == path, "a usable database names another path");
    db_about_text(db);

    for (bool wideband : {false, true}) {
        coef_filter filter;
        filter.is_wideband = wideband;
        const impedance_lists* found = db.querry_impedances(&filter);
        check_against_nested_queries(path, db, filter, found);
        if (!found)
            continue;
        const impedance_lists lists = *found;
        FUZZ_CHECK(lists.zref_count == static_cast<int32_t>(lists.zref_values.size()) &&
                       lists.rprot_count == static_cast<int32_t>(lists.rprot_values.size()) &&
                       lists.rfuse_count == static_cast<int32_t>(lists.rfuse_values.size()) &&
                       lists.cemi_count == static_cast<int32_t>(lists.cemi_values.size()) &&
                       lists.total_count == lists.zref_count + lists.rprot_count + lists.rfuse_count +
                                                lists.cemi_count,
                   "the list counts disagree with the lists");
        check_listed(db, filter, lists.zref_values, &coef_filter::zref);
        check_listed(db, filter, lists.rprot_values, &coef_filter::rprot);
        check_listed(db, filter, lists.rfuse_values, &coef_filter::rfuse);
        check_listed(db, filter, lists.cemi_values, &coef_filter::cemi);
        if (lists.zref_values.empty() || lists.rprot_values.empty() || lists.rfuse_values.empty() ||
            lists.cemi_values.empty())
            continue;

        // The wizard's first choice of each list.
        filter.zref = lists.zref_values[0];
        filter.rprot = lists.rprot_values[0];
        filter.rfuse = lists.rfuse_values[0];
        filter.cemi = lists.cemi_values[0];
        const impedance_lists* narrowed = db.querry_impedances(&filter);
        check_against_nested_queries(path, db, filter, narrowed);
        if (narrowed)
            FUZZ_CHECK(narrowed->total_count == narrowed->zref_count + narrowed->rprot_count +
                                                    narrowed->rfuse_count + narrowed->cemi_count,
                       "the narrowed counts disagree");
        where_clause where = db.build_where_clause(&filter);
        const int32_t count = db.get_element_count(&where, "*");
        std::vector<regmap_entry> entries;
        const bool mapped = db.querry_prompts(&filter, entries);
        FUZZ_CHECK(mapped == !entries.empty(), "the register map result disagrees with its entries");

        // The script the wizard writes reads back to the values of the map.
        std::unique_ptr<vantrel_coeff> preset = new_impedance(device);
        const coef_block defaults = preset->working_copy;
        coef_block from_map = defaults;
        bool all_known = true;
        for (const regmap_entry& e : entries)
            all_known = vantrel_coeff::set_coef_value(from_map, e.address, e.is_ram, e.value) && all_known;
        const std::string script = scratch_name("fuzz_db_script", ".txt");
        std::remove(script.c_str());
        const int32_t written = db.gen_script(&filter, script);
        FUZZ_CHECK((written == 0) == mapped, "the script is written exactly when the map is read");
        if (written == 0) {
            coef_block from_script = defaults;
            const bool read = vantrel_coeff::load_coef_script(from_script, script);
            FUZZ_CHECK(read == all_known, "the wizard's script is refused only for unknown addresses");
            if (read)
                FUZZ_CHECK(from_script == from_map, "the wizard's script reads back other values");
        }
        std::remove(script.c_str());

        // The impedance load of a project that names this choice.
        // The element the impedance editor's choice saves.
        std::unique_ptr<vantrel_coeff> chosen = new_impedance(device);
        chosen->is_db = true;
        chosen->file = path;
        chosen->filter = filter;
        TiXmlElement element("IMPEDANCE");
        chosen->save_xml(&element, "FUZZ");
        preset->load_xml(&element, 7);
        FUZZ_CHECK(preset->valid == (count == 1 && mapped ? 1 : 0),
                   "the impedance load is valid other than for one record with a map");
        if (!preset->valid)
            continue;
        FUZZ_CHECK(preset->working_copy == from_map, "the impedance load took other values");
        std::string c_text;
        preset->gen_c_body(c_text);
        FUZZ_CHECK(c_text_is_finite(c_text), "a non-finite number reached the C text");
        TiXmlElement saved("IMPEDANCE");
        preset->save_xml(&saved, "FUZZ");
        std::unique_ptr<vantrel_coeff> again = new_impedance(device);
        again->load_xml(&saved, 7);
        FUZZ_CHECK(again->valid == 1, "a saved database preset loads invalid");
        FUZZ_CHECK(again->working_copy == preset->working_copy, "a saved database preset loads other values");
        std::string c_again;
        again->gen_c_body(c_again);
        FUZZ_CHECK(c_again == c_text, "a saved database preset generates other C text");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quiet_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    device_type device = 1;
    // The impedance load looks for the database by name in the working folder.
    const std::string path = scratch_name("fuzz_cwdb", ".db");
    if (build_database(path, text, device))
        check_database(path, device);
    std::remove(path.c_str());
    return 0;
}
