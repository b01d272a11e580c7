// TFrmSelectHexFile over a temporary program-file directory: the list of
// descriptions, the selected program file, the buttons, and the choice
// callback and action of the download as the main window uses them.
#include "FrmSelectHexFile.hpp"

#include "host/ScriptedHost.hpp"
#include "OperationActions.hpp"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace vexa {
namespace {

// QVERIFY2 and QCOMPARE return from the function they stand in. A failure here is recorded against
// the running test, but that test goes on with an incomplete directory, so later mismatches can be
// mere consequences.
void WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

// Two programs, a description file without any line and a file that is no
// description file.
void FillProgramDir(const QTemporaryDir& dir) {
    // Upper and lower case are mixed: byte order would put B.PDC before a.pdc, while the tests
    // expect Programm A first. The description ends at the first comma, so the file name here is
    // "sub,x.hex", and the second line must not show up in the list.
    WriteFile(dir, "B.PDC", "Programm B,sub,x.hex\r\nzweite Zeile\r\n");
    WriteFile(dir, "a.pdc", "Programm A,progA.hex\r\n");
    // No line means no description, so this file must not give an entry, not even a blank one.
    WriteFile(dir, "leer.PDC", "");
    // The line itself is well formed; only the file's name can keep it out of the list.
    WriteFile(dir, "liesmich.txt", "Kein Programm,x.hex\r\n");
}

QStringList ListedTexts(const TFrmSelectHexFile& dialog) {
    QStringList texts;
    for (int row = 0; row < dialog.ListBox1()->count(); ++row)
        texts << dialog.ListBox1()->item(row)->text();
    return texts;
}

// The dialog gets the path without a trailing slash, but its results have one between directory
// and file name.
QString DirWithSlash(const QTemporaryDir& dir) {
    return dir.path() + "/";
}

// Clicks a button of the modal dialog as soon as it is shown, after
// selecting row (-1: none).
void AnswerModalDialog(const char* button, int row) {
    // The timer fires once an event loop runs, which is the one inside the modal dialog. So this
    // must be called before the blocking call, and the string behind button must still be alive
    // then, as the lambda copies just the pointer.
    QTimer::singleShot(0, [button, row] {
        auto* dialog = qobject_cast<TFrmSelectHexFile*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        if (row >= 0) dialog->ListBox1()->setCurrentRow(row);
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

} // namespace

// Each test builds its own temporary directory, so no test depends on files left by another.
class FrmSelectHexFileTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheDescriptions() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FillProgramDir(dir);
        TFrmSelectHexFile dialog(nullptr, dir.path().toStdString());
        QCOMPARE(dialog.windowTitle(), QString("Auswahl der Programmdatei"));
        QCOMPARE(ListedTexts(dialog), (QStringList{"Programm A", "Programm B"}));
        // Nothing is preselected, so OK is possible without a chosen program; the chooser test
        // below covers that case.
        QCOMPARE(dialog.SelectedIndex(), -1);
        QVERIFY(dialog.findChild<QPushButton*>("OKBtn")->isDefault());
        QCOMPARE(dialog.findChild<QPushButton*>("OKBtn")->text(), QString("OK"));
        QCOMPARE(dialog.findChild<QPushButton*>("CancelBtn")->text(), QString("Abbrechen"));
        QCOMPARE(dialog.findChild<QPushButton*>("HelpBtn")->text(), QString("&Hilfe"));
        QVERIFY(dialog.findChild<QWidget*>("Bevel1")->isHidden());
    }

    void emptyDirectoryGivesAnEmptyList() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TFrmSelectHexFile dialog(nullptr, dir.path().toStdString());
        QCOMPARE(dialog.ListBox1()->count(), 0);
        QCOMPARE(dialog.GetSelectedFile(), std::string());
    }

