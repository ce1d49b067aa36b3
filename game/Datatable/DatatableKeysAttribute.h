#pragma once
// Marks a string field as a puzzle-state table key for the authoring tool's key picker.
namespace Tarn::Datatable {

struct DatatableKeysAttribute {
    bool searchable = false;
};

}  // namespace Tarn::Datatable
