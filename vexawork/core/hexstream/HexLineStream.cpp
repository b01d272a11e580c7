#include "hexstream/HexLineStream.hpp"

#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <array>
#include <cstdint>
#include <limits>

namespace vexa {

namespace {

bool IsDecimalDigit(uint8_t byte) {
    return byte >= '0' && byte <= '9';
}

// Line numbers are gathered in 64 bits with checked arithmetic: a digit
// string beyond that range stays at the largest number, which no line can
// carry, so it ends in a line error and never wraps round to the number
// expected.
constexpr int64_t LineNumberLimit = std::numeric_limits<int64_t>::max();

int64_t AppendDecimalDigit(int64_t number, int digit) {
    if (number > (LineNumberLimit - digit) / 10) return LineNumberLimit;
    return number * 10 + digit;
}

// One decoding run over a hex line stream.
class HexLineDecoder {
public:
    explicit HexLineDecoder(TMemoryStream& stream) : stream_(stream) {}

    // The next value, or -1 when the stream ends before a further value begins.
    int32_t ReadNextValue();

private:
    enum class State { SeekLine, LineNumber, CheckSeparator, FirstDigit, NextDigits };

    bool BytesRemain() const { return stream_.Position() < stream_.Size(); }
    uint8_t ReadByte() {
        uint8_t byte = 0;
        stream_.ReadBuffer(&byte, 1);
        return byte;
    }

    TMemoryStream& stream_;
    State state_ = State::SeekLine;
    int32_t expectedLine_ = 1;
};

int32_t HexLineDecoder::ReadNextValue() {
    int64_t number = 0;
    int32_t value = 0;
    uint8_t byte = 0;
    while (BytesRemain()) {
        switch (state_) {
        case State::SeekLine:
            byte = ReadByte();
            if (byte == 'X' || byte == 'x') {
                number = 0;
                state_ = State::LineNumber;
            }
            break;
        case State::LineNumber:
            byte = ReadByte();
            if (IsDecimalDigit(byte)) {
                number = AppendDecimalDigit(number, byte - '0');
            } else {
                state_ = State::CheckSeparator;
            }
            break;
        case State::CheckSeparator:
            if (byte != '=' || number != expectedLine_)
                throw ESTIALineError(
                    Format(Tr("HexStream", "Falsche Zeilenreihenfolge. Erwartet: %d  Gelesen:%d"),
                           {expectedLine_, number}));
            ++expectedLine_;
            state_ = State::FirstDigit;
            break;
        case State::FirstDigit: {
            byte = ReadByte();
            const int digit = HexDigitValue(static_cast<char>(byte));
            if (digit >= 0) {
                value = digit;
                state_ = State::NextDigits;
            } else if (byte == 13 || byte == 10) {
                state_ = State::SeekLine;
            } else {
                throw ESTIAWrongChar(
                    Format(Tr("HexStream", "Falsches Zeichen im Datenstrom ($%x) in Zeile %d"),
                           {static_cast<unsigned>(byte), expectedLine_ - 1}));
            }
            break;
        }
        case State::NextDigits:
            // A stream that ends inside a value fails with the stream's read error.
            for (int i = 0; i < 3; ++i) {
                const int digit = HexDigitValue(static_cast<char>(ReadByte()));
                if (digit < 0)
                    throw ESTIALineLenth(Format(
                        Tr("HexStream", "Fehlende oder ungültige Zeichen in Zeile %d"), {expectedLine_ - 1}));
                value = value * 16 + digit;
            }
            state_ = State::FirstDigit;
            return value;
        }
    }
    return -1;
}

constexpr std::size_t kBlockSize = 100;

} // namespace

int StreamToIntArray(TMemoryStream& stream, TData& values) {
    values.clear();
    stream.SetPosition(0);
    HexLineDecoder decoder(stream);
    std::array<int32_t, kBlockSize> block{};
    while (stream.Position() < stream.Size()) {
        std::size_t count = 0;
        while (count < kBlockSize && stream.Position() < stream.Size()) {
            const int32_t value = decoder.ReadNextValue();
            if (value >= 0) block[count++] = value;
        }
        values.insert(values.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return static_cast<int>(values.size());
}

} // namespace vexa
