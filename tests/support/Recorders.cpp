/*
 * Each recorder method appends one call of its kind, with its arguments, to calls_ and gives back
 * the result set for that kind; nothing else happens.
 */
#include "support/Recorders.h"

namespace orv::test {

bool RecordingSound::playFile(const QString &path, unsigned flags)
{
    // The field a call of this kind does not use stays empty: the data for a file, the path for
    // data.
    calls_.append({SoundCall::File, path, {}, flags});
    return result_;
}

bool RecordingSound::playData(const QByteArray &wave, unsigned flags)
{
    calls_.append({SoundCall::Data, {}, wave, flags});
    return result_;
}

int RecordingShell::openDocument(const QString &target)
{
    calls_.append({ShellCall::Open, target, {}});
    return openResult_;
}

bool RecordingShell::startProgram(const QString &program, const QStringList &arguments)
{
    calls_.append({ShellCall::Start, program, arguments});
    return startResult_;
}

bool RecordingShell::moveToTrash(const QString &path)
{
    calls_.append({ShellCall::Trash, path, {}});
    return trashResult_;
}

} // namespace orv::test
