// TFrmSelectHexFile: the choice of the program for the download, one entry
// per program description file (*.PDC) of the program-file directory. OK
// (the default button, also a double-click on an entry) and Abbrechen
// (also Escape) close it.
#pragma once

#include "DialogHelp.hpp"
#include "download/ProgramFileList.hpp"
#include "download/VexaDownload.hpp"

#include <memory>
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace Ui {
class TFrmSelectHexFile;
}

namespace vexa {

class TFrmSelectHexFile final : public QDialog {
    Q_OBJECT

public:
    // Lists the description files of hexPath (FillFileList).
    TFrmSelectHexFile(QWidget* parent, std::string hexPath, HelpOpener help = {});
    // Shows entries already listed from hexPath.
    TFrmSelectHexFile(QWidget* parent, std::string hexPath, std::vector<ProgramFileEntry> entries,
                      HelpOpener help = {});
    ~TFrmSelectHexFile() override;

    // Empties ListBox1 and adds one entry per description file.
    void FillFileList();
    // The full path of the selected entry's program file; empty when no
    // entry is selected. Raises EDownloadError for a file name that leaves
    // the program-file directory.
    std::string GetSelectedFile() const;
    // The selected entry's index; -1 for none.
    int SelectedIndex() const;
    const std::vector<ProgramFileEntry>& Entries() const { return entries_; }

    QListWidget* ListBox1() const;

private:
    void ShowEntries();
    void HelpBtnClick();

    std::string hexPath_;
    HelpOpener help_;
    std::vector<ProgramFileEntry> entries_;
    std::unique_ptr<Ui::TFrmSelectHexFile> ui_;
};

// The download's choice (ChooseProgramFile): shows the entries in
// TFrmSelectHexFile modally.
ChooseProgramFile ProgramFileChooser(QWidget* parent, std::string hexPath, HelpOpener help = {});

} // namespace vexa
