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
#include <fstream>
#include <limits>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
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

    bool bind_real(int index, double value) { return sqlite3_bind_double(stmt_, index, value) == SQLITE_OK; }

    bool row()
    {
        last_ = sqlite3_step(stmt_);
        return last_ == SQLITE_ROW;
    }
    // Back to before the first row; the values bound stay.
    void rewind()
    {
        sqlite3_reset(stmt_);
        last_ = SQLITE_OK;
    }
    // How often SQLite prepared the statement anew (for the values bound, or a changed schema).
    int replans() const { return sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0); }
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
// transaction open, locks it against readers. A query waits this long for
// the lock to go before it gives up (an open then says the database is
// locked), in steps short enough to keep telling the progress.
constexpr std::chrono::milliseconds lock_wait{2000};
constexpr std::chrono::milliseconds lock_step{20};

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
// "select distinct" gives each value where its walk of the records first
// meets it, and the query plan says what the walk is: loops, one inside the
// other, each reading a table in its own order (rowid or primary key) or an
// index in the index's order, forwards. An "=" or a range on a loop's keys
// only leaves records out. So two queries whose plans loop over the same
// tables and indexes in the same nesting meet the records they share in the
// same relative order, and one pass over the records in that order answers
// them all. A plan that sorts at its end (a view with ORDER BY) gives each
// value with the sort key of the record met first: only a query that keeps
// the same records has its order, and the query of the distinct pairs of
// values answers the nested one. Where the plan tells too little (a virtual
// table, a walk backwards), the queries are asked as they are; where the
// value asked changes the plan (a partial index on one value, statistics of
// values), the plan is read again for each value asked.

bool starts_with(const std::string& text, const char* head)
{
    return text.compare(0, std::strlen(head), head) == 0;
}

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

struct walk {
    bool known = false;
    bool sorted = false; // sorted at the end, after the walk
    // Each step with its depth in the plan, the details that keep the order
    // left out (constraints, covering, Bloom filters, the distinct check).
    std::vector<std::string> steps;
    // The loops: the table (or its alias) and the index walked, "" for the
    // table's own order.
    std::vector<std::pair<std::string, std::string>> loops;
    bool operator==(const walk& o) const { return known && o.known && sorted == o.sorted && steps == o.steps; }
};

// Adds one step of a plan; false for a step whose order the plan does not tell.
bool plan_step(const std::string& detail, int depth, walk& w)
{
    const std::string at = std::to_string(depth) + " ";
    if (starts_with(detail, "SCAN ") || starts_with(detail, "SEARCH ")) {
        const std::string rest = detail.substr(detail.find(' ') + 1);
        if (rest.find(" VIRTUAL TABLE") != std::string::npos)
            return false; // walks as its module likes
        const std::size_t using_at = rest.find(" USING ");
        const std::string name = rest.substr(0, using_at);
        std::string index;
        if (using_at != std::string::npos) {
            const std::string access = rest.substr(using_at + 7);
            if (starts_with(access, "INDEX ") || starts_with(access, "COVERING INDEX ")) {
                const std::string named = access.substr(access.find("INDEX ") + 6);
                index = named.substr(0, named.find(" ("));
            } else if (!starts_with(access, "INTEGER PRIMARY KEY") && !starts_with(access, "PRIMARY KEY")) {
                index = access; // an automatic index: its keys are in its constraints
            }
        }
        w.loops.emplace_back(name, index);
        w.steps.push_back(at + "loop " + name + (index.empty() ? "" : " index " + index));
        return true;
    }
    if (starts_with(detail, "BLOOM FILTER ON ") || (depth == 0 && detail == "USE TEMP B-TREE FOR DISTINCT"))
        return true;
    // A sort of all the terms, or of those the walk leaves unsorted (the
    // others fixed by "=" or met by an index), orders the records alike,
    // the ties in the order they came.
    if (depth == 0 && starts_with(detail, "USE TEMP B-TREE FOR ") && detail.find("ORDER BY") != std::string::npos) {
        w.sorted = true;
        w.steps.push_back(at + "sort");
        return true;
    }
    w.steps.push_back(at + detail);
    return true;
}

