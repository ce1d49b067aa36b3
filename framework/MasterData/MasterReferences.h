#pragma once
// The registry of every master-data table asset, through which a table is found by its type.
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/MasterData/SOSingletonBase.h"

template <class T>
class ArrayContainer;
template <>
class ArrayContainer<void>;

class MasterReferences : public SOSingletonBase<MasterReferences> {
public:
    // The first registered table that is a T and has not been destroyed, or null.
    template <class T>
    std::shared_ptr<T> GetContainer() {
        if (auto found = FirstOf<T>()) return found;
        // Refresh: drop the entries that are gone and look again. Only those are dropped, so one
        // table type that is not registered leaves the others reachable.
        std::erase_if(masterContainers, [](const auto& c) { return !c || !c->IsAlive(); });
        FindAllContainers();
        return FirstOf<T>();
    }

    // Finding the tables is authoring work; at run time the list comes with the asset.
    void FindAllContainers() {}

    // Filled by the asset loader when it reads the registry asset.
    void SetMasterContainers(std::vector<std::shared_ptr<ArrayContainer<void>>> containers) {
        masterContainers = std::move(containers);
    }

    // The table list refers to other assets; it is filled through SetMasterContainers.
    static void Reflect(Engine::TypeBuilder<MasterReferences>&);

private:
    template <class T>
    std::shared_ptr<T> FirstOf() const {
        for (const auto& c : masterContainers)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && t->IsAlive()) return t;
        return nullptr;
    }

    std::vector<std::shared_ptr<ArrayContainer<void>>> masterContainers;
};