    // The dialog is built while the directory is still empty, so the two entries can come only
    // from the second reading.
    void fillFileListReadsTheDirectoryAgain() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TFrmSelectHexFile dialog(nullptr, dir.path().toStdString());
        FillProgramDir(dir);
        dialog.FillFileList();
        QCOMPARE(ListedTexts(dialog), (QStringList{"Programm A", "Programm B"}));
    }

    // Rows count in list order, not in the order the files were written: row 1 is "Programm B"
    // from B.PDC.
    void selectedFile_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("fileName"); // below the directory; empty: none
        QTest::newRow("none") << -1 << QString();
        QTest::newRow("first") << 0 << "progA.hex";
        QTest::newRow("name with a comma") << 1 << "sub,x.hex";
    }
    void selectedFile() {
        QFETCH(int, row);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FillProgramDir(dir);
        TFrmSelectHexFile dialog(nullptr, dir.path().toStdString());
        dialog.ListBox1()->setCurrentRow(row);
        QCOMPARE(dialog.SelectedIndex(), row);
        // Without a selection the result must be empty, not the bare directory.
        const QString expected = fileName.isEmpty() ? QString() : DirWithSlash(dir) + fileName;
        QCOMPARE(QString::fromStdString(dialog.GetSelectedFile()), expected);
    }

    void buttonsAndKeysClose_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "OKBtn" << int(QDialog::Accepted);
        QTest::newRow("Abbrechen") << "CancelBtn" << int(QDialog::Rejected);
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
        QTest::newRow("Return") << "Return" << int(QDialog::Accepted);
        QTest::newRow("double-click") << "double-click" << int(QDialog::Accepted);
    }
    void buttonsAndKeysClose() {
        QFETCH(QString, how);
        QFETCH(int, result);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FillProgramDir(dir);
        TFrmSelectHexFile dialog(nullptr, dir.path().toStdString());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Row 1 is set before closing so that the last check also shows the selection surviving
        // the close, after Abbrechen and Escape too.
        dialog.ListBox1()->setCurrentRow(1);
        if (how == "Escape") {
            QTest::keyClick(dialog.ListBox1(), Qt::Key_Escape);
        } else if (how == "Return") {
            QTest::keyClick(dialog.ListBox1(), Qt::Key_Return);
        } else if (how == "double-click") {
            QListWidget* list = dialog.ListBox1();
            // visualItemRect gives viewport coordinates, so the mouse events go to the viewport
            // and not to the list itself.
            const QPoint centre = list->visualItemRect(list->item(1)).center();
            // A double-click follows a click on the same entry.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        } else {
            // In the two remaining rows the value of how is the button's object name.
            QTest::mouseClick(dialog.findChild<QPushButton*>(how), Qt::LeftButton);
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.SelectedIndex(), 1);
    }

    void helpOpensItsContext() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QList<int> contexts;
        TFrmSelectHexFile dialog(nullptr, dir.path().toStdString(),
                                 [&contexts](int context) { contexts << context; });
        QTest::mouseClick(dialog.findChild<QPushButton*>("HelpBtn"), Qt::LeftButton);
        // Comparing the whole list also shows that one click opens the help once.
        QCOMPARE(contexts, QList<int>{1500});
    }

    void chooserReturnsTheChoice_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("ok");
        QTest::newRow("second program") << "OKBtn" << 1 << true;
        QTest::newRow("OK without a selection") << "OKBtn" << -1 << true;
        QTest::newRow("cancelled") << "CancelBtn" << 0 << false;
    }
    void chooserReturnsTheChoice() {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FillProgramDir(dir);
        const std::vector<ProgramFileEntry> entries = FillFileList(dir.path().toStdString());
        // Keeps the bytes alive while the dialog runs. A pointer into the temporary that toLatin1
        // returns would dangle by the time the timer fires.
        const QByteArray buttonName = button.toLatin1();
        AnswerModalDialog(buttonName.constData(), row);

        // Blocks until the click set up above has closed the dialog.
        const ProgramChoice choice = ProgramFileChooser(nullptr, dir.path().toStdString())(entries);

        QCOMPARE(choice.Ok, ok);
        // Selected holds the row even after Abbrechen (row 0 with Ok false), and OK can come with
        // -1. Code using the choice has to look at Ok and at the sign of Selected before it takes
        // an entry.
        QCOMPARE(choice.Selected, row);
    }

    // Cancelling the choice ends the download without a word and without
    // touching the drivers.
    void cancelledChoiceEndsTheDownloadQuietly() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FillProgramDir(dir);
        ScriptedHost host;
        // The program directory holds description files but no driver library. That no box appears
        // fits an order in which the choice comes before the drivers.
        DialogFrontEndParts frontEnd{host, nullptr, DirWithSlash(dir).toStdString(), {}};
        AppSettings settings;
        settings.HexPath = dir.path().toStdString();
        AnswerModalDialog("CancelBtn", 0);

        const DownloadOutcome outcome = RunDownloadAction(frontEnd, settings);

        QCOMPARE(outcome.End, DownloadEnd::NotStarted);
        QCOMPARE(host.Boxes().size(), std::size_t{0});
        QCOMPARE(host.Questions().size(), std::size_t{0});
    }
};

} // namespace vexa

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(vexa::FrmSelectHexFileTest)
#include "FrmSelectHexFileTest.moc"
