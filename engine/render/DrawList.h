#pragma once
// A record of what one frame drew, element by element in drawing order: the panorama of each
// camera's sky, every sprite and UI graphic, with where it landed on the screen. Off unless a
// caller begins a recording (a screenshot with its draw list, a frame check); while off the
// renderers test one flag and record nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {

class GameObject;

struct DrawnElement {
    // Mask: a full-layer colour image the game fades the screen with (the game tags them).
    enum class Kind { Panorama, Image, Text, Mask };

    Kind kind = Kind::Image;
    // Screen pixels, origin at the bottom left: the element's whole rectangle, and the part of it
    // its clipping (the viewport, rect masks) lets through.
    Rect rect;
    Rect clip;
    // A text's glyphs as drawn (inside the clip); empty for other kinds and blank texts.
    Rect ink;
    std::string text;
    // The sprite's or texture's name; empty for a plain colour.
    std::string sprite;
    Color color;
    // The colour's alpha times the alpha of the canvas groups above it.
    float alpha = 1;
    // "Root/Child/Grandchild" of the object that drew it.
    std::string path;
    // The object carries a selectable (a button, a toggle...).
    bool button = false;
    // The nearest selectable above a graphic (its own button's path); empty when none.
    std::string owner;
    // The content drew it without a sprite on purpose.
    bool plainColor = false;

    static const char* KindName(Kind k);
};

class DrawList {
public:
    static bool recording() { return s_recording; }
    // Starts a fresh record.
    static void Begin();
    // Stops and hands over the record.
    static std::vector<DrawnElement> End();
    // While recording: the element and the object that drew it (the tagger sees both).
    static void Add(DrawnElement element, const GameObject* owner);
    // The game's word on an element before it is kept (a mask's image becomes a Mask).
    static void SetTagger(std::function<void(DrawnElement&, const GameObject&)> tagger);

    static std::string PathOf(const GameObject& go);

private:
    static inline bool s_recording = false;
};

}  // namespace Engine
