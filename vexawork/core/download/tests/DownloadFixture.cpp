/*
 * Runs VexaDownload in a scratch directory against a simulator process and turns the result into
 * strings and lists that a test can compare. SetUp lays out the directories and driver links and
 * fills in the parameters. StartVexa adds the port, so it has to come before Run and
 * DownloadJournal. Run scripts the host's answers and stands in for the choice dialog, keeping
 * what it was offered. Afterwards DownloadJournal, OnlyBox and DriversLoaded read back what
 * arrived, what was shown and what stayed loaded.
 */
#include "DownloadFixture.hpp"

#include "binding/UserAbort.hpp"
#include "vexa/LoadDriver.hpp"

#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace vexa::testing {

namespace fs = std::filesystem;

namespace {

const char* KindName(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return "Information";
    case MessageKind::Warning:
        return "Warning";
    case MessageKind::Error:
        return "Error";
    }
    return "?";
}

// Writes bytes to the link at 9600 baud. Unlike a fresh HostPort it flushes
// nothing, so bytes the download left unread by the Vexa still count.
void SendAt9600(const std::string& link, const std::string& bytes) {
    const int fd = ::open(link.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + link);
    termios settings{};
    bool ok = ::tcgetattr(fd, &settings) == 0;
    if (ok) {
        ::cfmakeraw(&settings);
        // Raw mode passes the closing carriage return through unchanged; TCSANOW applies the
        // settings without discarding unread input.
        settings.c_cflag |= CLOCAL | CREAD;
        ok = ::cfsetspeed(&settings, B9600) == 0 && ::tcsetattr(fd, TCSANOW, &settings) == 0;
    }
    // A short write counts as a failure, and the throw waits until the descriptor is closed.
    ok = ok && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    if (!ok) throw std::runtime_error("cannot write to " + link);
}

} // namespace

void DownloadTest::SetUp() {
    for (const char* file : {kSerialDriverFile, kProtocolDriverFile, "vexasim"}) {
        if (!fs::exists(testsupport::BinDir() + "/" + file))
            FAIL() << file << " not built in VEXA_BIN_DIR='" << testsupport::BinDir() << "'";
    }
    fs::create_directory(ProgramDir());
    fs::create_directory(HexDir());
    // The program loads its drivers from its own directory and nowhere else.
    for (const char* driver : {kSerialDriverFile, kProtocolDriverFile})
        fs::create_symlink(testsupport::BinDir() + "/" + driver, ProgramDir() + "/" + driver);
    params_.HexPath = HexDir();
    params_.ProgramDir = ProgramDir() + "/";
    params_.Host = &host_;
    // The abort flag lives outside the fixture, so it is cleared before and after a test to keep
    // one test's abort out of the next.
    SetUserAbort(false);
}

void DownloadTest::TearDown() {
    SetUserAbort(false);
}

void DownloadTest::StartVexa(const std::string& answer) {
    const std::string scenario = root_.Path() + "/download.json";
    // The answer goes into the JSON unescaped, so quotes and backslashes must arrive already
    // escaped. The temporary stream closes the file at the end of this statement, before the
    // simulator is given its path.
    std::ofstream(scenario) << R"({"loggers": [], "download": {"ok_delay_ms": 0, "idle_ms": 100, "answer": ")"
                            << answer << R"("}})";
    vexa_.emplace(scenario);
    params_.ComPort = vexa_->LinkPath();
}

void DownloadTest::WriteProgram(const std::string& name, const std::string& description,
                                const std::string& fileName, const std::optional<std::string>& bytes) {
    std::ofstream(HexDir() + "/" + name + ".PDC", std::ios::binary)
        << description << "," << fileName << "\r\n";
    // None leaves the description pointing at a missing file, whereas an empty string creates an
    // empty one.
    if (bytes) std::ofstream(HexDir() + "/" + fileName, std::ios::binary) << *bytes;
}

DownloadOutcome DownloadTest::Run(const std::string& description, std::vector<Answer> answers) {
    host_.Script(std::move(answers));
    return VexaDownload(params_, [&](const std::vector<ProgramFileEntry>& entries) {
        chooserCalled_ = true;
        offered_ = entries;
        return ProgramChoice{true, FindProgramFileEntry(entries, description)};
    });
}

Lines DownloadTest::DownloadJournal() const {
    SendAt9600(vexa_->LinkPath(), "SYNC\r");
    vexa_->WaitForJournal("DOWNLOAD SYNC");
    Lines journal = vexa_->Journal();
    // Cuts at the first marker, so a program under test must not send a SYNC line of its own.
    journal.erase(std::find(journal.begin(), journal.end(), "DOWNLOAD SYNC"), journal.end());
    return journal;
}

bool DownloadTest::DriversLoaded() const {
    for (const char* driver : {kSerialDriverFile, kProtocolDriverFile}) {
        const std::string path = ProgramDir() + "/" + driver;
        // RTLD_NOLOAD yields a handle only if the library is already resident. That handle adds a
        // reference, which must be dropped or the probe itself would keep the driver loaded.
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            ::dlclose(handle);
            return true;
        }
    }
    return false;
}

std::string DownloadTest::OnlyBox() const {
    // A wrong count comes back as text such as "boxes: 0", so a failed comparison shows it.
    if (host_.Boxes().size() != 1) return "boxes: " + std::to_string(host_.Boxes().size());
    const ScriptedHost::Box& box = host_.Boxes().front();
    const std::string help = box.HelpContext != 0 ? "|help " + std::to_string(box.HelpContext) : "";
    return std::string(KindName(box.Kind)) + "|" + box.Caption + "|" + box.Text + help;
}

} // namespace vexa::testing
