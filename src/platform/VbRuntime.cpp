/*
 * Number conversions, rounding, integer arithmetic, reading numbers from text and Format patterns
 * for numbers and dates, after the rules of the runtime, together with the error types they throw.
 * Each failure throws VbError, which carries a runtime error number and the message from
 * errorText. FileWriteError adds the path and builds its message from whether a file of that name
 * exists. Number Format splits a pattern into sign sections, parses the chosen one into a
 * NumberPattern and renders rounded decimal digits into it. Date Format tokenizes its pattern,
 * turns short m runs into minutes where the context calls for it, and renders each token.
 */
#include "platform/VbRuntime.h"

#include "platform/NoFileNamed.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <cmath>
#include <limits>
#include <vector>

namespace orv::vb {

// Any number without an entry, 0 included, gets the generic application-defined text, so a new
// error number needs an entry here to read well.
QString errorText(int number)
{
    static const QHash<int, QString> texts = {
        {InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")},
        {Overflow, QStringLiteral("Overflow")},
        {OutOfMemory, QStringLiteral("Out of memory")},
        {SubscriptOutOfRange, QStringLiteral("Subscript out of range")},
        {DivisionByZero, QStringLiteral("Division by zero")},
        {TypeMismatch, QStringLiteral("Type mismatch")},
        {UserInterrupt, QStringLiteral("User interrupt occurred")},
        {BadFileNameOrNumber, QStringLiteral("Bad file name or number")},
        {FileNotFound, QStringLiteral("File not found")},
        {FileAlreadyOpen, QStringLiteral("File already open")},
        {DeviceIoError, QStringLiteral("Device I/O error")},
        {FileAlreadyExists, QStringLiteral("File already exists")},
        {DiskFull, QStringLiteral("Disk full")},
        {InputPastEndOfFile, QStringLiteral("Input past end of file")},
        {DeviceUnavailable, QStringLiteral("Device unavailable")},
        {PermissionDenied, QStringLiteral("Permission denied")},
        {DiskNotReady, QStringLiteral("Disk not ready")},
        {PathFileAccessError, QStringLiteral("Path/File access error")},
        {PathNotFound, QStringLiteral("Path not found")},
        {InvalidPropertyValue, QStringLiteral("Invalid property value")},
        {InvalidPicture, QStringLiteral("Invalid picture")},
        {PrinterError, QStringLiteral("Printer error")},
        {CancelSelected, QStringLiteral("Cancel was selected.")},
    };
    return texts.value(number, QStringLiteral("Application-defined or object-defined error"));
}

// Takes its message from errorText, so VbError(Overflow) reads "Overflow".
VbError::VbError(int number) : VbError(number, errorText(number)) {}

// what() holds the same description as a std::string, so a handler that catches std::exception
// still shows the message.
VbError::VbError(int number, const QString &description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

namespace {
// What the user is told of a file that could not be written: why, where
// the number alone does not say it, and what became of a file of that name,
// where one stands.
QString notWritten(int number, const QString &path)
{
    // Such a path has no name to show; why it is no file is told instead.
    if (namesNoFile(path))
        return errorText(number) + QLatin1Char('\n') + noFileNamedText(path);
    // Whether a file stands at the path picks both the read-only hint and the closing clause; the
    // hint is added for PermissionDenied alone.
    const bool kept = QFileInfo::exists(path);
    const QString why = number != PermissionDenied ? QString()
                        : kept                     ? QStringLiteral(" (it or its folder is read-only)")
                                                   : QStringLiteral(" (its folder is read-only)");
    // For PermissionDenied on an existing /a/b.txt this gives "Permission denied: the file
    // /a/b.txt could not be written (it or its folder is read-only), and a file of that name is
    // left as it was."
    return QStringLiteral("%1: the file %2 could not be written%3%4")
        .arg(errorText(number), path, why,
             kept ? QStringLiteral(", and a file of that name is left as it was.") : QStringLiteral("."));
}
} // namespace

// Builds the message from the number and the path; an error made here has not ended a print.
FileWriteError::FileWriteError(int number, const QString &path)
    : FileWriteError(number, notWritten(number, path), path, false)
{
}

FileWriteError::FileWriteError(int number, const QString &description, const QString &path, bool endsPrint)
    : VbError(number, description), path_(path), endsPrint_(endsPrint)
{
}

// Returns the failure unchanged when it already ends a print, so calling this twice still appends
// the lost-pages sentence only once.
FileWriteError FileWriteError::endingPrint(const FileWriteError &failure)
{
    if (failure.endsPrint())
        return failure;
    return FileWriteError(failure.number(),
                          failure.description() +
                              QStringLiteral(" The print into it has ended: the pages it had put in are lost."),
                          failure.path(), true);
}

namespace {
template <typename T> T roundedTo(double value)
{
    // std::nearbyint uses the current rounding mode, which by default sends ties to the even
    // integer: 2.5 gives 2 and 3.5 gives 4. The range test applies to the rounded value, so
    // CInt(32767.4) is 32767, while CInt(32767.5) rounds to 32768 and throws Overflow.
    const double r = std::nearbyint(value);
    // NaN fails both comparisons and so is an overflow too.
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        throw VbError(Overflow);
    return T(r);
}
} // namespace

qint16 CInt(double value)
{
    return roundedTo<qint16>(value);
}
qint32 CLng(double value)
{
    return roundedTo<qint32>(value);
}

double Round(double value, int decimals)
{
    // Only 0 to 22 places are accepted; any other count throws InvalidProcedureCall before
    // anything is computed.
    if (decimals < 0 || decimals > 22)
        throw VbError(InvalidProcedureCall);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // When the scaled product overflows, as 1e300 at 22 places does, it becomes infinity, and the
    // value is returned as it is rather than lost.
    if (!std::isfinite(scaled))
        return value;
    // Ties go to the even neighbour here as well: Round(2.5, 0) is 2, and Round(0.125, 2) scales
    // to 12.5 and gives 0.12.
    return std::nearbyint(scaled) / scale;
}

double Int(double value)
{
    // Int rounds toward minus infinity and Fix rounds toward zero: Int(-2.5) is -3 and Fix(-2.5)
    // is -2.
    return std::floor(value);
}
double Fix(double value)
{
    return std::trunc(value);
}

qint32 IntDiv(double dividend, double divisor)
{
    const qint64 a = CLng(dividend);
    const qint64 b = CLng(divisor);
    if (b == 0)
        throw VbError(DivisionByZero);
    return roundedTo<qint32>(double(a / b));
}

qint32 Mod(double dividend, double divisor)
{
    // Operands are rounded as in IntDiv, and the remainder takes the dividend's sign: -7 Mod 3 is
    // -1. Widening to 64 bits makes -2147483648 Mod -1 give 0.
    const qint32 a = CLng(dividend);
    const qint32 b = CLng(divisor);
    if (b == 0)
        throw VbError(DivisionByZero);
    return qint32(qint64(a) % qint64(b));
}

// ---- Val ----

namespace {
bool isValBlank(QChar c)
{
    // Only space, tab and line feed are skipped; a carriage return, like any other character, ends
    // the number.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// A cursor whose peek skips blanks each time it looks, so blanks inside a number are ignored:
// Val("1 2 3") is 123. It keeps a reference to the text, and that text must outlive it.
class ValReader {
  public:
    explicit ValReader(const QString &text) : text_(text) {}

    // The next character that is not a blank, without taking it.
    QChar peek()
    {
        while (pos_ < text_.size() && isValBlank(text_[pos_]))
            ++pos_;
        // At the end peek gives a null QChar, which is no digit, sign or letter, so every reading
        // loop stops there.
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }
    // take moves past the character that peek last returned; without a peek before it, take may
    // step over a blank instead.
    void take() { ++pos_; }
    qsizetype position() const { return pos_; }
    void rewind(qsizetype pos) { pos_ = pos; }

  private:
    const QString &text_;
    qsizetype pos_ = 0;
};

double valRadix(ValReader &in, int radix)
{
    quint64 value = 0;
    for (;;) {
        // Digits are matched in either case against the first radix characters of the digit
        // string, so an 8 ends an octal number and a g ends a hex one.
        const int digit = QStringLiteral("0123456789abcdef").indexOf(in.peek().toLower());
        if (digit < 0 || digit >= radix)
            break;
        in.take();
        value = value * quint64(radix) + quint64(digit);
        // The check runs after each digit, so the 64-bit accumulator cannot wrap. The result is
        // then read as signed: &HFFFF is -1, &H10000 is 65536 and &HFFFFFFFF is -1.
        if (value > 0xFFFFFFFFull)
            throw VbError(Overflow);
    }
    // The runtime read up to 16 bits as an integer and the rest as a long, both signed.
    return value <= 0xFFFF ? double(qint16(quint16(value))) : double(qint32(quint32(value)));
}

void takeDigits(ValReader &in, QString &out)
{
    // Only ASCII digits are taken, although isDigit also accepts digits of other scripts.
    while (in.peek().isDigit() && in.peek().unicode() < 128) {
        out += in.peek();
        in.take();
    }
}
} // namespace

double CDbl(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (ok)
        return value;
    // A text that is not a decimal number is accepted only when it starts with &H and has more
    // after it, and then Val reads it, so "&H1F" gives 31. Every other text throws error number
    // 13.
    if (trimmed.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) && trimmed.size() > 2)
        return Val(trimmed);
    throw VbError(13);
}

bool CBool(const QString &text)
{
    const QString trimmed = text.trimmed();
    // True and False match in any case after trimming. Any other text must convert as a number,
    // where nonzero is true, and CDbl throws when it does not.
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return CDbl(trimmed) != 0;
}

double Val(const QString &text)
{
    // Reads the longest leading number and ignores what follows, so "12abc" is 12; among malformed
    // texts only an overflow throws.
    ValReader in(text);
    if (in.peek() == QLatin1Char('&')) {
        in.take();
        const QChar kind = in.peek().toUpper();
        in.take();
        // &H and &O introduce hexadecimal and octal digits; any other character after &, or & at
        // the end, gives 0.
        return kind == QLatin1Char('H') ? valRadix(in, 16) : kind == QLatin1Char('O') ? valRadix(in, 8) : 0.0;
    }
    QString number;
    if (in.peek() == QLatin1Char('-') || in.peek() == QLatin1Char('+')) {
        number += in.peek();
        in.take();
    }
    takeDigits(in, number);
    if (in.peek() == QLatin1Char('.')) {
        number += QLatin1Char('.');
        in.take();
        takeDigits(in, number);
    }
    // Text with no digit before or after the point, such as "-", "." or "abc", gives 0 rather than
    // an error.
    if (!std::any_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }))
        return 0.0;
    const QChar e = in.peek().toUpper();
    if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
        // An exponent without digits is not part of the number.
        const qsizetype mark = in.position();
        in.take();
        QString exponent = QStringLiteral("e");
        if (in.peek() == QLatin1Char('-') || in.peek() == QLatin1Char('+')) {
            exponent += in.peek();
            in.take();
        }
        const qsizetype before = exponent.size();
        takeDigits(in, exponent);
        // When no digit follows, the reader goes back to the letter, so "1e" and "1e+" both read
        // as 1.
        if (exponent.size() > before)
            number += exponent;
        else
            in.rewind(mark);
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A number too large for a double, as in "1e999", throws Overflow instead of returning
    // infinity.
    if (!ok || !std::isfinite(value))
        throw VbError(Overflow);
    return value;
}

// ---- Format for numbers ----

namespace {
// Splits a pattern at ";" outside quotes and escapes.
QStringList patternSections(const QString &pattern)
{
    // Starting with one empty section makes an empty pattern yield one empty section, which Format
    // reads as the general format. Quotes stay in the sections for parseNumberPattern, and a
    // backslash carries the next character with it, so "\;" does not split.
    QStringList sections{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(';') && !quoted) {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
        if (c == QLatin1Char('\\') && !quoted && i + 1 < pattern.size())
            sections.last() += pattern[++i];
    }
    return sections;
}

// What parseNumberPattern finds in one section: literal text before the first placeholder (prefix)
// and after it (suffix), the 0 placeholders before and after the point, all placeholders after it,
// and flags for a point, a thousands comma and a percent sign.
struct NumberPattern {
    QString prefix;
    QString suffix;
    int intZeros = 0;
    int fracZeros = 0;
    int fracDigits = 0;
    bool point = false;
    bool grouping = false;
    bool percent = false;
    bool hasDigits = false;
};

NumberPattern parseNumberPattern(const QString &pattern)
{
    NumberPattern p;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // The literal target switches from prefix to suffix at the first 0 or #.
        QString &literal = p.hasDigits ? p.suffix : p.prefix;
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            p.hasDigits = true;
            const bool zero = c == QLatin1Char('0');
            if (p.point) {
                ++p.fracDigits;
                p.fracZeros += zero ? 1 : 0;
            } else {
                p.intZeros += zero ? 1 : 0;
            }
        } else if (c == QLatin1Char('.') && !p.point) {
            p.point = true;
        } else if (c == QLatin1Char(',') && !p.point) {
            p.grouping = true;
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            literal += pattern[++i];
        } else if (c == QLatin1Char('"')) {
            // A quoted run is copied without its quotes, and an unclosed quote takes the rest of
            // the pattern.
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            literal += pattern.mid(i + 1, stop - i - 1);
            i = stop;
        } else {
            // A % anywhere in the literal text makes formatWith multiply the value by 100.
            p.percent = p.percent || c == QLatin1Char('%');
            literal += c;
        }
    }
    return p;
}

