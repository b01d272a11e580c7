// TFrmSetVexa: the dialog "Werte im Vexa setzen". It renders a
// SetVexaModel and forwards every event to it: typed keys, focus moves
// inside the dialog, the one-second timer and the three buttons. What the
// dialog shows, refuses, checks and writes is decided by the model.
#pragma once

#include "DialogHelp.hpp"
#include "setvalues/SetVexaModel.hpp"

#include <array>
#include <memory>
#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QTimer;

namespace Ui {
class TFrmSetVexa;
}

namespace vexa {

class TFrmSetVexa final : public QDialog, private SetVexaListener {
    Q_OBJECT

public:
    // Shows the model's texts and mode; Timer1 runs when the model's timer
    // is on. The model must outlive the dialog.
    TFrmSetVexa(SetVexaModel& model, QWidget* parent = nullptr, HelpOpener help = {});
    ~TFrmSetVexa() override;

    QLineEdit* Edit(SetVexaField field) const;
    QTimer* Timer1() const { return timer_; }

    // OK and Abbruch ask the model; the dialog closes when the model has
    // closed (after the checks and the writes for OK).
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TextChanged(SetVexaField field) override;
    void FocusRequested(SetVexaField field) override;
    void Closed(TModalResult result) override;

    void Timer1Timer();
    void BtnHelpClick();
    void ShowModel();
    // True when the key event must not reach the field.
    bool EditKeyPress(SetVexaField field, const QKeyEvent& key);
    int FieldIndexOf(const QObject* object) const;

    SetVexaModel& model_;
    HelpOpener help_;
    std::unique_ptr<Ui::TFrmSetVexa> ui_;
    std::array<QLineEdit*, kSetVexaFieldCount> edits_{};
    QButtonGroup* modeButtons_ = nullptr;
    QTimer* timer_ = nullptr;
    bool centred_ = false;
};

} // namespace vexa
