/*
 * Turns the text of one value into a double, or into a message that says why it can't. Evaluate
 * starts a Parser, whose expression() reads operands through term() and joins them in reading
 * order; term() comes back to expression() through bracketed(), and a macro parameter's text gets
 * a nested Parser on the same context. Errors travel up as a Failure thrown at the point of
 * trouble, which Evaluate catches and stores as the problem text. ParseNumber takes the same path
 * with an empty context.
 */
#include "geometry/values.h"

#include "base/asciicase.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace brelmont::geometry {

using ascii::Lower;
using ascii::LowerCopy;

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters that term() gathers into one word. '$', '%' and '.' belong to it so that
// variables, parameters and decimals stay whole; operators and brackets don't, so "3+4" splits
// without blanks.
bool IsWordChar(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.' || c == '$' ||
           c == '%';
}

// Thrown inside the parser and caught in Evaluate, so the parsing methods can return plain
// doubles. The text becomes Value::problem as it stands.
struct Failure {
    std::string text;
};

// A plain word's number: decimal with an optional fraction, a cast, or bare hex.
std::optional<double> WordNumber(std::string_view w)
{
    if (w.empty())
        return std::nullopt;
    // The casts come before bare hex because 'b' and 'd' are hex digits too: "0d12" is decimal 12,
    // not hex 0D12. The size test leaves a lone "0b" or "0d" to the hex reading below, which makes
    // them 11 and 13.
    if (w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'b' || w[1] == 'd')) {
        const int base = w[1] == 'x' ? 16 : w[1] == 'b' ? 2 : 10;
        double v = 0;
        for (char c : w.substr(2)) {
            int d = IsDigit(c)               ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : 99;
            // The 99 for a character that is no digit exceeds each base, so it is refused here as
            // well. "0b2" ends here and isn't tried again as bare hex.
            if (d >= base)
                return std::nullopt;
            v = v * base + d;
        }
        return v;
    }
    bool decimal = true;
    int dots = 0;
    for (char c : w) {
        if (c == '.')
            ++dots;
        else if (!IsDigit(c))
            decimal = false;
    }
    // Digits alone count as decimal, so "12" is twelve and not hex 12. One letter sends the word
    // on to the hex reading: "1e3" is 1 * 256 + 14 * 16 + 3 = 483, not an exponent.
    if (decimal && dots <= 1 && w != ".") {
        double v = 0;
        // Stays 0 until the point is met, then grows tenfold per digit. "2.50" ends with v = 250
        // and scale = 100, which gives 2.5; "5." ends with scale 1 and gives 5.
        double scale = 0;
        for (char c : w) {
            if (c == '.') {
                scale = 1;
                continue;
            }
            v = v * 10 + (c - '0');
            if (scale > 0)
                scale *= 10;
        }
        return scale > 0 ? v / scale : v;
    }
    for (char c : w)
        if (!IsHexDigit(c))
            return std::nullopt;
    if (w.size() > 16)
        return std::nullopt;
    double v = 0;
    for (char c : w)
        v = v * 16 + (IsDigit(c) ? c - '0' : Lower(c) - 'a' + 10);
    return v;
}

// Recursive descent over one text. pos_ moves forward as text is consumed and never passes the
// end; the first error abandons the whole parse, so no state is restored after a throw.
class Parser {
public:
    Parser(std::string_view text, const ValueContext& context, int depth) : s_(text), context_(context), depth_(depth)
    {
    }

    double whole()
    {
        double v = expression();
        skipBlanks();
        // expression() stops in front of a closing bracket without taking it, so a stray one, as
        // in "2 ]", is left over and refused here.
        if (pos_ < s_.size())
            fail();
        return v;
    }

private:
    [[noreturn]] void fail() { throw Failure{"'" + std::string(s_) + "' is not a number"}; }

    // Blanks, and the line breaks and comments of an expression written over several lines.
    void skipBlanks()
    {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            // The comment runs up to the line feed, which the next round skips as a blank.
            if (c == ';') {
                while (pos_ < s_.size() && s_[pos_] != '\n')
                    ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else {
                break;
            }
        }
    }
    bool take(std::string_view op)
    {
        if (s_.substr(pos_, op.size()) == op) {
            pos_ += op.size();
            return true;
        }
        return false;
    }

    // Operators in one row, evaluated from left to right.
    double expression()
    {
        double v = term();
        for (;;) {
            skipBlanks();
            if (pos_ >= s_.size() || s_[pos_] == ']' || s_[pos_] == ')')
                return v;
            // The two-character operators must stay in front of "<" and ">": otherwise "<=" would
            // match "<" and leave "=" to term(), which refuses it.
            std::string_view ops[] = {"<<", ">>", "<=", ">=", "==", "!=", "+", "-", "*", "/", "<", ">", "|", "^", "&"};
            std::string_view op;
            for (std::string_view o : ops)
                if (take(o)) {
                    op = o;
                    break;
                }
            if (op.empty())
                fail();
            const double r = term();
            // The running result is the left operand of the next operator, which is why there is
            // no precedence: 2 + 3 * 4 goes 2, 5, 20.
            v = apply(op, v, r);
        }
    }

    static std::int64_t Int(double d)
    {
        // Converting a double that doesn't fit into int64_t is undefined, so NaN, infinities and
        // sizes above 9.0e18, just under the type's limit, are refused first. The cast drops the
        // fraction toward zero.
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
            throw Failure{"a value out of range"};
        return static_cast<std::int64_t>(d);
    }

