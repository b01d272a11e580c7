/*
 * Removes access codes from serial traces and from other text. A trace is parsed into sessions;
 * for each one a SessionMasker looks for the "D" and "G" exchanges and records changes by line
 * number in a map shared by all sessions. Only then is the text written out again line by line,
 * with the changed byte lines rewritten and a note put before each masked part. The codes found on
 * the way are collected in the result, so that a caller can hand them to the plain text masking,
 * which must therefore come after the traces.
 */
#include "AccessCodeMask.hpp"

#include "TraceReader.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>

namespace vexa::cli {

namespace {

// Counted from the first data byte, that is, after the length byte.
constexpr size_t kCodeOffset = 24;
constexpr size_t kCodeLength = 8;
constexpr uint8_t kAck = '+';
constexpr uint8_t kNak = '-';

using vexasim::TraceEvent;
using vexasim::TraceEventKind;
using vexasim::TraceSession;

// Looks at the low four bits only, so a caller may pass a whole byte to get its second digit.
char HexDigit(unsigned value) {
    return "0123456789ABCDEF"[value & 0xFu];
}

// What the rewritten line shall show. Sent picks the column of the character.
struct LineEdit {
    std::optional<uint8_t> Byte; // nothing: a wildcard "(**)"
    bool Sent = false;
    bool InsertMaskedLine = false;
};

// The byte lines of one session, and the edits they receive.
class SessionMasker {
public:
    // Keeps pointers into session.Events, so the session must outlive the masker unchanged. Events
    // that are not bytes are left out, so a timeout or note between two bytes does not break up a
    // telegram.
    SessionMasker(const TraceSession& session, std::map<size_t, LineEdit>& edits, MaskedTrace& result)
        : edits_(edits), result_(result) {
        for (const TraceEvent& event : session.Events)
            if (event.Kind == TraceEventKind::Sent || event.Kind == TraceEventKind::Received)
                bytes_.push_back(&event);
    }

    void Run() {
        // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
        for (size_t i = 0; i + 2 < bytes_.size(); ++i) {
            // A request is recognised by three bytes: the letter sent, its echo received, "+"
            // sent. The telegram with its length byte starts at i + 3.
            if (Is(i, TraceEventKind::Sent, 'D') && Is(i + 1, TraceEventKind::Received, 'D') &&
                Is(i + 2, TraceEventKind::Sent, kAck))
                i = MaskAnswers(i + 3);
            else if (Is(i, TraceEventKind::Sent, 'G') && Is(i + 1, TraceEventKind::Received, 'G') &&
                     Is(i + 2, TraceEventKind::Sent, kAck))
                i = MaskWrite(i + 3);
        }
    }

private:
    // False past the end, so callers may ask about the index after a run; a wildcard byte matches
    // no value.
    bool Is(size_t i, TraceEventKind kind, uint8_t byte) const {
        return i < bytes_.size() && bytes_[i]->Kind == kind && bytes_[i]->Byte == byte;
    }

    // The run of bytes of one direction from `from`: a telegram as far as
    // the trace holds it.
    size_t RunEnd(size_t from, TraceEventKind kind) const {
        size_t end = from;
        while (end < bytes_.size() && bytes_[end]->Kind == kind)
            ++end;
        // Equal to `from` when no byte of this direction stands there, which the callers take as
        // no telegram.
        return end;
    }

    // The Vexa's "D" telegrams, the first one and every repeat the program
    // asked for with "-". Returns the last index looked at.
    size_t MaskAnswers(size_t start) {
        size_t at = start;
        while (at < bytes_.size()) {
            const size_t end = RunEnd(at, TraceEventKind::Received);
            // A wildcard in place of the length byte leaves the extent of the data unknown.
            if (end == at || !bytes_[at]->Byte) return at;
            MaskAnswer(at, end);
            if (!Is(end, TraceEventKind::Sent, kNak)) return end;
            // `end` is the index of the "-", so the repeated telegram starts right after it.
            at = end + 1;
        }
        return at;
    }

