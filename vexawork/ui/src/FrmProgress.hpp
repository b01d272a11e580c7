// TFrmProgress: the non-modal progress window of a running operation. It
// renders what the core's progress model holds (text line and bar) and
// offers "Abbruch", which sets UserAbort.
#pragma once

#include "host/OperationHost.hpp"
#include "ReInit.hpp"

#include <memory>
#include <QDialog>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class TFrmProgress;
}

namespace vexa {

class TFrmProgress final : public QDialog, public Retranslatable {
    Q_OBJECT

public:
    explicit TFrmProgress(QWidget* parent = nullptr);
    ~TFrmProgress() override;

    // The operation's caption, as the core gives it (in the language in
    // use); kept when the form takes its own texts again.
    void SetCaption(const std::string& caption);

    // Shows the model's state: its text (an empty one keeps the label) and
    // the bar; redraws at once.
    void Render(const ProgressState& state);

    // The application came back from being minimised: show the window
    // again in its normal state.
    void RestoreFromApplication();

    QLabel* Label1() const;
    QProgressBar* ProgressBar1() const;
    QPushButton* Button1() const;

    void ReloadForm() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape does not close the window: only the operation does.
    void reject() override {}

private:
    void FormCreate();
    void Button1Click();

    std::unique_ptr<Ui::TFrmProgress> ui_;
    std::string caption_;
    bool hiddenWithApplication_ = false;
};

} // namespace vexa
