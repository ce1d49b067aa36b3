#pragma once
// A master-data table seen by its rows.
#include <string_view>
#include <vector>

template <class T>
class IArrayContainer {
public:
    virtual ~IArrayContainer() = default;
    virtual const std::vector<T>& ObjectArray() const = 0;
    // The row with this id or name (the last such row), or null.
    virtual const T* GetById(int id) const = 0;
    virtual const T* GetByName(std::string_view name) const = 0;
};