    // With the length byte at index 3 and a length of 40, the data is 4 to 43, the code 28 to 35,
    // "%" is at 44 and the checksum at 45 and 46.
    void MaskAnswer(size_t at, size_t end) {
        const size_t length = *bytes_[at]->Byte;
        const size_t dataStart = at + 1;
        // A telegram cut short by the end of its run is masked as far as it goes.
        const size_t dataEnd = std::min(end, dataStart + length);
        // With 24 data bytes or fewer there is no byte of the code to mask.
        if (dataEnd <= dataStart + kCodeOffset) return;
        std::string clear;
        uint32_t sum = 0;
        for (size_t i = dataStart; i < dataEnd; ++i) {
            const size_t offset = i - dataStart;
            // A wildcard counts as an asterisk, both in the sum and in the collected code.
            uint8_t byte = bytes_[i]->Byte.value_or(kAccessCodeMask);
            if (offset >= kCodeOffset && offset < kCodeOffset + kCodeLength) {
                clear += static_cast<char>(byte);
                byte = kAccessCodeMask;
                Edit(i).Byte = byte;
            }
            // Adds the data bytes as they will be written, after masking; a sum of 0x0A3C is
            // stored as 0A and 3C.
            sum += byte;
        }
        Edit(dataStart + kCodeOffset).InsertMaskedLine = true;
        // "%", checksum high and low follow the data: the checksum of the
        // masked data keeps the telegram intact.
        const size_t checksum = dataEnd + 1;
        // Only a telegram with all its data and both checksum bytes recorded gets a new checksum.
        if (dataEnd - dataStart == length && checksum + 1 < end) {
            Edit(checksum).Byte = static_cast<uint8_t>((sum >> 8u) & 0xFFu);
            Edit(checksum + 1).Byte = static_cast<uint8_t>(sum & 0xFFu);
        }
        // Repeats carry the same code again, so each distinct one is listed once.
        if (!clear.empty() && std::find(result_.ClearCodes.begin(), result_.ClearCodes.end(), clear) ==
                                  result_.ClearCodes.end())
            result_.ClearCodes.push_back(clear);
        ++result_.MaskedTelegrams;
    }

    // The program's new code: its digits and the checksum (which would
    // give the digits away) become wildcards.
    size_t MaskWrite(size_t start) {
        const size_t end = RunEnd(start, TraceEventKind::Sent);
        if (end == start || !bytes_[start]->Byte) return start;
        const size_t length = *bytes_[start]->Byte;
        const size_t dataEnd = std::min(end, start + 1 + length);
        // With start 3 and length 8 the digits are 4 to 11, "%" is at 12 and the checksum at 13
        // and 14, hence the limit dataEnd + 3.
        for (size_t i = start + 1; i < end && i < dataEnd + 3; ++i) {
            if (i == dataEnd) continue; // the "%"
            Edit(i).Byte.reset();
        }
        // The length byte itself stays as recorded; its line only gets the note in front of it.
        Edit(start).InsertMaskedLine = true;
        ++result_.MaskedTelegrams;
        return end;
    }

    // The edit of a byte line, starting from the byte as recorded.
    LineEdit& Edit(size_t i) {
        const TraceEvent& event = *bytes_[i];
        // Only the first call for a line copies the recorded byte, so a later call keeps earlier
        // changes, and a line that just needs the note is written back with its own byte.
        auto [entry, added] = edits_.try_emplace(event.LineNumber);
        if (added) {
            entry->second.Byte = event.Byte;
            entry->second.Sent = event.Kind == TraceEventKind::Sent;
        }
        return entry->second;
    }

