#include "runlog/RunLog.hpp"

#include "settings/Paths.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vexa {

std::string RunLogFileName(std::string_view logPath, TDateTime now) {
    return Format("%sTR%s.LOG", {IncludeTrailingPathDelimiter(logPath), FormatDateTime("yymmdd", now)});
}

std::string RunLogLine(int code, TDateTime now, std::string_view text, const RegionalSettings& rs) {
    const std::string stamp = DateToStr(now, rs) + " " + TimeToStr(now, rs);
    return Format("%3d,%s - %s", {code, stamp, text}) + "\r\n";
}

TRunLog::TRunLog(Clock clock) : clock_(std::move(clock)) {}

TRunLog::~TRunLog() {
    Close();
}

bool TRunLog::OpenLogFile(const std::string& fileName) {
    Close();
    openError_ = 0;
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        openError_ = errno;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        openError_ = errno;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

std::string RunLogWarning(const std::string& fileName, int error) {
    return Format(Tr("RunLog", "Warnung: Protokolldatei '%s' kann nicht geschrieben werden (%s); dieser Lauf "
                               "wird nicht protokolliert"),
                  {fileName, SystemErrorText(error)});
}

void TRunLog::Close() {
    if (fd_ < 0) return;
    ::close(fd_); // also releases the lock
    fd_ = -1;
}

void TRunLog::WriteLine(int code, std::string_view text) {
    if (fd_ < 0) return;
    const std::string line = RunLogLine(code, clock_(), text);
    std::string_view rest(line);
    while (!rest.empty()) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        rest.remove_prefix(static_cast<size_t>(written));
    }
}

} // namespace vexa
