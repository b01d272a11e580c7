// The geometry of the dialog "Werte im Vexa setzen", derived from its font:
// every edit field and label is 1.4 times the font's height tall, and the
// groups, buttons and the dialog itself follow from the margins that the
// form gives the "Gerät" group.
#pragma once

class QDialog;
class QFont;

namespace Ui {
class TFrmSetVexa;
}

namespace vexa {

// 1.4 × the font's character height in pixels, rounded.
int SetVexaControlHeight(const QFont& font);

// Places every control and fixes the dialog's size.
void ArrangeSetVexaForm(QDialog& form, Ui::TFrmSetVexa& ui);

} // namespace vexa
