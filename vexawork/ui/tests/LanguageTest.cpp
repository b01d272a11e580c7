// The language switch: the hidden entry of the about box, every open form
// in the new language in place, the message list and the window kept,
// LANGID written only after a successful switch, the two-letter fallback.
#include "binding/DriverErrorText.hpp"
#include "DialogHelp.hpp"
#include "download/DownloadTexts.hpp"
#include "FrmAbout.hpp"
#include "FrmMain.hpp"
#include "FrmSelectHexFile.hpp"
#include "GermanText.hpp"
#include "LanguageModules.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/Drivers.h"

#include <cerrno>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace vexa;
using namespace vexa::uitest;

namespace {

// Types digits into the about box as soon as it is shown.
void TypeIntoAboutBox(const QString& digits) {
    // Has to be called before the action that opens the box, because that action returns only when
    // the modal box has closed. The digits are captured by value, as the handler runs after this
    // function has returned.
    WhenModalOpens([digits](QWidget* modal) {
        // Some other modal window came up. Closing it lets the test go on to its checks instead of
        // hanging in the modal loop.
        if (qobject_cast<TFrmAbout*>(modal) == nullptr) {
            modal->close();
            return;
        }
        QTest::keyClicks(modal, digits);
        if (modal->isVisible()) modal->close(); // fewer than four digits
    });
}

// The program file decides where language modules and the help file are looked for. Left empty, it
// keeps the base fixture's default; a path in a temporary directory gives a program with just the
// modules copied there.
struct LanguageFixture : MainWindowFixture {
    explicit LanguageFixture(const QString& programFile = QString())
        : MainWindowFixture("ttyS0", {"ttyS0"}, programFile) {}
    // Returns the whole file without surrounding white space, so a comparison with "LANGID=1031"
    // also shows that nothing else was written to it.
    QByteArray StoredLangId() const { return Settings.ReadUser("Mirel.conf").trimmed(); }
    // Gives null for an unknown name, and the callers use the result unchecked: renaming an action
    // in the form crashes these tests rather than failing them.
    QAction* Action(const char* name) const { return Main->findChild<QAction*>(name); }
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void switchToEnglishAndBackKeepsListAndPlace();
    void coreTextsFollowTheLanguage_data();
    void coreTextsFollowTheLanguage();
    void helpFileFollowsTheLanguage_data();
    void helpFileFollowsTheLanguage();
    void unknownOrMissingModuleChangesNothing_data();
    void unknownOrMissingModuleChangesNothing();
    void withoutModulesNothingIsStoredAndThereIsNoHelp();
    void twoLetterModuleIsTheFallback();
    void failedStoreSaysSoAndSwitchesAnyway();
    void abbreviationsOfLocaleIds();
};

void LanguageTest::switchToEnglishAndBackKeepsListAndPlace() {
    LanguageFixture f;
    QVERIFY(f.Main->FormCreate());
    f.Main->CreateAboutBox();
    f.Main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Main.get()));
    // A place and size set on purpose, and a message of the test's own, so that a window rebuilt
    // with default values or an empty list would be noticed after the switch.
    f.Main->setGeometry(40, 50, 700, 500);
    f.Main->AddMessage(MSG_MEMO_ONLY, "Meldung vor dem Wechsel");
    const QStringList lines = f.Main->MessageLines();
    const QRect place = f.Main->geometry();
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Vexa auslesen und setzen"));
    // Nothing has been switched yet: the start itself has stored the language in use.
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=1031"));

    // Armed first, then triggered: the trigger runs the box, the typing and the switch, and
    // returns with the new language in place.
    TypeIntoAboutBox("1033");
    f.Action("ActAbout")->trigger();
    QCOMPARE(f.Main->LangId(), 1033);
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=1033"));
    QVERIFY(f.Main->FrmAbout() == nullptr); // made again in the new language when next shown
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Vexa read-out and settings"));
    QCOMPARE(f.Action("ActReadout")->text(), QStringLiteral("Read out Vexa"));
    QCOMPARE(f.Action("ActSet")->toolTip(), QStringLiteral("Set values in the Vexa"));
    QCOMPARE(f.Action("ActAbout")->text(), QStringLiteral("&About"));
    QCOMPARE(f.Main->findChild<QMenu*>("MnuDevice")->title(), QStringLiteral("Device"));
    // Texts that belong to no form have to follow as well, here the one for a system error code.
    QCOMPARE(ToQ(SystemErrorText(EACCES)), QStringLiteral("Permission denied"));
    // The operations' dialogs are made in the language in use.
    QCOMPARE(TFrmSelectHexFile(f.Main.get(), FromQ(f.Settings.DataDir("hex"))).windowTitle(),
             QStringLiteral("Choice of the program file"));
    QCOMPARE(f.Main->MessageLines(), lines);
    QCOMPARE(f.Main->geometry(), place);
    // The hidden entry of a box made in English works the same.
    f.Main->CreateAboutBox();
    QCOMPARE(f.Main->FrmAbout()->windowTitle(), QStringLiteral("About"));

    // The way back must restore the German texts in the same open forms, with the list and the
    // place still those noted before the first switch.
    TypeIntoAboutBox("1031");
    f.Action("ActAbout")->trigger();
    QCOMPARE(f.Main->LangId(), 1031);
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=1031"));
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Vexa auslesen und setzen"));
    QCOMPARE(f.Action("ActReadout")->text(), QStringLiteral("Vexa auslesen"));
    QCOMPARE(f.Main->findChild<QMenu*>("MnuDevice")->title(), QStringLiteral("Gerät"));
    QCOMPARE(ToQ(SystemErrorText(EACCES)), QStringLiteral("Keine Berechtigung"));
    QCOMPARE(f.Main->MessageLines(), lines);
    QCOMPARE(f.Main->geometry(), place);
}

