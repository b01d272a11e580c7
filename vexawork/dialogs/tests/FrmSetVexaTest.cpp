// TFrmSetVexa over a model with a recording host and a recording link: what
// it shows, which keys it lets through, the checks on OK, the writes, the
// clock and the lost link. No drivers are loaded here.
#include "FrmSetVexa.hpp"

#include "GermanText.hpp"
#include "host/ScriptedHost.hpp"
#include "LanguageModules.hpp"
#include "OperationActions.hpp"
#include "RecordingLink.hpp"
#include "SetVexaDialog.hpp"
#include "SetVexaLayout.hpp"
#include "TestFiles.hpp"
#include "vexa/common/RegionalSettings.hpp"
#include "vexa/Drivers.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace vexa {
namespace {

// The writes as "identifier:text".
QStringList Written(const RecordingLink& link) {
    // Keeps the order of the writes, so a comparison with a list checks their number, order,
    // identifiers and texts at once.
    QStringList texts;
    for (const RecordedWrite& write : link.Writes)
        texts << QString::number(write.Identifier) + ":" + QString::fromStdString(write.Text);
    return texts;
}

// Eight KEY=value lines as read from the device. The defaults mean set-and-read mode and a clock
// one second before midnight; a test that needs another mode or time replaces just that argument.
std::vector<std::string> VexaLines(const std::string& rights = "1", const std::string& date = "24.12.1999",
                                   const std::string& time = "23:59:59") {
    return {"VEXASERIALNO=000000012345", "VEXAREADER=TOUR 7", "VEXAZUTCODE=00001234", "VEXADATE=" + date,
            "VEXATIME=" + time,          "VEXASWVERSION=123", "VEXARIGHTS=" + rights, "VEXAIOSIGN=31"};
}

// The model as the operation hands it to the dialog: values read, fields
// filled, timer on.
struct Fixture {
    // The order matters: the values go in first, then the timer is switched on, and FormShow comes
    // last, since the fields are filled from the values. A dialog must be built after this,
    // because its constructor shows the model's texts and starts Timer1 only when the model's
    // timer is on.
    explicit Fixture(std::vector<std::string> lines = VexaLines())
        : model(host, link, [this] { return tick; }) {
        model.SetValues(std::move(lines));
        model.SetTimerEnabled(true);
        model.FormShow();
    }
    // The model's tick function captures this. In a copy it would still read the tick of the
    // original object, so copying is ruled out.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Members are constructed in this order and destroyed in reverse, so host, link and tick exist
    // before the model and outlive it. Moving the model up would hand it objects that are not
    // constructed yet.
    ScriptedHost host;
    RecordingLink link;
    // No test moves this value. The clock steps expected below therefore come from the timer event
    // itself, not from elapsed ticks.
    uint32_t tick = 1000;
    SetVexaModel model;
};

// The tests compare the number of boxes before they call this, so that an absent box ends in a
// readable failure and not in an invalid index.
QString BoxText(const ScriptedHost& host, std::size_t index) {
    return QString::fromStdString(host.Boxes().at(index).Text);
}

// Returns the result instead of checking it, so that the caller's QVERIFY ends the test itself; a
// check in here would leave just this helper. Focus changes and focusWidget need an active window,
// hence the wait.
bool ShowActive(QWidget& widget) {
    widget.show();
    QApplication::setActiveWindow(&widget);
    return QTest::qWaitForWindowActive(&widget);
}

// Replaces the text of a field by typing, as the person does.
void TypeInto(QLineEdit* edit, const QString& text) {
    // Focus comes first, since the text on entry is what Escape later restores. With everything
    // selected, the first accepted key replaces the old text; if the first key were refused, the
    // old text would remain. The texts typed here all begin with an accepted character.
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    // keyClicks with an empty text would send nothing and leave the old value, so the selection is
    // deleted with a key instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Null when the parent is not a group box; the caller checks for that before asking for the title.
QGroupBox* GroupOf(const QWidget* widget) {
    return qobject_cast<QGroupBox*>(widget->parentWidget());
}

// Finds the label through its buddy link, not its name or position. Null is a valid answer: the
// date field has no label of its own, only its group's title.
QLabel* LabelFor(const QWidget& form, const QWidget* edit) {
    for (QLabel* label : form.findChildren<QLabel*>())
        if (label->buddy() == edit) return label;
    return nullptr;
}

} // namespace

// Each test has its own fixture, or its own host for the action test, so boxes, writes and
// connection checks are counted from zero. Timer events are raised by hand where a test needs one.
class FrmSetVexaTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests. Fixing the German settings keeps the results
    // for dates such as 24.12.1999 independent of the machine's locale.
    void initTestCase() {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    }

