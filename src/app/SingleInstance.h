#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace tavrin {

// One running copy per user. The first copy holds a lock file and listens on a local
// socket in the user's private runtime folder; a later copy finds the lock taken, asks
// the first to show itself and ends.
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
    void onNewConnection();

    QString m_dir;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace tavrin