void LanguageTest::coreTextsFollowTheLanguage_data() {
    QTest::addColumn<QByteArray>("storedLangId");
    QTest::addColumn<QString>("typedLangId"); // into the about box after the start; empty: none
    QTest::addColumn<bool>("english");

    // The rows reach a language in two ways: read from the stored setting at the start, or typed
    // later. The last row starts in English, so that German is the result of a real switch and not
    // of the default.
    QTest::newRow("English at the start") << QByteArray("LANGID=1033") << QString() << true;
    QTest::newRow("English from the about box") << QByteArray("LANGID=1031") << "1033" << true;
    QTest::newRow("German again from the about box") << QByteArray("LANGID=1033") << "1031" << false;
}

void LanguageTest::coreTextsFollowTheLanguage() {
    QFETCH(QByteArray, storedLangId);
    QFETCH(QString, typedLangId);
    QFETCH(bool, english);

    // An operation started after the switch fails on a port that is not
    // there: its box is composed by the core and the drivers' texts.
    const QByteArray port = "/nonexistent/ttyVexa";
    MainWindowFixture f(port, {port.toStdString()});
    // Must come before FormCreate, which takes the language from this setting.
    f.Settings.WriteUser("Mirel.conf", storedLangId + "\n");
    QVERIFY(f.Main->FormCreate());
    if (!typedLangId.isEmpty()) {
        TypeIntoAboutBox(typedLangId);
        f.Main->findChild<QAction*>("ActAbout")->trigger();
    }
    QCOMPARE(f.Main->LangId(), english ? 1033 : 1031);
    // Runs the operation up to its failure. The scripted dialogs record the box instead of showing
    // it, so the test can read its caption and text afterwards.
    f.Main->findChild<QAction*>("ActSet")->trigger();

    // One failure gives one box; a second one, perhaps from another layer in another language,
    // would fail here.
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    const QString caption = f.Dialogs.Messages[0].Caption;
    const QString text = f.Dialogs.Messages[0].Text;
    // The port's name is data and stays the same in both languages, in single quotes.
    QVERIFY2(text.contains("'" + port + "'"), qPrintable(text));
    if (english) {
        // Caption and text are searched together, so a German word left in either fails the row,
        // and the message then lists the lines concerned.
        const std::string shown = FromQ(caption + "\n" + text);
        QVERIFY2(testsupport::GermanWordsIn(shown).empty(), testsupport::LinesWithGerman(shown).c_str());
        QCOMPARE(ToQ(DriverErrorText(DRV_E_ABORT)), QStringLiteral("Cancelled by the user"));
    } else {
        // A driver that cannot be loaded: the general error display, under
        // the program's name, with the error's own text.
        QCOMPARE(caption, QGuiApplication::applicationDisplayName());
        QVERIFY2(text.startsWith("Fehler -3 beim Initialisieren des Kommunikationstreibers. "),
                 qPrintable(text));
        QCOMPARE(ToQ(DriverErrorText(DRV_E_ABORT)), QStringLiteral("Abbruch durch den Anwender"));
    }
}

