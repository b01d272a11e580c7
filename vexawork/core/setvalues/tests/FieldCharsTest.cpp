#include "setvalues/FieldChars.hpp"

#include "setvalues/SetVexaForm.hpp"

#include <gtest/gtest.h>
#include <string>

namespace vexa {
namespace {

// Which of a set of probe characters each field takes, as a string of the
// characters taken.
std::string Taken(int tag, const RegionalSettings& rs) {
    const std::u32string probes = U" 07Aaz@_.:/-$\u00e4\x1b\t";
    std::string taken;
    for (const char32_t ch : probes)
        if (IsFieldCharacter(tag, ch, rs)) taken += ch < 0x80 ? static_cast<char>(ch) : '#';
    return taken;
}

struct CharCase {
    SetVexaField Field;
    const char* German;   // with "." as the date separator
    const char* American; // with "/"
};

TEST(FieldCharsTest, EachFieldTakesTheCharactersOfItsTag) {
    const RegionalSettings german = RegionalSettings::FromLocale("de_DE.UTF-8");
    const RegionalSettings american = RegionalSettings::FromLocale("en_US.UTF-8");
    ASSERT_EQ(german.DateSeparator, '.');
    ASSERT_EQ(american.DateSeparator, '/');
    const CharCase cases[] = {
        {SetVexaField::Edit1, " 07", " 07"},                                   // device number
        {SetVexaField::Edit2, " 07.:", " 07:/"},                               // date and time
        {SetVexaField::Edit3, " 07Aaz@_", " 07Aaz@_"},                         // reader name
        {SetVexaField::Edit4, " 07Aaz@_.:/-$#\x1b\t", " 07Aaz@_.:/-$#\x1b\t"}, // access code: all
        {SetVexaField::Edit5, " 07", " 07"},                                   // I/O mark
        {SetVexaField::Edit6, " 07Aaz@_.:/-$#\x1b\t", " 07Aaz@_.:/-$#\x1b\t"}, // version: all
    };
    for (const CharCase& c : cases) {
        const int tag = FieldInfo(c.Field).Tag;
        EXPECT_EQ(Taken(tag, german), c.German) << FieldInfo(c.Field).Name;
        EXPECT_EQ(Taken(tag, american), c.American) << FieldInfo(c.Field).Name;
    }
}

TEST(FieldCharsTest, OnlyTheSecondByteChoosesClasses) {
    const RegionalSettings german = RegionalSettings::FromLocale("de_DE.UTF-8");
    // Low bytes never matter; any class bit filters.
    EXPECT_EQ(Taken(0x01FF, german), " 07");
    EXPECT_EQ(Taken(0x4000, german), ":");
    EXPECT_EQ(Taken(0x00FF, german), Taken(0, german));
    EXPECT_EQ(Taken(0x0300, german), " 07Aaz@_");
}

} // namespace
} // namespace vexa
