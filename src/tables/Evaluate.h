#pragma once

#include "platform/Exception.h"

#include <string_view>

// Every number the user types, in an entry field or a table cell, is an
// arithmetic expression: '2*12.5', 'sqrt(2)/2', '$1F', '3!'. Numbers in it use
// the user's decimal separator (UserNumberFormat) unless the caller names
// another; the result is always finite.

// An entry that could not be taken; the message is shown to the user as it stands.
class EAssignError : public Exception {
public:
    using Exception::Exception;
};

// Evaluates a whole entry; raises EAssignError "Entry could not be evaluated:\r..." when refused.
double EvaluateExpression(std::string_view text);
double EvaluateExpression(std::string_view text, char decimalSeparator);

// Evaluates one operand: a number, "pi" or "e", a function applied to an
// operand ('sqrtsqrt16'), a factorial ('3!') or a hexadecimal integer ('$1f').
double EvaluateTerm(std::string_view text);
double EvaluateTerm(std::string_view text, char decimalSeparator);

// The factorial of an integral value with its sign kept ('-3' gives -6);
// raises EAssignError for a value with a fraction or a result too large for a double.
double Factorial(double x);
