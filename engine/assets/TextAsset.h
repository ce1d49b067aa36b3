#pragma once
// A text or binary file of a content pack (.txt, .csv, .bytes).
#include <string>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class TypeBuilder;

class TextAsset : public Object {
public:
    TextAsset() = default;
    explicit TextAsset(std::string content) : m_text(std::move(content)) {}
    std::string_view GetTypeName() const override { return "TextAsset"; }
    const std::string& text() const { return m_text; }
    const std::string& bytes() const { return m_text; }
    // Named by address in settings assets; no fields of its own.
    static void Reflect(TypeBuilder<TextAsset>&) {}

protected:
    void OnDestroyRequested() override { MarkDead(); }

private:
    std::string m_text;
};

}  // namespace Engine