    void fieldsFollowTheTable_data() {
        QTest::addColumn<int>("field");
        // One row per table entry, so a field added to the table is tested without a change here.
        // The enum travels as an int, because a test data column needs a type known to Qt's meta
        // system.
        for (const SetVexaFieldInfo& info : kSetVexaFields)
            QTest::newRow(info.Name) << static_cast<int>(info.Field);
    }
    void fieldsFollowTheTable() {
        QFETCH(int, field);
        const SetVexaFieldInfo& info = FieldInfo(static_cast<SetVexaField>(field));
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(info.Name));
        QVERIFY(edit != nullptr);
        // The lookup by object name and the accessor must lead to the same widget, otherwise Edit
        // would map a field to the wrong control.
        QCOMPARE(edit, dialog.Edit(info.Field));
        QCOMPARE(edit->property("Tag").toInt(), info.Tag);
        // A MaxLength of 0 in the table means no limit of its own; the field then keeps
        // QLineEdit's default of 32767.
        QCOMPARE(edit->maxLength(), info.MaxLength > 0 ? info.MaxLength : 32767);
        QCOMPARE(edit->isReadOnly(), info.ReadOnly);
        QCOMPARE((edit->focusPolicy() & Qt::TabFocus) != 0, info.TabStop);
        QCOMPARE(edit->echoMode() == QLineEdit::Password, info.Masked);
        QVERIFY(GroupOf(edit) != nullptr);
        QCOMPARE(GroupOf(edit)->title(), QString::fromUtf8(info.Group));
        const QLabel* label = LabelFor(dialog, edit);
        // A field without a label must have an empty Label in the table: a null QString and an
        // empty one compare equal.
        QCOMPARE(label != nullptr ? label->text() : QString(), QString::fromUtf8(info.Label));
        if (label != nullptr) {
            // The alignment also holds vertical flags, so only the horizontal part is compared.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignRight));
            QCOMPARE(label->height(), SetVexaControlHeight(dialog.font()));
        }
        // The height is 1.4 times the font's pixel size, rounded: 13 pixels give 18.2 and so 18.
        QCOMPARE(edit->height(), SetVexaControlHeight(dialog.font()));
    }

    void captionsButtonsAndTimer() {
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8(kSetVexaCaption));
        QCOMPARE(dialog.findChild<QPushButton*>("BtnOK")->text(), QString("OK"));
        QVERIFY(dialog.findChild<QPushButton*>("BtnOK")->isDefault());
        QCOMPARE(dialog.findChild<QPushButton*>("BtnCancel")->text(), QString("Abbruch"));
        QCOMPARE(dialog.findChild<QPushButton*>("BtnHelp")->text(), QString("Hilfe"));
        QCOMPARE(dialog.findChild<QGroupBox*>("RadioGroup1")->title(), QString("Arbeitsmodus"));
        QCOMPARE(dialog.findChild<QRadioButton*>("RadioButton1")->text(), QString("nur Lesen"));
        QCOMPARE(dialog.findChild<QRadioButton*>("RadioButton2")->text(), QString("Setzen und Lesen"));
        QCOMPARE(dialog.findChild<QTimer*>("Timer1"), dialog.Timer1());
        QCOMPARE(dialog.Timer1()->interval(), 1000);
        // Active because the fixture switched the model's timer on before the dialog was built.
        QVERIFY(dialog.Timer1()->isActive());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        // Equal minimum and maximum mean a fixed size. The layout is computed once from the font
        // and has no rule for a resized window.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    void layoutFollowsTheMargins() {
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        const auto* device = dialog.findChild<QGroupBox*>("GroupBox1");
        const auto* mode = dialog.findChild<QGroupBox*>("RadioGroup1");
        const auto* date = dialog.findChild<QGroupBox*>("GroupBox2");
        const auto* reader = dialog.findChild<QGroupBox*>("GroupBox3");
        const auto* cancel = dialog.findChild<QPushButton*>("BtnCancel");
        const auto* help = dialog.findChild<QPushButton*>("BtnHelp");
        const auto* ok = dialog.findChild<QPushButton*>("BtnOK");
        // Both margins are taken from the device group, the same place ArrangeSetVexaForm reads
        // them from. The checks below hold for whatever font and margins the platform gives, since
        // they compare relations and not pixel values.
        const int m = device->x();
        const int t = device->y();
        QCOMPARE(mode->parentWidget(), device);
        QCOMPARE(date->parentWidget(), device);
        QCOMPARE(mode->x(), m);
        // Mode and date group lie side by side in the device group's coordinates. With a margin of
        // 8 and a mode group 150 wide, the date group starts at 166, which is 8 beyond the mode
        // group's right edge.
        QCOMPARE(date->x(), 2 * m + mode->width());
        QCOMPARE(device->width(), date->x() + date->width() + m);
        QCOMPARE(device->height(), mode->y() + mode->height() + 2 * t);
        QCOMPARE(reader->x(), device->x());
        QCOMPARE(reader->width(), device->width());
        QCOMPARE(reader->y(), device->y() + device->height() + t);
        for (const QPushButton* button : {cancel, help, ok})
            QCOMPARE(button->y(), reader->y() + reader->height() + 2 * t);
        QCOMPARE(dialog.height(), ok->y() + ok->height() + t);
        QCOMPARE(dialog.width(), device->width() + 2 * m);
        // The same integer division as in the layout, so an odd remainder is rounded the same way
        // on both sides.
        QCOMPARE(help->x(), (dialog.width() - help->width()) / 2);
        QCOMPARE(dialog.width() - (ok->x() + ok->width()), cancel->x());
        // Every control lies inside its parent.
        for (const QWidget* child : dialog.findChildren<QWidget*>()) {
            // A child that is a window of its own has screen coordinates, which say nothing about
            // its parent's area.
            if (child->isWindow() || child->parentWidget() == nullptr) continue;
            // A child's geometry is given in its parent's coordinates, so it is compared with the
            // parent's rect, which starts at 0,0.
            QVERIFY2(child->parentWidget()->rect().contains(child->geometry()),
                     qPrintable(child->objectName()));
        }
    }

    void showsTheModelsValues_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << int(SetVexaField::Edit1) << "000000012345";
        // Date and time arrive as two values and share one field, joined by a blank.
        QTest::newRow("date and time") << int(SetVexaField::Edit2) << "24.12.1999 23:59:59";
        QTest::newRow("reader") << int(SetVexaField::Edit3) << "TOUR 7";
        QTest::newRow("access code") << int(SetVexaField::Edit4) << "00001234";
        QTest::newRow("I/O mark") << int(SetVexaField::Edit5) << "31";
        // The device sends 123; the field shows it as 1.23 with a leading blank, which belongs to
        // the expected text.
        QTest::newRow("version") << int(SetVexaField::Edit6) << " 1.23";
    }
    void showsTheModelsValues() {
        QFETCH(int, field);
        QFETCH(QString, text);
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QCOMPARE(dialog.Edit(static_cast<SetVexaField>(field))->text(), text);
    }

    void showsTheMode_data() {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("setAndRead");
        QTest::newRow("read only") << "0" << false;
        QTest::newRow("set and read") << "1" << true;
        // A value that cannot be read as a number falls back to the mode that allows less.
        QTest::newRow("not a number") << "x" << false;
    }
    void showsTheMode() {
        QFETCH(QString, rights);
        QFETCH(bool, setAndRead);
        Fixture fixture(VexaLines(rights.toStdString()));
        TFrmSetVexa dialog(fixture.model);
        QCOMPARE(dialog.findChild<QRadioButton*>("RadioButton2")->isChecked(), setAndRead);
        // Checking both buttons also catches a state in which neither or both are set.
        QCOMPARE(dialog.findChild<QRadioButton*>("RadioButton1")->isChecked(), !setAndRead);
    }

    void typingKeepsRefusedCharactersOut_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter in the number") << int(SetVexaField::Edit1) << "12a3"
                                              << "123";
        // Digits, point, colon and blank pass, while the hyphen and the letter are dropped.
        // Half-typed dates must pass too, since the date as a whole is checked on OK.
        QTest::newRow("date characters") << int(SetVexaField::Edit2) << "1.2.2000 1:2-x"
                                         << "1.2.2000 1:2";
        // The underscore, @ and the blank pass, the hyphen and the exclamation mark do not. The
        // trailing blank stays in the text.
        QTest::newRow("reader name") << int(SetVexaField::Edit3) << "Tour_7@ -!"
                                     << "Tour_7@ ";
        QTest::newRow("letters in the access code") << int(SetVexaField::Edit4) << "ab!c"
                                                    << "ab!c";
        QTest::newRow("I/O mark") << int(SetVexaField::Edit5) << "2x5"
                                  << "25";
        // All four characters are digits, so it is the length limit of three that drops the last
        // one.
        QTest::newRow("too long") << int(SetVexaField::Edit5) << "1234"
                                  << "123";
    }
    void typingKeepsRefusedCharactersOut() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        const auto which = static_cast<SetVexaField>(field);
        TypeInto(dialog.Edit(which), typed);
        QCOMPARE(dialog.Edit(which)->text(), shown);
        // The field and the model must agree after the typing, because the checks and writes on OK
        // work from the model.
        QCOMPARE(QString::fromStdString(fixture.model.Text(which)), shown);
    }

    void escapePutsBackTheTextOnEntry() {
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        QLineEdit* reader = dialog.Edit(SetVexaField::Edit3);
        TypeInto(reader, "NEU");
        QCOMPARE(reader->text(), QString("NEU"));
        QTest::keyClick(reader, Qt::Key_Escape);
        QCOMPARE(reader->text(), QString("TOUR 7"));
        QCOMPARE(fixture.model.Text(SetVexaField::Edit3), std::string("TOUR 7"));
        // QDialog by itself closes on Escape. The key must be held back by the field, or the first
        // Escape would throw away all input and not just this field's.
        QVERIFY(dialog.isVisible());
        QVERIFY(!fixture.model.Closed());
    }

    // A message box or another program taking the activation is no move
    // between fields: the text on entry stays the one Escape puts back.
    void windowDeactivationKeepsTheEntryText() {
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        QLineEdit* reader = dialog.Edit(SetVexaField::Edit3);
        TypeInto(reader, "NEU");
        {
            // The second window takes the activation and is destroyed at the end of the block. If
            // the focus coming back counted as a new entry, "NEU" would become the text on entry
            // and Escape would no longer bring back "TOUR 7".
            QWidget other;
            QVERIFY(ShowActive(other));
        }
        QVERIFY(ShowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), reader);
        QTest::keyClick(reader, Qt::Key_Escape);
        QCOMPARE(reader->text(), QString("TOUR 7"));
    }

    void refusedInputKeepsTheDialogOpen_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // 255 is the highest value accepted, so 256 is the first one refused. It has three digits
        // and passes the length limit, which leaves the check on OK to stop it.
        QTest::newRow("I/O mark 256") << int(SetVexaField::Edit5) << "256"
                                      << "Fehler in I/O-Marke: Wert ist größer als 255";
        // An empty field is refused as well; the message quotes the text as it stands, here as two
        // quotes with nothing between them.
        QTest::newRow("empty device number") << int(SetVexaField::Edit1) << ""
                                             << "Fehler in Gerätenummer: '' ist kein gültiger Integerwert";
        QTest::newRow("date without time") << int(SetVexaField::Edit2) << "99.99.9999"
                                           << "Fehler in Datum/Uhrzeit: '99.99.9999' ist keine gültige "
                                              "Datums- und Uhrzeitangabe";
    }
    void refusedInputKeepsTheDialogOpen() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        const auto which = static_cast<SetVexaField>(field);
        TypeInto(dialog.Edit(which), typed);
        // Moves the focus away before OK. The three refused fields are others than Edit3, so the
        // focus check at the end shows that the dialog itself went back to the faulty field.
        dialog.findChild<QLineEdit*>("Edit3")->setFocus(Qt::TabFocusReason);

        QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);

        // One box for one faulty field: the check on OK must not report the same text twice.
        QCOMPARE(fixture.host.Boxes().size(), std::size_t{1});
        QCOMPARE(BoxText(fixture.host, 0), message);
        QCOMPARE(fixture.host.Boxes()[0].Caption, std::string(kSetVexaCaption));
        QCOMPARE(fixture.host.Boxes()[0].Kind, MessageKind::Error);
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::focusWidget(), dialog.Edit(which));
        // The dialog stays open and nothing has been written, so a refused value leaves the device
        // as it was.
        QCOMPARE(Written(fixture.link), QStringList());
    }

    void okWithoutChangesWritesNothing() {
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        // Going through the date field without a change is no change.
        dialog.Edit(SetVexaField::Edit2)->setFocus(Qt::TabFocusReason);
        dialog.Edit(SetVexaField::Edit3)->setFocus(Qt::TabFocusReason);

        QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog's result and the model's result are kept separately; the operation reads the
        // model's, so both must say OK.
        QCOMPARE(fixture.model.ModalResult(), TModalResult::Ok);
        QCOMPARE(Written(fixture.link), QStringList());
        QCOMPARE(fixture.host.Boxes().size(), std::size_t{0});
    }

    void changedValuesAreWritten_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("reader name") << int(SetVexaField::Edit3) << "TOUR 8"
                                     << QStringList{QString::number(WV_READER) + ":TOUR 8"};
        // Date and time go out as a single write under one identifier, not as two.
        QTest::newRow("date and time") << int(SetVexaField::Edit2) << "01.02.2003 04:05:06"
                                       << QStringList{QString::number(WV_DATETIME) + ":01.02.2003 04:05:06"};
    }
    void changedValuesAreWritten() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, writes);
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        TypeInto(dialog.Edit(static_cast<SetVexaField>(field)), typed);
        QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
        // Comparing the whole list also shows that the unchanged fields are not written along with
        // the changed one.
        QCOMPARE(Written(fixture.link), writes);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void setAndReadWritesOne() {
        // Starts in read-only mode, so choosing the second button is a real change. With the
        // default lines the mode would already be set and nothing would be written.
        Fixture fixture(VexaLines("0"));
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        QTest::mouseClick(dialog.findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
        // The index counts from 0, so RadioButton2 has index 1, which is also the value written
        // for the mode.
        QCOMPARE(fixture.model.RadioIndex(), 1);
        QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
        QCOMPARE(Written(fixture.link), QStringList{QString::number(WV_RIGHTS) + ":1"});
        QCOMPARE(fixture.host.Boxes().size(), std::size_t{0});
    }

    void cancelWritesNothing() {
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        // The changed text has already reached the model, as typing passes it on key by key. Only
        // the Cancel result keeps it from being written.
        TypeInto(dialog.Edit(SetVexaField::Edit3), "ANDERS");
        QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(fixture.model.ModalResult(), TModalResult::Cancel);
        QCOMPARE(Written(fixture.link), QStringList());
    }

    void timerAdvancesTheClock_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("next second") << "01.01.2000"
                                     << "10:00:00"
                                     << "01.01.2000 10:00:01";
        // 23:59:59 plus one second is 00:00:00 on the next day. At exactly midnight the field
        // shows just the date, so the expected text has no time part.
        QTest::newRow("midnight shows the date alone") << "24.12.1999"
                                                       << "23:59:59"
                                                       << "25.12.1999";
    }
    void timerAdvancesTheClock() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, shown);
        Fixture fixture(VexaLines("1", date.toStdString(), time.toStdString()));
        TFrmSetVexa dialog(fixture.model);
        // Raises the timer's signal through the meta object, because QTimer::timeout is private
        // and cannot be emitted from here. The test so gets its tick without waiting a second.
        QVERIFY(QMetaObject::invokeMethod(dialog.Timer1(), "timeout"));
        QCOMPARE(dialog.Edit(SetVexaField::Edit2)->text(), shown);
        // The first tick checks the connection.
        QCOMPARE(fixture.link.Checks, 1);
        // An intact connection keeps the timer running for the next second.
        QVERIFY(dialog.Timer1()->isActive());
    }

    void lostLinkClosesTheDialog() {
        Fixture fixture;
        // Must be set before the tick, since the first tick already asks the link and gets this
        // result.
        fixture.link.CheckResults = {DRV_E_TIMEOUT};
        TFrmSetVexa dialog(fixture.model);
        QVERIFY(ShowActive(dialog));
        // Leaves an unsaved change in the dialog, so the empty list of writes at the end shows
        // that losing the link discards it.
        TypeInto(dialog.Edit(SetVexaField::Edit3), "ANDERS");

        QVERIFY(QMetaObject::invokeMethod(dialog.Timer1(), "timeout"));

        QCOMPARE(fixture.host.Boxes().size(), std::size_t{1});
        QCOMPARE(BoxText(fixture.host, 0), QString("Verbindung zum Vexa abgebrochen!"));
        QCOMPARE(fixture.host.Boxes()[0].Kind, MessageKind::Error);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // With the timer stopped no later tick can report the loss a second time.
        QVERIFY(!dialog.Timer1()->isActive());
        QVERIFY(fixture.model.LinkLost());
        QCOMPARE(Written(fixture.link), QStringList());
    }

    void helpOpensItsContext() {
        Fixture fixture;
        QList<int> contexts;
        TFrmSetVexa dialog(fixture.model, nullptr, [&contexts](int context) { contexts << context; });
        QTest::mouseClick(dialog.findChild<QPushButton*>("BtnHelp"), Qt::LeftButton);
        QCOMPARE(contexts, QList<int>{700});
        // Opening the help is no answer to the dialog: the model stays open and the input remains.
        QVERIFY(!fixture.model.Closed());
    }

    void runnerReturnsWhenTheModelHasClosed() {
        Fixture fixture;
        // Set up before the runner is called, since that call blocks until the dialog has closed.
        // The click runs in the dialog's own event loop.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TFrmSetVexa*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QTest::mouseClick(dialog->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
        });
        // The dialog lives only inside this call, so what happened to it is read from the model
        // afterwards.
        SetVexaDialogRunner(nullptr)(fixture.model);
        QVERIFY(fixture.model.Closed());
        QCOMPARE(fixture.model.ModalResult(), TModalResult::Cancel);
    }

    // Without driver libraries the operation ends before its dialog: the
    // program's general error display shows why, not a box of the dialog.
    void actionReportsAMissingDriver() {
        QTemporaryDir programDir;
        QVERIFY(programDir.isValid());
        ScriptedHost host;
        // The directory exists but is empty, so the operation fails for want of a driver and not
        // because of a bad path. It never gets as far as using the port.
        DialogFrontEndParts frontEnd{host, nullptr, programDir.path().toStdString() + "/", {}};
        AppSettings settings;
        settings.ComPort = "/dev/null";

        const SetVexaOutcome outcome = RunSetVexaAction(frontEnd, settings);

        QCOMPARE(outcome.End, SetVexaEnd::Failed);
        QCOMPARE(host.Boxes().size(), std::size_t{1});
        // The empty caption tells this box from those of the dialog, which carry kSetVexaCaption.
        QCOMPARE(host.Boxes()[0].Caption, std::string());
        // Only the fixed beginning is compared; what follows the quote can differ between
        // machines.
        QVERIFY2(BoxText(host, 0).startsWith("Fehler: '"), qPrintable(BoxText(host, 0)));
    }

    // The form's own texts come from its class context, the check's message
    // from the core: both from the one English module.
    void englishUsersSeeTheFormAndItsChecksInEnglish() {
        constexpr int32_t kEnglish = 1033;
        LanguageSwitch language;
        // The module has to be installed before the dialog is built, because the form takes its
        // texts during construction.
        language.Install(
            LoadLanguageModule(QString::fromStdString(testsupport::BinDir() + "/vexawork"), kEnglish));
        // Without this check a module that failed to load would show up as a series of wrong texts
        // further down.
        QVERIFY(language.Current() != nullptr);
        Fixture fixture;
        TFrmSetVexa dialog(fixture.model);
        QCOMPARE(dialog.windowTitle(), QString("Set values in the Vexa"));
        QCOMPARE(dialog.findChild<QRadioButton*>("RadioButton2")->text(), QString("Set and read"));
        QCOMPARE(LabelFor(dialog, dialog.Edit(SetVexaField::Edit4))->text(), QString("Access code"));

        // Sets the model directly, as the dialog is not shown and typing is not the subject here;
        // accept then runs the same check as the OK button.
        fixture.model.SetText(SetVexaField::Edit5, "256");
        dialog.accept();
        QCOMPARE(fixture.host.Boxes().size(), std::size_t{1});
        QCOMPARE(fixture.host.Boxes()[0].Caption, std::string("Set values in the Vexa"));
        QCOMPARE(BoxText(fixture.host, 0), QString("Error in I/O mark: value is greater than 255"));

        // Gathers the visible texts, one per line, so that a failure lists the lines that are
        // still German. The fields' contents are left out: they are values from the device and are
        // not translated.
        QStringList shown{dialog.windowTitle(), BoxText(fixture.host, 0)};
        for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
            shown << group->title();
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            shown << label->text();
        // QAbstractButton covers the push buttons and the radio buttons in one search.
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            shown << button->text();
        const std::string german = testsupport::LinesWithGerman(shown.join('\n').toStdString());
        QVERIFY2(german.empty(), german.c_str());
    }
};

} // namespace vexa

// Supplies main with a QApplication and runs the private slots, pairing each test with its _data
// slot by name; renaming one without the other would cut the test off from its rows.
QTEST_MAIN(vexa::FrmSetVexaTest)
#include "FrmSetVexaTest.moc"
