/*
 * Answers case and word-character questions for one UTF-16 unit by range tests and fixed offsets,
 * without locale or state. The two case functions test ASCII first, then single exceptions, then
 * the alternating Latin runs and the offset blocks. Surrogates match no range, so they keep their
 * value and are not word characters.
 */
#include "engine/text/Unicode.h"

namespace Engine::Unicode {
namespace {
bool In(char16_t c, char16_t lo, char16_t hi) {
    return c >= lo && c <= hi;
}

// Latin Extended-A runs where upper and lower case alternate.
bool EvenUpperRun(char16_t c) {
    // Even codes are upper case here, so 0x0100 pairs with 0x0101. The gap at 0x0130 and 0x0131
    // leaves the dotted and dotless i to the callers.
    return In(c, 0x0100, 0x012F) || In(c, 0x0132, 0x0137) || In(c, 0x014A, 0x0177);
}
// Parity flips in these runs: 0x0139 is upper case and 0x013A its lower case.
bool OddUpperRun(char16_t c) {
    return In(c, 0x0139, 0x0148) || In(c, 0x0179, 0x017E);
}
}  // namespace

char16_t ToUpperInvariant(char16_t c) {
    if (In(c, 'a', 'z')) return static_cast<char16_t>(c - 32);
    if (c < 0x80) return c;
    // 0x00F7 is the division sign, sitting among the letters.
    if ((In(c, 0x00E0, 0x00FE) && c != 0x00F7)) return static_cast<char16_t>(c - 32);
    // Subtracting 32 would give 0x00DF, a different letter; the capital lies in another block.
    if (c == 0x00FF) return 0x0178;
    // This mapping and those for 0x0131, 0x017F and 0x03C2 go one way: lowering the result gives a
    // different character from the one put in.
    if (c == 0x00B5) return 0x039C;
    if (c == 0x0131) return 'I';
    if (c == 0x017F) return 'S';
    if (EvenUpperRun(c)) return (c % 2 == 1) ? static_cast<char16_t>(c - 1) : c;
    if (OddUpperRun(c)) return (c % 2 == 0) ? static_cast<char16_t>(c - 1) : c;
    // Final sigma shares its capital with 0x03C3. It must come before the range below, which would
    // turn it into the unassigned 0x03A2.
    if (c == 0x03C2) return 0x03A3;
    if (In(c, 0x03B1, 0x03C9)) return static_cast<char16_t>(c - 32);
    if (In(c, 0x0430, 0x044F)) return static_cast<char16_t>(c - 32);
    if (In(c, 0x0450, 0x045F)) return static_cast<char16_t>(c - 80);
    if (In(c, 0xFF41, 0xFF5A)) return static_cast<char16_t>(c - 32);
    return c;
}

char16_t ToLowerInvariant(char16_t c) {
    if (In(c, 'A', 'Z')) return static_cast<char16_t>(c + 32);
    if (c < 0x80) return c;
    // 0x00D7 is the multiplication sign, which has no case.
    if (In(c, 0x00C0, 0x00DE) && c != 0x00D7) return static_cast<char16_t>(c + 32);
    if (c == 0x0178) return 0x00FF;
    if (c == 0x0130) return 'i';
    if (EvenUpperRun(c)) return (c % 2 == 0) ? static_cast<char16_t>(c + 1) : c;
    if (OddUpperRun(c)) return (c % 2 == 1) ? static_cast<char16_t>(c + 1) : c;
    if (In(c, 0x0391, 0x03A9) && c != 0x03A2) return static_cast<char16_t>(c + 32);
    if (In(c, 0x0410, 0x042F)) return static_cast<char16_t>(c + 32);
    if (In(c, 0x0400, 0x040F)) return static_cast<char16_t>(c + 80);
    if (In(c, 0xFF21, 0xFF3A)) return static_cast<char16_t>(c + 32);
    return c;
}

bool IsWordCharacter(char16_t c) {
    if (In(c, 'a', 'z') || In(c, 'A', 'Z') || In(c, '0', '9') || c == '_') return true;
    // Settles the remaining ASCII units before the long list of ranges.
    if (c < 0x80) return false;
    return c == 0x00AA || c == 0x00B5 || c == 0x00BA ||
           (In(c, 0x00C0, 0x024F) && c != 0x00D7 && c != 0x00F7) ||
           In(c, 0x0300, 0x036F) ||                                                    // combining marks
           (In(c, 0x0370, 0x03FF) && c != 0x037E && c != 0x0387) ||                    // Greek
           In(c, 0x0400, 0x0481) || In(c, 0x048A, 0x052F) ||                           // Cyrillic
           In(c, 0x3041, 0x3096) || In(c, 0x30A1, 0x30FA) || In(c, 0x30FC, 0x30FF) ||  // kana
           In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) ||                           // CJK ideographs
           In(c, 0xAC00, 0xD7A3) ||                                                    // Hangul
           In(c, 0xFF10, 0xFF19) || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A) || In(c, 0xFF66, 0xFF9F) ||
           c == 0x203F || c == 0x2040 || c == 0x2054 || c == 0xFE33 || c == 0xFE34 || In(c, 0xFE4D, 0xFE4F) ||
           c == 0xFF3F;  // connector punctuation
}

}  // namespace Engine::Unicode
