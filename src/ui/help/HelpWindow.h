#pragma once

#include "ui/AnimationBox.h"
#include "ui/DrawnElementSet.h"
#include "ui/SkinnedWindow.h"

#include <QList>
#include <QString>

namespace tavrin {

class PictureButton;
class TransparentLabel;

// The help window "帮助说明" (1000 × 680): five topics on the left; the welcome, the licence
// agreement and the update notes are texts, the two pages of the operation guide pictures.
class HelpWindow final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 1000;
    static constexpr int Height = 680;

    enum class Topic { Welcome, Licence, Guide, Guide2, UpdateNotes };

    explicit HelpWindow(SkinSession& session, QWidget* parent = nullptr);
    ~HelpWindow() override;

    void ShowTopic(Topic topic);
    Topic CurrentTopic() const { return m_topic; }
    // The caption of a topic's label.
    static QString TopicName(Topic topic);

    TransparentLabel* TopicLabel(Topic topic) const;
    TransparentLabel* DescriptionLabel() const { return m_description; }
    const DrawnElementSet& Elements() const { return m_elements; }
    // The two guide page elements, in page order.
    const QList<int>& GuidePages() const { return m_guidePages; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void OnSkinApplied() override;

private:
    void paint();
    void addGuidePages();

    DrawnElementSet m_elements;
    TransparentLabel* m_title;
    QList<TransparentLabel*> m_topics;
    TransparentLabel* m_description;
    PictureButton* m_closeButton;
    QList<int> m_guidePages;
    Topic m_topic = Topic::Welcome;
};

} // namespace tavrin
