#pragma once
// Marks a field as a CSV column: t.Field("id", &Entity::id).Attribute<Basalt::CsvColumnAttribute>().
// The parser matches columns by name and does not consult it.
namespace Basalt {
struct CsvColumnAttribute {};
}  // namespace Basalt
