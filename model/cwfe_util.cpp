#include "model/cwfe_util.h"

#include "model/file_util.h"
#include "model/num_util.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <fstream>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unordered_map>

namespace {

// One prepared statement, finalized on every path.
class statement {
public:
    statement(sqlite3* db, const std::string& sql)
    {
        if (db)
            ok_ = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_,
                                     nullptr) == SQLITE_OK &&
                  stmt_ != nullptr;
    }
    ~statement() { sqlite3_finalize(stmt_); }
    statement(const statement&) = delete;
    statement& operator=(const statement&) = delete;

    bool ok() const { return ok_; }

    // Binds the clause's family name and numbers, then `extra` numbers.
    bool bind(const where_clause* where, const std::vector<double>& extra = {})
    {
        int index = 1;
        if (where && !where->text.empty()) {
            if (sqlite3_bind_text(stmt_, index++, where->device_name.c_str(),
                                  static_cast<int>(where->device_name.size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK)
                return false;
            for (double v : where->values)
                if (sqlite3_bind_double(stmt_, index++, v) != SQLITE_OK)
                    return false;
        }
        for (double v : extra)
            if (sqlite3_bind_double(stmt_, index++, v) != SQLITE_OK)
                return false;
        return true;
    }
    bool bind_text(int index, const std::string& text)
    {
        return sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }

    bool row()
    {
        last_ = sqlite3_step(stmt_);
        return last_ == SQLITE_ROW;
    }
    // After row() gave false: true when the rows ran out, false on an error.
    bool finished() const { return last_ == SQLITE_DONE; }
    int type(int column) const { return sqlite3_column_type(stmt_, column); }
    int64_t integer64(int column) const { return sqlite3_column_int64(stmt_, column); }
    int columns() const { return sqlite3_column_count(stmt_); }
    bool is_real(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_FLOAT; }
    bool is_null(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    double real(int column) const { return sqlite3_column_double(stmt_, column); }
    // The table and column a result column comes from; null for an expression.
    const char* origin_table(int column) const { return sqlite3_column_table_name(stmt_, column); }
    const char* origin_column(int column) const { return sqlite3_column_origin_name(stmt_, column); }
    int integer(int column) const { return sqlite3_column_int(stmt_, column); }
    // A NULL cell reads as "".
    std::string text(int column) const
    {
        const unsigned char* t = sqlite3_column_text(stmt_, column);
        if (!t)
            return std::string();
        return std::string(reinterpret_cast<const char*>(t),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
    int last_ = SQLITE_OK;
};

// A number as the database compares it: decimal digits, sign, point and
// exponent only, read whole, finite. Refuses "20 or 1=1", "", "nan", "inf".
bool filter_number(const std::string& text, double& value)
{
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    std::size_t used = 0;
    value = parse_real(text.c_str(), &used);
    return used == text.size() && std::isfinite(value);
}

std::vector<std::string> split(const std::string& text, char separator)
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

// Splits a list cell such as {1,"NAME",-3} at commas, braces and double
// quotes; empty pieces are dropped.
std::vector<std::string> list_tokens(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text) {
        if (c == ',' || c == '{' || c == '}' || c == '"') {
            if (!token.empty())
                tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        tokens.push_back(token);
    return tokens;
}

// A whole signed 32-bit decimal, surrounding blanks allowed.
bool list_integer(const std::string& token, int32_t& value)
{
    const char* begin = token.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0' || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

// A version part read like atoi, but saturating instead of overflowing.
long version_number(const std::string& part)
{
    long v = std::strtol(part.c_str(), nullptr, 10);
    return v;
}

// Line breaks from the database or a filter cannot start a new script line.
std::string one_line(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// Another program writing the database, or holding an exclusive
// transaction open, locks it against readers. An open waits this long for
// the lock to go before it says the database is locked.
constexpr int lock_wait_ms = 2000;

// The file begins as an SQLite database in write-ahead-log mode (the
// header's read and write versions are 2).
bool wal_mode_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char header[20] = {};
    return in.read(header, sizeof header) && std::memcmp(header, "SQLite format 3", 16) == 0 &&
           header[18] == 2 && header[19] == 2;
}

// A log file that holds changes not yet in the database itself.
bool pending_log(const std::string& path)
{
    struct stat st;
    return ::stat((path + "-wal").c_str(), &st) == 0 && st.st_size > 0;
}

// An SQLite URI naming `path` as a file that does not change while open.
std::string immutable_uri(const std::string& path)
{
    std::string uri = "file:";
    for (unsigned char c : path) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += strfmt("%%%02X", c);
    }
    return uri + "?immutable=1";
}

std::string zref_part(double value)
{
    return value >= open_circuit_ohms ? std::string("INF") : db_value_text(value);
}

// A number as the database tells numbers apart in "select distinct" and
// "=": a real by its value (-0 is 0), an integer by the real it equals
// exactly, or by itself when no real equals it. Texts, blobs and NULLs
// equal no number, so they have no key.
struct number_key {
    double value = 0.0;
    int64_t whole = 0;
    bool is_whole = false; // an integer no real equals

    bool operator==(const number_key& other) const
    {
        return is_whole == other.is_whole && (is_whole ? whole == other.whole : value == other.value);
    }
};

// A value under a parent group: 0 for a list of its own, else the index of
// the group the record belongs to one level up.
struct group_key {
    std::size_t parent;
    number_key number;

    bool operator==(const group_key& other) const { return parent == other.parent && number == other.number; }
};

struct group_key_hash {
    std::size_t operator()(const group_key& k) const
    {
        const std::size_t h = k.number.is_whole ? std::hash<int64_t>()(k.number.whole)
                                                : std::hash<double>()(k.number.value);
        return h ^ (k.parent * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
    }
};

// One cell read for grouping: false for a text, blob or NULL.
bool cell_number(const statement& st, int column, number_key& key, bool& is_real, double& value)
{
    switch (st.type(column)) {
    case SQLITE_FLOAT:
        value = st.real(column);
        key = number_key{value == 0.0 ? 0.0 : value, 0, false};
        is_real = true;
        return true;
    case SQLITE_INTEGER: {
        const int64_t whole = st.integer64(column);
        const double near = static_cast<double>(whole);
        // 2^63 itself is no int64, so only values below it are cast back.
        if (near >= -9223372036854775808.0 && near < 9223372036854775808.0 &&
            static_cast<int64_t>(near) == whole)
            key = number_key{near == 0.0 ? 0.0 : near, 0, false};
        else
            key = number_key{0.0, whole, true};
        is_real = false;
        value = 0.0;
        return true;
    }
    default:
        return false;
    }
}

// The groups of one level in the order their first record came. A group's
// value is listed only when that first record held it as a real, as
// "select distinct" gives the first record's value and the lists take reals
// only.
class first_seen {
public:
    struct group {
        bool is_real;
        double value;
        number_key key;
    };
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // The index of the record's group, made when it is new.
    std::size_t find(std::size_t parent, const number_key& key, bool is_real, double value)
    {
        const auto found = index_.try_emplace(group_key{parent, key}, groups_.size());
        if (found.second)
            groups_.push_back(group{is_real, value, key});
        return found.first->second;
    }
    // The index of an existing group, or none.
    std::size_t lookup(std::size_t parent, const number_key& key) const
    {
        const auto found = index_.find(group_key{parent, key});
        return found == index_.end() ? none : found->second;
    }
    const group& operator[](std::size_t i) const { return groups_[i]; }
    std::size_t size() const { return groups_.size(); }

private:
    std::unordered_map<group_key, std::size_t, group_key_hash> index_;
    std::vector<group> groups_;
};

void list_reals(const first_seen& seen, std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (seen[i].is_real)
            values.push_back(db_value_text(seen[i].value));
}

// ---- How the database walks the records of one query ----------------------
//
// "select distinct" gives each value where the walk of the records first
// meets it, and the walk is what the query plan says: the rowid order of a
// table, or the order of an index (its key columns after those the query
// fixes with "=", then the rowid). Queries whose plans walk the same way
// give their answers in the same relative order, so one pass over the
// records in that order answers them all.

std::string quoted_name(const std::string& name)
{
    std::string q = "\"";
    for (char c : name)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

bool same_name(const std::string& a, const std::string& b)
{
    return sqlite3_stricmp(a.c_str(), b.c_str()) == 0;
}

struct walk_column {
    std::string name;
    std::string collation;
    bool descending = false;
    bool operator==(const walk_column& o) const
    {
        return same_name(name, o.name) && same_name(collation, o.collation) && descending == o.descending;
    }
};

struct walk {
    bool known = false;
    std::string table;                // the table walked
    std::vector<walk_column> order;   // then its rowid
    bool operator==(const walk& o) const { return known && o.known && same_name(table, o.table) && order == o.order; }
};

std::vector<std::string> split_terms(const std::string& text)
{
    std::vector<std::string> terms;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(" AND ", start);
        terms.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return terms;
        start = at + 5;
    }
}

bool starts_with(const std::string& text, const char* head)
{
    return text.compare(0, std::strlen(head), head) == 0;
}

// A rowid table of this name: not a view, not virtual, not WITHOUT ROWID.
bool rowid_table(sqlite3* db, const std::string& name)
{
    statement st(db, "select sql from sqlite_master where type='table' and name=? collate nocase");
    if (!st.ok() || !st.bind_text(1, name) || !st.row())
        return false;
    std::string sql = st.text(0);
    to_upper_ascii(sql);
    return !starts_with(sql, "CREATE VIRTUAL") && sql.find("WITHOUT ROWID") == std::string::npos;
}

// The walk of `sql` as its plan tells it; unknown for anything but one table
// walked by its rowid or by one index on plain columns.
walk plan_walk(sqlite3* db, const std::string& sql)
{
    walk w;
    statement plan(db, "explain query plan " + sql);
    if (!plan.ok())
        return w;
    std::string access;
    while (plan.row()) {
        const std::string detail = plan.text(3);
        if (detail == "USE TEMP B-TREE FOR DISTINCT")
            continue;
        if (!access.empty() || !(starts_with(detail, "SCAN ") || starts_with(detail, "SEARCH ")))
            return w;
        access = detail;
    }
    if (!plan.finished() || access.empty())
        return w;
    std::string rest = access.substr(access.find(' ') + 1);
    if (starts_with(rest, "TABLE "))
        rest = rest.substr(6);
    const std::size_t using_at = rest.find(" USING ");
    w.table = rest.substr(0, using_at);
    if (w.table.find(' ') != std::string::npos || !rowid_table(db, w.table))
        return w;
    if (using_at == std::string::npos) {
        w.known = true; // the table itself, in rowid order
        return w;
    }
    rest = rest.substr(using_at + 7);
    if (starts_with(rest, "INTEGER PRIMARY KEY")) {
        w.known = true;
        return w;
    }
    if (starts_with(rest, "COVERING "))
        rest = rest.substr(9);
    if (!starts_with(rest, "INDEX "))
        return w;
    rest = rest.substr(6);
    const std::size_t open = rest.find(" (");
    const std::string index = rest.substr(0, open);
    std::vector<std::string> terms;
    if (open != std::string::npos) {
        if (rest.back() != ')')
            return w;
        terms = split_terms(rest.substr(open + 2, rest.size() - open - 3));
    }
    std::vector<walk_column> keys;
    statement columns(db, "select cid, name, \"desc\", coll from pragma_index_xinfo(?) where key=1 order by seqno");
    if (!columns.ok() || !columns.bind_text(1, index))
        return w;
    while (columns.row()) {
        if (columns.integer(0) < 0) // an expression or the rowid itself
            return w;
        keys.push_back({columns.text(1), columns.text(3), columns.integer(2) != 0});
    }
    if (!columns.finished() || keys.empty())
        return w;
    // The columns fixed by "=" lead; the walk is ordered by the others.
    std::size_t fixed = 0;
    while (fixed < terms.size() && fixed < keys.size() && terms[fixed] == keys[fixed].name + "=?")
        ++fixed;
    for (std::size_t i = fixed; i < terms.size(); ++i)
        if (terms[i].find_first_of("<>") == std::string::npos)
            return w; // a term the model does not know
    w.order.assign(keys.begin() + static_cast<std::ptrdiff_t>(fixed), keys.end());
    w.known = true;
    return w;
}

// What one pass over the records collects, for the lists it answers.
struct pass_lists {
    bool rprot = false, rfuse = false, cemi = false, zref_chosen = false;
    int zref_levels = 0; // 1: R1 values, 2: and R2 under each, 3: and C1
    first_seen rprots, rfuses, cemis, r1s, r2s, c1s;
    std::vector<std::vector<std::size_t>> r2_of, c1_of; // children in order of their first record
    std::string chosen;
    bool chosen_found = false;
    int64_t records = 0;
};

void collect_row(const statement& st, pass_lists& p)
{
    number_key key;
    bool is_real = false;
    double value = 0.0;
    ++p.records;
    if (p.rprot && cell_number(st, 3, key, is_real, value))
        p.rprots.find(0, key, is_real, value);
    if (p.rfuse && cell_number(st, 4, key, is_real, value))
        p.rfuses.find(0, key, is_real, value);
    if (p.cemi && cell_number(st, 5, key, is_real, value))
        p.cemis.find(0, key, is_real, value);
    // The first record with all three values; an empty cell is skipped.
    if (p.zref_chosen && !p.chosen_found && st.is_real(0) && st.is_real(1) && st.is_real(2)) {
        p.chosen = zref_part(st.real(0)) + "_" + zref_part(st.real(1)) + "_" + db_value_text(st.real(2));
        p.chosen_found = true;
    }
    if (p.zref_levels == 0 || !cell_number(st, 0, key, is_real, value))
        return;
    const std::size_t g1 = p.r1s.find(0, key, is_real, value);
    if (p.zref_levels < 2 || !cell_number(st, 1, key, is_real, value))
        return;
    const std::size_t r2_before = p.r2s.size();
    const std::size_t g2 = p.r2s.find(g1, key, is_real, value);
    if (g2 == r2_before) {
        if (p.r2_of.size() <= g1)
            p.r2_of.resize(g1 + 1);
        p.r2_of[g1].push_back(g2);
    }
    if (p.zref_levels < 3 || !cell_number(st, 2, key, is_real, value))
        return;
    const std::size_t c1_before = p.c1s.size();
    const std::size_t g3 = p.c1s.find(g2, key, is_real, value);
    if (g3 == c1_before) {
        if (p.c1_of.size() <= g2)
            p.c1_of.resize(g2 + 1);
        p.c1_of[g2].push_back(g3);
    }
}

// The Zref list from the passes that walked as each level's query does: the
// R1 values in `a`'s order, the R2 values of each in `b`'s, the C1 values of
// each pair in `c`'s. A value is listed when the record its walk met first
// held it as a real, and only a listed value is asked further.
void zref_entries(const pass_lists& a, const pass_lists& b, const pass_lists& c, std::vector<std::string>& out)
{
    for (std::size_t g1 = 0; g1 < a.r1s.size(); ++g1) {
        if (!a.r1s[g1].is_real)
            continue;
        const number_key& k1 = a.r1s[g1].key;
        const std::size_t b1 = b.r1s.lookup(0, k1);
        const std::size_t c1 = c.r1s.lookup(0, k1);
        if (b1 == first_seen::none || b1 >= b.r2_of.size() || c1 == first_seen::none)
            continue;
        const std::string r1_text = zref_part(a.r1s[g1].value) + "_";
        for (std::size_t g2 : b.r2_of[b1]) {
            if (!b.r2s[g2].is_real)
                continue;
            const std::size_t c2 = c.r2s.lookup(c1, b.r2s[g2].key);
            if (c2 == first_seen::none || c2 >= c.c1_of.size())
                continue;
            const std::string r1_r2_text = r1_text + zref_part(b.r2s[g2].value) + "_";
            for (std::size_t g3 : c.c1_of[c2])
                if (c.c1s[g3].is_real)
                    out.push_back(r1_r2_text + db_value_text(c.c1s[g3].value));
        }
    }
}

} // namespace

std::string number_text(int32_t value) { return strfmt("%d", value); }

std::string db_value_text(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return strfmt("%.0f", value);
    std::string text;
    for (int precision = 6; precision <= 17; ++precision) {
        text = strfmt("%.*g", precision, value);
        if (parse_real(text.c_str()) == value)
            break;
    }
    return text;
}

std::string cwfe_util::inf_text(const std::string& text)
{
    std::size_t used = 0;
    double value = parse_real(text.c_str(), &used);
    return used > 0 && value >= open_circuit_ohms ? std::string("INF") : text;
}

std::string database_status_reason(int32_t status)
{
    switch (status) {
    case cwdb_ok:
    case cwdb_patch_differs: return std::string();
    case cwdb_incompatible: return "it was made for another version of the tool";
    case cwdb_open_failed: return "it cannot be opened";
    case cwdb_locked: return "it is locked by another program";
    case cwdb_not_a_file: return "it is not a regular file";
    case cwdb_wal_unreadable:
        return "it holds changes in its write-ahead log that only a program allowed to write its folder can read";
    case cwdb_no_memory: return "there is not enough memory";
    case cwdb_no_version: return "it has no version information";
    default: return "it is no coefficient database (status " + number_text(status) + ")";
    }
}

std::string not_a_regular_file(const std::string& path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return std::string(); // missing: the open says so
    if (S_ISREG(st.st_mode))
        return std::string();
    if (S_ISDIR(st.st_mode))
        return "a folder";
    if (S_ISFIFO(st.st_mode))
        return "a named pipe (FIFO)";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "a device";
    if (S_ISSOCK(st.st_mode))
        return "a socket";
    return "not a regular file";
}

cwfe_util::cwfe_util(const std::string& device_name, const std::string& db_path,
                     std::function<void()> progress, db_failure_log failure_log)
    : device_name_(device_name), db_path_(db_path), progress_(std::move(progress)),
      failure_log_(std::move(failure_log))
{
    // A pipe or a device would block the open for good, or feed it without
    // end: only a regular file is handed to SQLite.
    not_a_file_ = not_a_regular_file(db_path);
    if (!not_a_file_.empty()) {
        status_ = cwdb_not_a_file;
        return;
    }
    // A name beginning with "file:" would be read as a URI with options;
    // keep it a plain file name.
    std::string path = db_path.compare(0, 5, "file:") == 0 ? "./" + db_path : db_path;
    if (db_path.empty() || sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        status_ = cwdb_open_failed;
        return;
    }
    if (!first_read(db_path))
        return;

    sqlite3_progress_handler(db_, progress_steps, &cwfe_util::on_progress, this);

    // Preparing a query of the six value columns proves that the table and
    // its columns exist, without reading a record.
    status_ = cwdb_ok;
    const std::string columns = "select rfuse, rsurge, emi_cap, r1, r2, c1 from coef_wiz_coefs";
    statement check(db_, columns);
    if (!check.ok()) {
        failed("Error in cwfe_util::cwfe_util!", columns);
        status_ = cwdb_count_failed;
        return;
    }
    check_version();
}

bool cwfe_util::first_read(const std::string& path)
{
    // Reading the schema takes the lock every query needs.
    sqlite3_busy_timeout(db_, lock_wait_ms);
    int rc = sqlite3_exec(db_, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN) {
        // A database in write-ahead-log mode needs a shared-memory file
        // beside it, which a folder the user cannot write does not let it
        // make. Without pending changes in the log the file alone is the
        // whole database and is read as it stands.
        if (wal_mode_file(path)) {
            if (pending_log(path)) {
                status_ = cwdb_wal_unreadable;
                return false;
            }
            sqlite3_close(db_);
            db_ = nullptr;
            if (sqlite3_open_v2(immutable_uri(path).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                nullptr) != SQLITE_OK) {
                sqlite3_close(db_);
                db_ = nullptr;
                status_ = cwdb_open_failed;
                return false;
            }
            rc = sqlite3_exec(db_, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        }
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED || (rc & 0xff) == SQLITE_BUSY) {
        status_ = cwdb_locked;
        return false;
    }
    return true;
}

cwfe_util::~cwfe_util()
{
    // Closed whatever the status: an unusable database is open as well.
    sqlite3_close(db_);
    db_ = nullptr;
    status_ = cwdb_no_version;
}

int cwfe_util::on_progress(void* self)
{
    cwfe_util* db = static_cast<cwfe_util*>(self);
    if (db->progress_)
        db->progress_();
    return 0; // go on
}

void cwfe_util::failed(const std::string& message, const std::string& query) const
{
    if (failure_log_)
        failure_log_(message + " " + query);
}

bool cwfe_util::is_usable() const { return status_ == cwdb_ok || status_ == cwdb_patch_differs; }

std::string cwfe_util::reason() const
{
    if (status_ == cwdb_not_a_file)
        return "it is " + not_a_file_ + ", not a file";
    return database_status_reason(status_);
}

int32_t cwfe_util::get_element_count(const where_clause* where, const std::string& what)
{
    if (!is_usable())
        return -1;
    std::string query = "select count(" + what + ") from coef_wiz_coefs ";
    if (where)
        query += where->text;
    if (where && !where->ok) {
        failed("Error in cwfe_util::get_element_count!", query);
        return -3;
    }
    statement st(db_, query);
    if (!st.ok() || !st.bind(where)) {
        failed("Error in cwfe_util::get_element_count!", query);
        return -3;
    }
    if (!st.row()) {
        failed("Failed to process:", query);
        return -3;
    }
    return st.integer(0);
}

where_clause cwfe_util::build_where_clause(const coef_filter* filter) const
{
    where_clause where;
    if (!filter)
        return where;
    where.device_name = device_name_;
    where.text = "where device_name=?";
    auto number = [&where](const char* condition, const std::string& text) {
        double value = 0.0;
        if (!filter_number(text, value))
            where.ok = false;
        where.text += condition;
        where.values.push_back(value);
    };
    if (!filter->rfuse.empty())
        number(" and rfuse=?", filter->rfuse);
    if (!filter->rprot.empty())
        number(" and rsurge=?", filter->rprot);
    if (!filter->cemi.empty())
        number(" and emi_cap=?", filter->cemi);
    where.text += filter->is_wideband ? " and is_wideband=1.0" : " and is_wideband=0.0";
    if (!filter->zref.empty()) {
        std::vector<std::string> parts = split(filter->zref, '_');
        if (parts.size() != 3) {
            where.ok = false;
            return where;
        }
        where.text += " and ";
        auto resistor = [&](const char* column, const std::string& text) {
            if (text == "INF") {
                where.text += std::string(column) + " >=?";
                where.values.push_back(open_circuit_ohms);
            } else {
                number((std::string(column) + "=?").c_str(), text);
            }
        };
        resistor("r1", parts[0]);
        where.text += " and ";
        resistor("r2", parts[1]);
        number(" and c1=?", parts[2]);
    }
    return where;
}

int32_t cwfe_util::get_coef_data(const std::string& head, const coef_filter* filter,
                                 std::vector<std::string>& values)
{
    values.clear();
    where_clause where = build_where_clause(filter);
    std::string query = head + where.text;
    statement st(db_, query);
    if (!where.ok || !st.ok() || !st.bind(&where)) {
        failed("Error in  cwfe_util::get_coef_data!", head);
        return -3;
    }
    while (st.row())
        if (st.is_real(0))
            values.push_back(db_value_text(st.real(0)));
    // A read error midway must not pass for a shorter list.
    if (!st.finished()) {
        failed("Error in  cwfe_util::get_coef_data!", head);
        values.clear();
        return -3;
    }
    return 0;
}

bool cwfe_util::query_zrefs(const where_clause& where, bool zref_chosen)
{
    auto fail = [this](const std::string& query) {
        failed("Error in  cwfe_util::querry_impedances!", query);
        return false;
    };
    if (zref_chosen) {
        const std::string query = "select r1,r2,c1 from coef_wiz_coefs " + where.text;
        statement st(db_, query);
        if (!st.ok() || !st.bind(&where))
            return fail(query);
        // The first record with all three values; an empty cell is skipped.
        while (st.row())
            if (st.is_real(0) && st.is_real(1) && st.is_real(2)) {
                lists_.zref_values.push_back(zref_part(st.real(0)) + "_" + zref_part(st.real(1)) + "_" +
                                             db_value_text(st.real(2)));
                return true;
            }
        return st.finished() || fail(query);
    }
    const std::string and_more = where.text.empty() ? "where " : where.text + " and ";
    const std::string r1_query = "select distinct r1 from coef_wiz_coefs " + where.text;
    statement r1s(db_, r1_query);
    if (!r1s.ok() || !r1s.bind(&where))
        return fail(r1_query);
    while (r1s.row()) {
        if (!r1s.is_real(0))
            continue;
        // Each value found is bound back as it was read, so the next level
        // selects exactly the records of the entry shown.
        const double r1 = r1s.real(0);
        const std::string r2_query = "select distinct r2 from coef_wiz_coefs " + and_more + "r1=?";
        statement r2s(db_, r2_query);
        if (!r2s.ok() || !r2s.bind(&where, {r1}))
            return fail(r2_query);
        while (r2s.row()) {
            if (!r2s.is_real(0))
                continue;
            const double r2 = r2s.real(0);
            const std::string c1_query = "select distinct c1 from coef_wiz_coefs " + and_more + "r1=? and r2=?";
            statement c1s(db_, c1_query);
            if (!c1s.ok() || !c1s.bind(&where, {r1, r2}))
                return fail(c1_query);
            while (c1s.row())
                if (c1s.is_real(0))
                    lists_.zref_values.push_back(zref_part(r1) + "_" + zref_part(r2) + "_" +
                                                 db_value_text(c1s.real(0)));
            if (!c1s.finished())
                return fail(c1_query);
        }
        if (!r2s.finished())
            return fail(r2_query);
    }
    return r1s.finished() || fail(r1_query);
}

const impedance_lists* cwfe_util::querry_impedances(const coef_filter* filter)
{
    if (!is_usable())
        return nullptr;
    lists_ = impedance_lists();
    const where_clause where = build_where_clause(filter);
    if (!list_by_walks(filter, where)) {
        lists_ = impedance_lists();
        return nullptr;
    }
    lists_.zref_count = static_cast<int32_t>(lists_.zref_values.size());
    lists_.rprot_count = static_cast<int32_t>(lists_.rprot_values.size());
    lists_.rfuse_count = static_cast<int32_t>(lists_.rfuse_values.size());
    lists_.cemi_count = static_cast<int32_t>(lists_.cemi_values.size());
    lists_.total_count = lists_.zref_count + lists_.rprot_count + lists_.rfuse_count + lists_.cemi_count;
    return &lists_;
}

bool cwfe_util::list_by_walks(const coef_filter* filter, const where_clause& where)
{
    if (!where.ok) {
        failed("Error in  cwfe_util::querry_impedances!", where.text);
        return false;
    }
    const bool zref_chosen = filter && !filter->zref.empty();
    const std::string and_more = where.text.empty() ? "where " : where.text + " and ";
    // The queries of the lists, in the order: Rfuse, Rprot, Cemi, then the
    // Zref levels (the chosen Zref's record, or R1, R2 under R1, C1 under both).
    enum { q_rfuse, q_rprot, q_cemi, q_r1, q_r2, q_c1, q_count };
    std::string sql[q_count] = {
        "select distinct rfuse from coef_wiz_coefs " + where.text,
        "select distinct rsurge from coef_wiz_coefs " + where.text,
        "select distinct emi_cap from coef_wiz_coefs " + where.text,
        zref_chosen ? "select r1,r2,c1 from coef_wiz_coefs " + where.text
                    : "select distinct r1 from coef_wiz_coefs " + where.text,
        "select distinct r2 from coef_wiz_coefs " + and_more + "r1=?",
        "select distinct c1 from coef_wiz_coefs " + and_more + "r1=? and r2=?",
    };
    const int queries = zref_chosen ? q_r1 + 1 : q_count;
    // Value-dependent plans (statistics of bound values) cannot be told
    // from one plan.
    const bool plans_fixed = !sqlite3_compileoption_used("ENABLE_STAT4") || [this] {
        statement stat4(db_, "select count(*) from sqlite_master where name='sqlite_stat4'");
        return stat4.ok() && stat4.row() && stat4.integer(0) == 0;
    }();
    walk walks[q_count];
    if (plans_fixed)
        for (int q = 0; q < queries; ++q)
            walks[q] = plan_walk(db_, sql[q]);
    const bool zref_known = zref_chosen ? walks[q_r1].known
                                        : walks[q_r1].known && walks[q_r2].known && walks[q_c1].known;

    // One pass per distinct walk.
    std::vector<walk> pass_walks;
    int pass_of[q_count];
    for (int q = 0; q < queries; ++q) {
        pass_of[q] = -1;
        if (!walks[q].known || (q >= q_r1 && !zref_known))
            continue;
        auto same = std::find(pass_walks.begin(), pass_walks.end(), walks[q]);
        pass_of[q] = static_cast<int>(same - pass_walks.begin());
        if (same == pass_walks.end())
            pass_walks.push_back(walks[q]);
    }
    std::vector<pass_lists> passes(pass_walks.size());
    for (int q = 0; q < queries; ++q) {
        if (pass_of[q] < 0)
            continue;
        pass_lists& p = passes[static_cast<std::size_t>(pass_of[q])];
        switch (q) {
        case q_rfuse: p.rfuse = true; break;
        case q_rprot: p.rprot = true; break;
        case q_cemi: p.cemi = true; break;
        case q_r1:
            if (zref_chosen)
                p.zref_chosen = true;
            else
                p.zref_levels = std::max(p.zref_levels, 1);
            break;
        case q_r2: p.zref_levels = std::max(p.zref_levels, 2); break;
        default: p.zref_levels = 3; break;
        }
    }

    const bool is_table = rowid_table(db_, "coef_wiz_coefs");
    const std::string columns = "select r1,r2,c1,rsurge,rfuse,emi_cap from coef_wiz_coefs ";
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const walk& w = pass_walks[i];
        std::string query;
        if (is_table && same_name(w.table, "coef_wiz_coefs")) {
            if (w.order.empty()) {
                query = "select r1,r2,c1,rsurge,rfuse,emi_cap from coef_wiz_coefs not indexed " + where.text;
            } else {
                query = columns + where.text + " order by ";
                for (const walk_column& c : w.order)
                    query += quoted_name(c.name) + " collate " + quoted_name(c.collation) +
                             (c.descending ? " desc, " : ", ");
                query += "rowid";
            }
        } else {
            // A view: its own plan must walk the same way, with no sorting
            // of its own, for its rows to come in the walk's order.
            query = columns + where.text;
            if (!w.order.empty()) {
                query += " order by ";
                for (std::size_t k = 0; k < w.order.size(); ++k)
                    query += (k ? ", " : "") + quoted_name(w.order[k].name) + " collate " +
                             quoted_name(w.order[k].collation) + (w.order[k].descending ? " desc" : "");
            }
            bool same_origin = true;
            for (const walk_column& c : w.order) {
                statement origin(db_, "select " + quoted_name(c.name) + " from coef_wiz_coefs");
                const char* table = origin.ok() ? origin.origin_table(0) : nullptr;
                const char* column = origin.ok() ? origin.origin_column(0) : nullptr;
                same_origin = same_origin && table && column && same_name(table, w.table) && same_name(column, c.name);
            }
            if (!same_origin || !(plan_walk(db_, query) == w)) {
                // Asked as the queries themselves.
                for (int q = 0; q < queries; ++q)
                    if (pass_of[q] == static_cast<int>(i))
                        pass_of[q] = -1;
                continue;
            }
        }
        statement st(db_, query);
        if (!st.ok() || !st.bind(&where)) {
            failed("Error in  cwfe_util::querry_impedances!", query);
            return false;
        }
        while (st.row())
            collect_row(st, passes[i]);
        // A read error midway must not pass for a shorter list.
        if (!st.finished()) {
            failed("Error in  cwfe_util::querry_impedances!", query);
            return false;
        }
    }

    std::vector<std::string>* const values[] = {&lists_.rfuse_values, &lists_.rprot_values, &lists_.cemi_values};
    static const char* const heads[] = {"select distinct rfuse from coef_wiz_coefs ",
                                        "select distinct rsurge from coef_wiz_coefs ",
                                        "select distinct emi_cap from coef_wiz_coefs "};
    int64_t records = -1;
    for (int q = q_rfuse; q <= q_cemi; ++q) {
        if (pass_of[q] < 0) {
            if (get_coef_data(heads[q], filter, *values[q]) != 0)
                return false;
            continue;
        }
        const pass_lists& p = passes[static_cast<std::size_t>(pass_of[q])];
        list_reals(q == q_rfuse ? p.rfuses : q == q_rprot ? p.rprots : p.cemis, *values[q]);
        records = p.records;
    }
    const bool zref_passed = pass_of[q_r1] >= 0 && (zref_chosen || (pass_of[q_r2] >= 0 && pass_of[q_c1] >= 0));
    if (!zref_passed) {
        if (!query_zrefs(where, zref_chosen))
            return false;
    } else if (zref_chosen) {
        const pass_lists& p = passes[static_cast<std::size_t>(pass_of[q_r1])];
        if (p.chosen_found)
            lists_.zref_values.push_back(p.chosen);
        records = p.records;
    } else {
        zref_entries(passes[static_cast<std::size_t>(pass_of[q_r1])], passes[static_cast<std::size_t>(pass_of[q_r2])],
                     passes[static_cast<std::size_t>(pass_of[q_c1])], lists_.zref_values);
        records = passes[static_cast<std::size_t>(pass_of[q_r1])].records;
    }
    // Every pass reads the records the clause selects, and so counts them.
    if (records < 0) {
        const int32_t counted = get_element_count(&where, "*");
        if (counted < 0)
            return false;
        records = counted;
    }
    lists_.record_count = static_cast<int32_t>(std::min<int64_t>(records, INT32_MAX));
    return true;
}

const db_info* cwfe_util::about_db()
{
    const std::string query = "select * from coef_wiz_info";
    statement st(db_, query);
    if (!st.ok()) {
        failed("Error in cwfe_util::about_db", query);
        return nullptr;
    }
    if (!st.row() || st.columns() < 5)
        return nullptr;
    info_.version = st.text(0);
    info_.column2 = st.text(2);
    info_.compat_version = st.text(1);
    info_.build_date = st.text(3);
    info_.column4 = st.text(4);
    return &info_;
}

bool cwfe_util::check_version()
{
    const db_info* info = about_db();
    if (!info) {
        status_ = cwdb_no_version;
        return false;
    }
    std::vector<std::string> stored = split(info->compat_version, '.');
    std::vector<std::string> accepted = split(accepted_version, '.');
    bool same = stored.size() >= 2 && !stored[0].empty() && !stored[1].empty() &&
                version_number(stored[0]) == version_number(accepted[0]) &&
                version_number(stored[1]) == version_number(accepted[1]);
    if (!same) {
        status_ = cwdb_incompatible;
        return false;
    }
    bool patches = stored.size() >= 3 && accepted.size() >= 3;
    status_ = patches && version_number(stored[2]) != version_number(accepted[2]) ? cwdb_patch_differs
                                                                                 : cwdb_ok;
    return true;
}

bool cwfe_util::read_regmap()
{
    if (regmap_read_)
        return regmap_found_;
    const std::string map_query = "select * from coef_wiz_regmap where device_name=?";
    statement map(db_, map_query);
    if (!map.ok() || !map.bind_text(1, device_name_)) {
        failed("Error in querry_prompts!", map_query);
        return false;
    }
    regmap_read_ = true;
    if (map.row() && map.columns() >= 4 && !map.is_null(1) && !map.is_null(2) && !map.is_null(3)) {
        for (int i = 0; i < 3; ++i)
            regmap_[i] = map.text(i + 1);
        regmap_found_ = true;
    } else if (!map.finished() && map.columns() >= 4) {
        regmap_read_ = false; // a read error: asked again next time
    }
    return regmap_found_;
}

bool cwfe_util::entries_of(const std::string& coefs_text, std::vector<regmap_entry>& entries)
{
    entries.clear();
    std::vector<std::string> values = list_tokens(coefs_text);
    std::vector<std::string> flags = list_tokens(regmap_[0]);
    std::vector<std::string> addresses = list_tokens(regmap_[1]);
    std::vector<std::string> names = list_tokens(regmap_[2]);
    for (std::size_t i = 0;
         i < values.size() && i < flags.size() && i < addresses.size() && i < names.size(); ++i) {
        regmap_entry entry;
        if (!list_integer(addresses[i], entry.address) || !list_integer(values[i], entry.value)) {
            entries.clear();
            return false;
        }
        entry.is_ram = flags[i][0] == '1';
        entry.name = names[i];
        entries.push_back(entry);
    }
    return !entries.empty();
}

bool cwfe_util::querry_prompts(const coef_filter* filter, std::vector<regmap_entry>& entries)
{
    entries.clear();
    if (!is_usable() || !filter)
        return false;
    where_clause where = build_where_clause(filter);
    std::string coefs_query = "select coefs from coef_wiz_coefs " + where.text;
    statement coefs(db_, coefs_query);
    if (!where.ok || !coefs.ok() || !coefs.bind(&where)) {
        failed("Error in gen_script!", coefs_query);
        return false;
    }
    if (!read_regmap() || !coefs.row() || coefs.is_null(0))
        return false;
    return entries_of(coefs.text(0), entries);
}

cwfe_util::lookup cwfe_util::single_record(const coef_filter* filter, std::vector<regmap_entry>& entries)
{
    entries.clear();
    if (!is_usable() || !filter)
        return lookup::failed;
    where_clause where = build_where_clause(filter);
    // A second record is all it takes to know there is more than one.
    const std::string query = "select coefs from coef_wiz_coefs " + where.text + " limit 2";
    statement coefs(db_, query);
    if (!where.ok || !coefs.ok() || !coefs.bind(&where)) {
        failed("Error in gen_script!", query);
        return lookup::failed;
    }
    if (!coefs.row())
        return coefs.finished() ? lookup::none : lookup::failed;
    const bool is_null = coefs.is_null(0);
    const std::string text = is_null ? std::string() : coefs.text(0);
    if (coefs.row())
        return lookup::several;
    if (!coefs.finished()) {
        failed("Error in gen_script!", query);
        return lookup::failed;
    }
    if (is_null || !read_regmap() || !entries_of(text, entries))
        return lookup::failed;
    return lookup::one;
}

int32_t cwfe_util::gen_script(const coef_filter* filter, const std::string& file_name)
{
    if (!is_usable())
        return -1;
    if (!filter)
        return -5;
    std::vector<regmap_entry> entries;
    if (!querry_prompts(filter, entries))
        return -3;
    std::string text = one_line("# Script file output based upon: Zref=" + filter->zref +
                                " Rprot= " + filter->rprot + " Rfuse=" + filter->rfuse +
                                " Emi cap: " + filter->cemi) +
                       "\r\n";
    for (const regmap_entry& entry : entries) {
        strappendf(text, "%s%d = %x\t#", entry.is_ram ? "RAM " : "Register ", entry.address,
                   static_cast<uint32_t>(entry.value));
        text += one_line(entry.name) + "\r\n";
    }
    return write_file_whole(file_name, text, nullptr) ? 0 : -10;
}

std::string cwfe_util::db_path_text() const { return is_usable() ? db_path_ : std::string(); }

std::string db_about_text(cwfe_util& db)
{
    const db_info* info = db.about_db();
    if (!info)
        return std::string();
    return "version: " + info->version + " build date: " + info->build_date;
}
