#pragma once

#include <QString>

#include <optional>

namespace tavrin {

// The folder that holds config.ini and data/: --home DIR, else $TAVRIN_HOME,
// else $XDG_DATA_HOME/tavrin, else ~/.local/share/tavrin.
class ProgramHome
{
public:
    static ProgramHome resolve(const std::optional<QString>& homeOption);
    // $XDG_DATA_HOME/tavrin, else ~/.local/share/tavrin: the home when nothing names another.
    static QString defaultRoot();
    explicit ProgramHome(QString root) : m_root(std::move(root)) {}

    const QString& root() const { return m_root; }
    QString configPath() const;
    QString dataDir() const;
    QString dataFile(const QString& fileName) const;

    // Creates the folder and its data/ folder, private to the user, and tightens what is
    // already there: the folders to the owner alone, config.ini and the data files 0600.
    // Contents are never touched. False when the folders cannot be made.
    bool ensureExists() const;

private:
    QString m_root;
};

} // namespace tavrin
