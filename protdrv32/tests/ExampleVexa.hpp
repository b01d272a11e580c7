// The example Vexa of the protocol driver's tests: its "D" block as the line
// carries it and the text the driver makes of it.
#pragma once

#include <string>

namespace vexa::prot::test {

// Serial number, reader, access code, date, time, version, rights and I/O mark.
inline std::string ExampleVexaBlock() {
    return std::string("000000012345") + "TOUR 7      " + "00001234" + "241299" + "235959" + "1.23" + "\x01" +
           "1F";
}

inline const char* ExampleVexaText() {
    return "VEXASERIALNO=000000012345\r\n"
           "VEXAREADER=TOUR 7      \r\n"
           "VEXAZUTCODE=00001234\r\n"
           "VEXADATE=24.12.1999\r\n"
           "VEXATIME=23:59:59\r\n"
           "VEXASWVERSION=123\r\n"
           "VEXARIGHTS=1\r\n"
           "VEXAIOSIGN=31\r\n";
}

} // namespace vexa::prot::test
