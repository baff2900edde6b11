#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <stdexcept>

// The conversions of the old runtime that the program's arithmetic and texts
// rely on: banker's rounding where it rounded, its lenient number reading and
// its format patterns. Errors carry the runtime's error numbers, because the
// program shows and logs those numbers.
namespace orv::vb {

enum ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    UserInterrupt = 18,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    PathFileAccessError = 75,
    PathNotFound = 76,
    InvalidPropertyValue = 380,
    InvalidPicture = 481,
    PrinterError = 482,
    CancelSelected = 32755,
};

// The runtime's text for an error number; numbers it has no text for give
// "Application-defined or object-defined error".
QString errorText(int number);

class VbError : public std::runtime_error {
  public:
    explicit VbError(int number);
    VbError(int number, const QString &description);

    int number() const { return number_; }
    QString description() const { return description_; }

  private:
    int number_;
    QString description_;
};

// A file of the program's own that could not be written whole, any file of
// that name being left as it was: its description says so in plain words
// (that a file is left only where one stands) and names the file, for the
// user and for the error log.
class FileWriteError : public VbError {
  public:
    FileWriteError(int number, const QString &path);
    // The same failure of a print into a file that had already put pages in
    // it: they went with the unfinished file, so trying again cannot bring
    // them back. The print into the file has ended, and its description says so.
    static FileWriteError endingPrint(const FileWriteError &failure);

    QString path() const { return path_; }
    bool endsPrint() const { return endsPrint_; }

  private:
    FileWriteError(int number, const QString &description, const QString &path, bool endsPrint);

    QString path_;
    bool endsPrint_ = false;
};

// A text converted as the runtime converted text to a number: blanks around it
// are allowed, "&H" hex too; anything else raises Type mismatch (13).
double CDbl(const QString &text);

// "True"/"False" in any letter case, or a number (non-zero is True), as the
// runtime converted a setting's text to a Boolean; else Type mismatch (13).
bool CBool(const QString &text);

// Round half to even; VbError Overflow outside the target type.
qint16 CInt(double value);
qint32 CLng(double value);
// Half to even at the given number of decimals (0..22); InvalidProcedureCall otherwise.
double Round(double value, int decimals = 0);

double Int(double value); // towards minus infinity
double Fix(double value); // towards zero
// The "\" operator: both operands rounded to longs first, the quotient
// truncated. DivisionByZero, Overflow as the runtime raised them.
qint32 IntDiv(double dividend, double divisor);
// The Mod operator on the same rounded operands; the sign follows the dividend.
qint32 Mod(double dividend, double divisor);

// Reads the number at the start of a text and ignores the rest: leading
// blanks, tabs and line feeds are skipped, as are blanks inside the number;
// "&H" and "&O" introduce hexadecimal and octal longs ("&HFFFF" is -1, as
// the runtime read four hex digits as an integer). Nothing readable gives 0.
double Val(const QString &text);

// Formats a number with a pattern of "0", "#", ",", ".", "%" and literal
// text (sections for positive;negative;zero), or a named format
// ("General Number", "Fixed", "Standard", "Percent"). Halves round away from
// zero, as the runtime's Format did.
QString Format(double value, const QString &pattern);
// Formats a date and time with the runtime's tokens (d dd ddd dddd m mm mmm
// mmmm yy yyyy h hh n nn s ss AM/PM am/pm A/P a/p) or a named format
// ("Long Time", "Medium Time", "Short Time", "Short Date", "Long Date",
// "General Date"). "m" is the minute after an hour or before a second.
QString Format(const QDateTime &value, const QString &pattern);
QString Format(QTime value, const QString &pattern);

} // namespace orv::vb