// The decimal digits of |value| rounded half away from zero at `decimals`
// places, taken from its 15 significant digits as the runtime did, so that
// 1.005 rounds to 1.01 although the double lies just below it.
std::pair<QString, QString> decimalDigits(double value, int decimals)
{
    // The value to 15 significant digits in exponent form, such as "1.00500000000000e+00". digits
    // drops the point, and point is where the decimal point falls among those digits.
    const QString e = QString::number(std::abs(value), 'e', 14);
    QString digits = e.left(1) + e.mid(2, 14);
    qsizetype point = e.mid(e.indexOf(QLatin1Char('e')) + 1).toInt() + 1;
    // Values below 1 get leading zeros so that the point falls after the first digit: 0.0123
    // becomes "00123..." with point 1.
    if (point < 1) {
        digits.prepend(QString(1 - point, QLatin1Char('0')));
        point = 1;
    }
    // Pads with zeros when more places are asked for than the 15 digits hold, then rounds half up
    // on the first dropped digit.
    const qsizetype keep = point + decimals;
    if (digits.size() < keep)
        digits += QString(keep - digits.size(), QLatin1Char('0'));
    const bool up = digits.size() > keep && digits[keep] >= QLatin1Char('5');
    digits.truncate(keep);
    // The carry runs left over nines. When it passes the first digit, a 1 goes in front and the
    // point moves right: 9.996 at 2 places becomes "999", then "000", then "1000" with point 2,
    // giving "10" and "00".
    for (qsizetype i = keep - 1; up && i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
        digits[i] = QLatin1Char('0');
        if (i == 0) {
            digits.prepend(QLatin1Char('1'));
            ++point;
        }
    }
    return {digits.left(point), digits.mid(point)};
}

