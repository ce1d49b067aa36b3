#pragma once
// One row of the shared puzzle and world state: a key and one payload (the others keep their
// defaults). An enumeration value is kept by its member name in StringValue. BoolArray is
// shared with whoever handed it over: changes made through either show in both.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Datatable {

class DatatableInfo {
public:
    using BoolArrayRef = std::shared_ptr<std::vector<bool>>;

    DatatableInfo() = default;
    DatatableInfo(std::string key, float value) : Key(std::move(key)), FloatValue(value) {}
    DatatableInfo(std::string key, std::string value) : Key(std::move(key)), StringValue(std::move(value)) {}
    DatatableInfo(std::string key, const char* value) : DatatableInfo(std::move(key), std::string(value)) {}
    template <Engine::RegisteredEnum E>
    DatatableInfo(std::string key, E value) : Key(std::move(key)) {
        SetEnumValue(value);
    }
    DatatableInfo(std::string key, BoolArrayRef array) : Key(std::move(key)), BoolArray(std::move(array)) {}
    DatatableInfo(std::string key, bool value) : Key(std::move(key)), BoolValue(value) {}

    std::string Key;
    bool BoolValue = false;
    float FloatValue = 0;
    std::string StringValue;
    BoolArrayRef BoolArray = std::make_shared<std::vector<bool>>();

    const std::string& EnumValue() const { return StringValue; }
    void SetEnumValue(std::string_view text) { StringValue = std::string(text); }
    template <Engine::RegisteredEnum E>
    void SetEnumValue(E value) {
        StringValue = Engine::EnumToString(value);
    }
    // The member StringValue names exactly, else E's zero value.
    template <Engine::RegisteredEnum E>
    E GetEnumValue() const {
        for (const auto& entry : Engine::EnumEntries<E>())
            if (entry.name == StringValue) return entry.value;
        return E{};
    }

    // An independent copy (its own array).
    DatatableInfo Clone() const;
    // The debug text: key in red, then the payloads in colour tags.
    std::string ToString() const;
};

}  // namespace Tarn::Datatable
