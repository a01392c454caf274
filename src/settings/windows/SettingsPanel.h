#pragma once

#include "SettingsPanelLinks.h"

#include "ui/SkinnedPanel.h"
#include "ui/WindowServices.h"

#include <QTimer>

#include <map>

class QLineEdit;
class QListWidget;

namespace tavrin {

struct SettingKey;
class PictureButton;
class TimeField;
class TransparentLabel;

// The main window's "高级设置": the permission flags, the switches kept in config.ini, the
// start at logon, the timed shutdown and the idle action with their times, and the
// computer's up-time. Every change is stored and takes effect at once.
class SettingsPanel : public SkinnedPanel
{
    Q_OBJECT

public:
    static constexpr const char16_t* Name = u"高级设置";

    SettingsPanel(const WindowServices& services, SettingsPanelLinks& links, PanelArea* area);

    PictureButton* TickBox(const QString& name) const;
    bool IsTicked(const QString& name) const;
    // What a click on the tick box does.
    void Toggle(const QString& name);

    TimeField* ShutdownHours() const { return m_shutdownHours; }
    TimeField* ShutdownMinutes() const { return m_shutdownMinutes; }
    TimeField* IdleHours() const { return m_idleHours; }
    TimeField* IdleMinutes() const { return m_idleMinutes; }
    // Starts editing a field, unless its switch is on.
    void EditField(TimeField* field);
    void CommitFields();
    // Chooses the idle action by its index in the list.
    void ChooseIdleAction(int index);
    QString IdleActionText() const;
    QString UpTimeText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addTickBox(const QString& name, QPoint position, const QString& text);
    void setTicked(const QString& name, bool ticked);
    void readValues();
    void togglePermission(Permission permission, const QString& name);
    void toggleSetting(const SettingKey& key, const QString& name);
    void toggleLogonStart();
    void toggleTodayWindowAtStart();
    void toggleTrayHidden();
    void toggleTimedShutdown();
    void toggleIdleAction();
    void refreshUpTime();

    const WindowServices m_services;
    SettingsPanelLinks& m_links;
    std::map<QString, PictureButton*> m_tickBoxes;
    TimeField* m_shutdownHours;
    TimeField* m_shutdownMinutes;
    TimeField* m_idleHours;
    TimeField* m_idleMinutes;
    QLineEdit* m_idleActionBox;
    QListWidget* m_idleActionList;
    PictureButton* m_idleActionDropDown;
    TransparentLabel* m_upTime;
    QTimer m_upTimeTimer;
};

} // namespace tavrin
