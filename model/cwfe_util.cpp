#include "model/cwfe_util.h"

#include "model/file_util.h"
#include "model/num_util.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sqlite3.h>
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

void diagnostic(const std::string& message, const std::string& query)
{
    std::cout << message << "\n" << query << std::endl;
}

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

// The database last found locked, and until when it is not waited for
// again: a project with many impedance presets of one locked database then
// waits once, not once per preset. It is still tried each time.
struct locked_database {
    std::string path;
    std::chrono::steady_clock::time_point until;
};
locked_database last_locked;

// False when another program holds the database locked for longer than the
// wait; reading the schema takes the lock every query needs.
bool wait_for_lock(sqlite3* db, const std::string& path)
{
    const auto now = std::chrono::steady_clock::now();
    const bool waited_already = path == last_locked.path && now < last_locked.until;
    sqlite3_busy_timeout(db, waited_already ? 0 : lock_wait_ms);
    const int rc = sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) {
        // The queries of an open database wait out another program's
        // brief write, also right after a lock was found.
        sqlite3_busy_timeout(db, lock_wait_ms);
        return true;
    }
    if (!waited_already)
        last_locked = {path, std::chrono::steady_clock::now() + std::chrono::milliseconds(lock_wait_ms)};
    return false;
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
    };

    // The index of the record's group, made when it is new.
    std::size_t find(std::size_t parent, const number_key& key, bool is_real, double value)
    {
        const auto found = index_.try_emplace(group_key{parent, key}, groups_.size());
        if (found.second)
            groups_.push_back(group{is_real, value});
        return found.first->second;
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

cwfe_util::cwfe_util(const std::string& device_name, const std::string& db_path,
                     std::function<void()> progress)
    : device_name_(device_name), db_path_(db_path), progress_(std::move(progress))
{
    // A name beginning with "file:" would be read as a URI with options;
    // keep it a plain file name.
    std::string path = db_path.compare(0, 5, "file:") == 0 ? "./" + db_path : db_path;
    int flags = SQLITE_OPEN_READONLY;
    if (db_path.empty() || sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        status_ = cwdb_open_failed;
        return;
    }
    if (!wait_for_lock(db_, db_path)) {
        status_ = cwdb_locked;
        return;
    }

    if (progress_)
        sqlite3_progress_handler(db_, progress_steps, &cwfe_util::on_progress, this);

    // The counting queries prove that the tables and columns exist.
    status_ = cwdb_ok;
    static const char* const counted[] = {"distinct rfuse", "distinct rsurge", "distinct emi_cap",
                                          "distinct r1",    "distinct r2",     "distinct c1"};
    for (const char* what : counted) {
        if (get_element_count(nullptr, what) < 0) {
            status_ = cwdb_count_failed;
            return;
        }
    }
    // Without an index every query scans the table's records in one order;
    // a view, a virtual table or an index may answer each in its own.
    statement kind(db_, "select count(*) from sqlite_master where type='table' and name='coef_wiz_coefs' "
                        "collate nocase and sql not like 'create virtual%'");
    statement indexes(db_, "select count(*) from pragma_index_list('coef_wiz_coefs')");
    scanned_in_one_order_ = kind.ok() && kind.row() && kind.integer(0) == 1 && indexes.ok() && indexes.row() &&
                            indexes.integer(0) == 0;
    check_version();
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
    static_cast<cwfe_util*>(self)->progress_();
    return 0; // go on
}

bool cwfe_util::is_usable() const { return status_ == cwdb_ok || status_ == cwdb_patch_differs; }

int32_t cwfe_util::get_element_count(const where_clause* where, const std::string& what)
{
    if (!is_usable())
        return -1;
    std::string query = "select count(" + what + ") from coef_wiz_coefs ";
    if (where)
        query += where->text;
    if (where && !where->ok) {
        diagnostic("Error in cwfe_util::get_element_count!", query);
        return -3;
    }
    statement st(db_, query);
    if (!st.ok() || !st.bind(where)) {
        diagnostic("Error in cwfe_util::get_element_count!", query);
        return -3;
    }
    if (!st.row()) {
        diagnostic("Failed to process: ", query);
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
        diagnostic("Error in  cwfe_util::get_coef_data!", head);
        return -3;
    }
    while (st.row())
        if (st.is_real(0))
            values.push_back(db_value_text(st.real(0)));
    // A read error midway must not pass for a shorter list.
    if (!st.finished()) {
        diagnostic("Error in  cwfe_util::get_coef_data!", head);
        values.clear();
        return -3;
    }
    return 0;
}

bool cwfe_util::query_zrefs(const where_clause& where, bool zref_chosen)
{
    auto failed = [](const std::string& query) {
        diagnostic("Error in  cwfe_util::querry_impedances!", query);
        return false;
    };
    if (zref_chosen) {
        const std::string query = "select r1,r2,c1 from coef_wiz_coefs " + where.text;
        statement st(db_, query);
        if (!st.ok() || !st.bind(&where))
            return failed(query);
        // The first record with all three values; an empty cell is skipped.
        while (st.row())
            if (st.is_real(0) && st.is_real(1) && st.is_real(2)) {
                lists_.zref_values.push_back(zref_part(st.real(0)) + "_" + zref_part(st.real(1)) + "_" +
                                             db_value_text(st.real(2)));
                return true;
            }
        return st.finished() || failed(query);
    }
    const std::string and_more = where.text.empty() ? "where " : where.text + " and ";
    const std::string r1_query = "select distinct r1 from coef_wiz_coefs " + where.text;
    statement r1s(db_, r1_query);
    if (!r1s.ok() || !r1s.bind(&where))
        return failed(r1_query);
    while (r1s.row()) {
        if (!r1s.is_real(0))
            continue;
        // Each value found is bound back as it was read, so the next level
        // selects exactly the records of the entry shown.
        const double r1 = r1s.real(0);
        const std::string r2_query = "select distinct r2 from coef_wiz_coefs " + and_more + "r1=?";
        statement r2s(db_, r2_query);
        if (!r2s.ok() || !r2s.bind(&where, {r1}))
            return failed(r2_query);
        while (r2s.row()) {
            if (!r2s.is_real(0))
                continue;
            const double r2 = r2s.real(0);
            const std::string c1_query = "select distinct c1 from coef_wiz_coefs " + and_more + "r1=? and r2=?";
            statement c1s(db_, c1_query);
            if (!c1s.ok() || !c1s.bind(&where, {r1, r2}))
                return failed(c1_query);
            while (c1s.row())
                if (c1s.is_real(0))
                    lists_.zref_values.push_back(zref_part(r1) + "_" + zref_part(r2) + "_" +
                                                 db_value_text(c1s.real(0)));
            if (!c1s.finished())
                return failed(c1_query);
        }
        if (!r2s.finished())
            return failed(r2_query);
    }
    return r1s.finished() || failed(r1_query);
}

bool cwfe_util::query_each_list(const coef_filter* filter, const where_clause& where)
{
    if (!where.ok) {
        diagnostic("Error in  cwfe_util::querry_impedances!", where.text);
        return false;
    }
    if (get_coef_data("select distinct rfuse from coef_wiz_coefs ", filter, lists_.rfuse_values) != 0 ||
        get_coef_data("select distinct rsurge from coef_wiz_coefs ", filter, lists_.rprot_values) != 0 ||
        get_coef_data("select distinct emi_cap from coef_wiz_coefs ", filter, lists_.cemi_values) != 0 ||
        !query_zrefs(where, filter && !filter->zref.empty()))
        return false;
    const int32_t records = get_element_count(&where, "*");
    if (records < 0)
        return false;
    lists_.record_count = records;
    return true;
}

const impedance_lists* cwfe_util::querry_impedances(const coef_filter* filter)
{
    if (!is_usable())
        return nullptr;
    lists_ = impedance_lists();
    const where_clause where = build_where_clause(filter);
    if (!(scanned_in_one_order_ ? list_in_one_pass(filter, where) : query_each_list(filter, where))) {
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

bool cwfe_util::list_in_one_pass(const coef_filter* filter, const where_clause& where)
{
    // Every query scans a plain table without indexes in the same order, so
    // one pass over the selected records gives every list, each in the order
    // of the record where a value first came: the order "select distinct"
    // gives, and for the Zref list the order of nested queries for the R1
    // values, then the R2 values of each, then the C1 values of each pair.
    const std::string query = "select r1,r2,c1,rsurge,rfuse,emi_cap from coef_wiz_coefs " + where.text;
    statement st(db_, query);
    if (!where.ok || !st.ok() || !st.bind(&where)) {
        diagnostic("Error in  cwfe_util::querry_impedances!", query);
        return false;
    }
    const bool zref_chosen = filter && !filter->zref.empty();
    first_seen r1s, r2s, c1s, rprots, rfuses, cemis;
    std::vector<std::size_t> r2_parent, c1_parent;
    int64_t records = 0;
    number_key key;
    bool is_real = false;
    double value = 0.0;
    while (st.row()) {
        ++records;
        if (cell_number(st, 3, key, is_real, value))
            rprots.find(0, key, is_real, value);
        if (cell_number(st, 4, key, is_real, value))
            rfuses.find(0, key, is_real, value);
        if (cell_number(st, 5, key, is_real, value))
            cemis.find(0, key, is_real, value);
        if (zref_chosen) {
            // The first record with all three values; an empty cell is skipped.
            if (lists_.zref_values.empty() && st.is_real(0) && st.is_real(1) && st.is_real(2))
                lists_.zref_values.push_back(zref_part(st.real(0)) + "_" + zref_part(st.real(1)) + "_" +
                                             db_value_text(st.real(2)));
            continue;
        }
        // A value only reaches the next level under a listed value.
        if (!cell_number(st, 0, key, is_real, value))
            continue;
        const std::size_t g1 = r1s.find(0, key, is_real, value);
        if (!r1s[g1].is_real || !cell_number(st, 1, key, is_real, value))
            continue;
        const std::size_t g2 = r2s.find(g1, key, is_real, value);
        if (g2 == r2_parent.size())
            r2_parent.push_back(g1);
        if (!r2s[g2].is_real || !cell_number(st, 2, key, is_real, value))
            continue;
        if (c1s.find(g2, key, is_real, value) == c1_parent.size())
            c1_parent.push_back(g2);
    }
    // A read error midway must not pass for a shorter list.
    if (!st.finished()) {
        diagnostic("Error in  cwfe_util::querry_impedances!", query);
        return false;
    }

    if (!zref_chosen) {
        std::vector<std::vector<std::size_t>> r2_of(r1s.size()), c1_of(r2s.size());
        for (std::size_t g2 = 0; g2 < r2_parent.size(); ++g2)
            r2_of[r2_parent[g2]].push_back(g2);
        for (std::size_t g3 = 0; g3 < c1_parent.size(); ++g3)
            c1_of[c1_parent[g3]].push_back(g3);
        for (std::size_t g1 = 0; g1 < r1s.size(); ++g1) {
            if (!r1s[g1].is_real)
                continue;
            const std::string r1_text = zref_part(r1s[g1].value) + "_";
            for (std::size_t g2 : r2_of[g1]) {
                if (!r2s[g2].is_real)
                    continue;
                const std::string r1_r2_text = r1_text + zref_part(r2s[g2].value) + "_";
                for (std::size_t g3 : c1_of[g2])
                    if (c1s[g3].is_real)
                        lists_.zref_values.push_back(r1_r2_text + db_value_text(c1s[g3].value));
            }
        }
    }
    list_reals(rprots, lists_.rprot_values);
    list_reals(rfuses, lists_.rfuse_values);
    list_reals(cemis, lists_.cemi_values);
    lists_.record_count = static_cast<int32_t>(std::min<int64_t>(records, INT32_MAX));
    return true;
}

const db_info* cwfe_util::about_db()
{
    const std::string query = "select * from coef_wiz_info";
    statement st(db_, query);
    if (!st.ok()) {
        diagnostic("Error in cwfe_util::about_db", query);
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

bool cwfe_util::querry_prompts(const coef_filter* filter, std::vector<regmap_entry>& entries)
{
    entries.clear();
    if (!is_usable() || !filter)
        return false;
    where_clause where = build_where_clause(filter);
    std::string coefs_query = "select coefs from coef_wiz_coefs " + where.text;
    statement coefs(db_, coefs_query);
    if (!where.ok || !coefs.ok() || !coefs.bind(&where)) {
        diagnostic("Error in gen_script!", coefs_query);
        return false;
    }
    std::string map_query = "select * from coef_wiz_regmap where device_name=?";
    statement map(db_, map_query);
    if (!map.ok() || !map.bind_text(1, device_name_)) {
        diagnostic("Error in querry_prompts!", map_query);
        return false;
    }
    if (!coefs.row() || !map.row() || map.columns() < 4)
        return false;
    if (coefs.is_null(0) || map.is_null(1) || map.is_null(2) || map.is_null(3))
        return false;

    std::string coefs_text = coefs.text(0);
    std::string flags_text = map.text(1);
    std::string address_text = map.text(2);
    std::string names_text = map.text(3);
    std::cout << "Coefs : " << coefs_text << "\nRam/Reg : " << flags_text
              << "\nReg Address : " << address_text << "\nComment:  : " << names_text << std::endl;

    std::vector<std::string> values = list_tokens(coefs_text);
    std::vector<std::string> flags = list_tokens(flags_text);
    std::vector<std::string> addresses = list_tokens(address_text);
    std::vector<std::string> names = list_tokens(names_text);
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
