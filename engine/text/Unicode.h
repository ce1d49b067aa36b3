#pragma once
// Culture-independent character facts for UTF-16 code units: simple upper and lower case over
// Latin, Greek, Cyrillic and full-width letters, and the word characters of regular
// expressions (letters, combining marks, digits, connector punctuation) over the scripts the
// game's texts use. Other units have no case and are not word characters.
namespace Engine::Unicode {

char16_t ToUpperInvariant(char16_t c);
char16_t ToLowerInvariant(char16_t c);
bool IsWordCharacter(char16_t c);

}  // namespace Engine::Unicode