// The walk of `sql` with the clause's values and `extra` bound, as SQLite
// plans it for those values.
walk plan_of(sqlite3* db, const std::string& sql, const where_clause& where, const std::vector<double>& extra)
{
    walk w;
    statement plan(db, "explain query plan " + sql);
    if (!plan.ok() || !plan.bind(&where, extra))
        return walk();
    std::map<int, int> depth_of;
    while (plan.row()) {
        const auto parent = depth_of.find(plan.integer(1));
        const int depth = parent == depth_of.end() ? 0 : parent->second + 1;
        depth_of[plan.integer(0)] = depth;
        if (!plan_step(plan.text(3), depth, w))
            return walk();
    }
    if (!plan.finished() || w.loops.empty())
        return walk();
    // A loop that walks backwards (an ORDER BY ... DESC that an index
    // meets) reads like one that walks forwards; the program tells them apart.
    statement program(db, "explain " + sql);
    if (!program.ok() || !program.bind(&where, extra))
        return walk();
    while (program.row()) {
        const std::string op = program.text(1);
        if (op == "Prev" || op == "Last" || op == "SeekLT" || op == "SeekLE")
            return walk();
    }
    if (!program.finished())
        return walk();
    w.known = true;
    return w;
}

// Which of the extra values SQLite plans `sql` for (bit i for the i-th):
// binding another value there makes it prepare the query again.
unsigned plan_follows_values(sqlite3* db, const std::string& sql, const where_clause& where,
                             const std::vector<double>& extra)
{
    const unsigned all = (1u << extra.size()) - 1;
    statement plan(db, "explain query plan " + sql);
    if (!plan.ok() || !plan.bind(&where, extra))
        return all;
    while (plan.row()) {
    }
    const int first = 1 + (where.text.empty() ? 0 : 1 + static_cast<int>(where.values.size()));
    unsigned follows = 0;
    for (std::size_t i = 0; i < extra.size(); ++i) {
        const int before = plan.replans();
        plan.rewind();
        if (!plan.bind_real(first + static_cast<int>(i), extra[i] + 1.0))
            return all;
        while (plan.row()) {
        }
        if (plan.replans() != before)
            follows |= 1u << i;
    }
    return follows;
}

// What the object named coef_wiz_coefs is: "table" (with or without
// rowids), "view", or "" for anything else (a virtual table).
std::string schema_kind(sqlite3* db)
{
    statement st(db, "select type, sql from sqlite_master where name='coef_wiz_coefs' collate nocase");
    if (!st.ok() || !st.row())
        return std::string();
    std::string sql = st.text(1);
    to_upper_ascii(sql);
    if (st.text(0) == "table")
        return starts_with(sql, "CREATE VIRTUAL") ? std::string() : std::string("table");
    return st.text(0) == "view" ? std::string("view") : std::string();
}

// The ORDER BY that walks a view by `index` of the table beneath it, when
// every key is a column the view shows under its own name; "" otherwise.
// It takes the place of any ORDER BY of the view's own; the plan tells
// whether it walks as wanted, forwards.
std::string view_index_order(sqlite3* db, const std::string& table, const std::string& index)
{
    statement keys(db, "select cid, name, \"desc\", coll from pragma_index_xinfo(?) where key=1 order by seqno");
    if (!keys.ok() || !keys.bind_text(1, index))
        return std::string();
    std::string order;
    while (keys.row()) {
        if (keys.integer(0) < 0) // an expression or the rowid
            return std::string();
        const std::string name = keys.text(1);
        statement origin(db, "select " + quoted_name(name) + " from coef_wiz_coefs");
        const char* origin_table = origin.ok() ? origin.origin_table(0) : nullptr;
        const char* origin_column = origin.ok() ? origin.origin_column(0) : nullptr;
        if (!origin_table || !origin_column || !same_name(origin_table, table) || !same_name(origin_column, name))
            return std::string();
        order += (order.empty() ? " order by " : ", ") + quoted_name(name) + " collate " +
                 quoted_name(keys.text(3)) + (keys.integer(2) ? " desc" : "");
    }
    return keys.finished() ? order : std::string();
}

// A query of the six value columns of the records the clause selects that
// walks as `w`; "" when none of the ways to ask does.
std::string pass_query(sqlite3* db, const walk& w, const where_clause& where, const std::string& kind)
{
    const std::string columns = "select r1,r2,c1,rsurge,rfuse,emi_cap from coef_wiz_coefs ";
    std::vector<std::string> candidates{columns + where.text};
    if (w.loops.size() == 1 && !starts_with(w.loops[0].second, "AUTOMATIC")) {
        const std::string& index = w.loops[0].second;
        if (kind == "table" && same_name(w.loops[0].first, "coef_wiz_coefs")) {
            candidates.push_back(columns + (index.empty() ? std::string("not indexed ") :
                                                            "indexed by " + quoted_name(index) + " ") +
                                 where.text);
        } else if (kind == "view" && !index.empty()) {
            const std::string order = view_index_order(db, w.loops[0].first, index);
            if (!order.empty())
                candidates.push_back(columns + where.text + order);
        }
    }
    for (const std::string& sql : candidates)
        if (plan_of(db, sql, where, {}) == w)
            return sql;
    return std::string();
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
    sqlite3_busy_handler(db_, &cwfe_util::on_busy, this);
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

int cwfe_util::on_busy(void* self, int tries)
{
    cwfe_util* db = static_cast<cwfe_util*>(self);
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (tries == 0)
        db->busy_since_ = now;
    const std::chrono::steady_clock::duration waited = now - db->busy_since_;
    if (waited >= lock_wait)
        return 0; // give up: the query fails as busy
    if (db->progress_)
        db->progress_();
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(lock_step, lock_wait - waited));
    return 1; // try again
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

bool cwfe_util::chosen_zref(const where_clause& where)
{
    const std::string query = "select r1,r2,c1 from coef_wiz_coefs " + where.text;
    statement st(db_, query);
    if (!st.ok() || !st.bind(&where)) {
        failed("Error in  cwfe_util::querry_impedances!", query);
        return false;
    }
    // The first record with all three values; an empty cell is skipped.
    while (st.row())
        if (st.is_real(0) && st.is_real(1) && st.is_real(2)) {
            lists_.zref_values.push_back(zref_part(st.real(0)) + "_" + zref_part(st.real(1)) + "_" +
                                         db_value_text(st.real(2)));
            return true;
        }
    if (st.finished())
        return true;
    failed("Error in  cwfe_util::querry_impedances!", query);
    return false;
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
    const std::string from = "from coef_wiz_coefs ";
    const std::string and_more = where.text.empty() ? "where " : where.text + " and ";
    // The queries of the lists, in the order: Rfuse, Rprot, Cemi, then the
    // Zref levels (the chosen Zref's record, or R1, R2 under R1, C1 under both).
    enum { q_rfuse, q_rprot, q_cemi, q_r1, q_r2, q_c1, q_count };
    // A list with no pass of its own is asked its query by get_coef_data.
    static const char* const heads[] = {"select distinct rfuse from coef_wiz_coefs ",
                                        "select distinct rsurge from coef_wiz_coefs ",
                                        "select distinct emi_cap from coef_wiz_coefs "};
    const std::string sql[q_count] = {
        heads[q_rfuse] + where.text,
        heads[q_rprot] + where.text,
        heads[q_cemi] + where.text,
        zref_chosen ? "select r1,r2,c1 " + from + where.text : "select distinct r1 " + from + where.text,
        "select distinct r2 " + from + and_more + "r1=?",
        "select distinct c1 " + from + and_more + "r1=? and r2=?",
    };
    // The nested queries are planned for a value they may be asked.
    const std::vector<double> probe[q_count] = {{}, {}, {}, {}, {0.0}, {0.0, 0.0}};
    auto collect = [this, &where](const std::string& query, const std::vector<double>& extra, pass_lists& lists) {
        statement st(db_, query);
        if (!st.ok() || !st.bind(&where, extra)) {
            failed("Error in  cwfe_util::querry_impedances!", query);
            return false;
        }
        while (st.row())
            collect_row(st, lists);
        // A read error midway must not pass for a shorter list.
        if (st.finished())
            return true;
        failed("Error in  cwfe_util::querry_impedances!", query);
        return false;
    };
    const int queries = zref_chosen ? q_r1 + 1 : q_count;
    walk walks[q_count];
    for (int q = 0; q < queries; ++q)
        walks[q] = plan_of(db_, sql[q], where, probe[q]);
    // The values the nested queries' plans follow (a partial index on one
    // value, statistics of values), as bits: R1 1, R2 2.
    const unsigned follows[2] = {zref_chosen ? 0 : plan_follows_values(db_, sql[q_r2], where, probe[q_r2]),
                                 zref_chosen ? 0 : plan_follows_values(db_, sql[q_c1], where, probe[q_c1])};
    const bool per_value = follows[0] != 0 || follows[1] != 0;

    // One pass for each walk that two lists share or a nested list takes; a
    // list alone in its walk is asked as its own query, which costs the same.
    const std::string kind = schema_kind(db_);
    std::vector<walk> pass_walks;
    std::vector<std::string> pass_sql;
    int pass_of[q_count];
    for (int q = 0; q < q_count; ++q)
        pass_of[q] = -1;
    for (int q = 0; q < queries; ++q) {
        const walk& w = walks[q];
        if (!w.known || w.sorted)
            continue;
        const auto same = std::find(pass_walks.begin(), pass_walks.end(), w);
        if (same != pass_walks.end()) {
            pass_of[q] = static_cast<int>(same - pass_walks.begin());
            continue;
        }
        bool worth = q >= q_r2;
        for (int later = q + 1; later < queries && !worth; ++later)
            worth = walks[later] == w;
        if (!worth)
            continue;
        const std::string query = pass_query(db_, w, where, kind);
        if (query.empty())
            continue;
        pass_of[q] = static_cast<int>(pass_walks.size());
        pass_walks.push_back(w);
        pass_sql.push_back(query);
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
    // Where the plan follows the value, any pass may answer a value.
    if (per_value)
        for (pass_lists& p : passes)
            p.zref_levels = 3;
    for (std::size_t i = 0; i < passes.size(); ++i)
        if (!collect(pass_sql[i], {}, passes[i]))
            return false;

    // The Zref list: the R1 values in their query's order, the R2 values of
    // each in theirs, the C1 values of each pair in theirs. A nested level
    // comes from a pass that walks as its query does, else from SQLite's own
    // distinct pairs (or triples) of the values where that query walks so,
    // else from its own query, value by value.
    auto zref_list = [&]() {
        pass_lists r1_asked;
        const pass_lists* r1_source = pass_of[q_r1] >= 0 ? &passes[static_cast<std::size_t>(pass_of[q_r1])] : nullptr;
        if (!r1_source) {
            r1_asked.zref_levels = 1;
            if (!collect(sql[q_r1], {}, r1_asked))
                return false;
            r1_source = &r1_asked;
        }
        pass_lists tuples[2];
        bool have_tuples[2] = {false, false};
        const double inf = std::numeric_limits<double>::infinity();
        for (int level = 0; level < 2; ++level) {
            const int q = q_r2 + level;
            if (pass_of[q] >= 0 || !walks[q].known)
                continue;
            // The null keeps SQLite from making an ORDER BY of just these
            // columns a GROUP BY, which the nested query it stands for is not.
            const std::string head = level == 0 ? "select distinct r1,r2,null " : "select distinct r1,r2,c1,null ";
            // Ranges that every number is in let an index on the values walk them.
            const std::pair<std::string, std::vector<double>> candidates[] = {
                {head + from + where.text, {}},
                {head + from + and_more + "r1 between ? and ?", {-inf, inf}},
                {head + from + and_more + "r1 between ? and ? and r2 between ? and ?", {-inf, inf, -inf, inf}},
            };
            for (int c = 0; c < (level == 0 ? 2 : 3) && !have_tuples[level]; ++c) {
                if (!(plan_of(db_, candidates[c].first, where, candidates[c].second) == walks[q]))
                    continue;
                tuples[level].zref_levels = level + 2;
                if (!collect(candidates[c].first, candidates[c].second, tuples[level]))
                    return false;
                have_tuples[level] = true;
            }
        }
        // What answers a level for the values asked; null: its own query.
        // A plan that follows values is read once for each value it follows.
        std::map<std::vector<double>, const pass_lists*> answered[2];
        auto source = [&](int level, const std::vector<double>& asked) -> const pass_lists* {
            const int q = q_r2 + level;
            if (follows[level] == 0)
                return pass_of[q] >= 0 ? &passes[static_cast<std::size_t>(pass_of[q])]
                                       : have_tuples[level] ? &tuples[level] : nullptr;
            std::vector<double> key;
            for (std::size_t i = 0; i < asked.size(); ++i)
                if (follows[level] & (1u << i))
                    key.push_back(asked[i]);
            const auto known = answered[level].find(key);
            if (known != answered[level].end())
                return known->second;
            const walk w = plan_of(db_, sql[q], where, asked);
            const pass_lists* found = have_tuples[level] && walks[q] == w ? &tuples[level] : nullptr;
            for (std::size_t i = 0; i < passes.size() && !found; ++i)
                if (pass_walks[i] == w)
                    found = &passes[i];
            return answered[level][key] = found;
        };
        statement asked_r2(db_, sql[q_r2]);
        statement asked_c1(db_, sql[q_c1]);
        auto ask = [&](statement& st, const std::string& query, const std::vector<double>& asked,
                       std::vector<first_seen::group>& out) {
            st.rewind();
            if (!st.ok() || !st.bind(&where, asked)) {
                failed("Error in  cwfe_util::querry_impedances!", query);
                return false;
            }
            number_key key;
            bool is_real = false;
            double value = 0.0;
            while (st.row())
                if (cell_number(st, 0, key, is_real, value))
                    out.push_back({is_real, value, key});
            if (st.finished())
                return true;
            failed("Error in  cwfe_util::querry_impedances!", query);
            return false;
        };
        std::vector<first_seen::group> r2s, c1s;
        for (std::size_t g1 = 0; g1 < r1_source->r1s.size(); ++g1) {
            const first_seen::group& e1 = r1_source->r1s[g1];
            if (!e1.is_real)
                continue;
            // Each value found is asked further as it was read, so the next
            // level selects exactly the records of the entry shown.
            r2s.clear();
            if (const pass_lists* p = source(0, {e1.value})) {
                const std::size_t at = p->r1s.lookup(0, e1.key);
                if (at != first_seen::none && at < p->r2_of.size())
                    for (std::size_t g2 : p->r2_of[at])
                        r2s.push_back(p->r2s[g2]);
            } else if (!ask(asked_r2, sql[q_r2], {e1.value}, r2s)) {
                return false;
            }
            const std::string r1_text = zref_part(e1.value) + "_";
            for (const first_seen::group& e2 : r2s) {
                if (!e2.is_real)
                    continue;
                c1s.clear();
                if (const pass_lists* p = source(1, {e1.value, e2.value})) {
                    const std::size_t at1 = p->r1s.lookup(0, e1.key);
                    const std::size_t at2 = at1 == first_seen::none ? at1 : p->r2s.lookup(at1, e2.key);
                    if (at2 != first_seen::none && at2 < p->c1_of.size())
                        for (std::size_t g3 : p->c1_of[at2])
                            c1s.push_back(p->c1s[g3]);
                } else if (!ask(asked_c1, sql[q_c1], {e1.value, e2.value}, c1s)) {
                    return false;
                }
                const std::string r1_r2_text = r1_text + zref_part(e2.value) + "_";
                for (const first_seen::group& e3 : c1s)
                    if (e3.is_real)
                        lists_.zref_values.push_back(r1_r2_text + db_value_text(e3.value));
            }
        }
        return true;
    };

    std::vector<std::string>* const values[] = {&lists_.rfuse_values, &lists_.rprot_values, &lists_.cemi_values};
    for (int q = q_rfuse; q <= q_cemi; ++q) {
        if (pass_of[q] < 0) {
            if (get_coef_data(heads[q], filter, *values[q]) != 0)
                return false;
            continue;
        }
        const pass_lists& p = passes[static_cast<std::size_t>(pass_of[q])];
        list_reals(q == q_rfuse ? p.rfuses : q == q_rprot ? p.rprots : p.cemis, *values[q]);
    }

    if (zref_chosen) {
        if (pass_of[q_r1] < 0) {
            if (!chosen_zref(where))
                return false;
        } else if (passes[static_cast<std::size_t>(pass_of[q_r1])].chosen_found) {
            lists_.zref_values.push_back(passes[static_cast<std::size_t>(pass_of[q_r1])].chosen);
        }
    } else if (!zref_list()) {
        return false;
    }

    // Every pass reads the records the clause selects, and so counts them.
    int64_t records = passes.empty() ? -1 : passes[0].records;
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
