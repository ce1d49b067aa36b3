/*
 * Maps a type name and a property name to a pair of functions: one finds the component on an
 * object, the other writes a float to it. The rows are joined into one constexpr table, and a
 * lookup returns a pointer into it that stays valid for the whole run. The setters downcast
 * without a check, so a row must pair a finder and a setter of matching component types, and a
 * setter may be called only with a non-null result of its own row's finder.
 */
#include "engine/animation/AnimatedProperty.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// NaN fails the comparison and so reads as false.
bool AsBool(float v) {
    return v >= 0.5f;
}

template <class T>
Component* FindOn(GameObject* go) {
    // For a transform type the cast gives null when the object's transform is of another kind, so
    // RectTransform rows do not bind to a plain Transform.
    if constexpr (std::is_base_of_v<Transform, T>)
        return dynamic_cast<T*>(go->transform());
    else
        return go->GetComponent<T>();
}

// The GameObject row uses the transform only as a handle: SetActive goes from it back to the
// object.
Component* FindTransform(GameObject* go) {
    return go->transform();
}

void SetActive(Component* c, float v) {
    GameObject* go = c->gameObject();
    // Compared after the conversion to bool, so a curve moving from 0.6 to 0.9 makes no call.
    if (go->activeSelf() != AsBool(v)) go->SetActive(AsBool(v));
}

// Each axis becomes a plain function whose address fits AnimatedProperty::apply. The whole vector
// is read and one axis replaced, so separate curves for x and y do not overwrite each other.
template <float Vector3::*Axis>
void SetLocalPosition(Component* c, float v) {
    auto* t = static_cast<Transform*>(c);
    Vector3 p = t->localPosition();
    // Exact equality with no tolerance: even the smallest change is written.
    if (p.*Axis == v) return;
    p.*Axis = v;
    t->SetLocalPosition(p);
}

template <float Vector3::*Axis>
void SetLocalScale(Component* c, float v) {
    auto* t = static_cast<Transform*>(c);
    Vector3 s = t->localScale();
    if (s.*Axis == v) return;
    s.*Axis = v;
    t->SetLocalScale(s);
}

template <float Vector2::*Axis>
void SetAnchoredPosition(Component* c, float v) {
    auto* t = static_cast<RectTransform*>(c);
    Vector2 p = t->anchoredPosition();
    if (p.*Axis == v) return;
    p.*Axis = v;
    t->SetAnchoredPosition(p);
}

void SetAlpha(Component* c, float v) {
    auto* g = static_cast<CanvasGroup*>(c);
    if (g->alpha() != v) g->SetAlpha(v);
}
void SetInteractable(Component* c, float v) {
    static_cast<CanvasGroup*>(c)->SetInteractable(AsBool(v));
}
void SetBlocksRaycasts(Component* c, float v) {
    static_cast<CanvasGroup*>(c)->SetBlocksRaycasts(AsBool(v));
}

// Serves the Image, RawImage and Text rows too, since the cast stops at their Graphic base.
template <float Color::*Channel>
void SetColor(Component* c, float v) {
    auto* g = static_cast<Graphic*>(c);
    Color color = g->color();
    if (color.*Channel == v) return;
    color.*Channel = v;
    g->SetColor(color);
}
void SetRaycastTarget(Component* c, float v) {
    static_cast<Graphic*>(c)->SetRaycastTarget(AsBool(v));
}

// The names are views, so they must outlive the table; string literals do.
struct Row {
    std::string_view type;
    std::string_view property;
    AnimatedProperty binding;
};

// The count must match the list: a missing row would still compile and leave an entry with empty
// names and null functions.
template <Component* (*Find)(GameObject*)>
constexpr std::array<Row, 6> PlacementRows(std::string_view type) {
    return {Row{type, "localPosition.x", {Find, SetLocalPosition<&Vector3::x>}},
            Row{type, "localPosition.y", {Find, SetLocalPosition<&Vector3::y>}},
            Row{type, "localPosition.z", {Find, SetLocalPosition<&Vector3::z>}},
            Row{type, "localScale.x", {Find, SetLocalScale<&Vector3::x>}},
            Row{type, "localScale.y", {Find, SetLocalScale<&Vector3::y>}},
            Row{type, "localScale.z", {Find, SetLocalScale<&Vector3::z>}}};
}

template <class G>
constexpr std::array<Row, 5> GraphicRows(std::string_view type) {
    return {Row{type, "color.r", {FindOn<G>, SetColor<&Color::r>}},
            Row{type, "color.g", {FindOn<G>, SetColor<&Color::g>}},
            Row{type, "color.b", {FindOn<G>, SetColor<&Color::b>}},
            Row{type, "color.a", {FindOn<G>, SetColor<&Color::a>}},
            Row{type, "raycastTarget", {FindOn<G>, SetRaycastTarget}}};
}

constexpr std::array kRows = {
    Row{"GameObject", "active", {FindTransform, SetActive}},
    Row{"RectTransform", "anchoredPosition.x", {FindOn<RectTransform>, SetAnchoredPosition<&Vector2::x>}},
    Row{"RectTransform", "anchoredPosition.y", {FindOn<RectTransform>, SetAnchoredPosition<&Vector2::y>}},
    Row{"CanvasGroup", "alpha", {FindOn<CanvasGroup>, SetAlpha}},
    Row{"CanvasGroup", "interactable", {FindOn<CanvasGroup>, SetInteractable}},
    Row{"CanvasGroup", "blocksRaycasts", {FindOn<CanvasGroup>, SetBlocksRaycasts}},
};

template <class... Tables>
constexpr auto Join(const Tables&... tables) {
    // The sizes add up to 6 + 6 + 6 + 5 + 5 + 5 + 5 = 38 rows. The comma fold below runs left to
    // right, so i is the offset of the table being copied: 0, 6, 12, 18 and so on.
    std::array<Row, (std::tuple_size_v<Tables> + ...)> out{};
    size_t i = 0;
    ((std::copy(tables.begin(), tables.end(), out.begin() + i), i += tables.size()), ...);
    return out;
}

constexpr auto kTable = Join(kRows, PlacementRows<FindTransform>("Transform"),
                             PlacementRows<FindOn<RectTransform>>("RectTransform"), GraphicRows<Graphic>("Graphic"),
                             GraphicRows<Image>("Image"), GraphicRows<RawImage>("RawImage"),
                             GraphicRows<Text>("Text"));

}  // namespace

const AnimatedProperty* FindAnimatedProperty(std::string_view type, std::string_view property) {
    // By reference, because the returned address must point into kTable and not at a loop copy.
    for (const Row& row : kTable)
        if (row.type == type && row.property == property) return &row.binding;
    return nullptr;
}

}  // namespace Engine
