/*
 * Shows one help topic at a time, either as rich text in a label or as a drawn page on the
 * background box. The constructor builds the controls, paints the skin and adds both guide pages
 * as hidden elements. ShowTopic then only switches visibility and text, whether it is called by
 * the constructor, a click caught in eventFilter or a skin change. Painting replaces the page
 * elements, so a ShowTopic call has to follow each paint.
 */
#include "HelpWindow.h"

#include "GuideDrawing.h"
#include "HelpTopics.h"
#include "OperationGuide.h"

#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/SkinPicture.h"
#include "ui/TransparentLabel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace tavrin {

namespace {

const QString SongTi = QString::fromUtf16(ProgramFont::SongTi);
const QString GuideName = QStringLiteral("操作指南");
const QColor Ink(30, 41, 59);
const QColor Chosen(37, 99, 235);
const QRect DescriptionArea(112, 64, 860, 585);
const QPoint GuideAt(112, 64);

struct TopicPlace
{
    HelpWindow::Topic topic;
    const char16_t* name;
    QPoint at;
};

// The order must match the Topic enum. Labels are created in this order, and TopicLabel and
// eventFilter convert between enum value and list index by a plain cast. Swapping two rows would
// make a click open the wrong topic.
constexpr TopicPlace TopicPlaces[] = {
    {HelpWindow::Topic::Welcome, u"欢迎使用", {12, 64}},
    {HelpWindow::Topic::Licence, u"许可协议", {12, 98}},
    {HelpWindow::Topic::Guide, u"操作指南", {12, 132}},
    {HelpWindow::Topic::Guide2, u"操作指南1", {14, 166}},
    {HelpWindow::Topic::UpdateNotes, u"更新说明", {7, 203}},
};

void SetColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// A value without a row in the table gives an empty string.
QString HelpWindow::TopicName(Topic topic)
{
    for (const TopicPlace& place : TopicPlaces) {
        if (place.topic == topic)
            return QString::fromUtf16(place.name);
    }
    return {};
}

HelpWindow::HelpWindow(SkinSession& session, QWidget* parent)
    : SkinnedWindow(session, parent),
      m_title(new TransparentLabel(QStringLiteral("帮助说明"), this)),
      m_description(new TransparentLabel(this)),
      m_closeButton(new PictureButton(QStringLiteral("关闭"), this))
{
    setObjectName(QStringLiteral("帮助说明"));
    setWindowTitle(QStringLiteral("帮助说明"));
    resize(Width, Height);

    m_title->setObjectName(QStringLiteral("标题标签"));
    m_title->setFont(ProgramFont::Make(SongTi, 10, true));
    SetColour(m_title, Qt::white);
    m_title->setGeometry(30, 5, 300, 22);
    // The title lets the mouse through, so a press on it reaches the window beneath.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (const TopicPlace& place : TopicPlaces) {
        auto* label = new TransparentLabel(QString::fromUtf16(place.name), this);
        label->setObjectName(QString::fromUtf16(place.name));
        label->setFont(ProgramFont::Make(SongTi, 11));
        label->move(place.at);
        label->resize(96, 24);
        label->setCursor(Qt::PointingHandCursor);
        // Clicks on a topic are recognised from its raw mouse events in eventFilter.
        label->installEventFilter(this);
        m_topics.append(label);
    }

    m_description->setObjectName(QStringLiteral("说明标签"));
    m_description->setGeometry(DescriptionArea);
    m_description->setFont(ProgramFont::Make(SongTi, 11));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setTextFormat(Qt::RichText);
    SetColour(m_description, Ink);

    m_closeButton->setObjectName(QStringLiteral("关闭按钮"));
    m_closeButton->resize(30, 18);
    m_closeButton->move(CloseButtonPosition(m_closeButton->size()));
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);

    // The canvas is bound before the first paint, which at once clears it and adds elements to it.
    m_elements.BindCanvas(BackgroundBox());
    paint();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Comes last because it needs the labels, the description and the page ids that paint has just
    // collected.
    ShowTopic(Topic::Welcome);
}

HelpWindow::~HelpWindow() = default;