void LanguageTest::helpFileFollowsTheLanguage_data() {
    QTest::addColumn<int>("langId");
    QTest::addColumn<QString>("helpFile");

    QTest::newRow("German") << 1031 << "vexawork-help.html";
    QTest::newRow("English") << 1033 << "vexawork-help-en.html";
}

void LanguageTest::helpFileFollowsTheLanguage() {
    QFETCH(int, langId);
    QFETCH(QString, helpFile);

    LanguageFixture f;
    QVERIFY(f.Main->FormCreate());
    // Goes to the other language first, so that the second call is a real change: for 1031 the
    // order is 1033, then 1031. The help file thus has to follow a switch and not just the start.
    f.Main->SetLanguage(langId == 1031 ? 1033 : 1031);
    f.Main->SetLanguage(langId);
    f.Action("HelpContents1")->trigger();
    // Compares the whole list, so the help must have been opened exactly once and from the
    // program's directory.
    QCOMPARE(f.Urls, QList<QUrl>{QUrl::fromLocalFile(BinDir() + "/" + helpFile)});
    // Every help context of the program has its section in the file.
    QFile file(BinDir() + "/" + helpFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray html = file.readAll();
    for (int context :
         {kHelpMainWindow, kHelpConnectQuestion, kHelpSetVexa, kHelpSelectCom, kDownloadQuestionHelp,
          kDownloadSucceededHelp, kDownloadTimedOutHelp, kHelpSelectHexFile})
        QVERIFY2(html.contains("id=\"context-" + QByteArray::number(context) + "\""), qPrintable(helpFile));
}

void LanguageTest::unknownOrMissingModuleChangesNothing_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("aboutBoxKept");

    // The number 0 asks for no language, so no switch is tried and the about box is kept. The
    // other two rows do ask for one, and the box is discarded even though the switch fails.
    QTest::newRow("four zeros") << "0000" << true;
    QTest::newRow("French, no module") << "1036" << false;
    QTest::newRow("no such locale") << "9999" << false;
}

void LanguageTest::unknownOrMissingModuleChangesNothing() {
    QFETCH(QString, digits);
    QFETCH(bool, aboutBoxKept);

    LanguageFixture f;
    QVERIFY(f.Main->FormCreate());
    // Starts from a loaded English module. From German, a switch that wrongly fell back to the
    // built-in texts could not be told from one that changed nothing.
    TypeIntoAboutBox("1033");
    f.Action("ActAbout")->trigger();
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=1033"));
    const QString moduleFile = f.Main->LanguageModule()->FileName;
    // With the file gone, its mere absence later proves that the failed switch stored nothing, not
    // even the old value again.
    f.Settings.RemoveUser("Mirel.conf");

    TypeIntoAboutBox(digits);
    f.Action("ActAbout")->trigger();
    QCOMPARE(f.Main->FrmAbout() != nullptr, aboutBoxKept);
    QCOMPARE(f.Main->LangId(), 1033);
    QVERIFY(!f.Settings.UserFileExists("Mirel.conf"));
    // The module loaded before stays in use.
    QCOMPARE(f.Main->LanguageModule()->FileName, moduleFile);
    QCOMPARE(f.Action("ActReadout")->text(), QStringLiteral("Read out Vexa"));
}

