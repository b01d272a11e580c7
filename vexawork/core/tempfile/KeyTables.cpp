/*
 * Ties each key of the type 2 and type 3 files to a value number and a format code, and hands both
 * tables out by reference. BuildFile chooses a table by file type and gives it to WriteKeyBlock.
 * The codes are plain integers that have to match TempValue and TempFormat, so a renumbering there
 * must be repeated here. The tables have static lifetime, so the references and the spans inside
 * them stay valid.
 */
#include "tempfile/KeyTables.hpp"

namespace vexa {

namespace {

constexpr TCAndSRecord Always(uint8_t valueId, uint8_t formatCode) {
    return {valueId, formatCode, false, {}};
}

// omitText has to be spelled the way the row's format writes the value, because a text is compared
// and not a number: an unset -1.0 in the general format is "-1".
constexpr TCAndSRecord Unless(uint8_t valueId, uint8_t formatCode, std::string_view omitText) {
    return {valueId, formatCode, true, omitText};
}

// The omit texts are what unset fields come out as: FDayBegin -1 is scaled to -100, an empty
// FDeviceOld reads as -1, an empty FCpValueOld as 0.
constexpr KeyRow kCommonRows[] = {
    {"DATE-CREATE", Always(5, 7)},
    {"TIME-CREATE", Always(6, 8)},
    {"DEVICE-CUR", Always(1, 4)},
    {"DATE-READOUT", Always(8, 7)},
    {"TIME-READOUT", Always(9, 8)},
    {"DEVSWVERSION", Always(10, 2)},
    {"TOT_COUNTER-CUR", Always(13, 6)},
    {"ADJ_COUNTER-CUR", Always(14, 6)},
    // Read from the device as MECH_COUNTER-CUR.
    {"MECH_COUNTER-LAST", Unless(16, 6, "-1")},
    {"STATEREGISTER", Always(11, 3)},
    {"CPVALUE-CUR", Always(17, 6)},
    {"INTERVAL-CUR", Always(12, 2)},
    {"CUSTOMER-CUR", Always(2, 4)},
    {"COUNTER-CUR", Always(3, 4)},
    {"ADJ_COUNTER-BOM", Unless(15, 6, "-1")},
    {"CALCFACTOR-CUR", Always(18, 6)},
    {"DIMENSION-CUR", Unless(19, 0, "")},
    {"VALUE_ID", Always(20, 0)},
    {"DAYBEGIN", Unless(21, 2, "-100")},
    {"CHANNEL", Unless(22, 2, "-1")},
    {"DEVICE-OLD", Unless(23, 4, "-1")},
    {"CUSTOMER-OLD", Unless(24, 4, "-1")},
    {"COUNTER-OLD", Unless(25, 4, "-1")},
    {"CPVALUE-OLD", Unless(26, 6, "0")},
    {"INTERVAL-OLD", Unless(27, 2, "-1")},
    {"ADJ_COUNTER-OLD", Unless(28, 6, "0")},
};

// Keys are case-sensitive: "T" and "t" differ.
constexpr KeyRow kCommonDataRows[] = {
    {"DATE", Always(4, 9)},        {"l", Always(1, 4)},        {"z", Always(7, 9)},
    {"a", Always(10, 2)},          {"s", Always(13, 6)},       {"t", Always(14, 6)},
    {"r", Always(11, 3)},          {"n", Always(17, 5)},       {"p", Always(12, 2)},
    {"h", Always(2, 4)},           {"j", Always(3, 4)},        {"T", Unless(18, 10, "")},
    {"^", Unless(19, 0, "")},      {"V", Always(20, 0)},       {"|", Unless(15, 6, "-1")},
    {"\\", Unless(21, 2, "-100")}, {"Y", Unless(22, 2, "-1")},
};

constexpr KeyTable kCommon{"[COMMON]", "[DATA]", kCommonRows, ValueLineForm::HexLines};
constexpr KeyTable kCommonData{"[COMMONDATA]", "[IVDATA]", kCommonDataRows, ValueLineForm::XLines};

} // namespace

const KeyTable& CommonKeyTable() {
    return kCommon;
}

const KeyTable& CommonDataKeyTable() {
    return kCommonData;
}

} // namespace vexa
