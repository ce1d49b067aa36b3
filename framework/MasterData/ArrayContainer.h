#pragma once
// Master-data table assets. ArrayContainer<> is the non-generic base every table shares;
// ArrayContainer<T> holds rows of a MasterModel subclass, looked up by id or by name.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Reflection.h"
#include "framework/MasterData/IArrayContainer.h"
#include "framework/MasterData/MasterModel.h"
#include "framework/MasterData/MasterReferences.h"

template <class T = void>
class ArrayContainer;

template <>
class ArrayContainer<void> : public Engine::ScriptableObject {
public:
    std::string SheetName;
    std::string WorksheetName;
    std::string CsvPath;

    virtual ~ArrayContainer() = default;
    virtual void LoadFromCsv() {}

    static void Reflect(Engine::TypeBuilder<ArrayContainer>& t);
};

template <class T>
class ArrayContainer : public ArrayContainer<>, public IArrayContainer<T> {
    static_assert(std::is_base_of_v<MasterModel, T>, "rows derive from MasterModel");

public:
    const std::vector<T>& ObjectArray() const override { return objectArray; }

    const T* GetById(int id) const override {
        UpdateIndexIfNeeded();
        auto it = primaryIdIndex->find(id);
        return it == primaryIdIndex->end() ? nullptr : it->second;
    }

    const T* GetByName(std::string_view name) const override {
        UpdateIndexIfNeeded();
        auto it = primaryNameIndex->find(name);
        return it == primaryNameIndex->end() ? nullptr : it->second;
    }

    // Replaces the rows; the indexes are rebuilt on the next lookup.
    void SetObjectArray(std::vector<T> list) {
        objectArray = std::move(list);
        ClearIndexes();
    }

    void LoadFromCsv() override {}

    // Serialisation notifications: the indexes are dropped before a write and rebuilt after a
    // read (always rebuilt, since a read replaces the rows they point at).
    void OnBeforeSerialize() const { ClearIndexes(); }
    void OnAfterDeserialize() {
        ClearIndexes();
        UpdateIndex();
    }

    // The table of this row type in the registry, found on first use.
    static IArrayContainer<T>* I() {
        [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { instance.reset(); });
        if (!instance) instance = InstantLoad();
        return instance.get();
    }
    static const std::vector<T>* Array() {
        auto table = I();
        return table ? &table->ObjectArray() : nullptr;
    }
    static void InstanceReload() { instance = InstantLoad(); }
    static std::shared_ptr<ArrayContainer<T>> InstantLoad() {
        MasterReferences* references = MasterReferences::I();
        return references ? references->GetContainer<ArrayContainer<T>>() : nullptr;
    }
    static const T* Get(int id) {
        auto table = I();
        return table ? table->GetById(id) : nullptr;
    }
    static const T* Get(std::string_view name) {
        auto table = I();
        return table ? table->GetByName(name) : nullptr;
    }

    static void Reflect(Engine::TypeBuilder<ArrayContainer>& t) {
        t.template Base<ArrayContainer<>>();
        t.Field("objectArray", &ArrayContainer::objectArray).FormerlySerializedAs("ObjectArray");
    }

private:
    void ClearIndexes() const {
        primaryIdIndex.reset();
        primaryNameIndex.reset();
    }
    void UpdateIndexIfNeeded() const {
        if (!primaryIdIndex || !primaryNameIndex) UpdateIndex();
    }
    void UpdateIndex() const {
        InitializeIndex();
        for (const T& row : objectArray) {
            (*primaryIdIndex)[row.id] = &row;  // a later row with the same key wins
            primaryNameIndex->insert_or_assign(row.name, &row);
        }
    }
    void InitializeIndex() const {
        primaryIdIndex.emplace();
        primaryIdIndex->reserve(objectArray.size());
        primaryNameIndex.emplace();
    }

    std::vector<T> objectArray;
    mutable std::optional<std::unordered_map<int, const T*>> primaryIdIndex;
    mutable std::optional<std::map<std::string, const T*, std::less<>>> primaryNameIndex;
    inline static std::shared_ptr<ArrayContainer<T>> instance;
};
