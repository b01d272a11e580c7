#include "download/VexaDownload.hpp"

#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "download/ProgramFile.hpp"
#include "download/ProgramImage.hpp"
#include "host/CurrentHost.hpp"
#include "progress/ProgressDialog.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <exception>
#include <optional>
#include <stdexcept>

namespace vexa {

TDownloadParams DownloadParamsFrom(const TAppSettings& settings, std::string programDir,
                                   OperationHost& host) {
    TDownloadParams params;
    params.HexPath = settings.HexPath;
    params.ComPort = settings.ComPort;
    params.ProgramDir = std::move(programDir);
    params.Host = &host;
    return params;
}

namespace {

class TDownloadRun {
public:
    explicit TDownloadRun(const TDownloadParams& params) : params_(params), host_(*params.Host) {}

    TDownloadOutcome Run(const TChooseProgramFile& choose) {
        // The progress callback reaches the person through the current host.
        HostScope hostScope(host_);
        try {
            ChooseAndTransfer(choose);
        } catch (const std::exception& e) {
            outcome_.ErrorText = e.what();
            outcome_.Result = 1;
        } catch (...) {
            outcome_.ErrorText = UnknownErrorText();
            outcome_.Result = 1;
        }

        progress_.reset();
        drivers_.DoneDrivers();
        if (outcome_.Result != DRV_OK) {
            const std::string text = outcome_.ErrorText.empty()
                                         ? DriverErrorText(outcome_.Result)
                                         : Format(Tr("Download", "Fehler: '%s'"), {outcome_.ErrorText});
            host_.ShowMessage(Tr("Download", kDownloadCaption), text, MessageKind::Error);
        }
        outcome_.End = End();
        return outcome_;
    }

private:
    void ChooseAndTransfer(const TChooseProgramFile& choose) {
        const std::vector<TProgramFileEntry> entries = FillFileList(params_.HexPath);
        const TProgramChoice choice = choose(entries);
        if (!choice.Ok) return;
        // A refused name or program file ends the run here, before the Vexa
        // is involved. Without a selection there is nothing to look at yet:
        // the file error follows the question.
        const std::string path = GetSelectedFile(params_.HexPath, entries, choice.Selected);
        std::optional<std::vector<std::string>> program;
        if (!path.empty()) program = ReadProgram(path);

        drivers_.InitDrivers(params_.ProgramDir, params_.ComPort, nullptr);
        // A program sent at the wrong speed would reach the flash garbled.
        outcome_.Result = SetDownloadBaud();
        if (outcome_.Result != DRV_OK) return;

        const Answer answer = host_.Ask("", Tr("Download", kDownloadQuestion),
                                        ButtonOk | ButtonCancel | ButtonHelp, kDownloadQuestionHelp);
        if (answer != Answer::Ok) return;
        started_ = true;
        Transfer(program ? *program : ReadProgram(path));
    }

    // The program's lines, checked: inside the program-file directory (links
    // followed), every line fits the send buffer, and a whole Intel hex file.
    std::vector<std::string> ReadProgram(const std::string& path) const {
        std::vector<std::string> lines = LoadProgramFile(ResolveProgramFile(params_.HexPath, path));
        CheckProgramLines(lines, path);
        CheckProgramImage(lines, path);
        return lines;
    }

    int32_t SetDownloadBaud() {
        int32_t len = OPT_BAUD;
        int32_t aux = kDownloadBaud;
        return drivers_.CallSerial(SER_SETPARAM, nullptr, len, aux);
    }

    void Transfer(const std::vector<std::string>& lines) {
        const auto count = static_cast<int32_t>(lines.size());
        outcome_.LineCount = count;

        progress_.emplace(host_, Tr("Download", kDownloadCaption));
        progress_->ShowStep(std::to_string(count), pmSetMax);
        progress_->ShowStep(Format(Tr("Download", kLineTemplate), {count}), pmDriverCount);
        SetUserAbort(false);

        int32_t status = SendLines(drivers_, lines, outcome_.LinesSent, params_.ComPort);
        if (status == DRV_OK) {
            progress_->ShowStep(std::to_string(params_.Timing.WaitSeconds), pmSetMax);
            progress_->ShowStep(Tr("Download", kFlashWaitText), pmText);
            progress_->ShowStep("", pmDriverCount);
            status = WaitForAnswer(drivers_, params_.Timing, outcome_.Answer, params_.ComPort);
        }
        outcome_.Result = status;
        progress_.reset();
        if (status != DRV_OK) return;
        if (AnswerIsOk(outcome_.Answer))
            host_.ShowMessageWithHelp(Tr("Download", kInformationCaption), Tr("Download", kDownloadSucceeded),
                                      MessageKind::Information, kDownloadSucceededHelp);
        else
            host_.ShowMessageWithHelp(Tr("Download", kWarningCaption), Tr("Download", kDownloadTimedOut),
                                      MessageKind::Warning, kDownloadTimedOutHelp);
    }

    TDownloadEnd End() const {
        if (outcome_.Result == DRV_OK) {
            if (!started_) return TDownloadEnd::NotStarted;
            return AnswerIsOk(outcome_.Answer) ? TDownloadEnd::Transferred : TDownloadEnd::TimedOut;
        }
        if (outcome_.Result == DRV_E_ABORT && outcome_.ErrorText.empty()) return TDownloadEnd::Cancelled;
        return TDownloadEnd::Failed;
    }

    const TDownloadParams& params_;
    OperationHost& host_;
    DriverBinding drivers_;
    std::optional<ProgressDialog> progress_;
    TDownloadOutcome outcome_;
    bool started_ = false;
};

} // namespace

TDownloadOutcome VexaDownload(const TDownloadParams& params, const TChooseProgramFile& choose) {
    if (params.Host == nullptr) throw std::invalid_argument("VexaDownload needs a host");
    TDownloadRun run(params);
    return run.Run(choose);
}

} // namespace vexa
