// The storing of a logger in a readout run: an archive file per Kyto-20
// archive, a temp file per Kyto-10 logger, the device data of a Kyto-20
// without archives, and the .AI dumps of the DEBUG.RO mode.
//
// A logger's files are built completely in memory while it is read
// (pending) and written as one set only when the Vexa has reported the
// logger's end, each durable (synced) before the Vexa is told to delete the
// logger. When one of them cannot be written, or the run ends before the
// deletion was asked for, the ones written are removed again; only when
// the deletion itself fails do they stay, and the run's message names them.
#pragma once

#include "archive/ArchivDef.hpp"
#include "host/OperationHost.hpp"
#include "readout/PendingFile.hpp"
#include "readout/ReadoutParams.hpp"
#include "readout/ReadoutState.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa {

inline constexpr const char* kArchivDefFile = "ARCHIV.DEF";

class LoggerStore {
public:
    // params, host and state must outlive the store.
    LoggerStore(const ReadoutParams& params, OperationHost& host, ReadoutState& state);
    ~LoggerStore();
    LoggerStore(const LoggerStore&) = delete;
    LoggerStore& operator=(const LoggerStore&) = delete;

    // ARCHIV.DEF read and checked, the temp file options taken from the
    // settings; raises what the definitions or the options are refused with.
    void LoadDefinitions();
    void LoadTempOptions();

    // The files of the current logger, built in memory. StoreDevice returns
    // RD_DEVICEFINISHED when the logger has nothing more to store;
    // StoreArchiveFile sets the state's ArchiveNo to the one the file carries.
    int32_t StoreDevice();
    int32_t StoreArchiveFile();
    int32_t StoreTempFile();
    void StoreDeviceDataFile();
    bool HasPendingFiles() const { return !pending_.empty(); }

    // The pending files written as one set; the messages name each.
    void WriteLoggerFiles();
    // The files written for the current logger removed again: it stays in
    // the Vexa.
    void RemoveLoggerFiles();
    // A new logger: nothing pending, nothing written.
    void StartLogger();
    // The logger is deleted from the Vexa: its files are its own now.
    void LoggerDeleted() { written_.clear(); }
    bool HasWrittenFiles() const { return !written_.empty(); }
    // The written files, quoted, for a message.
    std::string WrittenFilesText() const;
    // The definitions and what was built, released at the run's end.
    void Release();

private:
    std::string WritePendingFile(const PendingFile& file);
    void WriteArchiveInfoDump(const std::vector<std::string>& infoList) const;

    const ReadoutParams& params_;
    OperationHost& host_;
    ReadoutState& state_;
    std::unique_ptr<TArchivDef> archivDef_;
    int32_t tempOptions_ = 0;
    std::vector<PendingFile> pending_;
    std::vector<std::string> written_; // of the current logger, in this run
};

} // namespace vexa
