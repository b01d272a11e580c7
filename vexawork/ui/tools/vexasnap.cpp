// vexasnap <directory>: renders every form, dialog and message box of the
// program, in German and in English, to PNG files in the directory
// (de-FrmMain.png, en-BoxError.png, ...), filled with example content as a
// readout shows it. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM
// says otherwise; the language modules are taken from beside this program.
#include "binding/DriverErrorText.hpp"
#include "FrmAbout.hpp"
#include "FrmMain.hpp"
#include "FrmProgress.hpp"
#include "FrmSelectCom.hpp"
#include "FrmSelectHexFile.hpp"
#include "FrmSetVexa.hpp"
#include "host/ScriptedHost.hpp"
#include "OKBottomDlg.hpp"
#include "settings/ProgramDir.hpp"
#include "setvalues/SetVexaModel.hpp"
#include "setvalues/VexaLink.hpp"
#include "UiText.hpp"
#include "UserDialogs.hpp"
#include "version/Globals.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <vector>

namespace {

using namespace vexa;

// Nothing may wait for a person here.
class SilentDialogs final : public UserDialogs {
public:
    // Cancel comes back at once, whichever buttons the question offers, so a caller has to cope
    // with it even where no Cancel button was asked for.
    Answer Ask(QWidget*, const QString&, const QString&, unsigned, int) override { return Answer::Cancel; }
    void ShowMessage(QWidget*, const QString&, const QString&, MessageKind, int) override {}
};

// The set-values dialog is only looked at: the Vexa is always there and
// takes every value.
class StandingLink final : public VexaLink {
public:
    int32_t CheckLink() override { return 0; }
    int32_t WriteValue(int32_t, const std::string&) override { return 0; }
};

// What a Vexa reports when its values are read, as the driver hands them
// on (code page 1252).
const std::vector<std::string> kVexaValues{
    "VEXASERIALNO=000000012345", "VEXAREADER=K. M\xFCller", "VEXAZUTCODE=00001234", "VEXADATE=24.12.2026",
    "VEXATIME=14:35:07",         "VEXASWVERSION=123",       "VEXARIGHTS=1",         "VEXAIOSIGN=31"};

// The programs of the program-file directory: description and file.
const std::vector<std::pair<std::string, std::string>> kPrograms{
    {"Vexa-20 V 2.10", "V210.HEX"},
    {"Vexa-20 V 2.11 Kyto-20", "V211.HEX"},
    {"Vexa-20 V 3.00 Beta", "V300.HEX"},
};

// Creates the parent directories first, since opening for write does not create them. A file that
// cannot be opened or a short write gives false.
bool WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Settings as an installed program has them, with the language to show.
bool WriteSettings(const QString& root, int32_t langId) {
    // The names machine and user have to match the two roots that SnapLanguage puts into the
    // context, or the window would not find these files.
    const QString machine = root + "/machine";
    const QString user = root + "/user";
    for (const char* dir : {"archive", "temp", "log", "hex"})
        QDir().mkpath(root + "/data/" + dir);
    const QByteArray data = QFile::encodeName(root + "/data/");
    // The && chain stops at the first file that fails. With root /tmp/x the first line written is
    // ARCPATH=/tmp/x/data/archive.
    return WriteFile(machine + "/Mirel/Paths.conf", "ARCPATH=" + data + "archive\nTEMPPATH=" + data +
                                                        "temp\nLOGPATH=" + data + "log\nHEXPATH=" + data +
                                                        "hex\n") &&
           WriteFile(user + "/Mirel.conf", "LANGID=" + QByteArray::number(langId) + "\n") &&
           WriteFile(user + "/Mirel/VexaRead.conf", "COM=ttyS0\n");
}

// Saves pictures for one language and remembers whether one failed. ok_ only ever goes from true
// to false, so a failed file is reported while the remaining forms are still rendered.
class Snapshots {
public:
    Snapshots(QDir directory, QString language)
        : directory_(std::move(directory)), language_(std::move(language)) {}

