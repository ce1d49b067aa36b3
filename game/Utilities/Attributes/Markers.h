#pragma once
// Marker types for the authoring tools. Nothing in the running game reads them; fields carry
// them through the reflection registry's attributes.
#include <string>

#include "engine/assets/ScriptableObject.h"

namespace Tarn {

enum class BackgroundAttributeColor {
    Red = 0,
    Pink = 1,
    Orange = 2,
    Yellow = 3,
    Green = 4,
    Blue = 5,
    Violet = 6,
    White = 7
};

// Marks the Event field (an ActionEvent) of DelayActionEvent.
struct ActionEventAttribute {};

struct BackgroundColorAttribute {
    BackgroundAttributeColor Color = BackgroundAttributeColor::Yellow;
    BackgroundColorAttribute() = default;
    explicit BackgroundColorAttribute(BackgroundAttributeColor color) : Color(color) {}
};

struct EditorCameraOrientationAttribute {};

struct InspectorButtonAttribute {
    explicit InspectorButtonAttribute(std::string methodName) : m_methodName(std::move(methodName)) {}
    const std::string& MethodName() const { return m_methodName; }

private:
    std::string m_methodName;
};

// A settings-asset base with nothing of its own.
class ExpandableScriptableObject : public Engine::ScriptableObject {};

// Marks tag fields (HitTrigger.ActiveTag, EventTriggerBehaviourBase.m_triggerTag).
struct TagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn
