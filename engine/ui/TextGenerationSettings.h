#pragma once
// Everything a text layout depends on besides the text itself.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    Color color = Color::white();
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The box to lay out in; a zero width never wraps.
    Vector2 generationExtents = Vector2::zero();
    Vector2 pivot{0.5f, 0.5f};
    // Extra pixels after every character, after every space, and below every line a "\n" ends.
    float characterSpacing = 0.0f;
    float wordSpacing = 0.0f;
    float paragraphSpacing = 0.0f;

    friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

}  // namespace Engine
