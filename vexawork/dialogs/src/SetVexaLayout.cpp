#include "SetVexaLayout.hpp"

#include "ui_FrmSetVexa.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <QFontInfo>
#include <QFontMetrics>

namespace vexa {
namespace {

// The widest of the texts the date field shows: date, blank, time.
constexpr const char* kWidestDateTime = "00.00.0000 00:00:00";
// Characters an edit field of the device and reader groups at least shows.
constexpr int kMinEditChars = 14;

int Bottom(const QWidget* widget) {
    return widget->y() + widget->height();
}

int Right(const QWidget* widget) {
    return widget->x() + widget->width();
}

// The first row of controls below a group's title.
int FirstRowTop(const QGroupBox* group, int gap) {
    return group->contentsMargins().top() + gap;
}

struct RowGeometry {
    int LabelLeft;
    int LabelWidth;
    int EditLeft;
    int Height;
};

void PlaceRow(QLabel* label, QLineEdit* edit, int top, int editWidth, const RowGeometry& row) {
    label->setGeometry(row.LabelLeft, top, row.LabelWidth, row.Height);
    edit->setGeometry(row.EditLeft, top, editWidth, row.Height);
}

} // namespace

int SetVexaControlHeight(const QFont& font) {
    // The character height without the internal leading, as a pixel size.
    const int fontHeight = std::abs(QFontInfo(font).pixelSize());
    return static_cast<int>(std::lround(1.4 * fontHeight));
}

void ArrangeSetVexaForm(QDialog& form, Ui::TFrmSetVexa& ui) {
    const QFontMetrics metrics(form.font());
    const int m = ui.GroupBox1->x();
    const int t = ui.GroupBox1->y();
    const int h = SetVexaControlHeight(form.font());
    const int gap = std::max(2, t / 2);

    int labelWidth = 0;
    for (const QLabel* label : {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label5})
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label->text()));
    const RowGeometry row{m, labelWidth, m + labelWidth + m, h};
    const int minEditWidth = metrics.averageCharWidth() * kMinEditChars;

    // "Gerät": number and version, then the mode group and the date group
    // side by side.
    const int modeTop = FirstRowTop(ui.GroupBox1, gap) + 2 * (h + gap);
    int radioWidth = 0;
    int radioHeight = h;
    for (const QRadioButton* button : {ui.RadioButton1, ui.RadioButton2}) {
        radioWidth = std::max(radioWidth, button->sizeHint().width());
        radioHeight = std::max(radioHeight, button->sizeHint().height());
    }
    const int radioTop = FirstRowTop(ui.RadioGroup1, gap);
    ui.RadioButton1->setGeometry(m, radioTop, radioWidth, radioHeight);
    ui.RadioButton2->setGeometry(m, radioTop + radioHeight + gap, radioWidth, radioHeight);
    const int modeHeight =
        std::max(Bottom(ui.RadioButton2) + gap + ui.RadioGroup1->contentsMargins().bottom(),
                 FirstRowTop(ui.GroupBox2, gap) + h + gap + ui.GroupBox2->contentsMargins().bottom());
    ui.RadioGroup1->setGeometry(m, modeTop, radioWidth + 2 * m, modeHeight);

    const int dateLeft = 2 * m + ui.RadioGroup1->width();
    int dateWidth = metrics.horizontalAdvance(QString::fromLatin1(kWidestDateTime)) +
                    2 * metrics.averageCharWidth() + 2 * m;
    // The group is as wide as its rows need.
    dateWidth = std::max(dateWidth, row.EditLeft + minEditWidth - dateLeft);
    ui.GroupBox2->setGeometry(dateLeft, modeTop, dateWidth, modeHeight);
    ui.Edit2->setGeometry(m, FirstRowTop(ui.GroupBox2, gap), dateWidth - 2 * m, h);

    const int groupWidth = Right(ui.GroupBox2) + m;
    ui.GroupBox1->setGeometry(m, t, groupWidth, Bottom(ui.RadioGroup1) + 2 * t);
    const int editWidth = groupWidth - row.EditLeft - m;
    const int deviceTop = FirstRowTop(ui.GroupBox1, gap);
    PlaceRow(ui.Label1, ui.Edit1, deviceTop, editWidth, row);
    PlaceRow(ui.Label2, ui.Edit6, deviceTop + h + gap, editWidth, row);

    // "Auslesen": name, access code and I/O mark under the device group.
    const int readerTop = FirstRowTop(ui.GroupBox3, gap);
    PlaceRow(ui.Label3, ui.Edit3, readerTop, editWidth, row);
    PlaceRow(ui.Label4, ui.Edit4, readerTop + h + gap, editWidth, row);
    PlaceRow(ui.Label5, ui.Edit5, readerTop + 2 * (h + gap), editWidth, row);
    ui.GroupBox3->setGeometry(m, Bottom(ui.GroupBox1) + t, groupWidth,
                              Bottom(ui.Edit5) + gap + ui.GroupBox3->contentsMargins().bottom());

    // The buttons: Abbruch at the left margin, Hilfe centred, OK as far
    // from the right edge as Abbruch from the left.
    int buttonWidth = 0;
    int buttonHeight = 0;
    for (const QPushButton* button : {ui.BtnCancel, ui.BtnHelp, ui.BtnOK}) {
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
        buttonHeight = std::max(buttonHeight, button->sizeHint().height());
    }
    const int clientWidth = groupWidth + 2 * m;
    const int buttonTop = Bottom(ui.GroupBox3) + 2 * t;
    ui.BtnCancel->setGeometry(m, buttonTop, buttonWidth, buttonHeight);
    ui.BtnHelp->setGeometry((clientWidth - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight);
    ui.BtnOK->setGeometry(clientWidth - ui.BtnCancel->x() - buttonWidth, buttonTop, buttonWidth,
                          buttonHeight);

    form.setFixedSize(clientWidth, buttonTop + buttonHeight + t);
}

} // namespace vexa
