// The program's base exception class and the general conversion errors.
// Every module derives its own small family from Exception; the message is
// the German text shown to the user (UTF-8).
#pragma once

#include <exception>
#include <string>

namespace vexa {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// Conversion of a text to a number or date failed, or a format string does
// not fit its arguments.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A stream could not deliver the bytes asked for ("Stream-Read-Fehler").
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A stream could not take the bytes written to it ("Stream-Schreibfehler").
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

} // namespace vexa
