/*
 * Talks to the system's print queues through libcups, which is loaded at run time on first use.
 * cups() hands out the table of entry points, or throws a printer error on every call once loading
 * has failed. Each public call first looks the queue up by name. It refuses when the queue is
 * missing or turns jobs away, with the queue's own reason where it gave one. submitPdf then merges
 * the queue's saved options with fixed ones and sends the file as one job, and every failure
 * leaves as a vb::VbError built by refuse().
 */
#include "platform/ui/CupsQueue.h"

#include "platform/LoadedLibrary.h"
#include "platform/VbRuntime.h"

#include <cups/cups.h>

#include <memory>

namespace orv::cupsqueue {
namespace {

// Puts the standard description of a printer error first, so the user sees the usual text followed
// by the detail.
[[noreturn]] void refuse(const QString &reason)
{
    const vb::VbError plain(vb::PrinterError);
    throw vb::VbError(vb::PrinterError, plain.description() + QStringLiteral(": ") + reason);
}

// libcups and the TLS and Kerberos libraries it brings are loaded on the
// first print, not with the program: they would make every start wait.
struct Cups {
    // Each field holds an entry point looked up by name in the library, typed after the libcups
    // declaration of the same name.
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsGetOption) cupsGetOption;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsAddOption) cupsAddOption;
    decltype(&::cupsFreeOptions) cupsFreeOptions;
    decltype(&::cupsPrintFile2) cupsPrintFile2;
    decltype(&::cupsDoRequest) cupsDoRequest;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippDelete) ippDelete;
    // cups() refuses to hand out the table while this is non-empty.
    QString failure;
};

Cups loadCups()
{
    LoadedLibrary library(QStringLiteral("cups"), 2);
    Cups cups{};
    library.take(cups.cupsGetNamedDest, "cupsGetNamedDest");
    library.take(cups.cupsFreeDests, "cupsFreeDests");
    library.take(cups.cupsGetOption, "cupsGetOption");
    library.take(cups.cupsLastErrorString, "cupsLastErrorString");
    library.take(cups.cupsAddOption, "cupsAddOption");
    library.take(cups.cupsFreeOptions, "cupsFreeOptions");
    library.take(cups.cupsPrintFile2, "cupsPrintFile2");
    library.take(cups.cupsDoRequest, "cupsDoRequest");
    library.take(cups.ippNewRequest, "ippNewRequest");
    library.take(cups.ippAddString, "ippAddString");
    library.take(cups.ippFindAttribute, "ippFindAttribute");
    library.take(cups.ippGetString, "ippGetString");
    library.take(cups.ippDelete, "ippDelete");
    cups.failure = library.failure();
    return cups;
}

const Cups &cups()
{
    // Loaded once per process by the static initialiser; a failed load is not retried, so every
    // later call throws the same refusal.
    static const Cups loaded = loadCups();
    if (!loaded.failure.isEmpty())
        refuse(QStringLiteral("the printing system could not be loaded (%1)").arg(loaded.failure));
    return loaded;
}

struct DestFree {
    // unique_ptr calls this only for a non-null pointer; it frees the single destination that
    // cupsGetNamedDest returned.
    void operator()(cups_dest_t *dest) const { cups().cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestFree>;

DestPtr findDest(const QString &queue)
{
    // "office/draft" gives name "office" and instance "draft". Without a slash, indexOf is -1,
    // left(-1) returns the whole string, and the empty instance is passed as nullptr.
    const qsizetype slash = queue.indexOf(QLatin1Char('/'));
    const QByteArray name = queue.left(slash).toLocal8Bit();
    const QByteArray instance = slash < 0 ? QByteArray() : queue.mid(slash + 1).toLocal8Bit();
    return DestPtr(
        cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
}

QString destOption(const cups_dest_t &dest, const char *name)
{
    return QString::fromUtf8(cups().cupsGetOption(name, dest.num_options, dest.options));
}

// The message the queue's keeper left, e.g. why it rejects jobs.
QString stateMessage(const cups_dest_t &dest)
{
    // A missing option comes back as an empty string, so a queue without a URI simply yields no
    // message.
    const QByteArray uri = destOption(dest, "printer-uri-supported").toUtf8();
    if (uri.isEmpty())
        return {};
    ipp_t *request = cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    // cupsDoRequest frees the request itself, so only the response is deleted below.
    ipp_t *response = cups().cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t *message = cups().ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    const QString text = message ? QString::fromUtf8(cups().ippGetString(message, 0, nullptr)) : QString();
    cups().ippDelete(response);
    return text;
}

// A queue that turns jobs away says so before the job is sent, with the
// reason its keeper gave, which tells the user more than the answer to the
// job would.
void refuseUnlessAccepting(const QString &queue, const cups_dest_t &dest)
{
    // Only an explicit "false", in any letter case, counts as refusing; a missing option reads as
    // empty and the queue is taken as accepting.
    if (destOption(dest, "printer-is-accepting-jobs").compare(QLatin1String("false"), Qt::CaseInsensitive) != 0)
        return;
    const QString reason = stateMessage(dest);
    refuse(QStringLiteral("the printer \"%1\" is not accepting jobs%2")
               .arg(queue, reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
}

DestPtr acceptingDest(const QString &queue)
{
    DestPtr dest = findDest(queue);
    // cupsLastErrorString gives the library's reason the lookup failed.
    if (!dest)
        refuse(QStringLiteral("the printer \"%1\" is not there (%2)")
                   .arg(queue, QString::fromUtf8(cups().cupsLastErrorString())));
    refuseUnlessAccepting(queue, *dest);
    return dest;
}

} // namespace

void checkAccepting(const QString &queue)
{
    // The destination is freed as soon as the check returns; only the throw matters here.
    acceptingDest(queue);
}

void submitPdf(const QString &queue, const QString &pdfFile, const QString &title, const JobOptions &options)
{
    const DestPtr dest = acceptingDest(queue);
    // The queue's and the user's saved choices first (as lp takes them), then
    // ours over them: the insert is cut to size, so nothing may scale it.
    cups_option_t *jobOptions = nullptr;
    int count = 0;
    // Copying the destination's options first lets the fixed ones below replace them, since
    // cupsAddOption overwrites a name already present and returns the new count.
    for (int i = 0; i < dest->num_options; ++i)
        count = cups().cupsAddOption(dest->options[i].name, dest->options[i].value, count, &jobOptions);
    const QByteArray media = options.media.toUtf8();
    const std::pair<const char *, const char *> fixed[] = {
        {"number-up", "1"},           {"fit-to-page", "false"},
        {"print-scaling", "none"},    {"scaling", "100"},
        {"natural-scaling", "100"},   {"print-color-mode", options.color ? "color" : "monochrome"},
        {"media", media.constData()},
    };
    // An empty media name leaves constData pointing at a lone terminator, so that option is
    // skipped and the queue's own media stays.
    for (const auto &[name, value] : fixed)
        if (*value)
            count = cups().cupsAddOption(name, value, count, &jobOptions);
    // The temporary byte arrays live until the end of this full expression, long enough for the
    // call.
    const int job = cups().cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, pdfFile.toLocal8Bit().constData(),
                                   title.toUtf8().constData(), count, jobOptions);
    // Freed before the result is checked, so a refused job leaks no options.
    cups().cupsFreeOptions(count, jobOptions);
    if (job <= 0)
        refuse(QStringLiteral("the printer \"%1\" did not take the job (%2)")
                   .arg(queue, QString::fromUtf8(cups().cupsLastErrorString())));
}

} // namespace orv::cupsqueue
