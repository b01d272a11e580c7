// SetVexaModel: everything the set-values dialog decides, without widgets.
// The Qt dialog TFrmSetVexa renders it and forwards its events here; the
// console front end and the tests drive it directly.
//
// Texts of the fields are UTF-8 as the person sees them; the Vexa's values
// (FValues) are the driver's code page 1252 bytes. Message boxes go to the
// operation's host; the view learns of changes through the listener.
#pragma once

#include "host/OperationHost.hpp"
#include "setvalues/SetVexaForm.hpp"
#include "setvalues/VexaLink.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

enum class TModalResult { None, Ok, Cancel };

// Millisecond tick count, 32-bit (the link check compares it unsigned).
using TickSource = std::function<uint32_t()>;

// What a view must follow beyond the texts it reads back after each event.
class SetVexaListener {
public:
    virtual ~SetVexaListener() = default;
    // The model changed the text of a field (fill, clock, Escape).
    virtual void TextChanged(SetVexaField /*field*/) {}
    // A failed check: bring the dialog to the front and focus this field.
    virtual void FocusRequested(SetVexaField /*field*/) {}
    // The dialog is closed with this result (OK after the writes).
    virtual void Closed(TModalResult /*result*/) {}
};

// One value written on OK.
struct SetVexaValue {
    const char* Name; // in the error message
    const char* Key;  // compared in FValues
    int32_t Identifier;
    // Why the protocol driver refuses a text for it (DRV_E_VALUE): what the
    // Vexa's field can hold.
    const char* Holds;
};

// The Vexa keeps two-digit years and reads them in this window; a date
// outside it would come back as another year (2124 as 2024).
inline constexpr int kVexaFirstYear = 1980;
inline constexpr int kVexaLastYear = 2079;

class SetVexaModel {
public:
    // Every field empty, the timer off, FNextCheck 0. link and host must
    // outlive the model.
    SetVexaModel(OperationHost& host, VexaLink& link, TickSource tickCount = {});

    // FValues: the Vexa's NAME=VALUE lines from the connection; the old
    // value of every write.
    void SetValues(std::vector<std::string> lines) { values_ = std::move(lines); }
    const std::vector<std::string>& Values() const { return values_; }

    // Fills the fields from FValues and clears FDateChanged.
    void FormShow();

    // Timer1: 1000 ms, off at creation.
    void SetTimerEnabled(bool enabled) { timerEnabled_ = enabled; }
    bool TimerEnabled() const { return timerEnabled_; }
    // One tick: advances the clock in Edit2 unless it has the focus; when
    // the check is due, checks the connection and, when it is lost, shows
    // "Verbindung zum Vexa abgebrochen!" and closes with Cancel.
    void TimerTick();

    // The fields.
    const std::string& Text(SetVexaField field) const { return texts_[Index(field)]; }
    // The widget's text changed (the person typed or pasted). Cut to the
    // field's maximum length as the edit control does; false when it was
    // cut or the field is read-only (then unchanged).
    bool SetText(SetVexaField field, std::string_view text);
    int RadioIndex() const { return radioIndex_; }
    void SetRadioIndex(int index);

    // Focus events of the edit fields. Enter stores the text in
    // FEntryText; leaving Edit2 with another text sets FDateChanged. An
    // event that repeats the current focus state is ignored.
    void EditEnter(SetVexaField field);
    void EditExit(SetVexaField field);
    std::optional<SetVexaField> Focused() const { return focused_; }

    // A key typed into a field: true when it goes into the field. Escape
    // puts FEntryText back and is discarded; Backspace passes; any other key
    // only when the field's Tag allows it.
    bool EditKeyPress(SetVexaField field, char32_t key);

    // The person goes into the field, selects everything, types text and
    // leaves it: refused characters and those beyond the maximum length are
    // dropped. True when every character was taken.
    bool TypeInto(SetVexaField field, std::string_view text);

    // Closing. OK checks the input first (a failure shows its message,
    // focuses the field and keeps the dialog open: false); a date and time
    // outside the Vexa's years kVexaFirstYear to kVexaLastYear fails like
    // one that is no date. Then OK writes the changed values and, when it
    // was edited, the date and time; each failed write shows "Fehler beim
    // Setzen des Wertes %s", followed by ": " and why (what the Vexa's field
    // holds for a refused text, else the driver result's text). Cancel
    // closes without writing.
    bool RequestClose(TModalResult result);
    bool CloseQuery(TModalResult result);
    void FormClose(TModalResult result);

    // The write of one value: 0 without a driver call when newText equals
    // the old value of key exactly; else the driver's result.
    int32_t SetValue(const std::string& name, const std::string& key, const std::string& newText,
                     int32_t identifier);

    bool Closed() const { return modalResult_ != TModalResult::None; }
    TModalResult ModalResult() const { return modalResult_; }
    bool LinkLost() const { return linkLost_; }
    bool DateChanged() const { return dateChanged_; }
    const std::string& EntryText() const { return entryText_; }
    uint32_t NextCheck() const { return nextCheck_; }
    // Driver writes that succeeded, and the names of those that failed.
    int WriteCount() const { return writeCount_; }
    const std::vector<std::string>& FailedWrites() const { return failedWrites_; }

    void SetListener(SetVexaListener* listener) { listener_ = listener; }

    // The five values written in order, and the date and time.
    static const std::array<SetVexaValue, 5>& OrderedValues();
    static const SetVexaValue& DateTimeValue();

    // Edit6's text for a VEXASWVERSION value: hundredths as "%5.2f", "??.??"
    // when it is not an integer.
    static std::string VersionText(std::string_view value);

private:
    static std::size_t Index(SetVexaField field) { return static_cast<std::size_t>(field); }
    std::string Value(std::string_view key) const;
    void ChangeText(SetVexaField field, std::string text);
    void ShowError(const std::string& text);
    bool CheckField(SetVexaField field, const std::string& messagePattern,
                    const std::function<void()>& check);
    void Close(TModalResult result);
    void FocusField(SetVexaField field);
    std::string ValueText(std::size_t order) const;
    // The write without comparing: the driver's result.
    int32_t SendValue(const std::string& name, const std::string& newText, int32_t identifier);
    // The message of a failed write of newText for value with result rc.
    static std::string WriteErrorText(const SetVexaValue& value, const std::string& newText, int32_t rc);

    OperationHost& host_;
    VexaLink& link_;
    TickSource tickCount_;
    SetVexaListener* listener_ = nullptr;

    std::array<std::string, kSetVexaFieldCount> texts_;
    int radioIndex_ = 0;
    std::optional<SetVexaField> focused_;
    bool timerEnabled_ = false;

    std::vector<std::string> values_; // FValues
    bool dateChanged_ = false;        // FDateChanged
    std::string entryText_;           // FEntryText
    uint32_t nextCheck_ = 0;          // FNextCheck

    std::string errorText_; // the message SetValue prepared
    TModalResult modalResult_ = TModalResult::None;
    bool linkLost_ = false;
    int writeCount_ = 0;
    std::vector<std::string> failedWrites_;
};

} // namespace vexa
