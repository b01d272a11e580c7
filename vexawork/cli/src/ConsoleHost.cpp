/*
 * Serves an operation's messages, progress and questions on the terminal. Ask settles a question
 * in a fixed order: a received abort signal, then --yes, then a missing terminal, and only then
 * the prompt. The outcome is mapped to a button by PositiveAnswer or NegativeAnswer, so the caller
 * gets an answer in terms of its own buttons.
 */
#include "ConsoleHost.hpp"

#include "AbortSignals.hpp"
#include "ProgressLine.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace vexa::cli {
namespace {

constexpr int kConnectHelpContext = 600;
constexpr int kDownloadHelpContext = 1000;
std::string DefaultQuestionCaption() {
    return Tr("Cli", "Bestätigung");
}

// Whether word (lower case) is one of the answers in list ("j, ja, y, yes").
bool IsAnswer(const std::string& word, const std::string& list) {
    // For "j, ja, y, yes" the pieces end at 1, 5, 8 and 13; start then becomes 14, past the size
    // of 13, and the loop ends.
    std::size_t start = 0;
    while (start <= list.size()) {
        // Without a further comma find gives npos, which min turns into the end of the list.
        const std::size_t end = std::min(list.find(',', start), list.size());
        // An empty word matches nothing, not even an empty piece of the list, so just pressing
        // Enter is no answer.
        if (!word.empty() && LowerCase(Trim(std::string_view(list).substr(start, end - start))) == word)
            return true;
        start = end + 1;
    }
    return false;
}

// A box text may break its lines with a carriage return.
std::string TerminalText(std::string text) {
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

std::string BoxLine(const std::string& caption, const std::string& text) {
    return caption.empty() ? TerminalText(text) : caption + ": " + TerminalText(text);
}

} // namespace

std::optional<bool> YesNoAnswer(std::string_view typed) {
    // The answers a person of the language types; German also takes the
    // English ones, as always.
    const std::string word = LowerCase(Trim(typed));
    if (IsAnswer(word, Tr("Cli", "j, ja, y, yes"))) return true;
    if (IsAnswer(word, Tr("Cli", "n, nein, no"))) return false;
    return std::nullopt;
}

// Yes goes before OK when both bits are set; with neither, the result is Cancel.
Answer PositiveAnswer(unsigned buttons) {
    if ((buttons & ButtonYes) != 0) return Answer::Yes;
    if ((buttons & ButtonOk) != 0) return Answer::Ok;
    return Answer::Cancel;
}

Answer NegativeAnswer(unsigned buttons) {
    if ((buttons & ButtonNo) != 0) return Answer::No;
    return Answer::Cancel;
}

ConsoleHost::ConsoleHost(ConsoleStreams& console, MessageSink& messages, ConsoleHostOptions options)
    : console_(console), messages_(messages), options_(options) {}

bool ConsoleHost::AnsweredByYesOption(int helpContext) {
    return helpContext == kConnectHelpContext || helpContext == kDownloadHelpContext;
}

void ConsoleHost::AddMessage(int code, std::string_view text) {
    messages_.AddMessage(code, text);
}

void ConsoleHost::OpenProgress(const std::string& caption) {
    caption_ = caption;
}

void ConsoleHost::ShowProgress(const ProgressState& state) {
    // Without a progress line the text is not even built.
    if (!console_.HasProgressLine()) return;
    console_.Progress(ProgressLineText(state, console_.Columns()));
}

void ConsoleHost::CloseProgress() {
    console_.ClearProgress();
    caption_.clear();
}

void ConsoleHost::ProcessMessages() {
    // The signal handler sets UserAbort at once; an operation that starts
    // later clears the flag at its start, so it is set again here.
    if (AbortSignalReceived()) SetUserAbort(true);
}

Answer ConsoleHost::Ask(const std::string& caption, const std::string& question, unsigned buttons,
                        int helpContext) {
    // Comes before the --yes test, so a cancelled run is not carried on by an automatic Yes.
    if (AbortSignalReceived()) return NegativeAnswer(buttons);
    if (options_.AssumeYes && AnsweredByYesOption(helpContext)) return PositiveAnswer(buttons);
    // The question still appears on standard error together with the No given for it, so a log of
    // the run shows why it stopped.
    if (!options_.Interactive) {
        console_.Err(Format(Tr("Cli", "%s -> Nein (kein Terminal)"),
                            {BoxLine(caption.empty() ? DefaultQuestionCaption() : caption, question)}));
        return NegativeAnswer(buttons);
    }
    const std::optional<bool> yes =
        PromptYesNo(caption.empty() ? DefaultQuestionCaption() : caption, question);
    // No value, from ended input or a cancel signal, counts as No.
    return yes.value_or(false) ? PositiveAnswer(buttons) : NegativeAnswer(buttons);
}

std::optional<bool> ConsoleHost::PromptYesNo(const std::string& caption, const std::string& question) {
    while (true) {
        console_.Prompt(Format(Tr("Cli", "%s [j/n] "), {BoxLine(caption, question)}));
        std::string answer;
        char c = 0;
        while (true) {
            // Reads single bytes up to the newline, so nothing typed after the answer is consumed.
            const ssize_t n = ::read(STDIN_FILENO, &c, 1);
            if (n < 0 && errno == EINTR) {
                // An interrupted read ends the question only if an abort signal came; otherwise
                // reading goes on and the characters typed so far are kept.
                if (AbortSignalReceived()) {
                    console_.Err("");
                    return std::nullopt;
                }
                continue;
            }
            // End of input or a read error drops an unfinished line: "j" without a newline is no
            // answer. The empty line moves the cursor off the prompt.
            if (n <= 0) {
                console_.Err("");
                return std::nullopt;
            }
            if (c == '\n') break;
            answer += c;
        }
        // "Ja " is trimmed and lowered to "ja" and returns true; "x" gives nothing and the
        // question is asked again.
        if (const std::optional<bool> yes = YesNoAnswer(answer)) return yes;
        console_.Err(Tr("Cli", "Bitte mit j (Ja) oder n (Nein) antworten."));
    }
}

void ConsoleHost::ShowMessage(const std::string& caption, const std::string& text, MessageKind kind) {
    if (kind == MessageKind::Information)
        console_.Out(BoxLine(caption, text));
    else
        console_.Err(BoxLine(caption, text));
}

} // namespace vexa::cli
