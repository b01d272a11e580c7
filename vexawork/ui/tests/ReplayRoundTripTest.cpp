// A replay round trip through the GUI: a readout of the demo Vexa from the
// main window, traced by the TRACEFILE setting, is replayed by vexasim
// --replay against a fresh window in fresh directories (traced the same
// way). Both readouts must show the same boxes and message lines, write the
// same files byte for byte (the moments the program stamps in itself
// excepted), put the same bytes on the line in both directions and ask for
// the same deletions; the replay must reach the end of its recording.
#include "binding/UserAbort.hpp"
#include "FrmMain.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"
#include "TraceLineBytes.hpp"
#include "TraceReader.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"
#include "vexa/Drivers.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace vexa;
using namespace vexa::uitest;

namespace {

// Every byte of the line, in order: "S44" sent by the program, "R2B" received.
QStringList LineBytes(const std::string& tracePath) {
    QStringList bytes;
    for (const std::string& byte : vexa::testsupport::TraceLineBytes(tracePath))
        bytes.append(QString::fromStdString(byte));
    return bytes;
}

// The letters of the deletions asked for on the line: "C" or "N" from the
// program, echoed by the Vexa.
QStringList DeletionsOnTheLine(const QStringList& bytes) {
    QStringList letters;
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        if ((bytes[i] == "S43" || bytes[i] == "S4E") && bytes[i + 1] == "R" + bytes[i].mid(1))
            letters.append(bytes[i] == "S43" ? "C" : "N");
    return letters;
}

// The same from the simulator's journal: "DELETE <letter> <device>".
QStringList DeletionsInTheJournal(const std::vector<std::string>& journal) {
    QStringList letters;
    for (const std::string& line : journal)
        if (line.starts_with("DELETE ")) letters.append(QString::fromStdString(line.substr(7, 1)));
    return letters;
}

// One readout from a main window in settings and directories of its own,
// with TRACEFILE set to a file that does not exist yet.
class TracedGuiReadout {
public:
    explicit TracedGuiReadout(const std::string& port) : port_(QString::fromStdString(port)) {
        settings_.WriteStandardPaths();
        tracePath_ = settings_.MakeDir("support") + "/vexa-trace.txt";
        settings_.WriteUser("Mirel/VexaRead.conf",
                            "COM=" + port_.toUtf8() + "\nTRACEFILE=" + tracePath_.toUtf8() + "\n");
        // The program's directory: the built drivers and the shipped
        // archive definitions, which know the demo Vexa's archives.
        const QString programDir = settings_.MakeDir("program");
        for (const char* driver : {"/serdrv32.so", "/protdrv32.so"})
            if (!QFile::link(BinDir() + driver, programDir + driver))
                throw std::runtime_error("cannot link the drivers");
        if (!QFile::copy(QStringLiteral(VEXA_SHIPPED_ARCHIVDEF), programDir + "/ARCHIV.DEF"))
            throw std::runtime_error("cannot copy ARCHIV.DEF");
        ShellContext context = TestContext(settings_, {port}, dialogs_, urls_);
        context.ProgramDir = FromQ(programDir) + "/";
        main_ = std::make_unique<TFrmMain>(std::move(context));
        SetUserAbort(false);
    }
    // The setting hands the trace to the driver through the environment;
    // the next window of this process must find it as a fresh run would.
    ~TracedGuiReadout() {
        main_.reset();
        ::unsetenv(SER_TRACE_ENV);
        SetUserAbort(false);
    }

    // Opens the window, says yes to the question and reads out; returns
    // once the readout has ended. False when the window did not open.
    bool Run() {
        if (!main_->FormCreate()) return false;
        startLines_ = main_->MessageLines();
        main_->AddMessage(MSG_MEMO_ONLY, "--");
        dialogs_.Script({Answer::Yes});
        main_->findChild<QAction*>("ActReadout")->trigger();
        return true;
    }

