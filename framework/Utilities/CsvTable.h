#pragma once
// The rows of a read CSV text. The table owns one text buffer; each field is a view into it, so
// reading allocates a few growing arrays and no string per field. Fields are converted (to
// std::string, numbers, ...) when read.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Basalt::CsvReader {

class Table;

// One row: a range of fields of its table, valid while the table lives.
class RowView {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        iterator() = default;
        iterator(const Table* table, size_t field) : m_table(table), m_i(field) {}
        inline std::string_view operator*() const;
        iterator& operator++() {
            ++m_i;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++m_i;
            return old;
        }
        difference_type operator-(const iterator& other) const {
            return static_cast<difference_type>(m_i) - static_cast<difference_type>(other.m_i);
        }
        bool operator==(const iterator& other) const { return m_i == other.m_i; }

    private:
        const Table* m_table = nullptr;
        size_t m_i = 0;  // the field's index in its table
    };
    using const_iterator = iterator;
    using value_type = std::string_view;

    RowView(const Table& table, size_t first, size_t count)
        : m_table(&table), m_first(first), m_count(count) {}

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    inline std::string_view operator[](size_t i) const;
    // Throws std::out_of_range past the last field.
    std::string_view at(size_t i) const;
    iterator begin() const { return {m_table, m_first}; }
    iterator end() const { return {m_table, m_first + m_count}; }
    std::vector<std::string> ToStrings() const;

    bool operator==(const RowView& other) const;
    bool operator==(const std::vector<std::string>& other) const;

private:
    const Table* m_table;
    size_t m_first, m_count;
};

class Table {
public:
    size_t size() const { return m_rowStarts.size(); }
    bool empty() const { return m_rowStarts.empty(); }
    RowView operator[](size_t row) const {
        size_t first = m_rowStarts[row];
        size_t next = row + 1 < m_rowStarts.size() ? m_rowStarts[row + 1] : m_fields.size();
        return RowView(*this, first, next - first);
    }
    // Throws std::out_of_range past the last row.
    RowView at(size_t row) const;
    RowView front() const { return (*this)[0]; }
    RowView back() const { return (*this)[size() - 1]; }
    size_t FieldCount() const { return m_fields.size(); }

    bool operator==(const Table& other) const;
    bool operator==(const std::vector<std::vector<std::string>>& other) const;

private:
    friend class RowView;
    friend class TableBuilder;
    std::string_view Field(size_t i) const {
        const Span& s = m_fields[i];
        return std::string_view(m_buffer.data() + s.begin, s.size);
    }
    struct Span {
        uint32_t begin, size;
    };
    std::string m_buffer;
    std::vector<Span> m_fields;
    std::vector<uint32_t> m_rowStarts;  // index of each row's first field
};

inline std::string_view RowView::operator[](size_t i) const {
    return m_table->Field(m_first + i);
}

inline std::string_view RowView::iterator::operator*() const {
    return m_table->Field(m_i);
}

// Test output.
void PrintTo(const Table& table, std::ostream* os);
void PrintTo(const RowView& row, std::ostream* os);

}  // namespace Basalt::CsvReader
