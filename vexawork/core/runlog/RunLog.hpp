// The daily run log: one text file per day in the log directory, held open
// for the whole run, one line per message. Several programs (the GUI and
// vexacli, or two staff accounts) may log into the same day's file at the
// same time: every line is appended whole, under a short lock.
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
// The warning both front ends show when a line cannot be written (disk
// full, file size limit): the lines from here on may be missing.
std::string RunLogWriteWarning(const std::string& fileName, int error);
// The reminder at the end of a run that lost lines.
std::string RunLogLostLinesWarning(const std::string& fileName, int lostLines);

class RunLog {
public:
    using Clock = std::function<TDateTime()>;
    // Called with RunLogWriteWarning when a line is lost after the line
    // before it was written (so once per gap, not once per line).
    using WriteFailureReport = std::function<void(const std::string& warning)>;

    explicit RunLog(Clock clock = &Now);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Opens the file for appending, creating it when missing; a file it
    // creates in a group-shared directory gets read and write for the group
    // (files/GroupSharing.hpp). Returns false on any failure, which leaves
    // no log open; the run goes on without a log, and the front end warns
    // the person (RunLogWarning) with OpenError.
    bool OpenLogFile(const std::string& fileName);
    // The system error number of the last failed OpenLogFile, else 0.
    int OpenError() const { return openError_; }
    void Close();

    // -1 when no log is open.
    int LogHandle() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& FileName() const { return fileName_; }

    void SetWriteFailureReport(WriteFailureReport report) { report_ = std::move(report); }

    // Appends one line with the current date and time in one piece: under
    // an exclusive lock that other writers hold only for their own line
    // (waited for at most a second; then the line is appended all the same,
    // which the system does in one piece on a local disk). A line that
    // cannot be written is taken back, so that the next line starts on a
    // line of its own; it is counted and reported, never raised: the log
    // must not stop a run. Nothing when no log is open.
    void WriteLine(int code, std::string_view text);
    // Lines lost since the log was opened.
    int LostLines() const { return lostLines_; }

private:
    bool Lock();
    int Append(std::string_view line, bool locked);

    Clock clock_;
    std::string fileName_;
    int fd_ = -1;
    int openError_ = 0;
    int lostLines_ = 0;
    bool lastLineLost_ = false;
    // A writer that holds the lock for longer (an older program version
    // holds it for its whole run) is not waited for again.
    bool lockHeldByOthers_ = false;
    WriteFailureReport report_;
};

} // namespace vexa
