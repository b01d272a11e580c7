// A protocol driver wired to the scripted serial driver, as the program
// wires the real ones, with German regional settings.
#pragma once

#include "ExampleVexa.hpp"
#include "FakeSerial.hpp"
#include "ProtocolDriver.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa::prot::test {

class DriverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    }

    int32_t Call(int32_t command, void* data = nullptr, int32_t len = 0, int32_t aux = 0) {
        lastLen = len;
        lastAux = aux;
        return driver.Call(command, data, &lastLen, &lastAux);
    }
    int32_t Read(int32_t selector, void* data, TDriverProc progress = nullptr) {
        TDriverProc callback = progress;
        lastLen = selector;
        return driver.Call(DRV_READ, data, &lastLen, reinterpret_cast<int32_t*>(&callback));
    }

    void InitAndAttach() {
        ASSERT_EQ(Call(DRV_INIT), DRV_OK);
        ASSERT_EQ(Call(DRV_ATTACH, reinterpret_cast<void*>(&FakeSerial::Proc)), DRV_OK);
    }
    // Init, attach and a connect that reads the example "D" block.
    void Connect() {
        InitAndAttach();
        serial.Handshake().Letter('D').Incoming(ExampleVexaBlock());
        ASSERT_EQ(Call(DRV_OPEN, openBuffer.data()), DRV_OK);
        ASSERT_EQ(driver.State().state, ST_INIT | ST_ATTACHED | ST_OPEN);
        ASSERT_TRUE(serial.ScriptDone());
    }
    void ExpectScriptFollowed() {
        EXPECT_TRUE(serial.ScriptDone());
        EXPECT_TRUE(serial.Mismatches().empty()) << serial.Mismatches().front();
    }
    std::string WrittenSinceConnect() const { return serial.Written().substr(connectBytes); }

    FakeSerial serial;
    ProtocolDriver driver;
    // Heap buffers of the program's exact sizes, so that the sanitizers see
    // any write past them.
    std::vector<char> openBuffer = std::vector<char>(PROT_OPEN_BUFSIZE, '\x55');
    std::vector<char> readBuffer = std::vector<char>(PROT_READ_BUFSIZE, '\x55');
    int32_t lastLen = 0;
    int32_t lastAux = 0;
    std::size_t connectBytes = 0;
};

} // namespace vexa::prot::test
