/*
 * Checks what DiagnosePort and its companions say about ports that are missing, not serial, held
 * or closed to the user, in German and in English. The ports are real: temporary files and links,
 * and the slave of a pseudo-terminal opened for each test. Holders are either this process,
 * through HoldPort, or a child process that opens the slave. Permission cases need root, since
 * they change the slave's owner and mode and then run the diagnosis in a forked child that has
 * become nobody. Texts are compared word for word, so a change of wording in the diagnosis must be
 * repeated here.
 */
#include "ports/PortDiagnosis.hpp"

#include "EnglishCatalogue.hpp"
#include "GermanText.hpp"
#include "PortHoldingProcess.hpp"
#include "ports/PortList.hpp"
#include "TestFiles.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexa {
namespace {

namespace fs = std::filesystem;

// A directory with a file, a subdirectory and a stale link, and a real
// pseudo-terminal whose slave is the port under test.
class PortDiagnosisTest : public ::testing::Test {
protected:
    // Builds the surroundings afresh for each test. The slave can be opened only after grantpt and
    // unlockpt, so their order before the tests' own opens matters.
    void SetUp() override {
        base_ = dir_.Path();
        std::ofstream(base_ + "/datei") << "kein Port\n";
        fs::create_directory(base_ + "/verzeichnis");
        // The target "pts-weg" is never created, which makes this link the stale one.
        fs::create_symlink(base_ + "/pts-weg", base_ + "/ttyVexa-alt");
        // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal, here
        // and in the opens of the slave.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(::grantpt(master_), 0);
        ASSERT_EQ(::unlockpt(master_), 0);
        // ptsname returns static storage that a later call may overwrite, so the name is copied
        // into a string.
        slave_ = ::ptsname(master_);
    }
    // Runs even when SetUp failed or skipped, so each descriptor is closed only if it was opened.
    void TearDown() override {
        if (holder_ >= 0) ::close(holder_);
        if (master_ >= 0) ::close(master_);
    }
    // Holds the port as the serial driver does: lock and exclusive mode.
    void HoldPort() {
        // O_NONBLOCK keeps the open from waiting for a carrier signal.
        holder_ = ::open(slave_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(holder_, 0);
        // With LOCK_NB a lock held elsewhere fails the assertion at once instead of hanging the
        // test.
        ASSERT_EQ(::flock(holder_, LOCK_EX | LOCK_NB), 0);
        ::ioctl(holder_, TIOCEXCL);
    }

    testsupport::TempDir dir_;
    std::string base_;
    std::string slave_;
    // The master stays open for the whole test, because the slave's node exists only as long as
    // the master does. -1 means not opened.
    int master_ = -1;
    // This process's own descriptor on the slave, set by HoldPort or by the holder test; TearDown
    // closes it.
    int holder_ = -1;
};

// The name the kernel keeps for this process, which it cuts to 15 characters. Reading it back
// spares the expected texts from depending on the length of the test binary's name.
std::string Program() {
    std::ifstream in("/proc/self/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

// One kind of bad path. Port and Text are functions because the temporary directory is known only
// when the test runs, while the table is built before that.
struct PathCase {
    const char* Name;
    std::function<std::string(const std::string& base)> Port;
    PortProblem Problem;
    std::function<std::string(const std::string& port)> Text;
};

// Combines the fixture's files and terminal with one PathCase per run.
class PathProblemTest : public PortDiagnosisTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathProblemTest, NamesThePortTheCauseAndWhatToDo) {
    const PathCase& c = GetParam();
    const std::string port = c.Port(base_);
    const PortDiagnosis diagnosis = DiagnosePort(port);
    EXPECT_EQ(diagnosis.Problem, c.Problem) << diagnosis.Text;
    // Compares only as many characters as the case gives, so a row may end early and leave the
    // advice that follows unchecked.
    EXPECT_EQ(diagnosis.Text.substr(0, c.Text(port).size()), c.Text(port));
    // The driver's failure gets the same words.
    EXPECT_EQ(PortOpenFailureText(port, -3), diagnosis.Text);
}

// Starts with the full stop that ends the sentence before it, so the rows using it leave theirs
// open.
const std::string kChoose = ". Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.";

INSTANTIATE_TEST_SUITE_P(
    Paths, PathProblemTest,
    ::testing::Values(
        PathCase{"Missing", [](const std::string& b) { return b + "/ttyUSB9"; }, PortProblem::Missing,
                 [](const std::string& p) { return "Die Schnittstelle '" + p + "' gibt es nicht. "; }},
        PathCase{"MissingBelowDev", [](const std::string&) { return std::string("ttyVEXA77"); },
                 PortProblem::Missing,
                 [](const std::string&) {
                     // A bare name is shown together with the device path made from it; a name
                     // that is already a path appears once.
                     return std::string("Die Schnittstelle 'ttyVEXA77' (/dev/ttyVEXA77) gibt es nicht. ");
                 }},
        PathCase{"StaleSimulatorLink", [](const std::string& b) { return b + "/ttyVexa-alt"; },
                 PortProblem::Missing,
                 [](const std::string& p) {
                     // The function receives only the port, so it cuts the last component off to
                     // get the directory back: "/x/ttyVexa-alt" gives "/x" and then "/x/pts-weg".
                     return "Die Schnittstelle '" + p + "' gibt es nicht mehr (der Verweis zeigt auf " +
                            p.substr(0, p.rfind('/')) + "/pts-weg, das fehlt). ";
                 }},
        PathCase{"RegularFile", [](const std::string& b) { return b + "/datei"; }, PortProblem::NotSerial,
                 [](const std::string& p) {
                     return "Die Schnittstelle '" + p +
                            "' ist keine serielle Schnittstelle, sondern eine Datei" + kChoose;
                 }},
        PathCase{"Directory", [](const std::string& b) { return b + "/verzeichnis"; }, PortProblem::NotSerial,
                 [](const std::string& p) {
                     return "Die Schnittstelle '" + p +
                            "' ist keine serielle Schnittstelle, sondern ein Verzeichnis" + kChoose;
                 }},
        PathCase{"DevNull", [](const std::string&) { return std::string("/dev/null"); },
                 PortProblem::NotSerial,
                 [](const std::string&) {
                     // /dev/null is a character device like a serial port, so this row shows that
                     // the file type alone doesn't decide.
                     return "Die Schnittstelle '/dev/null' ist keine serielle Schnittstelle (kein "
                            "Terminalgerät)" +
                            kChoose;
                 }},
        PathCase{"NothingSet", [](const std::string&) { return std::string(); }, PortProblem::Missing,
                 [](const std::string&) {
                     // An empty name counts as Missing too, but has its own sentence because there
                     // is no name to quote.
                     return std::string("Es ist keine serielle Schnittstelle eingestellt.");
                 }}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.Name); });

// The counterpart to the failures: an existing, unheld terminal must give None and no text at all.
TEST_F(PortDiagnosisTest, FreeTerminalHasNoProblem) {
    const PortDiagnosis diagnosis = DiagnosePort(slave_);
    EXPECT_EQ(diagnosis.Problem, PortProblem::None) << diagnosis.Text;
    EXPECT_TRUE(diagnosis.Text.empty());
}

// The lock is taken by this very process and still counts as InUse; an unlocked descriptor of its
// own doesn't, as the ThisProcessItself row shows.
TEST_F(PortDiagnosisTest, LockedPortNamesTheProgramAndProcessHoldingIt) {
    HoldPort();
    const PortDiagnosis diagnosis = DiagnosePort(slave_);
    EXPECT_EQ(diagnosis.Problem, PortProblem::InUse);
    const std::string holder = Program() + " (Prozess " + std::to_string(::getpid()) + ")";
    EXPECT_EQ(diagnosis.Text,
              "Die Schnittstelle '" + slave_ + "' wird schon benutzt von " + holder +
                  ". Warten Sie, bis es fertig ist, oder beenden Sie es, und versuchen Sie es "
                  "dann noch einmal.");
    // Must be an ASSERT: front() on an empty list is undefined, so the test has to stop here.
    ASSERT_FALSE(diagnosis.Holders.empty());
    EXPECT_TRUE(diagnosis.Holders.front().HoldsLock);
}

// --- Held open by another program --------------------------------------------

// Who holds the pseudo-terminal's slave, and what the diagnosis, the port
// list and the check before an operation opens it say about it.
struct HolderCase {
    const char* Name;
    // LockInChild and MasterInChild take effect only when this is true, since without it no child
    // is started.
    bool SlaveInChild;  // a child process holds the slave open
    bool LockInChild;   // ... and locks it as the serial driver does
    bool MasterInChild; // the child holds the master too (a simulated Vexa)
    bool SlaveHere;     // this process holds the slave open
    PortProblem Problem;
    const char* Text;    // after "Die Schnittstelle '<slave>' "; {holder} is the child
    const char* UseText; // the port list's word on it
    // True where PortHeldOpenText must return the same text as the diagnosis, false where it must
    // return nothing. The locked row is false although the port is in use.
    bool RefusedBeforeOpening;
};

// Runs each HolderCase through three functions, DiagnosePort, ReportPort and PortHeldOpenText, so
// that their answers can't drift apart.
class HolderTest : public PortDiagnosisTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(HolderTest, NamesWhoHoldsThePortOpen) {
    const HolderCase& c = GetParam();
    // Declared outside the if so that the child object lives until the end of the test, past the
    // checks.
    std::optional<testsupport::PortHoldingProcess> child;
    if (c.SlaveInChild) {
        testsupport::PortHoldingProcess::Options options;
        options.Lock = c.LockInChild;
        // Gives the child the master as well, so that one process has both ends of the terminal.
        if (c.MasterInChild) options.KeepFds = {master_};
        child.emplace(slave_, "terminal", options);
    }
    if (c.SlaveHere) holder_ = ::open(slave_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    auto filled = [&](std::string text) {
        const std::size_t at = text.find("{holder}");
        // 8 is the length of "{holder}". The child is used only when the placeholder is found, so
        // a row containing it must have SlaveInChild set; otherwise the optional would be empty
        // here.
        if (at != std::string::npos) text.replace(at, 8, child->HolderText());
        return text;
    };

    const PortDiagnosis diagnosis = DiagnosePort(slave_);
    EXPECT_EQ(diagnosis.Problem, c.Problem) << diagnosis.Text;
    // A row without text expects an empty diagnosis, not just the opening words with the port's
    // name.
    const std::string text = *c.Text == '\0' ? "" : "Die Schnittstelle '" + slave_ + "' " + filled(c.Text);
    EXPECT_EQ(diagnosis.Text, text);
    EXPECT_EQ(ReportPort(slave_, "").UseText, filled(c.UseText));
    EXPECT_EQ(PortHeldOpenText(slave_), c.RefusedBeforeOpening ? text : "");
}

// The first and third rows differ only in who holds the master: a child with the slave alone is a
// foreign reader and blocks the port, while a child holding both ends is the simulated device
// itself and leaves it free.
INSTANTIATE_TEST_SUITE_P(
    Holders, HolderTest,
    ::testing::Values(
        HolderCase{"TerminalProgramWithoutLock", true, false, false, false, PortProblem::InUse,
                   "ist geöffnet in {holder}. Dieses Programm würde mitlesen, was das Vexa sendet, und die "
                   "Übertragung stören. Schließen Sie dort die Schnittstelle oder beenden Sie es, und "
                   "versuchen Sie es dann noch einmal.",
                   "belegt von {holder}", true},
        HolderCase{"AnotherDriverWithItsLock", true, true, false, false, PortProblem::InUse,
                   "wird schon benutzt von {holder}. Warten Sie, bis es fertig ist, oder beenden Sie es, "
                   "und versuchen Sie es dann noch einmal.",
                   "belegt von {holder}", false},
        HolderCase{"TheSimulatedVexaAtTheFarEnd", true, false, true, false, PortProblem::None, "", "frei",
                   false},
        HolderCase{"ThisProcessItself", false, false, false, true, PortProblem::None, "", "frei", false}),
    [](const ::testing::TestParamInfo<HolderCase>& param) { return std::string(param.param.Name); });

// A bare name gets "/dev/" in front; an absolute path is returned unchanged.
TEST(PortDevicePath, NamesGoBelowDevPathsStand) {
    EXPECT_EQ(PortDevicePath("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(PortDevicePath("/tmp/ttyVexa"), "/tmp/ttyVexa");
}

// Needs no open port: the text comes from the name and the errno value passed in, with the
// system's reason in German rather than as strerror's English.
TEST(PortOpenFailureText, RefusedSettingsGiveTheSystemsReasonInGerman) {
    EXPECT_EQ(PortOpenFailureText("ttyS0", EINVAL),
              "Die Schnittstelle 'ttyS0' (/dev/ttyS0) nimmt die Leitungseinstellungen nicht an: Das Argument "
              "ist ungültig.");
}

// --- As an unprivileged user -------------------------------------------------

constexpr uid_t kNobody = 65534;

// Runs the diagnosis in a child that has given up root for nobody and hands
// back "<problem>|<text>".
std::string DiagnoseAsNobody(const std::string& port) {
    // The answer has to come back through a pipe, as the child's memory is its own after fork.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // Sent as it is when a step below fails. It has no "<problem>|" part, so it can't equal a
        // value made by Expected and the test fails visibly.
        std::string answer = "cannot drop root";
        // The order matters: groups go first and the user id last, because a process that is no
        // longer root may not change its groups. Clearing the supplementary groups also takes away
        // a membership in dialout inherited from root.
        if (::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
            ::setresuid(kNobody, kNobody, kNobody) == 0) {
            const PortDiagnosis diagnosis = DiagnosePort(port);
            answer = std::to_string(static_cast<int>(diagnosis.Problem)) + "|" + diagnosis.Text;
        }
        // The child leaves by _exit straight after the write, so it runs neither the fixture's
        // TearDown nor the rest of the test program.
        const ssize_t written = ::write(pipeFds[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string answer;
    char buffer[512];
    // Reads to the end of the pipe before waiting for the child; the other way round, a child
    // blocked on a full pipe would never finish. The end comes only because the parent has closed
    // its own write end.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    // waitpid is there to reap the child; its status isn't evaluated, the answer alone decides.
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

// Joins problem and text just as the child in DiagnoseAsNobody does; the two formats must change
// together.
std::string Expected(PortProblem problem, const std::string& text) {
    return std::to_string(static_cast<int>(problem)) + "|" + text;
}

// Fixture for the permission cases: gives the slave to root and the group dialout, so that nobody
// is neither owner nor member.
class UnprivilegedTest : public PortDiagnosisTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running. Here it comes before
        // the terminal is opened, and TearDown then finds both descriptors at -1.
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the user nobody in a child process";
        PortDiagnosisTest::SetUp();
        const group* dialout = ::getgrnam("dialout");
        if (dialout == nullptr) GTEST_SKIP() << "no group dialout on this system";
        // What a USB adapter's node looks like on Debian.
        ASSERT_EQ(::chown(slave_.c_str(), 0, dialout->gr_gid), 0);
        // 0660 lets owner and group read and write and shuts out others, nobody among them.
        ASSERT_EQ(::chmod(slave_.c_str(), 0660), 0);
    }
};

// Joining the group would help here, as 0660 grants it both rights, so the expected text names the
// command for it.
TEST_F(UnprivilegedTest, NoPermissionNamesTheGroupAndHowToJoinIt) {
    EXPECT_EQ(
        DiagnoseAsNobody(slave_),
        Expected(PortProblem::NoPermission,
                 "Die Schnittstelle '" + slave_ +
                     "': keine Berechtigung. Sie gehört der Gruppe 'dialout', der Benutzer 'nobody' ist "
                     "nicht Mitglied. Ein Administrator nimmt ihn auf mit 'sudo adduser nobody dialout'; "
                     "danach ab- und wieder anmelden."));
}

TEST_F(UnprivilegedTest, DeviceClosedToItsGroupNeedsOtherRights) {
    // 0620 leaves the group write access only. Membership wouldn't be enough, so the expected text
    // asks for other rights instead of advising to join.
    ASSERT_EQ(::chmod(slave_.c_str(), 0620), 0);
    EXPECT_EQ(
        DiagnoseAsNobody(slave_),
        Expected(PortProblem::NoPermission,
                 "Die Schnittstelle '" + slave_ +
                     "': keine Berechtigung. Sie gehört 'root', und auch ihre Gruppe 'dialout' darf sie "
                     "nicht lesen und schreiben (Rechte 0620); ein Administrator muss die Rechte des "
                     "Geräts ändern."));
}

TEST_F(UnprivilegedTest, PortHeldByAnotherUsersProcessIsInUse) {
    // 0666 opens the node to everyone, which rules out missing permission and leaves the holder as
    // the only obstacle.
    ASSERT_EQ(::chmod(slave_.c_str(), 0666), 0);
    HoldPort();
    // Taken in the parent, which is the holder; inside the child getpid would give a different
    // number.
    const std::string holder = Program() + " (Prozess " + std::to_string(::getpid()) + ")";
    EXPECT_EQ(DiagnoseAsNobody(slave_),
              Expected(PortProblem::InUse, "Die Schnittstelle '" + slave_ + "' wird schon benutzt von " +
                                               holder +
                                               ". Warten Sie, bis es fertig ist, oder beenden Sie es, und "
                                               "versuchen Sie es dann noch einmal."));
}

// --- In English ----------------------------------------------------------------

struct EnglishCase {
    // Used only in the messages of failed checks, to tell the rows apart.
    const char* Name;
    std::string Port;
    std::string Text; // the diagnosis starts with it
};

TEST_F(PortDiagnosisTest, EnglishUsersReadEveryDiagnosisInEnglish) {
    // Has to exist before the texts are requested, and stays in scope for the whole test.
    const testsupport::EnglishCatalogue english;
    // Needed for the "in use" row and the report on the held port; the other rows don't touch the
    // slave.
    HoldPort();
    const std::string holder = Program() + " (process " + std::to_string(::getpid()) + ")";
    const std::string choose = " Choose the port the Vexa is connected to.";
    const EnglishCase cases[] = {
        {"missing", base_ + "/ttyUSB9", "The port '" + base_ + "/ttyUSB9' does not exist. "},
        {"below /dev", "ttyVEXA77", "The port 'ttyVEXA77' (/dev/ttyVEXA77) does not exist. "},
        {"stale link", base_ + "/ttyVexa-alt",
         "The port '" + base_ + "/ttyVexa-alt' no longer exists (the link points to " + base_ +
             "/pts-weg, which is missing). "},
        {"file", base_ + "/datei",
         "The port '" + base_ + "/datei' is not a serial port but a file." + choose},
        {"directory", base_ + "/verzeichnis",
         "The port '" + base_ + "/verzeichnis' is not a serial port but a directory." + choose},
        {"no terminal", "/dev/null",
         "The port '/dev/null' is not a serial port (not a terminal device)." + choose},
        {"nothing set", "", "No serial port is set." + choose},
        {"in use", slave_,
         "The port '" + slave_ + "' is already used by " + holder +
             ". Wait until it has finished, or end it, and then try again."},
    };
    for (const EnglishCase& c : cases) {
        const std::string text = DiagnosePort(c.Port).Text;
        // The start must match exactly, while the next check searches the whole text, so a German
        // remainder behind the compared part is found as well.
        EXPECT_EQ(text.substr(0, c.Text.size()), c.Text) << c.Name;
        EXPECT_EQ(testsupport::GermanWordsIn(text), std::vector<std::string>{}) << c.Name << ": " << text;
    }
    EXPECT_EQ(PortOpenFailureText("ttyS0", EINVAL),
              "The port 'ttyS0' (/dev/ttyS0) does not accept the line settings: Invalid argument.");

    // Access and use are judged separately: a port that doesn't exist is "missing" and yet "free",
    // because nobody holds it.
    const PortReport missing = ReportPort(base_ + "/ttyUSB9", "");
    EXPECT_EQ(missing.AccessText, "missing");
    EXPECT_EQ(missing.UseText, "free");
    const PortReport held = ReportPort(slave_, "");
    EXPECT_EQ(held.AccessText, "may be opened");
    EXPECT_EQ(held.UseText, "in use by " + holder);
}

// The English counterpart of the TerminalProgramWithoutLock row: the child has the slave open, and
// both the check before opening and the port list name it.
TEST_F(PortDiagnosisTest, EnglishUsersLearnWhichProgramHasThePortOpen) {
    const testsupport::EnglishCatalogue english;
    const testsupport::PortHoldingProcess terminal(slave_, "terminal");
    const std::string holder = "terminal (process " + std::to_string(terminal.Pid()) + ")";
    EXPECT_EQ(PortHeldOpenText(slave_), "The port '" + slave_ + "' is open in " + holder +
                                            ". That program would read along what the Vexa sends and disturb "
                                            "the transfer. Close the port there or end the program, and then "
                                            "try again.");
    EXPECT_EQ(ReportPort(slave_, "").UseText, "in use by " + holder);
}

// The catalogue is set up before the fork, so the child inherits it and answers in English.
TEST_F(UnprivilegedTest, EnglishUsersLearnHowToJoinTheGroup) {
    const testsupport::EnglishCatalogue english;
    EXPECT_EQ(
        DiagnoseAsNobody(slave_),
        Expected(PortProblem::NoPermission,
                 "The port '" + slave_ +
                     "': no permission. It belongs to the group 'dialout', and the user 'nobody' is not a "
                     "member. An administrator adds the user with 'sudo adduser nobody dialout'; then log "
                     "out and log in again."));
}

} // namespace
} // namespace vexa
