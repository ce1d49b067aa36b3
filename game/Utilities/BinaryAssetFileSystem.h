#pragma once
// Objects of registered types as bytes: a header naming the type, then the object's reflected
// fields in a binary (CBOR) form. Reading checks the type, so only the registered type that was
// written comes back; bad bytes throw.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"

namespace Tarn::Utilities {

class BinaryAssetFileSystem {
public:
    template <class T>
    static std::vector<uint8_t> SerializeObject(const T& object) {
        return Pack(Engine::TypeOf<T>(), &object);
    }
    // In the persistent folder; created or overwritten. False (and a log line) when it fails.
    template <class T>
    static bool SerializeObjectToFile(const T& object, const std::string& path) {
        return WriteFile(path, SerializeObject(object));
    }
    template <class T>
    static T DeserializeObject(const std::vector<uint8_t>& bytes) {
        T object{};
        Unpack(Engine::TypeOf<T>(), &object, bytes);
        return object;
    }
    // Throws std::runtime_error for a missing file, bytes of another type or corrupt bytes.
    template <class T>
    static T DeserializeObjectFromFile(const std::string& path) {
        return DeserializeObject<T>(ReadFile(path));
    }

private:
    static std::vector<uint8_t> Pack(const Engine::TypeInfo& type, const void* object);
    static void Unpack(const Engine::TypeInfo& type, void* object, const std::vector<uint8_t>& bytes);
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> ReadFile(const std::string& path);
};

}  // namespace Tarn::Utilities
