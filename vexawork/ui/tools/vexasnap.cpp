// vexasnap <directory>: renders every form of the program, in German and in
// English, to PNG files in the directory (de-FrmMain.png, en-FrmAbout.png,
// ...). Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise; the language modules are taken from beside this program.
#include "FrmAbout.hpp"
#include "FrmMain.hpp"
#include "FrmProgress.hpp"
#include "FrmSelectCom.hpp"
#include "OKBottomDlg.hpp"
#include "settings/ProgramDir.hpp"
#include "UiText.hpp"
#include "UserDialogs.hpp"
#include "version/Globals.hpp"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <vector>

namespace {

using namespace vexa;

// Nothing may wait for a person here.
class SilentDialogs final : public TUserDialogs {
public:
    Answer Ask(QWidget*, const QString&, const QString&, unsigned, int) override { return Answer::Cancel; }
    void ShowMessage(QWidget*, const QString&, const QString&, MessageKind) override {}
};

bool WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Settings as an installed program has them, with the language to show.
bool WriteSettings(const QString& root, int32_t langId) {
    const QString machine = root + "/machine";
    const QString user = root + "/user";
    for (const char* dir : {"archive", "temp", "log", "hex"})
        QDir().mkpath(root + "/data/" + dir);
    const QByteArray data = QFile::encodeName(root + "/data/");
    return WriteFile(machine + "/Mirel/Paths.conf", "ARCPATH=" + data + "archive\nTEMPPATH=" + data +
                                                        "temp\nLOGPATH=" + data + "log\nHEXPATH=" + data +
                                                        "hex\n") &&
           WriteFile(user + "/Mirel.conf", "LANGID=" + QByteArray::number(langId) + "\n") &&
           WriteFile(user + "/Mirel/VexaRead.conf", "COM=ttyS0\n");
}

bool Save(QWidget& form, const QDir& directory, const QString& language, const QString& name) {
    form.show();
    QApplication::processEvents();
    const QString file = directory.filePath(language + "-" + name + ".png");
    if (!form.grab().save(file)) {
        std::fprintf(stderr, "vexasnap: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    form.hide();
    return true;
}

bool SnapLanguage(const QDir& directory, const QString& language, int32_t langId) {
    QTemporaryDir root;
    if (!root.isValid() || !WriteSettings(root.path(), langId)) {
        std::fprintf(stderr, "vexasnap: cannot prepare settings in a temporary directory\n");
        return false;
    }
    SilentDialogs dialogs;
    TShellContext context;
    context.ProgramDir = GetProgramDir();
    context.ProgramFile = ToQ(context.ProgramDir + "vexawork");
    context.Roots = {FromQ(root.path() + "/machine"), FromQ(root.path() + "/user")};
    context.Ports = {[] { return std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"}; }, ""};
    context.Dialogs = &dialogs;
    context.OpenUrl = [](const QUrl&) { return false; };

    TFrmMain frmMain(context);
    if (!frmMain.FormCreate()) return false;
    if (frmMain.LanguageModule() == nullptr) {
        std::fprintf(stderr, "vexasnap: no language module %s next to the program\n", qPrintable(language));
        return false;
    }
    frmMain.AddMessage(MSG_MEMO_ONLY, "Auszulesendes Vexa: 12345 V 1.23");
    bool ok = Save(frmMain, directory, language, "FrmMain");

    TFrmProgress progress(&frmMain);
    progress.SetCaption("Auslesen Vexa");
    progress.Render({pmDriverCount, "Lesen Archiv 2, Datenblock 130", 30, 100});
    ok = Save(progress, directory, language, "FrmProgress") && ok;

    TOKBottomDlg okBottom(&frmMain);
    ok = Save(okBottom, directory, language, "OKBottomDlg") && ok;

    TFrmSelectCom selectCom(&frmMain, frmMain.SerialPorts(), &frmMain.Help());
    selectCom.SelectPort(frmMain.ComPort());
    ok = Save(selectCom, directory, language, "FrmSelectCom") && ok;

    TFrmAbout about(&frmMain, ProgramVersionInfo());
    ok = Save(about, directory, language, "FrmAbout") && ok;
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vexasnap <directory>\n");
        return 2;
    }
    // A font with umlauts on every machine (fonts-dejavu-core).
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ProgramVersionInfo();

    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "vexasnap: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    try {
        ok = SnapLanguage(directory, QStringLiteral("de"), 1031) && ok;
        ok = SnapLanguage(directory, QStringLiteral("en"), 1033) && ok;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexasnap: %s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}
