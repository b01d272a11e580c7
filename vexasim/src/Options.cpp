/*
 * Turns the command line into one Options value and holds the help text. ParseOptions walks the
 * arguments once from left to right, takes the value behind an option where one is needed, and
 * converts numbers, fault triggers and fault points before storing them. Checks that involve
 * several options, such as --session without --replay, run only after the walk, so the order of
 * options on the command line does not matter to them. The errors raised here are
 * std::invalid_argument with a text that names the option, and a throw leaves the caller without a
 * half-filled result.
 */
#include "Options.hpp"

#include <charconv>
#include <stdexcept>

namespace vexasim {

namespace {

// The raw string keeps quotes, backslashes and line breaks as typed, so anything put between its
// delimiters, a comment included, becomes part of the help. The delimiter word HELP is needed
// because the text itself holds a closing parenthesis followed by a quote, as in "(4)(10)(4)",
// which would end a plain raw string there. Nothing ties this text to the code: a new option in
// ParseOptions, or a changed limit or default such as the 4800 baud fallback in Line.cpp, has to
// be entered here by hand.
constexpr const char* kHelp =
    R"HELP(Usage: vexasim --scenario FILE --link PATH [--journal FILE] [--throttle] [--baud N]
               [--state FILE] [--journal-points] [fault options]
       vexasim --replay TRACE --link PATH [--journal FILE] [--session N] [--speed F]

The simulated Vexa: serves the Vexa's side of the serial line on a
pseudo-terminal, with the contents of a scenario file.

