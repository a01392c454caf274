#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tavrin {

// One running copy per user. The first copy holds a lock file and listens on a local
// socket in the user's private runtime folder; a later copy finds the lock taken, asks
// the first to show itself and ends. Plain sockets: a toolkit network module would be
// loaded at every start for this one line of talk. The lock is the system's lock on an open
// file, which goes with the process that held it: nothing is written, so nothing is synced
// to disk at every start, and no lock is ever left behind by a copy that was killed.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role { Primary, Secondary, Failed };

    // runtimeDir: a folder only this user can reach, made when missing; a folder of another
    // owner or one that cannot be closed to others fails the claim.
    explicit SingleInstance(QString runtimeDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/tavrin, else a folder in the user's cache folder.
    static QString defaultRuntimeDir();

    // Becomes the primary copy, or, when another copy runs, asks it to show itself.
    [[nodiscard]] Role claim();

signals:
    // A later copy asked this one to show its main window.
    void showRequested();

private:
    bool notifyPrimary() const;
    bool listen();
    void onNewConnection();

    QString m_dir;
    // The lock file, held open (and locked) for as long as this copy runs.
    int m_lockFile = -1;
    int m_listener = -1;
    QSocketNotifier* m_listening = nullptr;
};

} // namespace tavrin
