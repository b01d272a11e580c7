// The language switch: the hidden entry of the about box, every open form
// in the new language in place, the message list and the window kept,
// LANGID written only after a successful switch, the two-letter fallback.
#include "FrmAbout.hpp"
#include "FrmMain.hpp"
#include "FrmSelectHexFile.hpp"
#include "LanguageModules.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"
#include "vexa/common/SystemError.hpp"

#include <cerrno>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace vexa;
using namespace vexa::uitest;

namespace {

// Types digits into the about box as soon as it is shown.
void TypeIntoAboutBox(const QString& digits) {
    WhenModalOpens([digits](QWidget* modal) {
        if (qobject_cast<TFrmAbout*>(modal) == nullptr) {
            modal->close();
            return;
        }
        QTest::keyClicks(modal, digits);
        if (modal->isVisible()) modal->close(); // fewer than four digits
    });
}

class LanguageFixture {
public:
    explicit LanguageFixture(const QString& programFile = QString()) {
        settings.WriteStandardPaths();
        settings.WriteUser("Mirel/VexaRead.conf", "COM=ttyS0\n");
        main = std::make_unique<TFrmMain>(TestContext(settings, {"ttyS0"}, dialogs, urls, programFile));
    }
    QByteArray StoredLangId() const { return settings.ReadUser("Mirel.conf").trimmed(); }
    QAction* Action(const char* name) const { return main->findChild<QAction*>(name); }

    TTestSettings settings;
    TScriptedDialogs dialogs;
    QList<QUrl> urls;
    std::unique_ptr<TFrmMain> main;
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void switchToEnglishAndBackKeepsListAndPlace();
    void unknownOrMissingModuleChangesNothing_data();
    void unknownOrMissingModuleChangesNothing();
    void withoutModulesNothingIsStoredAndThereIsNoHelp();
    void twoLetterModuleIsTheFallback();
    void failedStoreSaysSoAndSwitchesAnyway();
    void abbreviationsOfLocaleIds();
};

void LanguageTest::switchToEnglishAndBackKeepsListAndPlace() {
    LanguageFixture f;
    QVERIFY(f.main->FormCreate());
    f.main->CreateAboutBox();
    f.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    f.main->setGeometry(40, 50, 700, 500);
    f.main->AddMessage(MSG_MEMO_ONLY, "Meldung vor dem Wechsel");
    const QStringList lines = f.main->MessageLines();
    const QRect place = f.main->geometry();
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Vexa auslesen und setzen"));
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=1031"));

    TypeIntoAboutBox("1033");
    f.Action("ActAbout")->trigger();
    QCOMPARE(f.main->LangId(), 1033);
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=1033"));
    QVERIFY(f.main->FrmAbout() == nullptr); // made again in the new language when next shown
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Vexa read-out and settings"));
    QCOMPARE(f.Action("ActReadout")->text(), QStringLiteral("Read out Vexa"));
    QCOMPARE(f.Action("ActSet")->toolTip(), QStringLiteral("Set values in the Vexa"));
    QCOMPARE(f.Action("ActAbout")->text(), QStringLiteral("&About"));
    QCOMPARE(f.main->findChild<QMenu*>("MnuDevice")->title(), QStringLiteral("Device"));
    QCOMPARE(CoreText("Abbruch durch den Anwender"), QStringLiteral("Cancelled by the user"));
    QCOMPARE(ToQ(SystemErrorText(EACCES)), QStringLiteral("Permission denied"));
    QCOMPARE(CoreText("Das Programm wurde erfolgreich übertragen"),
             QStringLiteral("The program was transferred successfully"));
    // The operations' dialogs are made in the language in use.
    QCOMPARE(TFrmSelectHexFile(f.main.get(), FromQ(f.settings.DataDir("hex"))).windowTitle(),
             QStringLiteral("Choice of the program file"));
    QCOMPARE(f.main->MessageLines(), lines);
    QCOMPARE(f.main->geometry(), place);
    // The hidden entry of a box made in English works the same.
    f.main->CreateAboutBox();
    QCOMPARE(f.main->FrmAbout()->windowTitle(), QStringLiteral("About"));

    TypeIntoAboutBox("1031");
    f.Action("ActAbout")->trigger();
    QCOMPARE(f.main->LangId(), 1031);
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=1031"));
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Vexa auslesen und setzen"));
    QCOMPARE(f.Action("ActReadout")->text(), QStringLiteral("Vexa auslesen"));
    QCOMPARE(f.main->findChild<QMenu*>("MnuDevice")->title(), QStringLiteral("Gerät"));
    QCOMPARE(ToQ(SystemErrorText(EACCES)), QStringLiteral("Keine Berechtigung"));
    QCOMPARE(f.main->MessageLines(), lines);
    QCOMPARE(f.main->geometry(), place);
}

void LanguageTest::unknownOrMissingModuleChangesNothing_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("aboutBoxKept");

