#pragma once
// Measures a label's text against the label's box with the label's font and shortens it with a
// suffix when it does not fit. Lengths count characters (code points) of the UTF-8 text.
#include <string>

namespace Engine {
class Text;
}

namespace TextHelper {

// Whether the advances of `str` at the label's size exceed the lines that fit the box
// (floor(height / font size)) times its width. Throws NullReferenceException for a null label.
bool IsLongerThanWidth(Engine::Text* text, const std::string& str);
// Shows `str` on one line cut at `maxWidth` and ended with `replaceSuffix` when it does not fit;
// the longest prefix that fits with the suffix (perhaps none) is kept.
void CutoffLatterWith(Engine::Text* text, const std::string& str, const std::string& replaceSuffix,
                      float maxWidth);
// Shows `str` cut at a word end and ended with `replaceSuffix` when it does not fit the box;
// a misfit inside the first word cuts the suffix's length plus one before it; a misfit of
// trailing spaces alone keeps the text whole.
void ReplaceLongTextWith(Engine::Text* text, const std::string& str, const std::string& replaceSuffix);

}  // namespace TextHelper
