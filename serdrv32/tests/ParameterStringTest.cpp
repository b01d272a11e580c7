// The parameter string grammar of the open command.
#include "ParameterString.hpp"

#include "vexa/Drivers.h"

#include <gtest/gtest.h>

namespace {

using vexa::serial::kInvalidSetting;
using vexa::serial::ParsePortParameters;
using vexa::serial::PortParameters;

// Each test hands a string to ParsePortParameters and checks the returned PortParameters; no port
// is opened. Text before the colon is the port name, the first four fields after it are baud rate,
// parity, data bits and stop bits by position, and later fields are options known by their
// letters. A setting that was not given stays without a value, one that was given but cannot be
// used becomes kInvalidSetting, and an oversized field sets fieldTooLong.
TEST(ParameterString, ProgramDefault) {
    const PortParameters p = ParsePortParameters("ttyS0:4800,N,8,1,BIN,RS0,DS0");
    EXPECT_EQ(p.portName, "ttyS0");
    EXPECT_EQ(p.baudRate, 4800);
    EXPECT_EQ(p.parity, PARITY_NONE);
    EXPECT_EQ(p.dataBits, 8);
    EXPECT_EQ(p.stopBits, STOPBITS_ONE);
    EXPECT_FALSE(p.ignoreParity);
    EXPECT_FALSE(p.receiveTimeout.has_value());
    EXPECT_FALSE(p.fieldTooLong);
}

TEST(ParameterString, OptionsInAnyOrder) {
    // XYZ is no known option and stands between two that are, so it must be skipped without ending
    // the scan before IGP.
    const PortParameters p = ParsePortParameters("ttyUSB0:9600,E,7,1,TO2000,XYZ,IGP");
    EXPECT_EQ(p.parity, PARITY_EVEN);
    EXPECT_EQ(p.dataBits, 7);
    EXPECT_TRUE(p.ignoreParity);
    EXPECT_EQ(p.receiveTimeout, 2000);
}

TEST(ParameterString, NameAloneSetsNothing) {
    for (const char* text : {"ttyS1", "ttyS1:"}) {
        const PortParameters p = ParsePortParameters(text);
        EXPECT_EQ(p.portName, "ttyS1");
        // For optional fields || asks whether a value is present, so a stored zero would fail here
        // too.
        EXPECT_FALSE(p.baudRate || p.parity || p.dataBits || p.stopBits || p.receiveTimeout) << text;
    }
}

TEST(ParameterString, OmittedTrailingFieldsKeepThePortsValues) {
    const PortParameters p = ParsePortParameters("ttyS1:19200,O");
    EXPECT_EQ(p.baudRate, 19200);
    EXPECT_EQ(p.parity, PARITY_ODD);
    EXPECT_FALSE(p.dataBits.has_value());
    EXPECT_FALSE(p.stopBits.has_value());
}

TEST(ParameterString, ParityLettersAreCaseSensitiveAndOnlyTheFirstCounts) {
    struct Case {
        const char* field;
        int32_t code;
    } cases[] = {{"N", PARITY_NONE},  {"O", PARITY_ODD},     {"E", PARITY_EVEN},     {"M", PARITY_MARK},
                 {"S", PARITY_SPACE}, {"Even", PARITY_EVEN}, {"n", kInvalidSetting}, {"X", kInvalidSetting}};
    for (const Case& c : cases) {
        // The first literal is wrapped in std::string because two character pointers cannot be
        // added.
        EXPECT_EQ(ParsePortParameters(std::string("p:4800,") + c.field + ",8,1").parity, c.code) << c.field;
    }
}

TEST(ParameterString, StopBitFieldIsTheCountMinusOne) {
    EXPECT_EQ(ParsePortParameters("p:1,N,8,1").stopBits, STOPBITS_ONE);
    // A 2 in the string means one and a half stop bits; two stop bits are written as 3.
    EXPECT_EQ(ParsePortParameters("p:1,N,8,2").stopBits, STOPBITS_ONE5);
    EXPECT_EQ(ParsePortParameters("p:1,N,8,3").stopBits, STOPBITS_TWO);
    EXPECT_EQ(ParsePortParameters("p:1,N,8,0").stopBits, kInvalidSetting);
}

TEST(ParameterString, NumbersThatAreNotNumbersAreInvalid) {
    // A bad positional field is marked invalid, but TO without a usable number just leaves the
    // timeout unset.
    const PortParameters p = ParsePortParameters("p:48x0,N,8.0,one,TOlong,TO");
    EXPECT_EQ(p.baudRate, kInvalidSetting);
    EXPECT_EQ(p.dataBits, kInvalidSetting);
    EXPECT_EQ(p.stopBits, kInvalidSetting);
    EXPECT_FALSE(p.receiveTimeout.has_value());
    // The number is larger than 32 bits can hold and must be refused, not wrapped to some other
    // rate.
    EXPECT_EQ(ParsePortParameters("p:99999999999,N,8,1").baudRate, kInvalidSetting);
}

TEST(ParameterString, EmptyFieldsMergeWithTheNext) {
    // Empty fields do not use up a position: this reads as 4800,E,7,1, so a setting cannot be
    // skipped by leaving its field empty.
    const PortParameters p = ParsePortParameters("p:,4800,,,E,7,,1,");
    EXPECT_EQ(p.baudRate, 4800);
    EXPECT_EQ(p.parity, PARITY_EVEN);
    EXPECT_EQ(p.dataBits, 7);
    EXPECT_EQ(p.stopBits, STOPBITS_ONE);
}

TEST(ParameterString, FieldsLongerThan99AreRefused) {
    EXPECT_FALSE(ParsePortParameters("p:4800,N,8,1," + std::string(99, 'A')).fieldTooLong);
    EXPECT_TRUE(ParsePortParameters("p:4800,N,8,1," + std::string(100, 'A')).fieldTooLong);
    // The limit holds for the positional fields as well as for the options.
    EXPECT_TRUE(ParsePortParameters("p:" + std::string(5000, '9')).fieldTooLong);
}

TEST(ParameterString, PathsAsPortNames) {
    EXPECT_EQ(ParsePortParameters("/dev/pts/3:4800").portName, "/dev/pts/3");
}

} // namespace
