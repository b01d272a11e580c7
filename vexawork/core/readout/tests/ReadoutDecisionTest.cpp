// The decision table of the readout, row by row: every result of every step
// that lets the run go on, and the ends that results which look alike must
// not share (a status answer, a lost line, the checksum storm).
#include "readout/ReadoutDecision.hpp"

#include "vexa/Drivers.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using enum ReadoutStep;
using enum ReadoutAction;

struct DecisionCase {
    const char* Name;
    ReadoutStep Step;
    int32_t Result;
    bool Delivered;
    ReadoutAction Action;
    int32_t StatusDigit = -1;
    int32_t ErrorCode = 0;
};

const DecisionCase kCases[] = {
    {"device blocks read", DeviceBlocks, DRV_OK, true, ReadArchives},
    {"device list read", DeviceList, DRV_OK, true, ReadArchives},
    {"no answer to K: empty", DeviceList, RD_NOMORE, false, EndNoMore},
    {"E1 to K at once: empty", DeviceList, RD_LIST_E1, false, EndNoMore},
    {"E1 to K after lines", DeviceList, RD_LIST_E1, true, EndStatus, 1},
    {"E2 ending a Kyto-10 block", DeviceBlocks, 2, true, EndStatus, 2},
    {"E5 ending the K list", DeviceList, RD_DEVICEFINISHED, true, EndStatus, 5},
    {"checksum storm in the K list", DeviceList, RD_CHECKSUM, true, EndError, -1, DRV_E_CHECKSUM},
    {"K list silent after lines", DeviceList, DRV_E_TIMEOUT, true, EndError, -1, DRV_E_TIMEOUT},
    {"lost line at K", DeviceList, DRV_E_LINELOST, false, EndError, -1, DRV_E_LINELOST},
    {"no logger left, yet lines", DeviceList, RD_NOMORE, true, EndError, -1, RD_NOMORE},
    {"E1 to I after the A block", DeviceBlocks, RD_BLOCK_STATUS(1), true, EndStatus, 1},
    {"archive information read", ArchiveInfo, DRV_OK, false, ReadRecords},
    {"E5 after the last archive", ArchiveInfo, RD_DEVICEFINISHED, false, Finish},
    {"E1 ending archive information", ArchiveInfo, RD_LIST_E1, false, EndStatus, 1},
    {"E4 ending archive information", ArchiveInfo, RD_STOREANYWAY, false, EndStatus, 4},
    {"records read", ArchiveData, DRV_OK, false, Store},
    {"records ending E0 as it stands", ArchiveData, RD_LIST_STATUS(0), false, Store},
    {"E4: store anyway", ArchiveData, RD_STOREANYWAY, false, Store},
    {"E5 ending records: store, then finish", ArchiveData, RD_DEVICEFINISHED, false, StoreAndFinish},
    {"E1 ending records", ArchiveData, RD_LIST_E1, false, EndStatus, 1},
    {"E9 ending records", ArchiveData, RD_LIST_STATUS(9), false, EndStatus, 9},
    {"checksum storm in records", ArchiveData, RD_CHECKSUM, false, EndError, -1, DRV_E_CHECKSUM},
    {"lost line in records", ArchiveData, DRV_E_LINELOST, false, EndError, -1, DRV_E_LINELOST},
    {"time-out in records", ArchiveData, DRV_E_TIMEOUT, false, EndError, -1, DRV_E_TIMEOUT},
    {"cancel in records", ArchiveData, DRV_E_ABORT, false, EndCancelled},
    {"cancel in device data", DeviceList, DRV_E_ABORT, false, EndCancelled},
    {"deletion confirmed", Deletion, DRV_OK, false, NextLogger},
    {"deletion not confirmed", Deletion, DRV_E_NOACK, false, EndError, -1, DRV_E_NOACK},
    {"lost line in the deletion", Deletion, DRV_E_LINELOST, false, EndError, -1, DRV_E_LINELOST},
};

TEST(ReadoutDecision, EveryRow) {
    for (const DecisionCase& c : kCases) {
        const ReadoutDecision decision = DecideReadout(c.Step, c.Result, c.Delivered);
        EXPECT_EQ(decision.Action, c.Action) << c.Name;
        EXPECT_EQ(decision.StatusDigit, c.StatusDigit) << c.Name;
        EXPECT_EQ(decision.ErrorCode, c.ErrorCode) << c.Name;
    }
}

TEST(ReadoutDecision, NoPositiveResultOfARecordReadDeletesWithoutStoring) {
    // Before the results had names, EIO (5) and ENXIO (6) of the serial
    // driver went through as "store anyway" and "logger finished": only the
    // two named results may store, and nothing but them may go on.
    for (int32_t result = 1; result <= 40; ++result) {
        const ReadoutAction action = DecideReadout(ArchiveData, result, false).Action;
        const bool stores = action == Store || action == StoreAndFinish;
        EXPECT_EQ(stores,
                  result == RD_LIST_STATUS(0) || result == RD_STOREANYWAY || result == RD_DEVICEFINISHED)
            << result;
        EXPECT_NE(action, Finish) << result;
        EXPECT_NE(action, NextLogger) << result;
    }
}

TEST(ReadoutDecision, NoLoggerLeftOnlyWhenTheDeviceReadDeliveredNothing) {
    // Whatever a device read ends with, once it delivered a line the logger
    // is there: the run must not end as if the Vexa were empty.
    for (const ReadoutStep step : {DeviceBlocks, DeviceList}) {
        for (int32_t result = -40; result <= 40; ++result) {
            EXPECT_NE(DecideReadout(step, result, true).Action, EndNoMore) << result;
            const bool empty = DecideReadout(step, result, false).Action == EndNoMore;
            EXPECT_EQ(empty, step == DeviceList && (result == RD_NOMORE || result == RD_LIST_E1)) << result;
        }
    }
}

} // namespace
} // namespace vexa