  --scenario FILE   the scenario (JSON, below): a path, or the bare name of a
                    shipped scenario (below; ".json" may be left out)
  --link PATH       make a symlink to the pseudo-terminal at PATH (an existing
                    symlink there is replaced, any other file is refused) and
                    register it for the port list as
                    $XDG_RUNTIME_DIR/vexa-ports/<basename of PATH>, or
                    /tmp/vexa-ports-<uid>/<basename> without XDG_RUNTIME_DIR;
                    both links are removed on exit
  --journal FILE    write one line per received event (below), flushed per line
  --throttle        pace every byte at the line speed: start bit, data bits,
                    parity bit and stop bits per byte (2.083 ms at 4800 8N1),
                    against absolute deadlines; the host's bytes occupy the
                    line for the same time before the Vexa answers
  --baud N          pace at N baud instead of the speed the host set on the
                    port (4800 when it set none); the frame is the host's
  --state FILE      the Vexa's memory between runs: at the start the first n
                    loggers of the scenario are gone when FILE says
                    "DELETED=<n>" (a missing FILE: none); at the end the
                    count is written back, so that a new vexasim goes on
                    where this one stopped
  --journal-points  journal "POINT <point>" at every place a point fault
                    (below) could strike, so a clean run lists them all
  --help            this text

Shipped scenarios, in <prefix>/share/vexawork/scenarios (the package:
/usr/share/vexawork/scenarios); a bare name is looked for in the current
directory first, then there:
  demo.json         a Vexa after a tour: two Kyto-10 and two Kyto-20 loggers
                    with archives of many records, for trying the program
                    and training
  small.json        one Kyto-10 and one Kyto-20 logger with a few values: a
                    short readout
  empty.json        a Vexa that holds no logger
Example: vexasim --scenario demo --link /tmp/vexa0

Replay of a recorded serial trace (the serial driver's trace file, from
TRRS232.TXT or vexacli --trace):
  --replay TRACE    serve the Vexa's side of a recorded session instead of a
                    scenario: wait for each byte the program sent at that
                    point of the recording, answer with the bytes the Vexa
                    sent, with the recorded pauses; a lost line recorded by
                    the driver ("Receive: State=" with a system error number)
                    is a hang-up, a recorded silence is silence. Bytes masked
                    in a support bundle ("Masked:" line, "(**)") are sent as
                    "*" and match any byte from the program
  --session N       the N-th program run in the file (each "Start:" line
                    begins one), counted from 1; default the last
  --speed F         divide the short pauses by F; pauses of the driver's
                    single read (100 ms) and longer, which the program's
                    time-outs measure, stay as recorded
Where the program sends something else than the recording, the replay stops
with a report on stderr and the journal line REPLAY-DIVERGED (trace line,
bytes expected and received) and exits at once. Exit codes: 0 the session was
replayed to its end, 3 the program diverged, 4 the program sent more after
the recording's end (a trace cut at MAXSIZE), 5 stopped before the end.
Journal lines of the replay: REPLAY-END line=N, REPLAY-DIVERGED line=N
expected=... received=..., REPLAY-BEYOND-END line=N received=...,
REPLAY-MASKED line=N, HANGUP line=N.

Once it serves it prints "READY <link path>" on stdout. It runs until SIGTERM or
SIGINT and serves any number of connections in a row. A line speed of 9600 baud
set by the host puts it into the download mode; any other speed is the
protocol mode.

Fault options (N and K are counts from 1; "NxK" hits the N-th event and the
K-1 following ones, "N" alone hits one):
  --bad-checksum N[xK]        telegrams the Vexa sends (counted from the start,
                              repeats and status answers included) go out with
                              a wrong checksum
  --silence-after N           after N bytes sent the Vexa sends nothing more
                              (it still reads and journals)
  --wrong-echo N[xK]          the N-th received command letter is echoed as a
                              different byte
  --no-echo LETTERS           these command letters are never answered, for
                              example K: the Vexa stays silent
  --no-ack N[xK]              telegrams received intact from the host (value
                              writes, counted with repeats) get no "+"; the
                              value is not taken
  --unconfirmed-delete N[xK]  deletion requests ("C"/"N") get no "+" and the
                              logger stays
  --delete-delay MS           wait MS milliseconds before confirming a deletion
                              (slow deletion; overrides the scenario)
  --download-delay MS         wait MS milliseconds after the last program line
                              before answering (overrides the scenario)
  --hang-up WHEN              the line closes as a pulled USB adapter closes
                              it, once: the host's next read gives end of file
                              (poll: POLLHUP), its next write and its line
                              settings fail with EIO; the link and the port
                              list entry are removed. WHEN is "bytes:N" (after
                              N bytes sent) or a place POINT (below)
  --replug-after MS           after a hang-up, a new pseudo-terminal is linked
                              at the same path after MS milliseconds (journal
                              REPLUGGED); the loggers stay as they were, an
                              archive read starts again. Without it the port
                              stays gone until vexasim ends
  --silence-at POINT          from POINT on the Vexa sends nothing (it still
                              reads and journals) until the host's next end
                              mark or abort mark; at "delete" the request is
                              lost and the logger stays
  --storm-at POINT            the telegram at POINT (an answer's, "@T") goes
                              out with a wrong checksum in all four attempts
  --status POINT=D            the answer at POINT ends with the status answer
                              "E" D (0-9) instead of the scenario's; may be
                              given more than once. At A and I the status
                              answer takes the place of the block
The same faults may stand in the scenario under "faults", with the names
bad_checksum, silence_after, wrong_echo, no_echo, no_ack, unconfirmed_delete,
hang_up, replug_after_ms, silence_at, storm_at (texts "N", "NxK" or a POINT
where a trigger is asked for, numbers otherwise); the command line wins. Status digits stand in the loggers
(below).

A POINT is "N:PHASE[@T]": logger N, counted from 1 in the scenario's order
(deleted ones included), and the phase of its readout:
  A, I      device data of a Kyto-10: the "A" and "I" blocks
  K         device data of a Kyto-20: the "K" list
  Lk        archive information of archive k of a Kyto-20 ("L" is L1)
  Mk        records of archive k of a Kyto-20 ("M" is M1)
  B         the archive of a Kyto-10
  end       the answer to the "L" after a Kyto-20's last archive
  delete    the deletion request, before the logger is deleted (it stays)
  deleted   the logger deleted, before the "+" that confirms it
  between   just after the deletion's "+", before the next request
"@T" (answers only) strikes before the T-th telegram of the answer, counted
from 1 with the closing status answer: "3:M1@3" hangs up in the middle of
archive 1's records of logger 3 after two records. Points the scenario never
reaches are refused at the start.
Each point fault strikes once.
Examples: --hang-up 1:B@2   --hang-up 2:deleted   --status 3:M2=5
          --silence-at 3:L1@4   --storm-at 3:M1@10
          --status 1:I=3 --hang-up bytes:400 --replug-after 500

Scenario (JSON object; texts are the Vexa's 7-bit bytes, national characters in
their 7-bit form, e.g. "M<ller" for Mueller with umlaut):
  "vexa": the Vexa's own values, the fields of its "D" block:
      "VEXASERIALNO" (12 digits), "VEXAREADER" (12 characters),
      "VEXAZUTCODE" (8 digits), "VEXADATE" (ddmmyy), "VEXATIME" (hhmmss),
      "VEXASWVERSION" (4 characters, e.g. "1.23"), "VEXARIGHTS" (number 0-255),
      "VEXAIOSIGN" (2 hexadecimal digits), "NUMBER6" (6 digits, written by "Z",
      sent after the table fields), "clock": "fixed" (default) or "running"
      (date and time advance from the values above).
      The writes E, F, G, H, X, Y, Z change what the next "D" returns.
  "delete_delay_ms": time the Vexa takes to confirm a deletion (default 0)
  "download": {"ok_delay_ms": 1000, "idle_ms": 2000, "answer": "OK"}
      the download mode takes CR-terminated lines; after an end record
      (":00000001FF", S7, S8, S9) or "idle_ms" of silence after a line it waits
      "ok_delay_ms" and sends "answer" (empty: no answer)
  "faults": see above
  "loggers": array, read and deleted front to back; each one is
    {"class": "KYTO10",
     "data": {NAME: field text, ...}   fields of the "A" and "I" blocks by the
                                       names of the device data table
                                       (DEVICE-CUR, DATE-READOUT, ...);
                                       missing bytes are zero
     "values": [0..65535, ...]         the "B" archive, 16-bit big-endian
     "values_per_telegram": 64         (1 to 127)
     "end_status": 0,                  status digit after the archive (E0)
     "block_status": {"A": 3}}         status answer instead of a block
    or
    {"class": "KYTO20",
     "data_sets": ["1:180.0(4711)", ...]  the "K" list, one telegram per line
     "data_sets_status": 0,                status digit after the "K" list
     "archives": [                         one "L"/"M" pair each, in order
       {"info": ["3:A01.0(3)", "3:A32.0(3)", ...],
        "columns": "(Nr)(Zeit)(Stand)",    the four last lines of the "L" list:
        "units":   "()()(m3)",             column names, name/unit record,
        "formats": "(0)(19)(2)",           format record, type record
        "types":   "(4)(10)(4)",
        "records": [[1, "2024-03-15 12:30:45", 12345], ...]
           one "M" telegram per record; a field of type 2-7 takes a number,
           type 9 a number (4 decimals), type 10 "yyyy-mm-dd hh:nn:ss",
           other types a text (blank-padded) or "hex:..." (zero-padded);
           a whole record may be one text of hexadecimal digits
        "info_status": 0,                  status digit after the "L" list
        "end_status": 0}],                 status digit after the records
     "end_status": 5}                      answer to the "L" after the last
                                           archive (E5 ends the logger)
  The "A", "I" and "B" requests of a Kyto-20 and every request without a
  logger left are answered with E1.

Journal (one line per event; bytes outside 32..126 and the backslash as \xHH):
  PROBE                        probe 02 answered with "+"
  LETTER <c>                   command letter received
  ECHO-REJECTED <c>            the host answered the echo with "-"
  NAK <c>                      the host rejected a telegram the Vexa sent
  WRITE <c> <text>             value write taken (letter E F G H X Y Z)
  WRITE-REJECTED <c>           value telegram with a wrong checksum, "-" sent
  WRITE-UNACKED <c> <text>     intact value telegram left unanswered (fault)
  DELETE <c> <device>          logger deleted ("-" when none) and confirmed,
                               unless a HANGUP follows at once
  DELETE-UNCONFIRMED <c> <device>
  END rx=<n> tx=<n> wait_ms=<n> end mark 03: bytes received and sent and the
                               Vexa's own waits since the previous END
  PACING late_us=<n>           with --throttle, just before END: how late the
                               last byte of the Vexa's answers left in sum (the
                               simulator's own share of the time)
  ABORT                        abort mark "-----"
  DOWNLOAD <line>              program line received in the download mode
  DOWNLOAD-ANSWER <text>       answer sent after the download
  SILENT                       the --silence-after limit was reached
  HANGUP <where>               the line was closed (bytes=N or the POINT);
                               written once the host sees the hang-up
  REPLUGGED                    a new port is at the link (--replug-after)
  UNKNOWN <byte>               byte that means nothing here, ignored
  POINT <point>                with --journal-points: the readout reached
                               this place (the form of POINT below)
  LOGGERS-LEFT <n>             at the end: the loggers the Vexa still holds
)HELP";

// Reads the whole text as an unsigned decimal number. from_chars skips no blanks and accepts no
// sign for an unsigned type, so " 5", "+5" and "-5" are all refused, while leading zeros are
// harmless: "007" gives 7. The option name serves only the error text.
uint64_t ParseNumber(const std::string& text, const std::string& option) {
    uint64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The comparison with the end refuses trailing characters: for "12x" from_chars succeeds with
    // 12 and stops at the x, and "0x10" stops after the first 0. A number beyond 64 bits sets ec
    // and is refused with the same message.
    if (text.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument(option + ": '" + text + "' is not a number");
    return value;
}

uint32_t ParseNumber32(const std::string& text, const std::string& option) {
    const uint64_t value = ParseNumber(text, option);
    // Without this check the cast would drop the upper bits without a sign of it: 4294967296 would
    // become 0. The largest value let through is 4294967295.
    if (value > UINT32_MAX) throw std::invalid_argument(option + ": '" + text + "' is too large");
    return static_cast<uint32_t>(value);
}

// Reads a factor with from_chars, which uses a decimal point whatever the locale is. Fractions and
// exponents are accepted, so "0.5" and "1e3" pass, and a factor below 1 is allowed as long as it
// is above 0.
double ParseSpeed(const std::string& text, const std::string& option) {
    double value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Written as !(value > 0) and not as value <= 0 because from_chars also reads "nan", for which
    // each of these comparisons is false; only the negated form refuses it. "inf" parses too and
    // is caught by the upper limit, which itself is still allowed: 1000 passes and 1000.5 does
    // not.
    if (text.empty() || ec != std::errc() || ptr != end || !(value > 0) || value > 1000)
        throw std::invalid_argument(option + ": '" + text + "' is not a factor above 0 and up to 1000");
    return value;
}

} // namespace

// The pointer refers to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* HelpText() {
    return kHelp;
}

// Expects the arguments without the program name, since the first element is already matched as an
// option. Repeating an option replaces its earlier value, except for --status, which collects.
// Options that are absent keep what the Options object starts with.
Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the element, not to the index: it still names the option after value()
        // has moved i forward, so the error texts below stay right. It also makes the evaluation
        // order of value() and option in one call irrelevant.
        const std::string& option = args[i];
        // Fetches the argument behind the current option and moves the shared index past it, so
        // the loop does not take the value for an option next. It must therefore be called exactly
        // once for an option with a value and not at all for a plain switch. For "--baud 9600" at
        // index 0 it returns element 1, and the loop goes on at 2.
        auto value = [&]() -> const std::string& {
            // Guards the access below when the option is the last argument. What follows is not
            // examined here, so a value may itself begin with a dash.
            if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
            return args[++i];
        };
        if (option == "--help" || option == "-h") {
            // Only noted here; the walk goes on, so an unknown option or a bad value after --help
            // still throws.
            options.ShowHelp = true;
        } else if (option == "--scenario") {
            options.ScenarioPath = value();
        } else if (option == "--link") {
            options.LinkPath = value();
        } else if (option == "--journal") {
            options.JournalPath = value();
        } else if (option == "--throttle") {
            options.Throttle = true;
        } else if (option == "--state") {
            options.StatePath = value();
        } else if (option == "--journal-points") {
            options.JournalPoints = true;
        } else if (option == "--baud") {
            const uint32_t baud = ParseNumber32(value(), option);
            // Line::ByteTime divides by the fixed speed, so zero must not get through; 50 is also
            // the lowest rate in the table in Line.cpp. The value is stored only after this check.
            // There is no upper limit beyond 32 bits, and the speed need not be one of the
            // standard rates.
            if (baud < 50) throw std::invalid_argument("--baud: a speed of at least 50 is needed");
            options.Baud = baud;
        } else if (option == "--bad-checksum") {
            options.Faults.BadChecksum = ParseTrigger(value(), option);
        } else if (option == "--silence-after") {
            // Read with the full 64 bits, the width of the byte counter in Line. Zero is accepted:
            // Line::Send with a silence limit of 0 returns before its first byte.
            options.Faults.SilenceAfter = ParseNumber(value(), option);
        } else if (option == "--wrong-echo") {
            options.Faults.WrongEcho = ParseTrigger(value(), option);
        } else if (option == "--no-echo") {
            // Stored as typed; unlike the triggers and points around it, the letters are not
            // checked at this place.
            options.Faults.NoEcho = value();
        } else if (option == "--no-ack") {
            options.Faults.NoAck = ParseTrigger(value(), option);
        } else if (option == "--unconfirmed-delete") {
            options.Faults.UnconfirmedDelete = ParseTrigger(value(), option);
        } else if (option == "--delete-delay") {
            // Milliseconds in 32 bits reach to about 49 days, so a larger number is refused as too
            // large instead of being cut.
            options.Faults.DeleteDelayMs = ParseNumber32(value(), option);
        } else if (option == "--hang-up") {
            options.Faults.HangUp = ParseHangUp(value(), option);
        } else if (option == "--replug-after") {
            options.Faults.ReplugAfterMs = ParseNumber32(value(), option);
        } else if (option == "--silence-at") {
            options.Faults.SilenceAt = ParseFaultPoint(value(), option);
        } else if (option == "--storm-at") {
            options.Faults.StormAt = ParseFaultPoint(value(), option);
        } else if (option == "--status") {
            // Appended and not assigned, because the option may be given once for each point; the
            // entries stay in command-line order.
            options.Statuses.push_back(ParseStatusOverride(value(), option));
        } else if (option == "--replay") {
            options.ReplayPath = value();
        } else if (option == "--session") {
            const uint32_t session = ParseNumber32(value(), option);
            // Refusing 0 keeps the count from 1 and also means that a stored session tests as set
            // in the check after the loop.
            if (session == 0) throw std::invalid_argument("--session: sessions are counted from 1");
            options.ReplaySession = session;
        } else if (option == "--speed") {
            options.ReplaySpeed = ParseSpeed(value(), option);
        } else if (option == "--download-delay") {
            options.Faults.DownloadDelayMs = ParseNumber32(value(), option);
        } else {
            // Names are compared whole, so a joined form such as "--baud=9600", a shortened name
            // or a stray word without dashes ends here as well.
            throw std::invalid_argument("unknown option '" + option + "' (see --help)");
        }
    }
    // Has to come before the checks for required options; otherwise a plain --help would fail for
    // want of --scenario and --link.
    if (options.ShowHelp) return options;
    // From here on a replay path decides the mode. This branch returns by itself, so the checks
    // below it apply only to a run with a scenario.
    if (!options.ReplayPath.empty()) {
        // Both would say what is served on the line, so the combination is refused instead of
        // letting one of them win. Where --scenario stood on the command line makes no difference,
        // as the walk is over.
        if (!options.ScenarioPath.empty())
            throw std::invalid_argument("--replay serves a trace, not a scenario: leave out --scenario");
        if (options.LinkPath.empty()) throw std::invalid_argument("--link is required (see --help)");
        return options;
    }
    // Stands before the check for required options, so "--session 2 --link PATH" is told about the
    // missing --replay and not about a missing scenario. The factor counts as given when it
    // differs from 1.0; "--speed 1" parses to exactly that value and passes.
    if (options.ReplaySession || options.ReplaySpeed != 1.0)
        throw std::invalid_argument("--session and --speed go with --replay (see --help)");
    // Reached only without --replay, which is why a scenario can be demanded here. One message
    // covers both options, whichever of them is absent.
    if (options.ScenarioPath.empty() || options.LinkPath.empty())
        throw std::invalid_argument("--scenario and --link are required (see --help)");
    return options;
}

} // namespace vexasim
