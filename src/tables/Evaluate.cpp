#include "tables/Evaluate.h"

#include "platform/LetterCase.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

// The evaluator rewrites the text: every parenthesised group and every
// operation is computed and written back as a number with full precision,
// until one operand is left. The text form decides how minus signs and
// functions bind ('sin-1', '10-(0-5)'), so it is kept even though values could
// be carried as doubles.

namespace {

constexpr const char* kBlank = "entry cannot be blank";
constexpr const char* kParentheses = "() (parentheses) do not match";
constexpr const char* kInvalidExpression = "invalid expression";
constexpr const char* kInvalidCharacters = "invalid character(s) in expression";
constexpr const char* kInvalidHex = "invalid use of $ (hex function)";
constexpr const char* kFactorialOfFraction = "! (factoral) applicable to integers only";

[[noreturn]] void Refuse(const char* reason) {
    throw EAssignError(std::string("Entry could not be evaluated:\r") + reason);
}

// Infinity and NaN never leave the evaluator: the entry is refused instead.
double Finite(double value) {
    if (!std::isfinite(value))
        Refuse(kInvalidExpression);
    return value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "ceil" and "floor" give 32-bit integers; outside that range there is none.
double ToInt32Range(double value) {
    if (value < -2147483648.0 || value > 2147483647.0)
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

struct TFunction {
    std::string_view Name;
    double (*Apply)(double);
};

const TFunction kFunctions[] = {
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"cotan", [](double x) { return 1 / std::tan(x); }},
    {"sec", [](double x) { return 1 / std::cos(x); }},
    {"csc", [](double x) { return 1 / std::sin(x); }},
    {"cosec", [](double x) { return 1 / std::sin(x); }},
    {"arcsin", [](double x) { return std::asin(x); }},
    {"arccos", [](double x) { return std::acos(x); }},
    {"arctan", [](double x) { return std::atan(x); }},
    {"sinh", [](double x) { return std::sinh(x); }},
    {"cosh", [](double x) { return std::cosh(x); }},
    {"tanh", [](double x) { return std::tanh(x); }},
    {"arcsinh", [](double x) { return std::asinh(x); }},
    {"arccosh", [](double x) { return std::acosh(x); }},
    {"arctanh", [](double x) { return std::atanh(x); }},
    {"abs", [](double x) { return std::fabs(x); }},
    {"int", [](double x) { return std::trunc(x); }},
    {"frac", [](double x) { return x - std::trunc(x); }},
    // Half to even under the default rounding mode.
    {"round", [](double x) { return std::nearbyint(x); }},
    {"ceil", [](double x) { return ToInt32Range(std::ceil(x)); }},
    {"floor", [](double x) { return ToInt32Range(std::floor(x)); }},
    {"ln", [](double x) { return std::log(x); }},
    {"log", [](double x) { return std::log10(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
};

// The longest function name that begins the (lower-case) text, or none.
const TFunction* FunctionAtStart(std::string_view text) {
    const TFunction* found = nullptr;
    for (const TFunction& function : kFunctions)
        if (text.starts_with(function.Name) &&
            (!found || function.Name.size() > found->Name.size()))
            found = &function;
    return found;
}

bool IsFunctionName(std::string_view text) {
    const std::string lower = LowerCase(text);
    for (const TFunction& function : kFunctions)
        if (lower == function.Name)
            return true;
    return false;
}

// Up to eight digits are a 32-bit pattern ('$FFFFFFFF' is -1); longer texts
// are a 64-bit two's complement, as the entry field shows negative values, and
// must lie in the 32-bit range.
double ReadHex(std::string_view digits) {
    if (digits.empty() || digits.size() > 16)
        Refuse(kInvalidHex);
    std::uint64_t bits = 0;
    for (char c : digits) {
        int digit = IsDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (digit < 0)
            Refuse(kInvalidHex);
        bits = bits << 4 | static_cast<std::uint64_t>(digit);
    }
    if (digits.size() <= 8)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    const auto value = static_cast<std::int64_t>(bits);
    if (value < INT32_MIN || value > INT32_MAX)
        Refuse(kInvalidHex);
    return static_cast<double>(value);
}

std::string DeleteMinusPairs(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-')
            ++i;
        else
            result += text[i];
    }
    return result;
}

std::string ResultText(double value, char decimalSeparator) {
    return FloatToTextGeneral(Finite(value), 17, decimalSeparator);
}

// The number written in place of a group must stay an operand of its own:
// '2(3)' would read as 23 and '2(0-3)' as a subtraction.
bool GroupJoinsNeighbours(const std::string& text, size_t open, size_t close, char separator) {
    auto partOfNumber = [separator](char c) { return IsDigit(c) || c == separator; };
    if (open > 0) {
        const char before = text[open - 1];
        if (partOfNumber(before) || before == '!')
            return true;
        if ((before == 'e' || before == 'E') && open > 1 && partOfNumber(text[open - 2]))
            return true;
    }
    if (close + 1 < text.size()) {
        const char after = text[close + 1];
        if (partOfNumber(after) || IsLetter(after) || after == '$')
            return true;
    }
    return false;
}

// Evaluates the parenthesised groups, innermost first, and writes their values back.
void ReplaceGroups(std::string& text, char separator) {
    for (;;) {
        const size_t close = text.find(')');
        if (close == std::string::npos)
            return;
        const size_t open = close == 0 ? std::string::npos : text.rfind('(', close - 1);
        if (open == std::string::npos)
            Refuse(kParentheses);
        const double value = EvaluateExpression(
            std::string_view(text).substr(open + 1, close - open - 1), separator);
        if (GroupJoinsNeighbours(text, open, close, separator))
            Refuse(kInvalidExpression);
        text.replace(open, close - open + 1, ResultText(value, separator));
    }
}

bool IsOperator(char c) {
    switch (c) {
    case '^':
    case '*':
    case '/':
    case '%':
    case '+':
    case '=':
    case '|':
    case '&':
        return true;
    default:
        return false;
    }
}

// A minus is a sign when it starts the text, follows a function name, "!" or
// "$" alone, or follows an operator, another minus or an exponent letter;
// otherwise it subtracts.
bool IsSubtraction(std::string_view text, size_t at) {
    if (at == 0)
        return false;
    const std::string_view before = text.substr(0, at);
    if (before == "!" || before == "$" || IsFunctionName(before))
        return false;
    const char previous = text[at - 1];
    return !(IsOperator(previous) || previous == '-' || previous == 'e' || previous == 'E');
}

struct TSplit {
    std::vector<std::string> Operands;
    std::vector<char> Operators; // "-" stands for subtraction
};

TSplit SplitAtOperators(std::string_view text) {
    TSplit split;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsOperator(text[i]) || (text[i] == '-' && IsSubtraction(text, i))) {
            split.Operands.emplace_back(text.substr(start, i - start));
            split.Operators.push_back(text[i]);
            start = i + 1;
        }
    }
    if (start < text.size())
        split.Operands.emplace_back(text.substr(start));
    if (split.Operands.size() != split.Operators.size() + 1)
        Refuse(kInvalidExpression);
    return split;
}

long long TruncateToInt64(double value) {
    const double truncated = std::trunc(value);
    if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
        Refuse(kInvalidExpression);
    return static_cast<long long>(truncated);
}

std::string Remainder(double left, double right) {
    const long long dividend = TruncateToInt64(left);
    const long long divisor = TruncateToInt64(right);
    if (divisor == 0)
        Refuse(kInvalidExpression);
    return IntToText(divisor == -1 ? 0 : dividend % divisor);
}

std::string Apply(char op, const std::string& left, const std::string& right, char separator) {
    auto term = [separator](const std::string& text) { return EvaluateTerm(text, separator); };
    auto truth = [](bool b) { return std::string(b ? "1" : "0"); };
    // A bare NaN never gets here: EvaluateTerm refuses every value that is not finite.
    switch (op) {
    case '^': {
        const double base = term(left);
        return ResultText(std::pow(base, term(right)), separator);
    }
    case '*': {
        const double a = term(left);
        return ResultText(a * term(right), separator);
    }
    case '/': {
        const double a = term(left);
        return ResultText(a / term(right), separator);
    }
    case '%': {
        const double a = term(left);
        return Remainder(a, term(right));
    }
    case '&': {
        const double a = term(left);
        const double b = term(right);
        return truth(a != 0 && b != 0);
    }
    case '+': {
        const double a = term(left);
        return ResultText(a + term(right), separator);
    }
    case '-': {
        const double a = term(left);
        return ResultText(a - term(right), separator);
    }
    case '|':
        return truth(term(left) != 0 || term(right) != 0);
    default: { // '='
        const double a = term(left);
        return truth(a == term(right));
    }
    }
}

// Computes every operator of one level, left to right.
void ComputeLevel(TSplit& split, std::string_view level, char separator) {
    TSplit next;
    next.Operands.push_back(std::move(split.Operands[0]));
    for (size_t i = 0; i < split.Operators.size(); ++i) {
        const char op = split.Operators[i];
        if (level.find(op) != std::string_view::npos) {
            next.Operands.back() =
                Apply(op, next.Operands.back(), split.Operands[i + 1], separator);
        } else {
            next.Operators.push_back(op);
            next.Operands.push_back(std::move(split.Operands[i + 1]));
        }
    }
    split = std::move(next);
}

} // namespace

double Factorial(double x) {
    if (x != std::trunc(x))
        Refuse(kFactorialOfFraction);
    const double sign = x >= 0 ? 1 : -1;
    const double n = std::fabs(x);
    // 171! and above exceed the range of a double.
    if (n > 170)
        Refuse(kInvalidExpression);
    double product = 1;
    for (double k = n; k > 1; --k)
        product *= k;
    return sign * product;
}

double EvaluateTerm(std::string_view text) {
    return EvaluateTerm(text, UserNumberFormat().DecimalSeparator);
}

double EvaluateTerm(std::string_view text, char decimalSeparator) {
    const std::string term = LowerCase(DeleteMinusPairs(text));
    // Functions and factorials nest without parentheses ('sqrtsqrt16', '3!!');
    // they are peeled off first and applied innermost first.
    std::vector<const TFunction*> pending; // nullptr stands for a factorial
    std::string_view rest = term;
    double value = 0;
    for (;;) {
        if (rest == "pi" || rest == "-pi") {
            value = rest[0] == '-' ? -std::numbers::pi : std::numbers::pi;
            break;
        }
        if (rest == "e" || rest == "-e") {
            value = rest[0] == '-' ? -std::numbers::e : std::numbers::e;
            break;
        }
        if (const TFunction* function = FunctionAtStart(rest)) {
            pending.push_back(function);
            rest.remove_prefix(function->Name.size());
            continue;
        }
        if (!rest.empty() && rest.back() == '!') {
            pending.push_back(nullptr);
            rest.remove_suffix(1);
            continue;
        }
        if (!rest.empty() && rest.front() == '$') {
            value = ReadHex(rest.substr(1));
            break;
        }
        // A number and nothing else: the reader of numbers would pass over
        // a line break (or a blank) around it.
        if (TrimBlanks(rest) != rest || !TryTextToFloat(rest, value, decimalSeparator))
            Refuse(kInvalidCharacters);
        break;
    }
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        value = Finite(*it ? (*it)->Apply(value) : Factorial(value));
    return value;
}

double EvaluateExpression(std::string_view text) {
    return EvaluateExpression(text, UserNumberFormat().DecimalSeparator);
}

double EvaluateExpression(std::string_view text, char decimalSeparator) {
    if (text.empty())
        Refuse(kBlank);
    std::string expression;
    expression.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t')
            expression += c;

    ReplaceGroups(expression, decimalSeparator);
    TSplit split = SplitAtOperators(expression);
    for (std::string_view level : {"^", "*/%&", "+-|", "="})
        ComputeLevel(split, level, decimalSeparator);
    return EvaluateTerm(split.Operands[0], decimalSeparator);
}