QString groupThousands(const QString &digits)
{
    QString out = digits;
    // Inserts a comma every three digits from the right: "1234567" becomes "1,234,567", and three
    // or fewer digits are left alone.
    for (qsizetype i = out.size() - 3; i > 0; i -= 3)
        out.insert(i, QLatin1Char(','));
    return out;
}

QString generalNumber(double value)
{
    // Whole numbers below 10^15 print without a fraction or exponent; any other value uses 15
    // significant digits with an upper-case exponent, so 1e20 gives "1E+20".
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15).toUpper();
}

QString formatWith(const NumberPattern &p, double value, bool showSign)
{
    // A section with no 0 or # shows only its literal text, whatever the value.
    if (!p.hasDigits)
        return p.prefix + p.suffix;
    auto [whole, fraction] = decimalDigits(p.percent ? value * 100 : value, p.fracDigits);
    // Leading zeros are removed and a lone 0 becomes empty, so # before the point shows nothing
    // for values under 1 ("#.00" on 0.5 gives ".50"), while each 0 placeholder puts a digit back.
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole == QLatin1String("0"))
        whole.clear();
    if (whole.size() < p.intZeros)
        whole.prepend(QString(p.intZeros - whole.size(), QLatin1Char('0')));
    if (p.grouping)
        whole = groupThousands(whole);
    // Trailing fraction zeros are dropped down to the count of 0 placeholders: "0.0#" shows 1.5 as
    // "1.5" and 1.25 as "1.25".
    while (fraction.size() > p.fracZeros && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const bool nonZero =
        std::any_of(whole.begin(), whole.end(), [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); }) ||
        std::any_of(fraction.begin(), fraction.end(), [](QChar c) { return c != QLatin1Char('0'); });
    // The minus sign appears only when showSign is set and a nonzero digit survives rounding, so
    // -0.001 under "0.00" gives "0.00".
    const QString sign = showSign && value < 0 && nonZero ? QStringLiteral("-") : QString();
    return sign + p.prefix + whole + (p.point ? QStringLiteral(".") : QString()) + fraction + p.suffix;
}