    std::string TracePath() const { return FromQ(tracePath_); }
    // What the window said when it opened, before the readout.
    const QStringList& StartLines() const { return startLines_; }
    QString Normalised(QString text) const {
        static const QRegularExpression archiveName("[0-9]{8}\\.AGR");
        return text.replace(settings_.Path(), "<root>")
            .replace(port_, "<port>")
            .replace(archiveName, "<n>.AGR");
    }
    // The readout's message lines and boxes, with this run's directories,
    // port and clock-made archive names put out of the way.
    QStringList Messages() const {
        const QStringList lines = main_->MessageLines();
        QStringList shown;
        for (const QString& line : lines.mid(lines.indexOf("--") + 1))
            shown.append(Normalised(line));
        for (const ScriptedDialogs::Shown& box : dialogs_.Messages)
            shown.append("box " + box.Caption + "|" + Normalised(box.Text));
        return shown;
    }
    // Every output file's content, sorted, without the moments the program
    // stamps into them itself (a temp file's first field, an archive
    // record's readout time): any time of today or yesterday.
    QStringList Files() const {
        std::string days;
        for (const std::time_t t : {std::time(nullptr), std::time(nullptr) - 24 * 60 * 60}) {
            std::tm local{};
            localtime_r(&t, &local);
            char day[16];
            std::strftime(day, sizeof day, "%d\\.%m\\.%Y", &local);
            days += (days.empty() ? "" : "|") + std::string(day);
        }
        const std::regex ownStamp("(" + days + ")[ ,][0-9]{2}:[0-9]{2}:[0-9]{2}");
        QStringList contents;
        for (const QString& dir : {settings_.DataDir("archive"), settings_.DataDir("temp")})
            for (const std::string& name : testsupport::FilesIn(FromQ(dir)))
                contents.append(QString::fromStdString(
                    name.substr(name.rfind('.')) + ":" +
                    std::regex_replace(testsupport::ReadFile(FromQ(dir) + "/" + name), ownStamp, "<now>")));
        contents.sort();
        return contents;
    }

private:
    QString port_;
    TestSettings settings_;
    QString tracePath_;
    ScriptedDialogs dialogs_;
    QList<QUrl> urls_;
    std::unique_ptr<TFrmMain> main_;
    QStringList startLines_;
};

std::string ShowLines(const QStringList& lines) {
    return FromQ(lines.join('\n'));
}

} // namespace

class ReplayRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void replayedReadoutDoesWhatTheRecordedOneDid();
};

void ReplayRoundTripTest::initTestCase() {
    for (const char* file : {"/serdrv32.so", "/protdrv32.so", "/vexasim"})
        if (!QFileInfo::exists(BinDir() + file)) QSKIP(qPrintable(BinDir() + file + " not built"));
}

void ReplayRoundTripTest::replayedReadoutDoesWhatTheRecordedOneDid() {
    // The recorded run's directories go with it; its trace is kept here
    // for the replay.
    testsupport::TempDir kept;
    const std::string recordedTrace = kept.File("customer-trace.txt");
    QStringList recordedMessages;
    QStringList recordedFiles;
    QStringList journalDeletions;
    {
        testsupport::SimulatorProcess vexa(testsupport::ScenarioPath("demo.json"));
        TracedGuiReadout recorded(vexa.LinkPath());
        QVERIFY(recorded.Run());
        journalDeletions = DeletionsInTheJournal(vexa.WaitForJournalPrefix("END"));
        // The setting made the trace, owner-only, and the window said so.
        struct stat st {};
        QVERIFY2(::stat(recorded.TracePath().c_str(), &st) == 0, recorded.TracePath().c_str());
        QCOMPARE(st.st_mode & 07777, 0600u);
        QVERIFY2(recorded.StartLines().contains(QString::fromStdString(
                     "Die Schnittstelle wird mitgeschnitten in '" + recorded.TracePath() + "'")),
                 ShowLines(recorded.StartLines()).c_str());
        std::filesystem::copy_file(recorded.TracePath(), recordedTrace);
        recordedMessages = recorded.Messages();
        recordedFiles = recorded.Files();
    }
    // The demo Vexa holds four loggers: all read, all deleted.
    QVERIFY2(recordedMessages.contains("box Auslesen Vexa|4 Gerät(e) ausgelesen"),
             ShowLines(recordedMessages).c_str());
    QCOMPARE(journalDeletions.size(), 4);
    const QStringList recordedBytes = LineBytes(recordedTrace);
    QCOMPARE(DeletionsOnTheLine(recordedBytes), journalDeletions);

    testsupport::SimulatorProcess replay(testsupport::ReplayTrace{recordedTrace});
    TracedGuiReadout replayed(replay.LinkPath());
    QVERIFY(replayed.Run());
    const std::vector<std::string> journal = replay.WaitForJournalPrefix("REPLAY-END");
    const testsupport::ProcessResult simResult = replay.Stop();

    QCOMPARE(testsupport::CountLines(journal, "REPLAY-DIVERGED"), size_t{0});
    QVERIFY2(simResult.ExitCode == 0, simResult.Err.c_str());
    QCOMPARE(replayed.Messages(), recordedMessages);
    QCOMPARE(replayed.Files(), recordedFiles);
    const QStringList replayedBytes = LineBytes(replayed.TracePath());
    QCOMPARE(replayedBytes, recordedBytes);
    QCOMPARE(DeletionsOnTheLine(replayedBytes), journalDeletions);
}

QTEST_MAIN(ReplayRoundTripTest)
#include "ReplayRoundTripTest.moc"
