#include "readout/ReadoutDecision.hpp"

#include "vexa/Drivers.h"

namespace vexa {

namespace {

enum class RowCondition { Always, NothingDelivered };

struct DecisionRow {
    ReadoutStep Step;
    int32_t Result;
    RowCondition When;
    ReadoutAction Action;
};

using enum ReadoutStep;
using enum ReadoutAction;

// Every result that lets the run go on, or end normally. Whatever is not
// here ends the run (rules in DecideReadout below).
constexpr DecisionRow kDecisions[] = {
    {DeviceBlocks, DRV_OK, RowCondition::Always, ReadArchives},
    {DeviceList, DRV_OK, RowCondition::Always, ReadArchives},
    // E1 to "A", then no answer to "K": the Vexa holds no logger. A list
    // that went silent after its first line comes as a time-out instead.
    {DeviceList, RD_NOMORE, RowCondition::NothingDelivered, EndNoMore},
    // E1 to "A", then E1 to "K" before any line: the same.
    {DeviceList, RD_LIST_E1, RowCondition::NothingDelivered, EndNoMore},
    {ArchiveInfo, DRV_OK, RowCondition::Always, ReadRecords},
    // E5 instead of a further archive: the Kyto-20 logger is complete.
    {ArchiveInfo, RD_DEVICEFINISHED, RowCondition::Always, Finish},
    {ArchiveData, DRV_OK, RowCondition::Always, Store},
    // E0 as it stands (the driver already hands it out as 0).
    {ArchiveData, RD_LIST_STATUS(0), RowCondition::Always, Store},
    {ArchiveData, RD_STOREANYWAY, RowCondition::Always, Store},
    // E5 ending the records: they are stored before the logger is deleted.
    {ArchiveData, RD_DEVICEFINISHED, RowCondition::Always, StoreAndFinish},
    {Deletion, DRV_OK, RowCondition::Always, NextLogger},
};

// The Vexa's digit d behind a positive result, or -1 when there is none
// (E0 is the normal end of either form and never arrives as a status).
int32_t StatusDigit(ReadoutStep step, int32_t result) {
    const bool listRead = step == DeviceList || step == ArchiveInfo || step == ArchiveData;
    const int32_t digit = listRead ? result - RD_LIST_STATUS(0) : result - RD_BLOCK_STATUS(0);
    return digit >= 1 && digit <= RD_STATUS_DIGIT_MAX ? digit : -1;
}

} // namespace

ReadoutDecision DecideReadout(ReadoutStep step, int32_t result, bool delivered) {
    for (const DecisionRow& row : kDecisions) {
        if (row.Step != step || row.Result != result) continue;
        if (row.When == RowCondition::NothingDelivered && delivered) continue;
        return {row.Action};
    }
    if (result == DRV_E_ABORT) return {EndCancelled};
    if (result > 0 && step != Deletion) {
        // Four checksum failures in a list or an archive come as plain 15.
        if (result == RD_CHECKSUM && step != DeviceBlocks) return {EndError, -1, DRV_E_CHECKSUM};
        if (const int32_t digit = StatusDigit(step, result); digit >= 0) return {EndStatus, digit};
    }
    return {EndError, -1, result};
}

} // namespace vexa