void LanguageTest::withoutModulesNothingIsStoredAndThereIsNoHelp() {
    // Declared before the fixture, so the directory outlives the main window that looks for its
    // files there.
    QTemporaryDir programDir;
    LanguageFixture f(programDir.path() + "/vexawork");
    QVERIFY(f.Main->FormCreate());
    QVERIFY(f.Main->LanguageModule() == nullptr);
    // No module was loaded at the start, so no language is stored either.
    QVERIFY(!f.Settings.UserFileExists("Mirel.conf"));
    QCOMPARE(f.Main->Help().FileName(), QString());
    f.Action("HelpContents1")->trigger();
    QCOMPARE(f.Urls, QList<QUrl>());
    // The German texts are there without a module, so the program stays usable in that language.
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Vexa auslesen und setzen"));
}

void LanguageTest::twoLetterModuleIsTheFallback() {
    QTemporaryDir programDir;
    // The English module under a two-letter name is the only one in this directory, so whatever
    // gets loaded below has come through the fallback.
    QVERIFY(QFile::copy(BinDir() + "/vexawork.ENU", programDir.filePath("vexawork.EN")));
    LanguageFixture f(programDir.filePath("vexawork"));
    QVERIFY(f.Main->FormCreate());
    QVERIFY(f.Main->LanguageModule() == nullptr); // no German module here

    // The three-letter name is tried first. When vexawork.ENG is not found, its first two letters
    // give the name vexawork.EN.
    f.Main->SetLanguage(2057); // ENG: no vexawork.ENG, so vexawork.EN
    QVERIFY(f.Main->LanguageModule() != nullptr);
    QCOMPARE(f.Main->LanguageModule()->FileName, programDir.filePath("vexawork.EN"));
    // The language asked for is stored, 2057, and not the 1033 of the module that was copied.
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=2057"));
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Vexa read-out and settings"));
}

void LanguageTest::failedStoreSaysSoAndSwitchesAnyway() {
    LanguageFixture f;
    QVERIFY(f.Main->FormCreate());
    // The user's key cannot be written: Mirel.conf is a directory.
    f.Settings.RemoveUser("Mirel.conf");
    QVERIFY(QDir().mkpath(f.Settings.Path() + "/user/Mirel.conf"));
    f.Main->SetLanguage(1033);
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    QVERIFY(f.Dialogs.Messages[0].Kind == MessageKind::Information);
    // The message is already in English: the new texts are in use by the time the failed store is
    // reported. It is an information only, and the switch stands for this session.
    QCOMPARE(f.Dialogs.Messages[0].Text,
             QStringLiteral("The language setting could not be stored in the registry!"));
    QCOMPARE(f.Main->LangId(), 1033);
    QCOMPARE(f.Action("ActReadout")->text(), QStringLiteral("Read out Vexa"));
}

void LanguageTest::abbreviationsOfLocaleIds() {
    QCOMPARE(ToQ(LanguageAbbreviation(1031)), QStringLiteral("DEU"));
    QCOMPARE(ToQ(LanguageAbbreviation(1033)), QStringLiteral("ENU"));
    // An id of 0 stands for no known language. It gives empty names here and below, and LocaleIdOf
    // returns it for the C locale.
    QCOMPARE(ToQ(LanguageAbbreviation(0)), QString());
    QCOMPARE(LocaleIdOf(QLocale(QLocale::German, QLocale::Germany)), 1031);
    QCOMPARE(LocaleIdOf(QLocale(QLocale::English, QLocale::UnitedStates)), 1033);
    // No id of its own for this pair of language and country, so the language decides and
    // Belgium's German gets 1031.
    QCOMPARE(LocaleIdOf(QLocale(QLocale::German, QLocale::Belgium)), 1031); // language alone
    QCOMPARE(LocaleIdOf(QLocale::c()), 0);
    QCOMPARE(ToQ(SystemTextLocaleName(1031)), QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(ToQ(SystemTextLocaleName(2057)), QStringLiteral("en_GB.UTF-8"));
    QCOMPARE(ToQ(SystemTextLocaleName(0)), QString());
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