    void Save(QWidget& form, const QString& name) {
        // show() returns at once, also for a dialog, so nothing blocks here. The events it queues
        // have to be processed before grab(), so that layout and painting are up to date in the
        // picture.
        form.show();
        QApplication::processEvents();
        const QString file = directory_.filePath(language_ + "-" + name + ".png");
        if (!WithCaption(form.grab(), form.windowTitle()).save(file)) {
            std::fprintf(stderr, "vexasnap: cannot write %s\n", qPrintable(file));
            ok_ = false;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
        // The form is hidden, not destroyed: it stays the caller's, and the main window still
        // serves as parent for later dialogs.
        form.hide();
    }
    bool Ok() const { return ok_; }

private:
    // The platform draws no frame here: the caption goes on a bar above
    // the form, so that it can be read in the picture as well.
    static QImage WithCaption(const QPixmap& form, const QString& caption) {
        const QFontMetrics metrics(QApplication::font());
        // The margin counts above and below the text: a font height of 15 gives a bar of 15 + 2 *
        // 4 = 23 pixels.
        const int barHeight = metrics.height() + 2 * kCaptionMargin;
        // A long caption widens the picture instead of being cut off: a form 200 wide with a
        // caption of 250 gives 250 + 8 = 258.
        const int width = std::max(form.width(), metrics.horizontalAdvance(caption) + 2 * kCaptionMargin);
        QImage picture(width, barHeight + form.height(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels. Where the caption is wider than the form, the strip
        // to the right of the form keeps this white.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(0, 0, width, barHeight, QColor(0x3c, 0x5a, 0x82));
        painter.setPen(Qt::white);
        // drawText takes the baseline as its y position, hence the ascent on top of the margin.
        painter.drawText(kCaptionMargin, kCaptionMargin + metrics.ascent(), caption);
        painter.drawPixmap(0, barHeight, form);
        return picture;
    }

    static constexpr int kCaptionMargin = 4;
    QDir directory_;
    QString language_;
    bool ok_ = true;
};

// The core's texts as the operations show them, in the language in use:
// looked up under the core's own contexts (the catalogue has them from the
// core's sources, not from here).
std::string ReadoutCaption() {
    return Tr("Readout", "Auslesen Vexa");
}

// The German literals are the lookup keys, so they have to stay identical to the core's wording
// for a translation to be found. The placeholders are filled in order: the last line reports 3
// devices.
void AddReadoutLines(TFrmMain& frmMain) {
    frmMain.AddMessage(MSG_MEMO_ONLY,
                       Format(Tr("Readout", "Auszulesendes Vexa: %s V %s"), {"12345", "1.23"}));
    frmMain.AddMessage(MSG_MEMO_ONLY,
                       Format(Tr("Readout", "Ausgelesenes Gerät: %s, Archiv %d%s gespeichert in '%s'"),
                              {"000000004712", 1, "", "/var/lib/vexa/archive/4712_0001.AGR"}));
    frmMain.AddMessage(MSG_MEMO_ONLY, Format(Tr("Readout", "%d Gerät(e) ausgelesen"), {3}));
}

void SnapBoxes(QWidget& parent, Snapshots& snapshots) {
    QuestionBox connect =
        MakeQuestionBox(&parent, QString(), ToQ(Tr("Driver", "Ist das Vexa angeschlossen und bereit?")),
                        ButtonYes | ButtonCancel | ButtonHelp);
    snapshots.Save(*connect.Box, "BoxConnectQuestion");
    QuestionBox remove =
        MakeQuestionBox(&parent, ToQ(ReadoutCaption()), ToQ(Tr("Readout", "Soll das Gerät gelöscht werden?")),
                        ButtonYes | ButtonNo);
    snapshots.Save(*remove.Box, "BoxDeleteQuestion");
    QuestionBox downloadMode = MakeQuestionBox(
        &parent, ToQ(Tr("Download", "Programm in Vexa laden")),
        ToQ(Tr("Download", "Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus")),
        ButtonOk | ButtonCancel | ButtonHelp);
    snapshots.Save(*downloadMode.Box, "BoxDownloadQuestion");
    // The box is a temporary here. It lives until the end of the full statement, so it is still
    // there while Save shows and grabs it.
    snapshots.Save(*MakeMessageBox(&parent, ToQ(Tr("Download", "Information")),
                                   ToQ(Tr("Download", "Das Programm wurde erfolgreich übertragen")),
                                   MessageKind::Information, true)
                        .Box,
                   "BoxInformation");
    snapshots.Save(
        *MakeMessageBox(&parent, ToQ(Tr("Download", "Warnung")),
                        ToQ(Tr("Download", "Die maximale Wartezeit wurde überschritten.\rEs kann sein, "
                                           "dass das Vexa nicht korrekt programmiert wurde!\rBitte "
                                           "wiederholen Sie den Vorgang.")),
                        MessageKind::Warning, true)
             .Box,
        "BoxWarning");
    // The driver's error text is made from a constant, so no driver call has to fail to get this
    // picture.
    snapshots.Save(
        *MakeMessageBox(&parent, ToQ(ReadoutCaption()),
                        ToQ(Format(Tr("Readout", "Fehler: '%s'"), {DriverErrorText(DRV_E_TIMEOUT)})),
                        MessageKind::Error)
             .Box,
        "BoxError");
}

void SnapDialogs(TFrmMain& frmMain, Snapshots& snapshots) {
    // Host, link and model are declared before the dialog, so that they are destroyed after it.
    ScriptedHost host;
    StandingLink link;
    // The callable gives the same number at each call, so it cannot make the pictures differ from
    // run to run.
    SetVexaModel model(host, link, [] { return 1000u; });
    // The values go in before FormShow, and both come before the dialog is built on the model.
    model.SetValues(kVexaValues);
    model.FormShow();
    TFrmSetVexa setVexa(model, &frmMain);
    snapshots.Save(setVexa, "FrmSetVexa");

    const std::string hexPath = frmMain.Settings().HexPath;
    std::vector<ProgramFileEntry> entries;
    // Cuts the last four characters, the dot and a three-letter extension: V210.HEX becomes
    // V210.PDC below hexPath. Names in kPrograms have to keep that form.
    for (const auto& [description, file] : kPrograms)
        entries.push_back({description, file, hexPath + file.substr(0, file.size() - 4) + ".PDC"});
    TFrmSelectHexFile selectHexFile(&frmMain, hexPath, entries);
    snapshots.Save(selectHexFile, "FrmSelectHexFile");
}

// Renders the whole set once, with its own settings and main window. The language is set by langId
// through the settings file, while the language string only names the pictures and the error
// message, so both have to agree. False means that the setup failed or a picture could not be
// written.
bool SnapLanguage(const QDir& directory, const QString& language, int32_t langId) {
    // Declared first and so destroyed last: the directory with the settings is removed only after
    // the main window is gone.
    QTemporaryDir root;
    if (!root.isValid() || !WriteSettings(root.path(), langId)) {
        std::fprintf(stderr, "vexasnap: cannot prepare settings in a temporary directory\n");
        return false;
    }
    SilentDialogs dialogs;
    ShellContext context;
    context.ProgramDir = GetProgramDir();
    // The name is appended without a separator, so ProgramDir has to end with one.
    context.ProgramFile = ToQ(context.ProgramDir + "vexawork");
    context.Roots = {FromQ(root.path() + "/machine"), FromQ(root.path() + "/user")};
    // A fixed port list keeps the devices of the machine at hand out of the pictures.
    context.Ports = {[] { return std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"}; }, "", {}};
    context.Dialogs = &dialogs;
    // No browser is started from here; the caller is told that the address was not opened.
    context.OpenUrl = [](const QUrl&) { return false; };

    TFrmMain frmMain(context);
    // Has to come before the settings, ports and language module of the window are used below.
    if (!frmMain.FormCreate()) return false;
    if (frmMain.LanguageModule() == nullptr) {
        std::fprintf(stderr, "vexasnap: no language module %s next to the program\n", qPrintable(language));
        return false;
    }
    Snapshots snapshots(directory, language);
    AddReadoutLines(frmMain);
    snapshots.Save(frmMain, "FrmMain");

    // This dialog and the next ones are locals with frmMain as parent. Declared after it, they are
    // destroyed first and leave its child list; otherwise the parent would delete objects that
    // live on the stack.
    TFrmProgress progress(&frmMain);
    progress.SetCaption(ReadoutCaption());
    // The numbers go into the text in order, here archive 2 and data block 130.
    progress.Render(
        {pmDriverCount, Format(Tr("Readout", "Lesen Archiv %d, Datenblock %d"), {2, 130}), 30, 100});
    snapshots.Save(progress, "FrmProgress");

    TOKBottomDlg okBottom(&frmMain);
    snapshots.Save(okBottom, "OKBottomDlg");

    TFrmSelectCom selectCom(&frmMain, frmMain.SerialPorts(), &frmMain.Help());
    selectCom.SelectPort(frmMain.ComPort());
    snapshots.Save(selectCom, "FrmSelectCom");

    TFrmAbout about(&frmMain, ProgramVersionInfo());
    snapshots.Save(about, "FrmAbout");

    SnapDialogs(frmMain, snapshots);
    SnapBoxes(frmMain, snapshots);
    return snapshots.Ok();
}

} // namespace

int main(int argc, char* argv[]) {
    // Has to run before QApplication is constructed, which is when Qt chooses its platform. A
    // variable that is set but empty counts as not set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication, which takes the options it knows out of argc and argv: "vexasnap
    // -platform minimal out" still leaves 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vexasnap <directory>\n");
        return 2;
    }
    // A font with umlauts on every machine (fonts-dejavu-core).
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ProgramVersionInfo();

    const QDir directory(QString::fromLocal8Bit(argv[1]));
    // An existing directory is fine too; pictures of the same name in it are overwritten.
    if (!QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "vexasnap: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    try {
        // The call stands left of && so that it runs in any case. With ok first, a failure in
        // German would skip the English pictures.
        ok = SnapLanguage(directory, QStringLiteral("de"), 1031) && ok;
        ok = SnapLanguage(directory, QStringLiteral("en"), 1033) && ok;
    } catch (const std::exception& e) {
        // Unlike a false result, an exception ends the run: if German throws, English is not
        // tried.
        std::fprintf(stderr, "vexasnap: %s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}
