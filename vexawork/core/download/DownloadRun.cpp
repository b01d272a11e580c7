#include "download/DownloadRun.hpp"

#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "download/ProgramFile.hpp"
#include "download/ProgramImage.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <optional>
#include <utility>

namespace vexa {

DownloadRun::DownloadRun(const DownloadParams& params, ChooseProgramFile choose)
    : OperationRun(params.Host, "VexaDownload"), params_(params), choose_(std::move(choose)) {}

DownloadOutcome DownloadRun::Run() {
    Execute();
    outcome_.End = End();
    return outcome_;
}

void DownloadRun::Work() {
    const std::vector<ProgramFileEntry> entries = FillFileList(params_.HexPath);
    const ProgramChoice choice = choose_(entries);
    if (!choice.Ok) return;
    // A refused name or program file ends the run here, before the Vexa is
    // involved. Without a selection there is nothing to look at yet: the
    // file error follows the question.
    const std::string path = GetSelectedFile(params_.HexPath, entries, choice.Selected);
    std::optional<std::vector<std::string>> program;
    if (!path.empty()) program = ReadProgram(path);

    // The download drives the serial driver itself: no idle function.
    LoadDrivers(params_.ProgramDir, params_.ComPort, nullptr);
    // A program sent at the wrong speed would reach the flash garbled.
    outcome_.Result = SetDownloadBaud();
    if (outcome_.Result != DRV_OK) return;

    const Answer answer = Host().Ask("", Tr("Download", kDownloadQuestion),
                                     ButtonOk | ButtonCancel | ButtonHelp, kDownloadQuestionHelp);
    if (answer != Answer::Ok) return;
    started_ = true;
    Transfer(program ? *program : ReadProgram(path));
}

void DownloadRun::CaptureError(const std::string& text) {
    outcome_.ErrorText = text;
    outcome_.Result = 1;
}

void DownloadRun::Finish() {
    if (outcome_.Result == DRV_OK) return;
    const std::string text = outcome_.ErrorText.empty()
                                 ? DriverErrorText(outcome_.Result)
                                 : Format(Tr("Download", "Fehler: '%s'"), {outcome_.ErrorText});
    Host().ShowMessage(Tr("Download", kDownloadCaption), text, MessageKind::Error);
}

// The program's lines, checked: inside the program-file directory (links
// followed), every line fits the send buffer, and a whole Intel hex file.
std::vector<std::string> DownloadRun::ReadProgram(const std::string& path) const {
    std::vector<std::string> lines = LoadProgramFile(ResolveProgramFile(params_.HexPath, path));
    CheckProgramLines(lines, path);
    CheckProgramImage(lines, path);
    return lines;
}

int32_t DownloadRun::SetDownloadBaud() {
    int32_t len = OPT_BAUD;
    int32_t aux = kDownloadBaud;
    return Drivers().CallSerial(SER_SETPARAM, nullptr, len, aux);
}

void DownloadRun::Transfer(const std::vector<std::string>& lines) {
    const auto count = static_cast<int32_t>(lines.size());
    outcome_.LineCount = count;

    OpenProgress(Tr("Download", kDownloadCaption));
    ShowStep(std::to_string(count), pmSetMax);
    ShowStep(Format(Tr("Download", kLineTemplate), {count}), pmDriverCount);
    // The transfer counts a cancel from its first line on.
    SetUserAbort(false);

    int32_t status = SendLines(Drivers(), lines, outcome_.LinesSent, params_.ComPort);
    if (status == DRV_OK) {
        ShowStep(std::to_string(params_.Timing.WaitSeconds), pmSetMax);
        ShowStep(Tr("Download", kFlashWaitText), pmText);
        ShowStep("", pmDriverCount);
        status = WaitForAnswer(Drivers(), params_.Timing, outcome_.Answer, params_.ComPort);
    }
    outcome_.Result = status;
    CloseProgress();
    if (status != DRV_OK) return;
    if (AnswerIsOk(outcome_.Answer))
        Host().ShowMessageWithHelp(Tr("Download", kInformationCaption), Tr("Download", kDownloadSucceeded),
                                   MessageKind::Information, kDownloadSucceededHelp);
    else
        Host().ShowMessageWithHelp(Tr("Download", kWarningCaption), Tr("Download", kDownloadTimedOut),
                                   MessageKind::Warning, kDownloadTimedOutHelp);
}

DownloadEnd DownloadRun::End() const {
    if (outcome_.Result == DRV_OK) {
        if (!started_) return DownloadEnd::NotStarted;
        return AnswerIsOk(outcome_.Answer) ? DownloadEnd::Transferred : DownloadEnd::TimedOut;
    }
    if (outcome_.Result == DRV_E_ABORT && outcome_.ErrorText.empty()) return DownloadEnd::Cancelled;
    return DownloadEnd::Failed;
}

} // namespace vexa
