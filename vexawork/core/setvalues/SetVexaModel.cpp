/*
 * Holds the dialog's state and decides what each event does to it. SetValues must come before
 * FormShow, which turns the connection's lines into field texts; typing, focus and timer events
 * then change those texts, and ChangeText reports the model's own changes to the listener.
 * RequestClose runs CloseQuery, and only when that passes does FormClose write over the link and
 * Close record the result. entryText_ ties the focus events to Escape and to dateChanged_, which
 * decides whether OK sends the date.
 */
#include "setvalues/SetVexaModel.hpp"

#include "binding/DriverErrorText.hpp"
#include "devicedata/DeviceDataLines.hpp"
#include "setvalues/FieldChars.hpp"
#include "setvalues/Utf8Chars.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <exception>
#include <utility>

namespace vexa {

namespace {

constexpr char32_t kEscape = 0x1B;
constexpr char32_t kBackspace = 0x08;
// TDateTime counts in days, so one second is 1/86400.
constexpr TDateTime kOneSecond = 1.0 / 86400.0;

// Names and reasons are German sources, shown through Tr("SetValues", ...).
const std::array<SetVexaValue, 5> kOrderedValues{{
    {VEXA_TEXT_NOOP("SetValues", "Seriennummer"), "VEXASERIALNO", WV_SERIALNO,
     VEXA_TEXT_NOOP("SetValues", "das Vexa nimmt nur eine Zahl von 0 bis 999999999999")},
    {VEXA_TEXT_NOOP("SetValues", "Ausleser"), "VEXAREADER", WV_READER,
     VEXA_TEXT_NOOP("SetValues", "das Vexa nimmt höchstens 12 Zeichen")},
    {VEXA_TEXT_NOOP("SetValues", "Zutrittscode"), "VEXAZUTCODE", WV_ACCESSCODE,
     VEXA_TEXT_NOOP("SetValues", "das Vexa nimmt nur eine Zahl von 0 bis 99999999 (höchstens 8 Ziffern)")},
    {VEXA_TEXT_NOOP("SetValues", "I/O-Marke"), "VEXAIOSIGN", WV_IOSIGN,
     VEXA_TEXT_NOOP("SetValues", "das Vexa nimmt nur eine Zahl von 0 bis 255")},
    {VEXA_TEXT_NOOP("SetValues", "Rechte für Ausleser"), "VEXARIGHTS", WV_RIGHTS,
     VEXA_TEXT_NOOP("SetValues", "das Vexa nimmt nur 0 oder 1")},
}};
// Kept out of kOrderedValues because FormClose sends it without comparing it to the old value.
const SetVexaValue kDateTimeValue{VEXA_TEXT_NOOP("SetValues", "Datum und Uhrzeit"), "VEXADATE", WV_DATETIME,
                                  VEXA_TEXT_NOOP("SetValues", "das Vexa nimmt nur ein Datum mit Uhrzeit")};

// The longest text the write buffer holds, without its ending zero.
constexpr std::size_t kLongestValue = kWriteBufferSize - 1;

// Raises EConvertError for a date the Vexa would store as another year.
void CheckVexaYear(const std::string& text, TDateTime value) {
    const int year = DecodeDate(value).Year;
    if (year < kVexaFirstYear || year > kVexaLastYear) {
        throw EConvertError(
            Format(Tr("SetValues", "'%s' liegt nicht in den Jahren %d bis %d, die das Vexa speichern kann"),
                   {text, kVexaFirstYear, kVexaLastYear}));
    }
}

bool IsControlCharacter(char32_t ch) {
    return ch < 0x20 || ch == 0x7F;
}

} // namespace

SetVexaModel::SetVexaModel(OperationHost& host, VexaLink& link, TickSource tickCount)
    : host_(host), link_(link), tickCount_(tickCount ? std::move(tickCount) : TickSource(GetTickCount)) {}

const std::array<SetVexaValue, 5>& SetVexaModel::OrderedValues() {
    return kOrderedValues;
}

const SetVexaValue& SetVexaModel::DateTimeValue() {
    return kDateTimeValue;
}

// "312" gives 3.12, padded to five characters.
std::string SetVexaModel::VersionText(std::string_view value) {
    int32_t hundredths = 0;
    if (!TryStrToInt(value, hundredths)) return "??.??";
    return Format("%5.2f", {static_cast<double>(hundredths) / 100.0});
}

std::string SetVexaModel::Value(std::string_view key) const {
    return DeviceDataValue(values_, key);
}

// For changes the model makes itself, which the view cannot know of; SetText takes the text that
// comes from the view.
void SetVexaModel::ChangeText(SetVexaField field, std::string text) {
    texts_[Index(field)] = std::move(text);
    if (listener_ != nullptr) listener_->TextChanged(field);
}

void SetVexaModel::FormShow() {
    // SetValue converts back to code page 1252 before it compares, so a field left alone matches
    // its old value and is not written.
    auto shown = [this](std::string_view key) { return Cp1252ToUtf8(Value(key)); };
    ChangeText(SetVexaField::Edit1, shown("VEXASERIALNO"));
    ChangeText(SetVexaField::Edit2, shown("VEXADATE") + " " + shown(kTimeKey));
    ChangeText(SetVexaField::Edit3, shown("VEXAREADER"));
    ChangeText(SetVexaField::Edit4, shown("VEXAZUTCODE"));
    ChangeText(SetVexaField::Edit5, shown("VEXAIOSIGN"));
    ChangeText(SetVexaField::Edit6, VersionText(Value("VEXASWVERSION")));
    int32_t rights = 0;
    // Any nonzero number selects index 1; zero or a text that is no integer selects index 0.
    radioIndex_ = TryStrToInt(Value(kRightsKey), rights) && rights != 0 ? 1 : 0;
    dateChanged_ = false;
}

void SetVexaModel::TimerTick() {
    if (!timerEnabled_ || Closed()) return;

    // The clock pauses while Edit2 has the focus, so a tick cannot overwrite what is being typed.
    // A text that is no date stays as it is. Ticks do not set dateChanged_, so a running clock
    // alone does not cause a write.
    if (focused_ != SetVexaField::Edit2) {
        TDateTime shown = 0;
        if (TryStrToDateTime(Text(SetVexaField::Edit2), shown))
            ChangeText(SetVexaField::Edit2, DateTimeToStr(shown + kOneSecond));
    }

    // nextCheck_ starts at 0, so the first tick with a nonzero count checks at once. The next time
    // is taken after CheckLink returns: a count of 5000 then sets 35000, and the first tick above
    // that checks again.
    if (tickCount_() > nextCheck_) {
        if (link_.CheckLink() == DRV_OK) {
            nextCheck_ = tickCount_() + kLinkCheckInterval;
        } else {
            // Switched off before the message appears, so a tick that arrives while it is open
            // returns at once and does not report the loss again.
            timerEnabled_ = false;
            linkLost_ = true;
            ShowError(Tr("SetValues", kLinkLostText));
            Close(TModalResult::Cancel);
        }
    }
}

bool SetVexaModel::SetText(SetVexaField field, std::string_view text) {
    const SetVexaFieldInfo& info = FieldInfo(field);
    if (info.ReadOnly) return false;
    std::string kept =
        info.MaxLength > 0 ? Utf8Left(text, static_cast<std::size_t>(info.MaxLength)) : std::string(text);
    // kept is a leading part of text, so equal byte sizes mean that nothing was cut.
    const bool whole = kept.size() == text.size();
    texts_[Index(field)] = std::move(kept);
    // The view shows what it sent unless the model cut it.
    if (!whole && listener_ != nullptr) listener_->TextChanged(field);
    return whole;
}

void SetVexaModel::SetRadioIndex(int index) {
    // Other indexes, such as -1 for no selection, are ignored, so radioIndex_ stays 0 or 1.
    if (index == 0 || index == 1) radioIndex_ = index;
}

void SetVexaModel::EditEnter(SetVexaField field) {
    // A repeated enter must not replace entryText_, or Escape would restore the half-typed text
    // and an edit of the date could go unnoticed.
    if (focused_ == field) return;
    // Leaves the previous field first, while entryText_ still holds its starting text; EditExit
    // needs that to notice a changed date.
    if (focused_) EditExit(*focused_);
    focused_ = field;
    entryText_ = Text(field);
}

void SetVexaModel::EditExit(SetVexaField field) {
    if (focused_ != field) return;
    focused_.reset();
    // Restoring the old text in a later visit does not take the flag back; FormShow clears it.
    if (field == SetVexaField::Edit2 && Text(field) != entryText_) dateChanged_ = true;
}

bool SetVexaModel::EditKeyPress(SetVexaField field, char32_t key) {
    if (key == kEscape) {
        // entryText_ belongs to the focused field, so EditEnter must have run for this field
        // before.
        ChangeText(field, entryText_);
        return false;
    }
    if (key == kBackspace) return true;
    // The maximum length is not tested here; TypeInto and SetText apply it.
    return IsFieldCharacter(FieldInfo(field).Tag, key);
}

// Builds the new text from the accepted characters alone. "12a45" typed into Edit5 (digits, at
// most 3) drops the "a" and the "5", stores "124" and returns false.
bool SetVexaModel::TypeInto(SetVexaField field, std::string_view text) {
    const SetVexaFieldInfo& info = FieldInfo(field);
    if (info.ReadOnly) return false;
    EditEnter(field);
    std::string typed;
    int count = 0;
    bool all = true;
    // The control test has to come first in the condition: EditKeyPress would answer an Escape by
    // restoring the old text and would let a Backspace through as a character.
    for (const char32_t ch : Utf8CodePoints(text)) {
        // Control keys edit rather than type; none of them belongs in a value.
        const bool taken = !IsControlCharacter(ch) && EditKeyPress(field, ch) &&
                           (info.MaxLength == 0 || count < info.MaxLength);
        if (!taken) {
            all = false;
            continue;
        }
        AppendUtf8(typed, ch);
        ++count;
    }
    // Must precede EditExit, which compares the stored text with entryText_ to set dateChanged_.
    ChangeText(field, std::move(typed));
    EditExit(field);
    return all;
}

void SetVexaModel::ShowError(const std::string& text) {
    host_.ShowMessage(Tr("SetValues", kSetVexaCaption), text, MessageKind::Error);
}

void SetVexaModel::FocusField(SetVexaField field) {
    // Moves the model's focus even without a listener; when the view then reports the same focus,
    // EditEnter ignores it.
    EditEnter(field);
    if (listener_ != nullptr) listener_->FocusRequested(field);
}

bool SetVexaModel::CheckField(SetVexaField field, const std::string& messagePattern,
                              const std::function<void()>& check) {
    try {
        // A check signals bad input by throwing; the exception's text fills the %s of
        // messagePattern.
        check();
        return true;
    } catch (const std::exception& e) {
        ShowError(Format(messagePattern, {e.what()}));
        FocusField(field);
        return false;
    }
}

bool SetVexaModel::CloseQuery(TModalResult result) {
    if (result != TModalResult::Ok) return true;
    // OK pressed by the keyboard while Edit2 still has the focus: its change
    // counts as if the field had been left.
    if (focused_ == SetVexaField::Edit2 && Text(SetVexaField::Edit2) != entryText_) dateChanged_ = true;

    // The && chain stops at the first failure, so one OK shows one message and focuses one field.
    // Reader and access code have no check here; a refusal by the driver appears as a write error
    // in FormClose.
    return CheckField(SetVexaField::Edit1, Tr("SetValues", "Fehler in Gerätenummer: %s"),
                      [this] { StrToInt64(Text(SetVexaField::Edit1)); }) &&
           CheckField(SetVexaField::Edit2, Tr("SetValues", "Fehler in Datum/Uhrzeit: %s"),
                      [this] {
                          const std::string& text = Text(SetVexaField::Edit2);
                          // StrToDateTime throws first for a text that is no date, so the year
                          // check sees only real dates.
                          CheckVexaYear(text, StrToDateTime(text));
                      }) &&
           CheckField(SetVexaField::Edit5, Tr("SetValues", "Fehler in I/O-Marke: %s"), [this] {
               if (StrToInt(Text(SetVexaField::Edit5)) > 255)
                   throw EConvertError(Tr("SetValues", "Wert ist größer als 255"));
           });
}

std::string SetVexaModel::ValueText(std::size_t order) const {
    // The cases follow the order of kOrderedValues, with the rights as the last entry. Reordering
    // one without the other would send a text under the wrong identifier.
    switch (order) {
    case 0:
        return Text(SetVexaField::Edit1);
    case 1:
        return Text(SetVexaField::Edit3);
    case 2:
        return Text(SetVexaField::Edit4);
    case 3:
        return Text(SetVexaField::Edit5);
    default:
        return radioIndex_ == 1 ? "1" : "0";
    }
}

void SetVexaModel::FormClose(TModalResult result) {
    if (result == TModalResult::Ok) {
        std::vector<std::string> messages;
        int32_t rc = DRV_OK;
        // Stops at the first failed write: if the reader (order 1) fails, orders 2 to 4 are not
        // tried.
        for (std::size_t order = 0; order < kOrderedValues.size() && rc == DRV_OK; ++order) {
            const SetVexaValue& value = kOrderedValues[order];
            rc = SetValue(value.Name, value.Key, ValueText(order), value.Identifier);
            if (rc != DRV_OK) {
                failedWrites_.push_back(value.Name);
                messages.push_back(WriteErrorText(value, ValueText(order), rc));
            }
        }
        // The date and time go out even after a failed write; each failure
        // keeps its own message, so a good date write cannot hide one.
        // The Vexa's clock has run on since it was read, so an edited date
        // and time is sent even when it equals the old text.
        if (dateChanged_) {
            rc = SendValue(kDateTimeValue.Name, Text(SetVexaField::Edit2), kDateTimeValue.Identifier);
            if (rc != DRV_OK) {
                failedWrites_.push_back(kDateTimeValue.Name);
                messages.push_back(WriteErrorText(kDateTimeValue, Text(SetVexaField::Edit2), rc));
            }
        }
        // Shown only after the last write, so an open message does not hold up the date and time.
        for (const std::string& message : messages)
            ShowError(message);
    }
    Close(result);
}

bool SetVexaModel::RequestClose(TModalResult result) {
    // A second request after closing does nothing, so the values are not written twice.
    if (Closed()) return true;
    if (!CloseQuery(result)) return false;
    FormClose(result);
    return true;
}

int32_t SetVexaModel::SetValue(const std::string& name, const std::string& key, const std::string& newText,
                               int32_t identifier) {
    // Compares bytes, not numbers: "007" against an old "7" counts as changed and is sent.
    if (Utf8ToCp1252(newText) == Value(key)) {
        errorText_ =
            Format(Tr("SetValues", "Fehler beim Setzen des Wertes %s"), {Tr("SetValues", name.c_str())});
        return DRV_OK;
    }
    return SendValue(name, newText, identifier);
}

int32_t SetVexaModel::SendValue(const std::string& name, const std::string& newText, int32_t identifier) {
    errorText_ = Format(Tr("SetValues", "Fehler beim Setzen des Wertes %s"), {Tr("SetValues", name.c_str())});
    // The length is measured after conversion, since an umlaut takes two bytes in UTF-8 but one in
    // code page 1252.
    const std::string bytes = Utf8ToCp1252(newText);
    // A value that the write buffer cannot hold is refused, never cut.
    if (bytes.size() > kLongestValue) return DRV_E_VALUE;
    const int32_t rc = link_.WriteValue(identifier, bytes);
    // Unchanged values that SetValue skips are not counted.
    if (rc == DRV_OK) ++writeCount_;
    return rc;
}

std::string SetVexaModel::WriteErrorText(const SetVexaValue& value, const std::string& newText, int32_t rc) {
    std::string why = DriverErrorText(rc);
    // DRV_E_VALUE comes either from SendValue's own length test or from the link, so the length is
    // measured again to choose the reason.
    if (rc == DRV_E_VALUE) {
        why = Utf8ToCp1252(newText).size() > kLongestValue
                  ? Format(Tr("SetValues", "der Wert ist länger als %d Zeichen"), {kLongestValue})
                  : Tr("SetValues", value.Holds);
    }
    return Format(Tr("SetValues", "Fehler beim Setzen des Wertes %s: %s"),
                  {Tr("SetValues", value.Name), why});
}

void SetVexaModel::Close(TModalResult result) {
    modalResult_ = result;
    timerEnabled_ = false;
    // Reset directly rather than through EditExit, so closing does not alter dateChanged_. The
    // listener is called last, when the model already reports itself closed.
    focused_.reset();
    if (listener_ != nullptr) listener_->Closed(result);
}

} // namespace vexa
