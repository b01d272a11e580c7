/*
 * Checks setting values by key and text instead of through the fields. AssignSetting answers with
 * an empty string when it takes the value, else with the reason in German. The tests start from a
 * model that has been shown and close it with Ok, so that the recorded writes reveal which
 * assignments counted as changes.
 */
#include "setvalues/SetVexaAssign.hpp"

#include "host/ScriptedHost.hpp"
#include "RecordingLink.hpp"
#include "vexa/common/RegionalSettings.hpp"
#include "vexa/Drivers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa {
namespace {

class SetVexaAssignTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
        model_.SetValues({"VEXASERIALNO=000000012345", "VEXAREADER=M<ller", "VEXAZUTCODE=00001234",
                          "VEXADATE=24.12.1999", "VEXATIME=23:59:59", "VEXASWVERSION=123", "VEXARIGHTS=1",
                          "VEXAIOSIGN=31"});
        model_.FormShow();
    }

    ScriptedHost host_;
    RecordingLink link_;
    SetVexaModel model_{host_, link_, [] { return 0u; }};
};

TEST_F(SetVexaAssignTest, RefusedValuesLeaveTheModelAsItWas) {
    struct Case {
        const char* Key;
        const char* Value;
        const char* Reason;
    };
    // Each entry breaks one rule: unknown key, value that cannot be set, length ('1000' has 4
    // characters where 3 fit), characters or range.
    const Case cases[] = {
        {"VEXANIX", "1", "Unbekannter Wert 'VEXANIX'"},
        {"VEXASWVERSION", "2.00", "Der Wert 'VEXASWVERSION' kann nicht gesetzt werden"},
        {"VEXAIOSIGN", "1000", "'1000' ist zu lang für VEXAIOSIGN (höchstens 3 Zeichen)"},
        {"VEXASERIALNO", "12a", "'12a' enthält Zeichen, die VEXASERIALNO nicht annimmt"},
        {"VEXAREADER", "Tour\t8", "'Tour\t8' enthält Zeichen, die VEXAREADER nicht annimmt"},
        {"VEXADATE", "01-02-2003", "'01-02-2003' enthält Zeichen, die VEXADATE nicht annimmt"},
        {"VEXARIGHTS", "2", "'2' ist kein gültiger Arbeitsmodus (0 oder 1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssignSetting(model_, c.Key, c.Value), c.Reason) << c.Key;
    // The reader's national character (not typeable) is kept, and nothing changed.
    EXPECT_EQ(model_.Text(SetVexaField::Edit3), "M<ller");
    EXPECT_FALSE(model_.DateChanged());
    // Ok is accepted and sends nothing, so none of the refused texts reached a field.
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    EXPECT_TRUE(link_.Writes.empty());
}

TEST_F(SetVexaAssignTest, TakenValuesAreWrittenByTheDialogsRules) {
    EXPECT_EQ(AssignSetting(model_, "vexaiosign", "10"), "");
    EXPECT_EQ(AssignSetting(model_, "VEXARIGHTS", "0"), "");
    EXPECT_EQ(AssignSetting(model_, "VEXADATE", "01.02.2003 04:05:06"), "");
    EXPECT_EQ(AssignSetting(model_, "VEXASERIALNO", "000000012345"), ""); // unchanged
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    // The lower-case key was understood, the serial number equal to the loaded one brings no
    // write, and one VEXADATE text carries both date and time.
    EXPECT_EQ(link_.Writes, (std::vector<RecordedWrite>{{5, "10"}, {6, "0"}, {0, "01.02.2003 04:05:06"}}));
}

} // namespace
} // namespace vexa
