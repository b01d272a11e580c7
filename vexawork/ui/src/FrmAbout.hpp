// TFrmAbout: the about box. Shows the program's version information and
// takes a hidden four-digit entry, a locale id for the language switch.
#pragma once

#include "ReInit.hpp"

#include <cstdint>
#include <memory>
#include <QDialog>

namespace Ui {
class TFrmAbout;
}

namespace vexa {

class TFileVersionInfo;

class TFrmAbout final : public QDialog, public Retranslatable {
    Q_OBJECT

public:
    TFrmAbout(QWidget* parent, const TFileVersionInfo& versionInfo);
    ~TFrmAbout() override;

    // The hidden entry: digits count, anything else is ignored; the fourth
    // digit sets LanguageRequest, beeps and closes the box.
    void FormKeyPress(QChar key);

    int32_t DigitCount() const { return digitCount_; }
    int32_t DigitValue() const { return digitValue_; }
    // The four-digit number once complete, else 0.
    int32_t LanguageRequest() const { return languageRequest_; }

    void ReloadForm() override;

protected:
    // The box sees every key before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FillLabels();
    bool HandleKey(const QKeyEvent& event);

    std::unique_ptr<Ui::TFrmAbout> ui_;
    const TFileVersionInfo& versionInfo_;
    int32_t digitCount_ = 0;
    int32_t digitValue_ = 0;
    int32_t languageRequest_ = 0;
};

} // namespace vexa
