// The sweep's own reading of journals, messages and points, on small
// hand-written fixtures: a sweep that misreads them finds nothing.
#include "SweepChecks.hpp"

#include "Sweep.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace vexa::sweep {
namespace {

// The first logger has two spellings: the journals below write the zero-padded "000000004711", the
// German messages the short "4711". For the second logger both are "4712".
const std::vector<LoggerFacts> kLoggers{{"000000004711", "4711", false}, {"4712", "4712", true}};

// Window is empty when no deletion may be left open, and otherwise holds the logger's number as
// the journal spells it, so 4711 is expected with its leading zeros. Name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct DeletionCase {
    const char* Name;
    std::vector<std::string> Journal;
    std::optional<std::string> Window;
};

class Deletion : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(Deletion, LeavesTheWindowOpenOnlyForARequestTheVexaNeverCarriedOut) {
    EXPECT_EQ(UnconfirmedDeletion(GetParam().Journal, kLoggers, 0), GetParam().Window);
}

// Only a DELETE line closes a request. In SecondLoggerLost the first request is answered by the
// DELETE of 4711, so the hang-up at 2:delete leaves just 4712 open. A DELETE-UNCONFIRMED line must
// not be mistaken for a DELETE because it starts with the same word.
INSTANTIATE_TEST_SUITE_P(
    Journals, Deletion,
    ::testing::Values(
        DeletionCase{"NoRequest", {"LETTER A", "LETTER I", "LETTER B"}, std::nullopt},
        DeletionCase{"Confirmed", {"LETTER C", "POINT 1:delete", "DELETE C 000000004711"}, std::nullopt},
        DeletionCase{"LostRequest", {"LETTER C", "POINT 1:delete", "LOGGERS-LEFT 2"}, "000000004711"},
        DeletionCase{"SecondLoggerLost",
                     {"LETTER C", "DELETE C 000000004711", "LETTER K", "LETTER N", "HANGUP 2:delete"},
                     "4712"},
        DeletionCase{
            "UnconfirmedIsNoDeletion", {"LETTER N", "DELETE-UNCONFIRMED N 000000004711"}, "000000004711"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(Journal, TellsTheLoggersLeftOnlyFromTheSimulatorsLastWord) {
    EXPECT_EQ(LoggersLeft({"LETTER K", "END rx=1 tx=2 wait_ms=0", "LOGGERS-LEFT 3"}), 3u);
    // Zero is a real answer, an emptied Vexa, and must stay distinct from the empty result that
    // the next two checks expect for a missing or unreadable number.
    EXPECT_EQ(LoggersLeft({"LOGGERS-LEFT 0"}), 0u);
    EXPECT_EQ(LoggersLeft({"LETTER K", "END rx=1 tx=2 wait_ms=0"}), std::nullopt);
    EXPECT_EQ(LoggersLeft({"LOGGERS-LEFT x"}), std::nullopt);
}

TEST(Messages, NameTheFilesOfTheLoggerAsked) {
    // Each line sets a trap: 47120 starts with 4712, so matching a prefix would name the wrong
    // file; the third has a time of day between number and path; the last quotes a path for 4712
    // but reports an error, not a stored file.
    const std::vector<std::string> lines{
        "Ausgelesenes Gerät: 4712, Archiv 1 (12.03.2024-15.03.2024) gespeichert in '/arc/00000001.AGR'",
        "Ausgelesenes Gerät: 47120, Archiv 1 gespeichert in '/arc/00000002.AGR'",
        "Ausgelesenes Gerät: 4711 (ausgelesen am: 15.03.2024 09:30:12) gespeichert in '/temp/TEMP.000'",
        "Fehler beim Lesen von Gerät 4712: '/arc/x' bleibt"};
    EXPECT_EQ(NamedFiles(lines, "4712"), std::vector<std::string>{"/arc/00000001.AGR"});
    EXPECT_EQ(NamedFiles(lines, "4711"), std::vector<std::string>{"/temp/TEMP.000"});
    EXPECT_TRUE(NamedFiles(lines, "99").empty());
}

TEST(Points, AreReadOnceEachInTheOrderTheReadoutPassedThem) {
    // 1:B comes again after the NAK and is listed once, at its first place. 1:B@2 is a point of
    // its own, not a repeat of 1:B.
    EXPECT_EQ(PointsOfJournal({"LETTER A", "POINT 1:A", "POINT 1:B", "NAK B", "POINT 1:B", "POINT 1:B@2"}),
              (std::vector<std::string>{"1:A", "1:B", "1:B@2"}));
}

TEST(Cases, TryEveryKindWhereItCanStrike) {
    const std::vector<SweepCase> cases = EveryCase({"2:K", "2:K@2", "2:delete"});
    // The digit defaults to 0, so for kinds other than Status this also checks that the case
    // carries no other digit.
    auto has = [&](FaultKind kind, const std::string& point, int digit = 0) {
        return std::any_of(cases.begin(), cases.end(), [&](const SweepCase& one) {
            return one.Kind == kind && one.Point == point && one.Digit == digit;
        });
    };
    for (const std::string point : {"2:K", "2:K@2", "2:delete"})
        for (FaultKind kind : {FaultKind::HangUp, FaultKind::Silence, FaultKind::Cancel})
            EXPECT_TRUE(has(kind, point)) << KindName(kind) << " " << point;
    EXPECT_TRUE(has(FaultKind::Storm, "2:K@2"));
    EXPECT_FALSE(has(FaultKind::Storm, "2:delete")) << "a deletion has no telegram to corrupt";
    EXPECT_TRUE(has(FaultKind::LiveCancel, "2:K@2"));
    EXPECT_FALSE(has(FaultKind::LiveCancel, "2:delete")) << "nothing is sent there";
    // Only 2:K is asked for here; the total below shows that 2:K@2 and 2:delete add no status
    // cases of their own.
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_TRUE(has(FaultKind::Status, "2:K", digit)) << "E" << digit;
    // 3 x 3 point faults, 2 storms and 2 live cancels, one answer with ten status answers.
    EXPECT_EQ(cases.size(), 9u + 2u + 2u + 10u);
    // A cancel case makes the simulator fall silent at the point; the options hold no interrupt,
    // which the sweep has to send itself.
    EXPECT_EQ(SweepCase({FaultKind::Cancel, "2:K@2", 0}).SimulatorArgs(),
              (std::vector<std::string>{"--silence-at", "2:K@2"}));
    EXPECT_EQ(SweepCase({FaultKind::Status, "2:K", 5}).SimulatorArgs(),
              (std::vector<std::string>{"--status", "2:K=5"}));
}

TEST(Sample, IsTheSameForTheSameSeedAndCapsTheSilentCases) {
    std::vector<std::string> points;
    for (int telegram = 1; telegram <= 20; ++telegram)
        points.push_back("2:M1@" + std::to_string(telegram));
    const std::vector<SweepCase> every = EveryCase(points);
    auto labels = [](const std::vector<SweepCase>& cases) {
        std::vector<std::string> texts;
        for (const SweepCase& one : cases)
            texts.push_back(one.Label());
        return texts;
    };
    // Sixteen cases are drawn from those of twenty points. The labels are compared in order, so
    // the same seed must repeat the sequence and not just the set.
    const std::vector<SweepCase> first = SampleCases(every, 16, 42);
    EXPECT_EQ(labels(first), labels(SampleCases(every, 16, 42)));
    EXPECT_NE(labels(first), labels(SampleCases(every, 16, 43)));
    ASSERT_EQ(first.size(), 16u);
    // Silence may take two of the sixteen places. The loop below demands at least one case of each
    // other kind, Status included, although each point here carries an @.
    EXPECT_EQ(std::count_if(first.begin(), first.end(),
                            [](const SweepCase& one) { return one.Kind == FaultKind::Silence; }),
              2);
    for (FaultKind kind :
         {FaultKind::HangUp, FaultKind::Storm, FaultKind::Cancel, FaultKind::LiveCancel, FaultKind::Status})
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const SweepCase& one) {
            return one.Kind == kind;
        })) << KindName(kind);
}

} // namespace
} // namespace vexa::sweep
