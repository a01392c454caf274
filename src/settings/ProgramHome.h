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

    // Creates the folder and its data/ folder; false when that fails.
    bool ensureExists() const;

private:
    QString m_root;
};

} // namespace tavrin
