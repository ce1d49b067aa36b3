#include "framework/Utilities/CsvParser.h"

namespace Basalt::CsvParser {

const Engine::FieldInfo* SelectByName(const Engine::TypeInfo& type, std::string_view label) {
    for (const auto* f : ReflectionHelper::GetAllFields(&type))
        if (f->Name() == label) return f;
    return nullptr;
}

void SetValue(void* instance, const Engine::FieldInfo& fieldInfo, std::string_view value) {
    try {
        switch (fieldInfo.Kind()) {
            case Engine::FieldKind::String:
            case Engine::FieldKind::Enum:
                fieldInfo.SetFromText(instance, value);
                break;
            default: {
                std::string_view trimmed = Engine::detail::TrimSpaces(value);
                if (trimmed.empty()) return;
                fieldInfo.SetFromText(instance, trimmed);
            }
        }
    } catch (const std::exception& e) {
        throw Engine::FormatException(
            Engine::Format("Value convert failed. field:{0} value:{1} exception:{2}", fieldInfo.ToString(),
                           value, e.what()));
    }
}

}  // namespace Basalt::CsvParser
