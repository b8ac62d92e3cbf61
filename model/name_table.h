// Checked access to the constant name tables.
//
// A stored setting is an index into one of these tables, and indexes come
// from project files, so every reader goes through these helpers: an index
// outside the table or on an empty entry (an end-of-list marker or a
// combination that does not exist) is never used.
#pragma once

#include <cstddef>

// True when `index` names an existing, non-empty entry of `table`.
template <std::size_t N>
constexpr bool table_has(const char* const (&table)[N], long long index)
{
    return index >= 0 && static_cast<unsigned long long>(index) < N &&
           table[index] != nullptr && table[index][0] != '\0';
}

// The entry at `index`, or "" when there is none (see table_has).
template <std::size_t N>
constexpr const char* table_at(const char* const (&table)[N], long long index)
{
    return table_has(table, index) ? table[index] : "";
}

// Two-dimensional tables: a row per converter choice, three columns a row.
constexpr long long table_columns = 3;

template <std::size_t N>
constexpr bool table_has2(const char* const (&table)[N], long long row, long long column)
{
    // Bound the row before multiplying so that a huge row from a file
    // cannot overflow into a valid-looking index.
    return row >= 0 && static_cast<unsigned long long>(row) < N && column >= 0 &&
           column < table_columns && table_has(table, row * table_columns + column);
}

template <std::size_t N>
constexpr const char* table_at2(const char* const (&table)[N], long long row, long long column)
{
    return table_has2(table, row, column) ? table[row * table_columns + column] : "";
}

// Number of elements of a table.
template <std::size_t N>
constexpr std::size_t table_count(const char* const (&)[N])
{
    return N;
}