QString namedNumberPattern(const QString &pattern)
{
    static const QHash<QString, QString> named = {
        {QStringLiteral("general number"), QString()},
        {QStringLiteral("fixed"), QStringLiteral("0.00")},
        {QStringLiteral("standard"), QStringLiteral("#,##0.00")},
        {QStringLiteral("percent"), QStringLiteral("0.00%")},
    };
    // Named formats match in any case, and "general number" maps to the empty pattern that Format
    // reads as generalNumber; any other pattern is used as written.
    return named.value(pattern.toLower(), pattern);
}
} // namespace

QString Format(double value, const QString &pattern)
{
    // Format(1234.5, "#,##0.00") has one section with one 0 before the point, two after it and
    // grouping on, so decimalDigits gives "1234" and "50" and the result is "1,234.50".
    const QStringList sections = patternSections(namedNumberPattern(pattern));
    if (sections.size() == 1 && sections.front().isEmpty())
        return generalNumber(value);
    // A zero uses the third section and a negative uses the second, but only when those sections
    // have text. Their literals carry any sign, so showSign is off: "0.00;(0.00)" gives "(1.50)"
    // for -1.5. An empty or missing section falls back to the first, which adds the minus itself.
    if (value == 0 && sections.size() > 2 && !sections[2].isEmpty())
        return formatWith(parseNumberPattern(sections[2]), value, false);
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty())
        return formatWith(parseNumberPattern(sections[1]), value, false);
    return formatWith(parseNumberPattern(sections[0]), value, true);
}

