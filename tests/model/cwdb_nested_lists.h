// Reference for the wizard's value lists: the lists as one query per list
// gives them, and the Zref list from nested queries (the distinct R1 values,
// then per R1 the distinct R2 values, then per R1 and R2 the distinct C1
// values), each value bound back as it was read. The tests and the database
// fuzz target compare cwfe_util::querry_impedances with it; it uses nothing
// of cwfe_util but the where clause.
#pragma once

#include "model/cwfe_util.h"

#include <sqlite3.h>
#include <string>
#include <vector>

struct nested_lists {
    bool ok = false;
    std::vector<std::string> zref, rprot, rfuse, cemi;
    int64_t records = 0;
};

namespace nested_lists_detail {

class query {
public:
    query(sqlite3* db, const std::string& sql)
    {
        ok_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr) == SQLITE_OK && st_;
    }
    ~query() { sqlite3_finalize(st_); }
    query(const query&) = delete;
    query& operator=(const query&) = delete;

    bool bind(const where_clause& where, const std::vector<double>& extra = {})
    {
        if (!ok_)
            return false;
        int index = 1;
        if (!where.text.empty()) {
            sqlite3_bind_text(st_, index++, where.device_name.c_str(), -1, SQLITE_TRANSIENT);
            for (double v : where.values)
                sqlite3_bind_double(st_, index++, v);
        }
        for (double v : extra)
            sqlite3_bind_double(st_, index++, v);
        return true;
    }
    bool row() { return sqlite3_step(st_) == SQLITE_ROW; }
    bool is_real(int column) { return sqlite3_column_type(st_, column) == SQLITE_FLOAT; }
    double real(int column) { return sqlite3_column_double(st_, column); }
    int64_t integer(int column) { return sqlite3_column_int64(st_, column); }

private:
    sqlite3_stmt* st_ = nullptr;
    bool ok_ = false;
};

inline std::string zref_part(double value)
{
    return value >= open_circuit_ohms ? std::string("INF") : db_value_text(value);
}

inline bool distinct_list(sqlite3* db, const char* column, const where_clause& where,
                          std::vector<std::string>& out)
{
    query q(db, std::string("select distinct ") + column + " from coef_wiz_coefs " + where.text);
    if (!q.bind(where))
        return false;
    while (q.row())
        if (q.is_real(0))
            out.push_back(db_value_text(q.real(0)));
    return true;
}

} // namespace nested_lists_detail

// The lists of `path` under `where` (the clause of `filter`, whose Zref says
// which way the Zref list is made).
inline nested_lists nested_reference_lists(const std::string& path, const where_clause& where,
                                           const coef_filter* filter)
{
    using namespace nested_lists_detail;
    nested_lists lists;
    if (!where.ok)
        return lists;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return lists;
    }
    struct closer {
        sqlite3* db;
        ~closer() { sqlite3_close(db); }
    } close_at_end{db};

    if (!distinct_list(db, "rfuse", where, lists.rfuse) ||
        !distinct_list(db, "rsurge", where, lists.rprot) ||
        !distinct_list(db, "emi_cap", where, lists.cemi))
        return lists;

    if (filter && !filter->zref.empty()) {
        query q(db, "select r1,r2,c1 from coef_wiz_coefs " + where.text);
        if (!q.bind(where))
            return lists;
        while (q.row())
            if (q.is_real(0) && q.is_real(1) && q.is_real(2)) {
                lists.zref.push_back(zref_part(q.real(0)) + "_" + zref_part(q.real(1)) + "_" +
                                     db_value_text(q.real(2)));
                break;
            }
    } else {
        const std::string and_more = where.text.empty() ? "where " : where.text + " and ";
        query r1s(db, "select distinct r1 from coef_wiz_coefs " + where.text);
        if (!r1s.bind(where))
            return lists;
        while (r1s.row()) {
            if (!r1s.is_real(0))
                continue;
            const double r1 = r1s.real(0);
            query r2s(db, "select distinct r2 from coef_wiz_coefs " + and_more + "r1=?");
            if (!r2s.bind(where, {r1}))
                return lists;
            while (r2s.row()) {
                if (!r2s.is_real(0))
                    continue;
                const double r2 = r2s.real(0);
                query c1s(db, "select distinct c1 from coef_wiz_coefs " + and_more + "r1=? and r2=?");
                if (!c1s.bind(where, {r1, r2}))
                    return lists;
                while (c1s.row())
                    if (c1s.is_real(0))
                        lists.zref.push_back(zref_part(r1) + "_" + zref_part(r2) + "_" +
                                             db_value_text(c1s.real(0)));
            }
        }
    }

    query count(db, "select count(*) from coef_wiz_coefs " + where.text);
    if (!count.bind(where) || !count.row())
        return lists;
    lists.records = count.integer(0);
    lists.ok = true;
    return lists;
}