    double apply(std::string_view op, double a, double b)
    {
        if (op == "+")
            return a + b;
        if (op == "-")
            return a - b;
        if (op == "*")
            return a * b;
        if (op == "/") {
            if (b == 0)
                throw Failure{"division by 0 in '" + std::string(s_) + "'"};
            return a / b;
        }
        // Comparisons yield 1 or 0 and take part in the row like other numbers: "3 < 5 + 1" is 1 +
        // 1 = 2.
        if (op == "<")
            return a < b;
        if (op == ">")
            return a > b;
        if (op == "<=")
            return a <= b;
        if (op == ">=")
            return a >= b;
        if (op == "==")
            return a == b;
        if (op == "!=")
            return a != b;
        // From here on the operators work on bits, so both operands lose their fraction: "6.9 & 3"
        // is 6 & 3 = 2.
        const std::int64_t x = Int(a);
        const std::int64_t y = Int(b);
        if (op == "|")
            return static_cast<double>(x | y);
        if (op == "^")
            return static_cast<double>(x ^ y);
        if (op == "&")
            return static_cast<double>(x & y);
        if (y < 0 || y > 62)
            throw Failure{"a shift out of range"};
        if (op == "<<")
            return static_cast<double>(static_cast<std::uint64_t>(x) << y);
        return static_cast<double>(x >> y);
    }

    // Called with the opening bracket already consumed. A wrong closing one, as in "[ 2 )", also
    // ends expression() and is then reported here.
    double bracketed(char close)
    {
        if (++depth_ > 64)
            throw Failure{"brackets nested too deeply"};
        double v = expression();
        skipBlanks();
        if (pos_ >= s_.size() || s_[pos_] != close)
            throw Failure{"'" + std::string(s_) + "' lacks a closing " + std::string(1, close)};
        ++pos_;
        --depth_;
        return v;
    }

    double term()
    {
        skipBlanks();
        if (pos_ >= s_.size())
            fail();
        const char c = s_[pos_];
        if (c == '-' || c == '+') {
            ++pos_;
            // The sign binds to the next term alone: "-2 + 3" is 1, and "--5" is 5.
            const double v = term();
            return c == '-' ? -v : v;
        }
        if (c == '[') {
            ++pos_;
            return bracketed(']');
        }
        if (c == '(') {
            ++pos_;
            return bracketed(')');
        }
        const std::size_t start = pos_;
        while (pos_ < s_.size() && IsWordChar(s_[pos_]))
            ++pos_;
        const std::string_view word = s_.substr(start, pos_ - start);
        if (word.empty())
            fail();
        // Tested before '$' and '%', so whatever word stands directly before '[' is taken as a
        // function name. With a blank in between, the word is read as a value and the '[' fails as
        // an operator.
        if (pos_ < s_.size() && s_[pos_] == '[') {
            ++pos_;
            return function(LowerCopy(word), bracketed(']'));
        }
        if (word[0] == '$') {
            auto it = context_.variables.find(LowerCopy(word));
            if (it == context_.variables.end())
                throw Failure{std::string(word) + " is not defined"};
            return it->second;
        }
        if (word[0] == '%') {
            int n = 0;
            for (char d : word.substr(1)) {
                // n is tested before it grows, so it can't overflow, however many digits follow.
                if (!IsDigit(d) || n > 1000)
                    fail();
                n = n * 10 + (d - '0');
            }
            auto it = context_.parameters.find(n);
            // A lone '%' leaves n at 0; the size test keeps it from being read as %0.
            if (word.size() < 2 || it == context_.parameters.end() || it->second.empty())
                throw Failure{std::string(word) + " has no value"};
            // Stops a parameter whose text leads back to itself: with "%1" as the text of %1, each
            // nested parser is one deeper until this ends it.
            if (depth_ > 8)
                throw Failure{std::string(word) + " refers to itself"};
            // The parameter's text is worked out as a whole before the outer operators see it:
            // with "2 + 3" for %1, "%1 * 2" is 10.
            Parser inner(it->second, context_, depth_ + 1);
            return inner.whole();
        }
        if (auto v = WordNumber(word))
            return *v;
        fail();
    }

    double function(const std::string& name, double x)
    {
        constexpr double kDegree = std::numbers::pi / 180.0;
        if (name == "int")
            return std::trunc(x);
        if (name == "sin")
            return std::sin(x * kDegree);
        if (name == "cos")
            return std::cos(x * kDegree);
        if (name == "tan")
            return std::tan(x * kDegree);
        if (name == "abs")
            return std::fabs(x);
        if (name == "sqrt") {
            if (x < 0)
                throw Failure{"the square root of a negative number"};
            return std::sqrt(x);
        }
        throw Failure{"unknown function " + name + "[ ]"};
    }

    std::string_view s_;
    // The context is referenced and s_ is a view, so both the context and the text must outlive
    // the parser.
    const ValueContext& context_;
    int depth_;
    std::size_t pos_ = 0;
};

} // namespace

Value Evaluate(std::string_view token, const ValueContext& context)
{
    Value out;
    if (token.empty()) {
        out.problem = "an empty value";
        return out;
    }
    try {
        Parser parser(token, context, 0);
        const double v = parser.whole();
        // Catches results such as a product too large for a double, so a stored number is finite.
        if (!std::isfinite(v)) {
            out.problem = "'" + std::string(token) + "' is out of range";
            return out;
        }
        out.number = v;
    } catch (const Failure& f) {
        out.problem = f.text;
    }
    return out;
}

// Brackets and functions still work here; a "$name" or "%n" finds nothing in the empty context and
// gives nullopt.
std::optional<double> ParseNumber(std::string_view token)
{
    static const ValueContext kEmpty;
    Value v = Evaluate(token, kEmpty);
    return v.number;
}

} // namespace brelmont::geometry
