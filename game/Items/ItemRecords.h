#pragma once
// A record of held item keys. Nothing writes or reads one yet; kept for the save format's sake.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"

namespace Tarn::Items {

class ItemRecords {
public:
    std::vector<std::string> itemKeys;

    static void Reflect(Engine::TypeBuilder<ItemRecords>& t) { t.Field("itemKeys", &ItemRecords::itemKeys); }
};

}  // namespace Tarn::Items
