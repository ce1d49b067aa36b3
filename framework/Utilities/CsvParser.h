#pragma once
// Typed objects from CSV rows: the first row is the header, each further row becomes one object
// whose fields are matched to the header labels.
#include <functional>
#include <istream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "framework/Utilities/CsvReader.h"
#include "framework/Utilities/ReflectionHelper.h"

namespace Basalt::CsvParser {

// The field of `type` that a header label names, or null to leave the column unused.
using FieldSelector =
    std::function<const Engine::FieldInfo*(const Engine::TypeInfo& type, std::string_view label)>;

// Converts and stores one cell: text fields take it as is, enumerations by the standard parse,
// any other field trimmed (a blank cell leaves it unchanged). A FormatException
// "Value convert failed. field:{0} value:{1} exception:{2}" when it does not convert.
void SetValue(void* instance, const Engine::FieldInfo& fieldInfo, std::string_view value);

// The default selector: the first of GetAllFields whose name equals the label exactly.
const Engine::FieldInfo* SelectByName(const Engine::TypeInfo& type, std::string_view label);

// ArgumentException "Rows not enough." for text without any row.
template <class T>
std::vector<T> DeserializeToList(std::string_view reader, const FieldSelector& fieldSelector) {
    const Engine::TypeInfo& type = Engine::TypeOf<T>();
    auto rows = CsvReader::Read(reader);  // fields are views, converted by SetValue
    if (rows.empty()) throw Engine::ArgumentException("Rows not enough.");
    std::vector<const Engine::FieldInfo*> columns;
    for (const auto& label : rows[0]) columns.push_back(fieldSelector(type, label));
    std::vector<T> result;
    result.reserve(rows.size() - 1);
    for (size_t r = 1; r < rows.size(); ++r) {
        T obj{};
        const auto& row = rows[r];
        for (size_t i = 0; i < columns.size() && i < row.size(); ++i)
            if (columns[i]) SetValue(&obj, *columns[i], row[i]);
        result.push_back(std::move(obj));
    }
    return result;
}

template <class T>
std::vector<T> DeserializeToList(std::string_view reader) {
    return DeserializeToList<T>(reader, &SelectByName);
}

template <class T>
std::vector<T> DeserializeToList(std::istream& reader, const FieldSelector& fieldSelector) {
    std::string text((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    return DeserializeToList<T>(std::string_view(text), fieldSelector);
}

template <class T>
std::vector<T> DeserializeToList(std::istream& reader) {
    return DeserializeToList<T>(reader, &SelectByName);
}

}  // namespace Basalt::CsvParser
