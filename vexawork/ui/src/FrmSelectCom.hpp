// TFrmSelectCom: the settings dialog in which the user picks the serial
// port from the ports present.
#pragma once

#include "OKBottomDlg.hpp"

#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace Ui {
class TFrmSelectCom;
}

namespace vexa {

class HelpViewer;

class TFrmSelectCom final : public TOKBottomDlg {
    Q_OBJECT

public:
    // Lists serialPorts and selects the first one. help may be null.
    TFrmSelectCom(QWidget* parent, const std::vector<std::string>& serialPorts, const HelpViewer* help);
    ~TFrmSelectCom() override;

    // Selects the entry equal to port (exact text), else the first entry.
    void SelectPort(const std::string& port);
    // The selected entry; empty when none is selected.
    std::string SelectedPort() const;

    QPushButton* CancelBtn() const;
    QComboBox* ComboBox1() const;

    void ReloadForm() override;

private:
    void HelpBtnClick();

    std::unique_ptr<Ui::TFrmSelectCom> ui_;
    const HelpViewer* help_;
};

} // namespace vexa
