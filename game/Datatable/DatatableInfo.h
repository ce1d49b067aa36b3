#pragma once
// One row of the shared puzzle and world state: a key and one payload. Minimal for now: the
// fields only; the data-table work adds the constructors, enum access and text form.
#include <string>
#include <vector>

namespace Tarn::Datatable {

class DatatableInfo {
public:
    std::string Key;
    bool BoolValue = false;
    float FloatValue = 0;
    std::string StringValue;
    std::vector<bool> BoolArray;
};

}  // namespace Tarn::Datatable
