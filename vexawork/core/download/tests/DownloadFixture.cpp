#include "DownloadFixture.hpp"

#include "binding/LoadDriver.hpp"
#include "binding/UserAbort.hpp"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace vexa::testing {

namespace fs = std::filesystem;

namespace {

std::string BinDir() {
    const char* dir = std::getenv("VEXA_BIN_DIR");
    return dir != nullptr ? dir : "";
}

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

} // namespace

void DownloadTest::SetUp() {
    for (const char* file : {kSerialDriverFile, kProtocolDriverFile, "vexasim"}) {
        if (!fs::exists(BinDir() + "/" + file))
            FAIL() << file << " not built in VEXA_BIN_DIR='" << BinDir() << "'";
    }
    fs::create_directory(ProgramDir());
    fs::create_directory(HexDir());
    // The program loads its drivers from its own directory and nowhere else.
    for (const char* driver : {kSerialDriverFile, kProtocolDriverFile})
        fs::create_symlink(BinDir() + "/" + driver, ProgramDir() + "/" + driver);
    params_.HexPath = HexDir();
    params_.ProgramDir = ProgramDir() + "/";
    params_.Host = &host_;
    SetUserAbort(false);
}

void DownloadTest::TearDown() {
    SetUserAbort(false);
}

void DownloadTest::StartVexa(const std::string& answer) {
    const std::string scenario = root_.Path() + "/download.json";
    std::ofstream(scenario) << R"({"loggers": [], "download": {"ok_delay_ms": 0, "idle_ms": 100, "answer": ")"
                            << answer << R"("}})";
    vexa_.emplace(scenario);
    params_.ComPort = vexa_->LinkPath();
}

void DownloadTest::WriteProgram(const std::string& name, const std::string& description,
                                const std::string& fileName, const std::optional<std::string>& bytes) {
    std::ofstream(HexDir() + "/" + name + ".PDC", std::ios::binary)
        << description << "," << fileName << "\r\n";
    if (bytes) std::ofstream(HexDir() + "/" + fileName, std::ios::binary) << *bytes;
}

TDownloadOutcome DownloadTest::Run(const std::string& description, std::vector<Answer> answers) {
    host_.Script(std::move(answers));
    return VexaDownload(params_, [&](const std::vector<TProgramFileEntry>& entries) {
        chooserCalled_ = true;
        offered_ = entries;
        return TProgramChoice{true, FindProgramFileEntry(entries, description)};
    });
}

Lines DownloadTest::DownloadJournal() const {
    {
        vexasim::testing::HostPort port(vexa_->LinkPath(), 9600);
        port.Send("SYNC\r");
        vexa_->WaitForJournal("DOWNLOAD SYNC");
    }
    Lines journal = vexa_->Journal();
    journal.erase(std::find(journal.begin(), journal.end(), "DOWNLOAD SYNC"), journal.end());
    return journal;
}

bool DownloadTest::DriversLoaded() const {
    for (const char* driver : {kSerialDriverFile, kProtocolDriverFile}) {
        const std::string path = ProgramDir() + "/" + driver;
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            ::dlclose(handle);
            return true;
        }
    }
    return false;
}

std::string DownloadTest::OnlyBox() const {
    if (host_.Boxes().size() != 1) return "boxes: " + std::to_string(host_.Boxes().size());
    const ScriptedHost::Box& box = host_.Boxes().front();
    return std::string(KindName(box.Kind)) + "|" + box.Caption + "|" + box.Text;
}

} // namespace vexa::testing
