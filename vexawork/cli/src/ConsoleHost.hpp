// The OperationHost of vexacli: messages on standard output (and in the run
// log, through the router), boxes as lines (errors and warnings on standard
// error), the progress window as one redrawn line on a terminal, questions
// answered by --yes, by a prompt on the terminal, or with No when there is
// no terminal.
#pragma once

#include "Console.hpp"
#include "host/OperationHost.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vexa::cli {

struct ConsoleHostOptions {
    // Answer the connection and the download question with Yes.
    bool AssumeYes = false;
    // Standard input is a terminal: other questions are asked there.
    bool Interactive = false;
};

class ConsoleHost final : public OperationHost {
public:
    // messages: the AddMessage of the program (message list and run log).
    ConsoleHost(ConsoleStreams& console, MessageSink& messages, ConsoleHostOptions options);

    void AddMessage(int code, std::string_view text) override;
    void OpenProgress(const std::string& caption) override;
    void ShowProgress(const ProgressState& state) override;
    void CloseProgress() override;
    void ProcessMessages() override;
    Answer Ask(const std::string& caption, const std::string& question, unsigned buttons,
               int helpContext) override;
    void ShowMessage(const std::string& caption, const std::string& text, MessageKind kind) override;

    // The help contexts of the questions that --yes answers: the connection
    // question and the download question.
    static bool AnsweredByYesOption(int helpContext);

private:
    // The answer typed on the terminal: true Yes, false No, none when the
    // input ended or a cancel signal came.
    std::optional<bool> PromptYesNo(const std::string& caption, const std::string& question);

    ConsoleStreams& console_;
    MessageSink& messages_;
    ConsoleHostOptions options_;
    std::string caption_;
};

// What a person typed at a question: true Yes, false No, nothing when it is
// neither in the language in effect (any case, blanks around ignored).
std::optional<bool> YesNoAnswer(std::string_view typed);

// The Yes (or OK) and the No (or Cancel) answer that the buttons offer.
Answer PositiveAnswer(unsigned buttons);
Answer NegativeAnswer(unsigned buttons);

} // namespace vexa::cli