TransparentLabel* HelpWindow::TopicLabel(Topic topic) const
{
    // An index outside the list yields a null pointer, not an error, so the result for a topic
    // without a label must be checked.
    return m_topics.value(static_cast<int>(topic));
}

void HelpWindow::paint()
{
    m_elements.ClearCanvas();
    PaintSkin();
    addGuidePages();
}

void HelpWindow::addGuidePages()
{
    // Rounded up to a whole number and at least 1: a screen at 1.25 gives 2, so pictures are
    // scaled down rather than up.
    const qreal ratio = std::max<qreal>(1.0, std::ceil(devicePixelRatioF()));
    const QImage icon = GuideDrawing::ProgramIcon(Skin().SkinImage(QStringLiteral("图标"), ratio), ratio);
    // The old ids went with the cleared canvas. Without this the list would grow by two with each
    // repaint and ShowTopic would address dead elements.
    m_guidePages.clear();
    for (int page = 1; page <= 2; ++page) {
        const QImage at1x = OperationGuide::Page(page, 1.0, icon);
        // Above ratio 1 the picture carries the page at single and at double size. The larger
        // drawing is made at 2.0 even when the ratio is 3.
        const QByteArray picture = ratio > 1 ? SkinPicture::EncodeWithHighDensity(at1x, OperationGuide::Page(page, 2.0, icon))
                                             : SkinPicture::Encode(at1x);
        // Both pages get the same element name, so they are told apart by id only. The element
        // size is the logical page size, whatever the ratio.
        const int id = m_elements.AddElement(GuideName, GuideAt.x(), GuideAt.y(), OperationGuide::PageSize.width(),
                                             OperationGuide::PageSize.height(), 1, picture);
        m_elements.SetElementVisible(id, false);
        m_guidePages.append(id);
    }
}

void HelpWindow::ShowTopic(Topic topic)
{
    m_topic = topic;
    for (const TopicPlace& place : TopicPlaces) {
        TransparentLabel* label = TopicLabel(place.topic);
        label->setText(QString::fromUtf16(place.name));
        const bool current = place.topic == topic;
        QFont font = label->font();
        font.setBold(current);
        label->setFont(font);
        SetColour(label, current ? Chosen : Ink);
    }
    // The result is an index into m_guidePages. For Guide2 it is 1: the first page is hidden, the
    // second shown and the text label hidden. For a text topic it is -1, which matches no index,
    // so both pages are hidden and the label appears.
    const int page = topic == Topic::Guide ? 0 : topic == Topic::Guide2 ? 1 : -1;
    for (int i = 0; i < m_guidePages.size(); ++i)
        m_elements.SetElementVisible(m_guidePages.at(i), i == page);
    m_description->setVisible(page < 0);
    switch (topic) {
    case Topic::Welcome:
        m_description->setText(HelpTopics::Html(HelpTopics::Welcome()));
        break;
    case Topic::Licence:
        m_description->setText(HelpTopics::Html(HelpTopics::LicenceAgreement()));
        break;
    case Topic::UpdateNotes:
        m_description->setText(HelpTopics::Html(HelpTopics::UpdateNotes()));
        break;
    case Topic::Guide:
    // The label is hidden here and simply keeps its last text; the next text topic replaces it.
    case Topic::Guide2:
        break;
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* label = qobject_cast<TransparentLabel*>(watched);
        // For an object that is no topic label this is -1, since the cast gives null or a label
        // not in the list, and the event goes on to the base class.
        const int index = static_cast<int>(m_topics.indexOf(label));
        // The label that saw the press gets the release: it clicks only if that is on it.
        if (index >= 0 && label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            ShowTopic(static_cast<Topic>(index));
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

void HelpWindow::OnSkinApplied()
{
    paint();
    // The pages were added again hidden, so the current topic is shown anew; otherwise an open
    // guide page would vanish on a skin change.
    ShowTopic(m_topic);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    Skin().ReleasePainter();
    m_elements.ClearCanvas();
    // The ids are dropped together with the elements they refer to.
    m_guidePages.clear();
    event->accept();
}

} // namespace tavrin