    QTest::newRow("four zeros") << "0000" << true;
    QTest::newRow("French, no module") << "1036" << false;
    QTest::newRow("no such locale") << "9999" << false;
}

void LanguageTest::unknownOrMissingModuleChangesNothing() {
    QFETCH(QString, digits);
    QFETCH(bool, aboutBoxKept);

    LanguageFixture f;
    QVERIFY(f.main->FormCreate());
    TypeIntoAboutBox("1033");
    f.Action("ActAbout")->trigger();
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=1033"));
    const QString moduleFile = f.main->LanguageModule()->FileName;
    f.settings.RemoveUser("Mirel.conf");

    TypeIntoAboutBox(digits);
    f.Action("ActAbout")->trigger();
    QCOMPARE(f.main->FrmAbout() != nullptr, aboutBoxKept);
    QCOMPARE(f.main->LangId(), 1033);
    QVERIFY(!f.settings.UserFileExists("Mirel.conf"));
    // The module loaded before stays in use.
    QCOMPARE(f.main->LanguageModule()->FileName, moduleFile);
    QCOMPARE(f.Action("ActReadout")->text(), QStringLiteral("Read out Vexa"));
}

void LanguageTest::withoutModulesNothingIsStoredAndThereIsNoHelp() {
    QTemporaryDir programDir;
    LanguageFixture f(programDir.path() + "/vexawork");
    QVERIFY(f.main->FormCreate());
    QVERIFY(f.main->LanguageModule() == nullptr);
    QVERIFY(!f.settings.UserFileExists("Mirel.conf"));
    QCOMPARE(f.main->Help().FileName(), QString());
    f.Action("HelpContents1")->trigger();
    QCOMPARE(f.urls, QList<QUrl>());
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Vexa auslesen und setzen"));
}

void LanguageTest::twoLetterModuleIsTheFallback() {
    QTemporaryDir programDir;
    QVERIFY(QFile::copy(BinDir() + "/vexawork.ENU", programDir.filePath("vexawork.EN")));
    LanguageFixture f(programDir.filePath("vexawork"));
    QVERIFY(f.main->FormCreate());
    QVERIFY(f.main->LanguageModule() == nullptr); // no German module here

    f.main->SetLanguage(2057); // ENG: no vexawork.ENG, so vexawork.EN
    QVERIFY(f.main->LanguageModule() != nullptr);
    QCOMPARE(f.main->LanguageModule()->FileName, programDir.filePath("vexawork.EN"));
    QCOMPARE(f.StoredLangId(), QByteArray("LANGID=2057"));
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Vexa read-out and settings"));
}

void LanguageTest::failedStoreSaysSoAndSwitchesAnyway() {
    LanguageFixture f;
    QVERIFY(f.main->FormCreate());
    // The user's key cannot be written: Mirel.conf is a directory.
    f.settings.RemoveUser("Mirel.conf");
    QVERIFY(QDir().mkpath(f.settings.Path() + "/user/Mirel.conf"));
    f.main->SetLanguage(1033);
    QCOMPARE(f.dialogs.Messages.size(), 1);
    QVERIFY(f.dialogs.Messages[0].Kind == MessageKind::Information);
    QCOMPARE(f.dialogs.Messages[0].Text,
             QStringLiteral("The language setting could not be stored in the registry!"));
    QCOMPARE(f.main->LangId(), 1033);
    QCOMPARE(f.Action("ActReadout")->text(), QStringLiteral("Read out Vexa"));
}

void LanguageTest::abbreviationsOfLocaleIds() {
    QCOMPARE(ToQ(LanguageAbbreviation(1031)), QStringLiteral("DEU"));
    QCOMPARE(ToQ(LanguageAbbreviation(1033)), QStringLiteral("ENU"));
    QCOMPARE(ToQ(LanguageAbbreviation(0)), QString());
    QCOMPARE(LocaleIdOf(QLocale(QLocale::German, QLocale::Germany)), 1031);
    QCOMPARE(LocaleIdOf(QLocale(QLocale::English, QLocale::UnitedStates)), 1033);
    QCOMPARE(LocaleIdOf(QLocale(QLocale::German, QLocale::Belgium)), 1031); // language alone
    QCOMPARE(LocaleIdOf(QLocale::c()), 0);
    QCOMPARE(ToQ(SystemTextLocaleName(1031)), QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(ToQ(SystemTextLocaleName(2057)), QStringLiteral("en_GB.UTF-8"));
    QCOMPARE(ToQ(SystemTextLocaleName(0)), QString());
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
