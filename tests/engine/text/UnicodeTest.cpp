/*
 * Checks case mapping and word classification on single UTF-16 units, independent of any locale.
 */
#include <gtest/gtest.h>

#include "engine/text/Unicode.h"

using namespace Engine::Unicode;

TEST(UnicodeTest, InvariantCaseTable) {
    struct Case {
        char16_t lower, upper;
    } pairs[] = {{u'a', u'A'}, {u'é', u'É'}, {u'ā', u'Ā'}, {u'ł', u'Ł'},   {u'ž', u'Ž'},
                 {u'ω', u'Ω'}, {u'я', u'Я'}, {u'ё', u'Ё'}, {u'ｚ', u'Ｚ'}, {u'ÿ', u'Ÿ'}};
    for (const auto& p : pairs) {
        EXPECT_EQ(ToUpperInvariant(p.lower), p.upper);
        EXPECT_EQ(ToLowerInvariant(p.upper), p.lower);
    }
    // One-way and caseless units.
    EXPECT_EQ(ToUpperInvariant(u'ı'), u'I');
    // Final sigma goes up to Σ, which comes down as the ordinary σ, so this pair does not
    // round-trip.
    EXPECT_EQ(ToUpperInvariant(u'ς'), u'Σ');
    EXPECT_EQ(ToLowerInvariant(u'Σ'), u'σ');
    // 0xD83D is half of a surrogate pair and has no case alone; the usual uppercase of ß is two
    // letters, which one unit cannot hold.
    for (char16_t c : {u'ß', u'資', u'1', u'_', u'\xD83D', u'×'}) {
        EXPECT_EQ(ToUpperInvariant(c), c);
        EXPECT_EQ(ToLowerInvariant(c), c);
    }
}

TEST(UnicodeTest, WordCharacters) {
    // The last unit is a combining accent, so a letter written as base plus accent stays one word.
    for (char16_t c : {u'a', u'Z', u'7', u'_', u'é', u'資', u'あ', u'ア', u'한', u'Ω', u'я', u'\x0301'})
        EXPECT_TRUE(IsWordCharacter(c)) << static_cast<int>(c);
    for (char16_t c : {u' ', u'-', u')', u'。', u'、', u'×', u'\xD83D'})
        EXPECT_FALSE(IsWordCharacter(c)) << static_cast<int>(c);
}
