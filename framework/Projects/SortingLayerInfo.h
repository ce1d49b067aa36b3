#pragma once
// A sorting layer of the project by id and name; its value is the engine's place of that name
// in the drawing order.
#include <any>
#include <cstdint>
#include <string>

namespace Basalt::Projects {

struct SortingLayerInfo {
    int Id = 0;
    std::string Name;

    SortingLayerInfo() = default;
    SortingLayerInfo(int id, std::string name) : Id(id), Name(std::move(name)) {}

    int Value() const;
    // Logs an error when the project has no sorting layer of that name, and one when it has none
    // of that id: the generated table is out of date.
    static void Validate(int id, const std::string& name);

    int32_t GetHashCode() const;
    bool Equals(const SortingLayerInfo& other) const { return GetHashCode() == other.GetHashCode(); }
    // By id and name when it holds a SortingLayerInfo.
    bool Equals(const std::any& other) const;
    bool operator==(const SortingLayerInfo& other) const { return Equals(other); }
    // "[SortingLayer] #1 Front (Id: 4)"
    std::string ToString() const;
};

}  // namespace Basalt::Projects
