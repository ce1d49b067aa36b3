#pragma once
// A settings asset whose identity is its asset name: two assets with the same name (ordinal)
// are equal and hash alike, whatever they hold.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Common {

class UniqueNameSO : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "UniqueNameSO"; }

    // The same object, or another UniqueNameSO of the same name; false for null and other kinds.
    bool Equals(const Engine::Object* other) const {
        if (other == this) return true;
        auto* named = dynamic_cast<const UniqueNameSO*>(other);
        return named && named->name() == name();
    }
    // 0 without a name, else the hash of the name.
    size_t GetHashCode() const { return name().empty() ? 0 : std::hash<std::string>{}(name()); }

    // The equality operator of references: both null, or the same object, or equal names.
    static bool AreEqual(const UniqueNameSO* a, const UniqueNameSO* b) {
        if (a == b) return true;
        if (!a || !b) return false;
        return a->Equals(b);
    }

    static void Reflect(Engine::TypeBuilder<UniqueNameSO>& t);
};

inline bool operator==(const UniqueNameSO& a, const UniqueNameSO& b) {
    return a.Equals(&b);
}

}  // namespace Tarn::Common

template <>
struct std::hash<Tarn::Common::UniqueNameSO> {
    size_t operator()(const Tarn::Common::UniqueNameSO& so) const { return so.GetHashCode(); }
};
