#pragma once
// The simple names of a class's types, for lookups by name: the class, its bases up to the
// root, then the interfaces it implements. C++ keeps no such list and its mangled names are no
// use here, so each class that takes part registers its chain once, beside its reflection:
//
//   const Engine::RegisterTypeNames<Closeup> kCloseupNames({"Closeup", "MonoBehaviour", "Object",
//                                                           "IBackTarget", "IGamepadInputReciever"});
//
// A lookup goes by the object's dynamic type (typeid), so the most derived registration wins.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class TypeNameChains {
public:
    static void Register(const std::type_info& type, std::vector<std::string> names);
    // The chain of the type; null when the type registered none.
    static const std::vector<std::string>* Find(const std::type_info& type);
    template <class T>
    static const std::vector<std::string>* Of(const T& object) {
        return Find(typeid(object));
    }
};

template <class T>
struct RegisterTypeNames {
    explicit RegisterTypeNames(std::vector<std::string> names) { TypeNameChains::Register(typeid(T), std::move(names)); }
};

}  // namespace Engine
