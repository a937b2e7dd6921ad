#pragma once

#include <exception>
#include <string>

// Base of every error the program reports to the user. The message is the text
// shown unchanged; it uses "\r" as line break (the display turns it into a
// line break).
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : fMessage(std::move(message)) {}

    const std::string& Message() const { return fMessage; }
    const char* what() const noexcept override { return fMessage.c_str(); }

private:
    std::string fMessage;
};

// A text could not be converted to a number or a number to a text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file could not be opened, read or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

// A list was indexed outside its entries.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A value was asked for as a kind its holder does not hold.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// A number does not fit the range it must be stored in.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") {}
    using Exception::Exception;
};

// A contract check of the program failed.
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

// An operation was called that the object's kind does not provide.
class EAbstractError : public Exception {
public:
    EAbstractError() : Exception("Abstract Error") {}
    using Exception::Exception;
};
