// Masking of the access code in traces, settings and run-log lines: small
// traces built byte by byte, the Vexa's "D" answer (also repeated after a
// "-") and the program's "G" write.
#include "AccessCodeMask.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa::cli::testing {
namespace {

// The stamps fall after the first line: differences, as vexacli --trace writes them.
const std::string kHeader =
    "Start: 16.12.2026 04:21:42\r\n1 Tick = 0.001 us\r\n0000000250:Opening:/dev/pts/1\r\n";
const std::string kNote = "0000000000:Masked:access code\r\n";
const std::string kWildcard = "0000000001: *   (**)\r\n";

std::string ByteLine(bool sent, uint8_t byte) {
    char line[32];
    const char shown = byte < 32 ? '.' : static_cast<char>(byte);
    std::snprintf(line, sizeof line, sent ? "0000000001: %c   (%02X)\r\n" : "0000000001:   %c (%02X)\r\n",
                  shown, byte);
    return line;
}

std::string Bytes(bool sent, const std::vector<uint8_t>& bytes) {
    std::string text;
    for (uint8_t byte : bytes)
        text += ByteLine(sent, byte);
    return text;
}

// A telegram: length, data, "%", checksum high and low, CR, LF.
std::vector<uint8_t> Telegram(const std::string& data) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(data.size())};
    uint32_t sum = 0;
    for (char c : data) {
        bytes.push_back(static_cast<uint8_t>(c));
        sum += static_cast<uint8_t>(c);
    }
    bytes.insert(bytes.end(), {'%', static_cast<uint8_t>((sum >> 8) & 0xFF), static_cast<uint8_t>(sum & 0xFF),
                               '\r', '\n'});
    return bytes;
}

// The "D" block of the Vexa with this access code at bytes 24 to 31.
std::string DBlock(const std::string& code) {
    return "000000012345" + std::string("TOUR 7      ") + code + "241299235959" + "1.23" + "\x01" + "\x1F";
}

std::string Exchange(char letter) {
    return ByteLine(true, static_cast<uint8_t>(letter)) + ByteLine(false, static_cast<uint8_t>(letter)) +
           ByteLine(true, '+');
}

TEST(AccessCodeMask, TheVexasAnswerGetsTheMaskWithAFittingChecksumAlsoWhenRepeated) {
    const std::string trace = kHeader + Exchange('D') + Bytes(false, Telegram(DBlock("00004711"))) +
                              ByteLine(true, '-') + Bytes(false, Telegram(DBlock("00004711"))) +
                              ByteLine(true, '+');
    const MaskedTrace masked = MaskTraceAccessCodes(trace);
    const std::string expectedAnswer = Bytes(false, Telegram(DBlock("********")));
    EXPECT_EQ(masked.MaskedTelegrams, 2);
    EXPECT_EQ(masked.ClearCodes, std::vector<std::string>{"00004711"});
    // The masked answer is the telegram of the masked block, checksum and
    // all, after a note line without a time of its own.
    const size_t beforeCode = (1 + 24) * ByteLine(false, 'x').size();
    const std::string answer =
        expectedAnswer.substr(0, beforeCode) + kNote + expectedAnswer.substr(beforeCode);
    EXPECT_EQ(masked.Text,
              kHeader + Exchange('D') + answer + ByteLine(true, '-') + answer + ByteLine(true, '+'));
}

TEST(AccessCodeMask, TheProgramsNewCodeBecomesWildcards) {
    const std::string trace =
        kHeader + Exchange('G') + Bytes(true, Telegram("00009876")) + ByteLine(false, '+');
    const MaskedTrace masked = MaskTraceAccessCodes(trace);
    EXPECT_EQ(masked.MaskedTelegrams, 1);
    EXPECT_EQ(masked.Text.find("9876"), std::string::npos);
    std::string digits;
    for (int i = 0; i < 8; ++i)
        digits += kWildcard;
    EXPECT_EQ(masked.Text, kHeader + Exchange('G') + kNote + ByteLine(true, 8) + digits +
                               ByteLine(true, '%') + kWildcard + kWildcard + ByteLine(true, '\r') +
                               ByteLine(true, '\n') + ByteLine(false, '+'));
}

struct TextRow {
    const char* Name;
    std::string Text;
    std::string Masked;
};

TEST(AccessCodeMask, SettingsAndLogLinesLoseKeyedAndKnownCodes) {
    const TextRow rows[] = {
        {"Key", "COM=ttyS0\nVEXAZUTCODE=00004711\n", "COM=ttyS0\nVEXAZUTCODE=********\n"},
        {"KeyAnyCaseWithBlanks", "vexaZutCode = 1234\r\n", "vexaZutCode = ********\r\n"},
        {"KnownCodeInALogLine", "12:00 Zutrittscode 00004711 gesetzt\n",
         "12:00 Zutrittscode ******** gesetzt\n"},
        {"OtherNumbersStay", "Gerät 04711 gelesen\n", "Gerät 04711 gelesen\n"},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(MaskAccessCodes(row.Text, {"00004711"}), row.Masked) << row.Name;
}

} // namespace
} // namespace vexa::cli::testing
