// Read access to the coefficient database: an SQLite file of precomputed
// impedance synthesis and gain coefficient sets, keyed by device family,
// Zref, protection and fuse resistance, EMI capacitor and wideband use.
//
// The database is outside input. It is opened read-only, every value that
// reaches a query is a bound parameter, and a filter value that is not a
// number makes the query fail instead of becoming SQL.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

// The database file a new database choice starts from.
inline constexpr const char* default_db_name = "cwdb.db";

// Records at or above this resistance stand for an open branch ("INF").
inline constexpr double open_circuit_ohms = 40000.0;

// One choice of coefficient set. An empty text adds no condition.
struct coef_filter {
    std::string zref;  // "R1_R2_C1"; R1 and R2 may be "INF"
    std::string rprot; // protection resistance, ohms
    std::string rfuse; // fuse resistance, ohms
    std::string cemi;  // EMI capacitor, nF
    bool is_wideband = false;
};

// One value of the chosen coefficient set.
struct regmap_entry {
    int32_t address = 0;
    bool is_ram = false; // false: a register address
    int32_t value = 0;
    std::string name;
};

// The values still possible under a filter, each in the order the database
// returns them and written so that it reads back to the stored value.
struct impedance_lists {
    std::vector<std::string> zref_values;
    int32_t zref_count = 0;
    std::vector<std::string> rprot_values;
    int32_t rprot_count = 0;
    std::vector<std::string> rfuse_values;
    int32_t rfuse_count = 0;
    std::vector<std::string> cemi_values;
    int32_t cemi_count = 0;
    int32_t total_count = 0;
    // The records the filter selects, as get_element_count(where, "*").
    int32_t record_count = 0;
};

// The first row of coef_wiz_info, by column.
struct db_info {
    std::string version;        // column 0, shown to the user
    std::string column2;        // column 2
    std::string compat_version; // column 1, "major.minor[.patch]"
    std::string build_date;     // column 3
    std::string column4;        // column 4
};

// A where clause with its parameters: the text holds "?" where the family
// name (first) and the numbers (then, in order) are bound.
struct where_clause {
    std::string text; // "" when there is no filter
    std::string device_name;
    std::vector<double> values;
    // False when a filter text is not a number ("INF" allowed for R1 and R2
    // of the Zref): every query built from the clause then fails.
    bool ok = true;
};

// Status codes.
enum : int32_t {
    cwdb_ok = 0,
    cwdb_patch_differs = -21, // usable
    cwdb_no_version = -1,     // no version information, or closed
    cwdb_count_failed = -4,   // a file without the expected tables
    cwdb_no_memory = -6,
    cwdb_open_failed = -10,
    cwdb_locked = -11,        // another program holds it locked
    cwdb_not_a_file = -12,    // a folder, a pipe, a device: never opened
    cwdb_wal_unreadable = -13, // write-ahead log pending in a folder that cannot be written
    cwdb_incompatible = -20,
};

// Why a database of this status cannot be used, as a phrase for the user
// ("it is locked by another program"); "" for a usable status.
std::string database_status_reason(int32_t status);

// "" for a regular file (links followed); otherwise what the path is
// instead ("a folder", "a named pipe (FIFO)", ...), or why it cannot be
// told ("it does not exist"). Looks, never opens: a pipe would block.
std::string not_a_regular_file(const std::string& path);

// Receives each failed query of a database object, as one line.
using db_failure_log = std::function<void(const std::string&)>;

class cwfe_util {
public:
    // `device_name` is the family name of the current device ("Lv643x",
    // "Lv6451x", "Lv6462x"); `db_path` the file to open. The outcome is in
    // status(); a missing file gives cwdb_open_failed and is not created,
    // anything but a regular file gives cwdb_not_a_file without being
    // opened. A database another program holds locked is waited for a
    // moment, then gives cwdb_locked. A database in write-ahead-log mode in
    // a folder the user cannot write is read as it stands on disk when no
    // log is pending, else it gives cwdb_wal_unreadable.
    // `progress`, when given, is called every few thousand steps of any query
    // of this object, and while a query waits for another program's lock,
    // from within the query: a window can keep itself painted and show that
    // work goes on. It must not use this object.
    // `failure_log`, when given, receives every failed query; nothing is
    // written anywhere else.
    cwfe_util(const std::string& device_name, const std::string& db_path,
              std::function<void()> progress = nullptr, db_failure_log failure_log = nullptr);
    ~cwfe_util();
    cwfe_util(const cwfe_util&) = delete;
    cwfe_util& operator=(const cwfe_util&) = delete;