    std::vector<const TraceEvent*> bytes_;
    std::map<size_t, LineEdit>& edits_;
    MaskedTrace& result_;
};

// The stamp of a masked-line note: no time of its own in difference mode,
// the next line's moment otherwise.
std::string NoteStamp(std::string_view line, const TraceSession* session) {
    // A wall clock stamp such as "09:05:07:250" contains colons itself, so its fixed length of 12
    // is used instead of the first colon.
    const size_t colon = session && session->WallClock ? 12 : line.find(':');
    const std::string_view stamp = line.substr(0, std::min(colon, line.size()));
    if (!session || !session->Difference) return std::string(stamp);
    // Only digits change: "00:00:00:015" becomes "00:00:00:000", and the width stays the same.
    std::string zero(stamp);
    for (char& c : zero)
        if (c >= '0' && c <= '9') c = '0';
    return zero;
}

std::string RewriteByteLine(std::string_view line, const LineEdit& edit) {
    // The message is the last 9 characters: " c   (HH)" sent, "   c (HH)" received.
    std::string text(line);
    if (text.size() < 9) return text;
    const size_t at = text.size() - 9;
    const size_t charAt = at + (edit.Sent ? 1 : 3);
    if (edit.Byte) {
        // Control characters are shown as a dot, as in ".   (02)"; the hex digits carry the real
        // value.
        text[charAt] = *edit.Byte < 32 ? '.' : static_cast<char>(*edit.Byte);
        text[at + 6] = HexDigit(*edit.Byte >> 4u);
        text[at + 7] = HexDigit(*edit.Byte);
    } else {
        text[charAt] = kAccessCodeMask;
        text[at + 6] = '*';
        text[at + 7] = '*';
    }
    return text;
}

} // namespace

// Line numbers run through the whole trace, so one map of edits serves all sessions. Lines without
// an edit keep their content.
MaskedTrace MaskTraceAccessCodes(std::string_view traceText) {
    const vexasim::Trace trace = vexasim::ParseTrace(traceText);
    MaskedTrace result;
    std::map<size_t, LineEdit> edits;
    std::map<size_t, const TraceSession*> sessionOfLine;
    for (const TraceSession& session : trace.Sessions) {
        SessionMasker(session, edits, result).Run();
        for (const TraceEvent& event : session.Events)
            sessionOfLine[event.LineNumber] = &session;
    }
    for (size_t n = 1; n <= trace.Lines.size(); ++n) {
        const std::string& line = trace.Lines[n - 1];
        const auto edit = edits.find(n);
        const bool last = n == trace.Lines.size();
        // A trace that stops inside its last line must still do so afterwards; every other line
        // ends in CR LF.
        const std::string lineEnd = last && trace.CutInLine ? "" : "\r\n";
        if (edit == edits.end()) {
            result.Text += line + lineEnd;
            continue;
        }
        // Edits are made only for lines with an event, so the session of this line is known here.
        if (edit->second.InsertMaskedLine)
            result.Text += NoteStamp(line, sessionOfLine[n]) + ":Masked:access code\r\n";
        result.Text += RewriteByteLine(line, edit->second) + lineEnd;
    }
    return result;
}

// The setting is masked first, up to the end of its line and with eight asterisks whatever the
// value's length: "VexaZutCode = 12" becomes "VexaZutCode = ********". The listed codes follow,
// wherever they stand.
std::string MaskAccessCodes(std::string_view text, const std::vector<std::string>& clearCodes) {
    static const std::regex keyed("(VEXAZUTCODE[ \\t]*=[ \\t]*)[^\\r\\n]*", std::regex::icase);
    std::string masked = std::regex_replace(std::string(text), keyed, "$1********");
    for (const std::string& code : clearCodes) {
        // An empty code would be found at the same position for ever. A code of asterisks alone,
        // as an already masked trace yields, has nothing left to hide.
        if (code.empty() || code.find_first_not_of(kAccessCodeMask) == std::string::npos) continue;
        // The replacement has the code's length, so the search can go on directly behind it.
        for (size_t at = masked.find(code); at != std::string::npos; at = masked.find(code, at + code.size()))
            masked.replace(at, code.size(), std::string(code.size(), kAccessCodeMask));
    }
    return masked;
}

} // namespace vexa::cli