// ---- Format for dates and times ----

namespace {
// One piece of a date pattern: a field letter with the length of its run, an AM/PM marker, or
// literal text.
struct DateToken {
    QChar kind; // d m y h n s, 'a' for an AM/PM marker, 0 for literal text
    int count = 0;
    QString text; // literal text, or the AM/PM marker as written
};

const QLatin1String ampmMarkers[] = {QLatin1String("AM/PM"), QLatin1String("A/P"), QLatin1String("AMPM")};

std::vector<DateToken> tokenizeDate(const QString &pattern)
{
    std::vector<DateToken> tokens;
    const auto literal = [&tokens](const QString &text) {
        // Literal text joins the last token when that token is literal, so a run of punctuation
        // and quoted text becomes one token.
        if (tokens.empty() || !tokens.back().kind.isNull())
            tokens.push_back({QChar(), 0, {}});
        tokens.back().text += text;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        // Markers are tried before field letters, so the M in "AMPM" is not taken as a month.
        const auto marker = std::find_if(std::begin(ampmMarkers), std::end(ampmMarkers), [&](QLatin1String m) {
            return QStringView(pattern).mid(i).startsWith(m, Qt::CaseInsensitive);
        });
        if (marker != std::end(ampmMarkers)) {
            tokens.push_back({QLatin1Char('a'), 0, pattern.mid(i, marker->size())});
            i += marker->size();
        } else if (QStringLiteral("dmyhns").contains(lower)) {
            // A run of one letter in either case forms one field: "dddd" is a day name and "YYYY"
            // a four-digit year.
            qsizetype n = 1;
            while (i + n < pattern.size() && pattern[i + n].toLower() == lower)
                ++n;
            tokens.push_back({lower, int(n), {}});
            i += n;
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            // A backslash makes the next character literal, even a field letter.
            literal(pattern.mid(i + 1, 1));
            i += 2;
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            literal(pattern.mid(i + 1, stop - i - 1));
            i = stop + 1;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return tokens;
}

// "m" and "mm" mean minutes right after an hour or right before a second.
void resolveMinutes(std::vector<DateToken> &tokens)
{
    QChar previous;
    for (size_t i = 0; i < tokens.size(); ++i) {
        DateToken &t = tokens[i];
        if (t.kind.isNull())
            continue;
        // Only runs of one or two m can become minutes; "mmm" and longer always name the month.
        // Literal tokens are skipped when looking back and ahead, so "h:mm" and "mm:ss" give
        // minutes, while "m/d/yyyy" keeps months.
        if (t.kind == QLatin1Char('m') && t.count <= 2) {
            auto next = std::find_if(tokens.begin() + qsizetype(i) + 1, tokens.end(),
                                     [](const DateToken &x) { return !x.kind.isNull(); });
            if (previous == QLatin1Char('h') || (next != tokens.end() && next->kind == QLatin1Char('s')))
                t.kind = QLatin1Char('n');
        }
        // previous holds the kind after resolution, so an m that follows a minute field is a month
        // unless an s comes next.
        previous = t.kind;
    }
}

QString twoDigits(int n)
{
    // Zero-padded to two digits; a longer number is not cut.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString ampmText(const QString &marker, int hour)
{
    const bool pm = hour >= 12;
    // The first letter of the marker as written decides the case, so "am/pm" gives "pm". A/P, the
    // three-character marker, gives one letter, and the others give two.
    const bool upper = marker.front().isUpper();
    QString text = marker.size() == 3 ? QString(pm ? QLatin1Char('P') : QLatin1Char('A'))
                                      : QString(pm ? QLatin1String("PM") : QLatin1String("AM"));
    return upper ? text : text.toLower();
}

QString dateField(const DateToken &t, const QDateTime &value, bool twelveHour)
{
    const QDate d = value.date();
    const QTime time = value.time();
    // Day and month names come from the C locale, so they are English whatever the user's locale.
    const QLocale c = QLocale::c();
    switch (t.kind.unicode()) {
    case 'd':
        if (t.count <= 2)
            return t.count == 1 ? QString::number(d.day()) : twoDigits(d.day());
        return c.dayName(d.dayOfWeek(), t.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    case 'm':
        if (t.count <= 2)
            return t.count == 1 ? QString::number(d.month()) : twoDigits(d.month());
        return c.monthName(d.month(), t.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    case 'y':
        // y alone is the day of the year; two or three y give the last two digits of the year, and
        // four or more give all of it.
        if (t.count == 1)
            return QString::number(d.dayOfYear());
        return t.count < 4 ? twoDigits(d.year() % 100) : QString::number(d.year());
    case 'h': {
        int hour = time.hour();
        // With an AM/PM marker in the pattern, hours run 12, 1 ... 11: 0 becomes 12 and 13 becomes
        // 1.
        if (twelveHour)
            hour = hour % 12 == 0 ? 12 : hour % 12;
        return t.count == 1 ? QString::number(hour) : twoDigits(hour);
    }
    case 'n':
        return t.count == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
    case 's':
        return t.count == 1 ? QString::number(time.second()) : twoDigits(time.second());
    case 'a':
        return ampmText(t.text, time.hour());
    default:
        return t.text;
    }
}

// The named formats as an English (United States) system wrote them.
QString namedDatePattern(const QString &pattern, const QDateTime &value)
{
    static const QHash<QString, QString> named = {
        {QStringLiteral("long time"), QStringLiteral("h:mm:ss AM/PM")},
        {QStringLiteral("medium time"), QStringLiteral("hh:mm AM/PM")},
        {QStringLiteral("short time"), QStringLiteral("hh:mm")},
        {QStringLiteral("short date"), QStringLiteral("m/d/yyyy")},
        {QStringLiteral("medium date"), QStringLiteral("dd-mmm-yy")},
        {QStringLiteral("long date"), QStringLiteral("dddd, mmmm d, yyyy")},
    };
    const QString key = pattern.toLower();
    // An empty pattern counts as general date. It shows the date alone at midnight, the time alone
    // on day zero (30 December 1899), and both otherwise.
    if (key == QLatin1String("general date") || key.isEmpty()) {
        // The runtime left out the part of a date or time that was empty.
        if (value.time() == QTime(0, 0))
            return named.value(QStringLiteral("short date"));
        if (value.date() == QDate(1899, 12, 30))
            return named.value(QStringLiteral("long time"));
        return QStringLiteral("m/d/yyyy h:mm:ss AM/PM");
    }
    // Other names match in any case. An unknown pattern is used as written, so its AM/PM marker
    // keeps its case.
    return named.value(key, pattern);
}
} // namespace

QString Format(const QDateTime &value, const QString &pattern)
{
    // Named formats are resolved before tokenizing. twelveHour is decided over the whole pattern,
    // so a marker anywhere switches every hour field to the 12-hour form.
    std::vector<DateToken> tokens = tokenizeDate(namedDatePattern(pattern, value));
    resolveMinutes(tokens);
    const bool twelveHour =
        std::any_of(tokens.begin(), tokens.end(), [](const DateToken &t) { return t.kind == QLatin1Char('a'); });
    QString out;
    for (const DateToken &t : tokens)
        out += dateField(t, value, twelveHour);
    return out;
}

// With day zero as the date, general date shows the time alone for any time after midnight: 14:05
// gives "2:05:00 PM".
QString Format(QTime value, const QString &pattern)
{
    // A time alone is a time on the runtime's day zero.
    return Format(QDateTime(QDate(1899, 12, 30), value), pattern);
}

} // namespace orv::vb
