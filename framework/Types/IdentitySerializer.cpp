#include "framework/Types/IdentitySerializer.h"

#include <nlohmann/json.hpp>

namespace Basalt {

std::string IdentitySerializer::ReadStringId(const Engine::Json& value) {
    if (value.is_null()) return {};
    if (!value.is_string())
        throw Engine::InvalidCastException(
            Engine::Format("Unable to cast a JSON {0} to a text id.", value.type_name()));
    return value.get<std::string>();
}

bool IdentitySerializer::IsNull(const Engine::Json& value) {
    return value.is_null();
}

std::string IdentitySerializer::TokenText(const Engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void IdentitySerializer::ThrowNotIdentity() {
    throw Engine::JsonException("XxxId must be sealed and inheritance from Identity<>");
}

}  // namespace Basalt
