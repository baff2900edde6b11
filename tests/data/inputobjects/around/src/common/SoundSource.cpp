#include <QSoundEffect>
#include <QUrl>

// A source set by its address is read by the player, whatever kind of file
// stands there.
void play(QSoundEffect *effect, const QString &path)
{
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}