    int32_t status() const { return status_; }
    // Why the database cannot be used ("it is a named pipe (FIFO)"); "" when usable.
    std::string reason() const;
    // Replaces the callback given to the constructor.
    void set_progress(std::function<void()> progress) { progress_ = std::move(progress); }
    // Status 0 or -21.
    bool is_usable() const;

    // Counts `what` ("*", "distinct rfuse", ...) over the records the clause
    // selects (all records for none): -1 when not usable, -3 when the query
    // fails or the clause was refused.
    int32_t get_element_count(const where_clause* where, const std::string& what);

    // The condition of a filter for this object's family; the empty clause
    // for none.
    where_clause build_where_clause(const coef_filter* filter) const;

    // Refills and returns the value lists of the records the filter selects
    // (all records for none); null when not usable or when a query fails.
    // Each list holds what "select distinct" gives, in its order, the Zref
    // list that of nested queries (the R1 values, then the R2 values of
    // each, then the C1 values of each pair). The order of each of those
    // queries is the order in which the database walks the records for it,
    // as its plan tells: a table's own order or an index's, through any
    // view or join, then any sort of a view's ORDER BY. Queries that walk
    // alike are answered by one pass over the records (one for a table
    // without indexes), a nested query by its pass or by SQLite's distinct
    // value pairs that walk as it does; what the plan does not tell is
    // asked as the queries themselves. The result stays valid until the
    // next call.
    const impedance_lists* querry_impedances(const coef_filter* filter);

    // Runs `head` ("select distinct rfuse from coef_wiz_coefs ") with the
    // filter's clause and collects column 0 of the rows stored as reals:
    // 0, or -3 when the query fails.
    int32_t get_coef_data(const std::string& head, const coef_filter* filter,
                          std::vector<std::string>& values);

    // The first row of coef_wiz_info; null when it cannot be read or has
    // fewer than five columns. Valid until the next call.
    const db_info* about_db();

    // Compares the stored compatibility version with the one this program
    // reads and sets status(); true when usable.
    bool check_version();

    // The register map of the first record the filter selects. False (and
    // `entries` empty) when not usable, for no filter, when no record or no
    // register map matches, or when a list cell is empty or not a number.
    bool querry_prompts(const coef_filter* filter, std::vector<regmap_entry>& entries);

    // What a project load asks: does the filter select exactly one record,
    // and what is its register map? One query that stops at a second
    // record; the register map of the family is read once per object.
    enum class lookup { one, none, several, failed };
    lookup single_record(const coef_filter* filter, std::vector<regmap_entry>& entries);

    // Writes a coefficient script of the filter's record. The query runs
    // first and the file is written whole, so a failure leaves an existing
    // file as it was. 0 success, -1 not usable, -5 no filter, -3 query
    // failed, -10 the file cannot be written.
    int32_t gen_script(const coef_filter* filter, const std::string& file_name);

    // The opened path when usable, otherwise "".
    std::string db_path_text() const;

    // "INF" when the number in `text` is 40000 or more, otherwise `text`.
    static std::string inf_text(const std::string& text);

    // The version this program reads.
    static constexpr const char* accepted_version = "1.1.0";

private:
    sqlite3* db_ = nullptr;
    int32_t status_ = cwdb_no_version;
    impedance_lists lists_;
    std::string device_name_;
    std::string db_path_;
    db_info info_;
    std::function<void()> progress_;
    db_failure_log failure_log_;
    std::string not_a_file_;
    // The family's register map row, read once: flags, addresses, names.
    bool regmap_read_ = false;
    bool regmap_found_ = false;
    std::string regmap_[3];

    void failed(const std::string& message, const std::string& query) const;
    // False when another program holds the database locked; may reopen it
    // read as it stands (write-ahead log, folder not writable).
    bool first_read(const std::string& path);
    bool read_regmap();
    bool entries_of(const std::string& coefs, std::vector<regmap_entry>& entries);

    // The lists from one pass over the selected records per walk of the
    // database, for the lists whose walk the plan tells.
    bool list_by_walks(const coef_filter* filter, const where_clause& where);
    // The Zref of the first record the clause selects, asked as it is.
    bool chosen_zref(const where_clause& where);

    // Steps of SQLite's virtual machine between two calls of progress_: a
    // few hundred records of a scan.
    static constexpr int progress_steps = 4096;
    static int on_progress(void* self);
    // Waits a moment for another program's lock to go, telling the progress.
    static int on_busy(void* self, int tries);
    std::chrono::steady_clock::time_point busy_since_;
};

// "version: " + version + " build date: " + build date of an open database;
// "" when its information cannot be read.
std::string db_about_text(cwfe_util& db);

// Decimal text of a signed 32-bit integer.
std::string number_text(int32_t value);

// The shortest text that reads back to `value`, without an exponent for
// whole numbers ("20", "20.7").
std::string db_value_text(double value);
