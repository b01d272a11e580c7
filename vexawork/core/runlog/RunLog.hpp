// The daily run log: one text file per day in the log directory, held open
// and locked for the whole run, one line per message.
#pragma once

#include "vexa/common/DateTime.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace vexa {

// "%sTR%s.LOG": the log directory (a "/" added where missing) and the date
// as YYMMDD, for example /var/log/vexa/TR041214.LOG.
std::string RunLogFileName(std::string_view logPath, TDateTime now);

// "%3d,%s - %s" with the code, the short date, a blank and the long time of
// the regional settings, and the text; ended by CR LF.
std::string RunLogLine(int code, TDateTime now, std::string_view text,
                       const RegionalSettings& rs = RegionalSettings::Current());

// The warning both front ends show when the run log cannot be opened.
std::string RunLogWarning(const std::string& fileName, int error);

class TRunLog {
public:
    using Clock = std::function<TDateTime()>;

    explicit TRunLog(Clock clock = &Now);
    ~TRunLog();
    TRunLog(const TRunLog&) = delete;
    TRunLog& operator=(const TRunLog&) = delete;

    // Opens the file for appending, creating it when missing, and takes an
    // exclusive lock on it: a second program instance gets no log rather
    // than interleaved lines. Returns false on any failure, which leaves no
    // log open; the run goes on without a log, and the front end warns the
    // person (RunLogWarning) with OpenError.
    bool OpenLogFile(const std::string& fileName);
    // The system error number of the last failed OpenLogFile, else 0.
    int OpenError() const { return openError_; }
    void Close();

    // -1 when no log is open.
    int LogHandle() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }

    // Appends one line with the current date and time; nothing when no log
    // is open. A failed write is dropped: the log must never stop a run.
    void WriteLine(int code, std::string_view text);

private:
    Clock clock_;
    int fd_ = -1;
    int openError_ = 0;
};

} // namespace vexa
