// ScriptedHost: an OperationHost for tests. It records everything the
// operation shows and answers questions from a script given beforehand.
// A question beyond the script is answered with Cancel and recorded, so a
// test sees it.
#pragma once

#include "host/OperationHost.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa {

class ScriptedHost : public OperationHost {
public:
    struct Message {
        int32_t Code = 0;
        std::string Text;
        friend bool operator==(const Message&, const Message&) = default;
    };
    struct Question {
        std::string Caption;
        std::string Text;
        unsigned Buttons = 0;
        int HelpContext = 0;
        bool Unscripted = false; // asked after the script ran out
    };
    struct Box {
        std::string Caption;
        std::string Text;
        MessageKind Kind = MessageKind::Information;
        int HelpContext = 0; // 0: no help button
    };

    // The answers to the questions, in the order they will be asked.
    void Script(std::vector<Answer> answers) { answers_.assign(answers.begin(), answers.end()); }
    // Runs at every ProcessMessages, after it is counted: where a test
    // presses the cancel button, for example.
    void OnProcessMessages(std::function<void()> action) { onProcessMessages_ = std::move(action); }

    void AddMessage(int code, std::string_view text) override {
        messages_.push_back({code, std::string(text)});
    }
    void OpenProgress(const std::string& caption) override {
        progressCaption_ = caption;
        progressOpen_ = true;
    }
    void ShowProgress(const ProgressState& state) override { progress_.push_back(state); }
    void CloseProgress() override { progressOpen_ = false; }
    void ProcessMessages() override {
        ++processMessagesCalls_;
        if (onProcessMessages_) onProcessMessages_();
    }
    Answer Ask(const std::string& caption, const std::string& question, unsigned buttons,
               int helpContext) override {
        const bool unscripted = answers_.empty();
        questions_.push_back({caption, question, buttons, helpContext, unscripted});
        if (unscripted) return Answer::Cancel;
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& caption, const std::string& text, MessageKind kind) override {
        boxes_.push_back({caption, text, kind});
    }
    void ShowMessageWithHelp(const std::string& caption, const std::string& text, MessageKind kind,
                             int helpContext) override {
        boxes_.push_back({caption, text, kind, helpContext});
    }

    const std::vector<Message>& Messages() const { return messages_; }
    const std::vector<ProgressState>& Progress() const { return progress_; }
    const std::vector<Question>& Questions() const { return questions_; }
    const std::vector<Box>& Boxes() const { return boxes_; }
    const std::string& ProgressCaption() const { return progressCaption_; }
    bool ProgressOpen() const { return progressOpen_; }
    long ProcessMessagesCalls() const { return processMessagesCalls_; }
    std::size_t UnusedAnswers() const { return answers_.size(); }

private:
    std::deque<Answer> answers_;
    std::function<void()> onProcessMessages_;
    std::vector<Message> messages_;
    std::vector<ProgressState> progress_;
    std::vector<Question> questions_;
    std::vector<Box> boxes_;
    std::string progressCaption_;
    bool progressOpen_ = false;
    long processMessagesCalls_ = 0;
};

} // namespace vexa
