/*
 * Runs a panel made of a drawn list and a function bar below it. The search field exists twice: as
 * elements drawn on the bar's box, and as a real line edit in a frame that appears when the drawn
 * field is clicked and hides again on a click in the list. Open has to come first, since it
 * creates the drawn elements and the list; after that each change of records goes through Reload,
 * FollowAppended or AfterRemoved, which choose the first row and let the driver fill the page.
 * Changing and deleting work on the selected record.
 */
#include "ListPanel.h"

#include "DrawnListDriver.h"

#include "state/ProgramState.h"
#include "ui/AnimationBox.h"
#include "ui/PanelArea.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/ShapeBox.h"
#include "ui/TransparentLabel.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace tavrin {

namespace {

// In the bar's coordinates. The real frame and the drawn elements are both placed from this
// rectangle, so the two versions of the field coincide.
const QRect FramePlace(109, 3, 423, 24);
// Relative to the frame. It ends at x 380, before the two small buttons at 387 and 405.
const QRect SearchBoxPlace(3, 1, 377, 23);
constexpr int ButtonWidth = 68;
constexpr int ButtonHeight = 24;
constexpr int SmallButtonSize = 14;
constexpr int SearchTextSize = 11;

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The drawn search frame's picture: a white field with a grey line, as the frame box draws.
QByteArray FramePicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(0xC5, 0xD0, 0xDF));
    // A one-pixel pen draws one pixel beyond the given width and height, so the 1 is taken off to
    // keep the right and bottom lines inside the image.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.end();
    return Png(image);
}

PictureButton* MakeButton(const QString& tag, const QString& name, const QRect& place, QWidget* parent)
{
    auto* button = new PictureButton(tag, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

} // namespace

// names is moved into m_names, so the later initialisers read m_names. They also use m_bar and
// m_frame as parents, so these members must be declared before the ones that need them.
ListPanel::ListPanel(const WindowServices& services, PanelArea* area, const QString& name, BarNames names)
    : SkinnedPanel(services.skin, area, name)
    , m_services(services)
    , m_names(std::move(names))
    , m_box(new AnimationBox(this))
    , m_bar(new QWidget(this))
    , m_barBox(new AnimationBox(m_bar))
    , m_label(new TransparentLabel(m_names.label, m_bar))
    , m_frame(new ShapeBox(m_bar))
    , m_searchBox(new QLineEdit(m_frame))
    , m_search(MakeButton(QStringLiteral("查询"), m_names.searchButton, {548, 3, ButtonWidth, ButtonHeight}, m_bar))
    , m_add(MakeButton(QStringLiteral("添加"), m_names.addButton, {628, 3, ButtonWidth, ButtonHeight}, m_bar))
    , m_change(MakeButton(QStringLiteral("修改"), m_names.changeButton, {708, 3, ButtonWidth, ButtonHeight}, m_bar))
    , m_delete(MakeButton(QStringLiteral("删除"), m_names.deleteButton, {789, 3, ButtonWidth, ButtonHeight}, m_bar))
    , m_refresh(MakeButton(QStringLiteral("刷新小透明"), m_names.refreshButton,
                           {FramePlace.width() - 36, 5, SmallButtonSize, SmallButtonSize}, m_frame))
    , m_clear(MakeButton(QStringLiteral("删除小透明"), m_names.clearButton,
                         {FramePlace.width() - 18, 5, SmallButtonSize, SmallButtonSize}, m_frame))
{
    m_box->setObjectName(QStringLiteral("背景动画框"));
    m_bar->setObjectName(m_names.bar);
    m_barBox->setObjectName(m_names.barBox);
    m_label->setObjectName(QStringLiteral("透明标签1"));
    m_label->setGeometry(26, 3, 83, 24);
    m_frame->setObjectName(QStringLiteral("外形框5"));
    m_frame->setGeometry(FramePlace);
    m_frame->hide();
    m_searchBox->setObjectName(QStringLiteral("查询内容框"));
    m_searchBox->setGeometry(SearchBoxPlace);
    m_searchBox->setFrame(false);
    m_searchBox->setFont(ProgramFont::Make(QString::fromUtf16(ProgramFont::SongTi), SearchTextSize));
    m_searchBox->setAccessibleName(m_label->text());
    m_refresh->hide();
    m_clear->hide();
    placeBar();

    // The driver keeps references to the list and to this panel, its source of rows, and must not
    // outlive either.
    m_driver = std::make_unique<DrawnListDriver>(m_list, *this, m_box);
    // The id in the signal is ignored: change() takes the selected record, just as the button
    // does.
    connect(m_driver.get(), &DrawnListDriver::rowDoubleClicked, this, [this](int) { change(); });
    connect(m_box, &AnimationBox::canvasReleased, this, &ListPanel::onListReleased);
    connect(m_barBox, &AnimationBox::objectEntered, this, [this](int id) { m_barElements.OnElementEnter(id); });
    connect(m_barBox, &AnimationBox::objectLeft, this, [this](int id) { m_barElements.OnElementLeave(id); });
    connect(m_barBox, &AnimationBox::objectPressed, this, [this](int id, Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            m_barElements.OnElementPress(id);
    });
    connect(m_barBox, &AnimationBox::objectReleased, this, &ListPanel::onBarReleased);

    connect(m_searchBox, &QLineEdit::returnPressed, this, &ListPanel::Search);
    connect(m_searchBox, &QLineEdit::textChanged, this, [this] { showSmallButtons(); });
    connect(m_search, &PictureButton::clicked, this, &ListPanel::Search);
    connect(m_refresh, &PictureButton::clicked, this, &ListPanel::RefreshSearch);
    connect(m_clear, &PictureButton::clicked, this, &ListPanel::ClearSearch);
    connect(m_add, &PictureButton::clicked, this, [this] { AddRecord(); });
    connect(m_change, &PictureButton::clicked, this, &ListPanel::change);
    connect(m_delete, &PictureButton::clicked, this, &ListPanel::remove);
    connect(&m_services.state, &ProgramState::listAppearanceChanged, this, [this] {
        // Before Open there is no list to rebuild, and Open reads the current style and font size
        // itself.
        if (!m_opened)
            return;
        buildList();
        Reload({}, {});
    });
}

// Defined here because deleting the driver through m_driver needs its complete type.
ListPanel::~ListPanel() = default;

void ListPanel::Open()
{
    createSearchElements();
    // The list must exist before Reload can fill its rows.
    buildList();
    m_opened = true;
    Reload({}, {});
}

DrawnListLayout::Style ListPanel::Style() const
{
    // Any stored value other than the multi-line one gives the single-line style.
    return m_services.state.ListStyle() == ProgramState::MultiLineStyle ? DrawnListLayout::Style::MultiLine
                                                                         : DrawnListLayout::Style::SingleLine;
}

int ListPanel::FontSize() const
{
    return m_services.state.ListFontSize();
}

void ListPanel::placeBar()
{
    m_box->setGeometry(0, 0, width(), height());
    m_bar->setGeometry(0, height() - BarBottomSpace - BarHeight, width(), BarHeight);
    m_barBox->setGeometry(0, 0, m_bar->width(), BarHeight);
    // The box shares the bar with the label, frame and buttons and has to lie behind them.
    m_barBox->lower();
}

void ListPanel::resizeEvent(QResizeEvent* event)
{
    SkinnedPanel::resizeEvent(event);
    placeBar();
}

void ListPanel::OnPainted()
{
    // With no area this is a temporary null image, which the const reference keeps alive to the
    // end of the method.
    const QImage& background = Area() ? Area()->PanelBackground() : QImage();
    m_box->SetBackgroundImage(background, AnimationBox::AtOrigin);
    if (!background.isNull()) {
        const qreal ratio = background.devicePixelRatio();
        const QRect bar = m_bar->geometry();
        // The bar shows the piece of background that lies behind it. Geometry is in logical units
        // and copy() works in pixels: at ratio 2 a bar at y 500 and 30 high is cut from pixel row
        // 1000, 60 high.
        QImage part = background.copy(QRect(bar.topLeft() * ratio, bar.size() * ratio));
        part.setDevicePixelRatio(ratio);
        m_barBox->SetBackgroundImage(part, AnimationBox::AtOrigin);
    }
}

void ListPanel::buildList()
{
    const DrawnListLayout layout = LayoutOf(Style());
    layout.Build(m_list, m_box, DrawnListLayout::PanelArea(width(), height()), FontSize());
    const QImage icon = RowIcon();
    // The same icon goes into column 1 of every row, once per build.
    for (int row = 1; row <= m_list.RowsPerPage(); ++row)
        m_list.SetCellPicture(row, 1, icon);
}

void ListPanel::createSearchElements()
{
    m_barElements.BindCanvas(m_barBox);
    const QRect f = FramePlace;
    // One pixel larger than the frame on each side: 108, 2, 425 by 26.
    m_frameElement = m_barElements.AddPlainElement(m_names.searchFrame, f.left() - 1, f.top() - 1, f.width() + 2,
                                                   f.height() + 2, 1, FramePicture(f.size() + QSize(2, 2)));
    // Starts as an empty element; its text is set next and again whenever the search box closes.
    // The x of 112 is also where the line edit begins inside the frame.
    m_textElement = m_barElements.AddPlainElement(m_names.searchText, f.left() + 3, 0, 1, 1, 2, {});
    m_barElements.SetElementText(m_textElement, f.left() + 3, 0, QString(), QString::fromUtf16(ProgramFont::SongTi),
                                 SearchTextSize, Qt::black, false, true, BarHeight);
    const auto picture = [this](const char* name) { return Skin().GetSkinItem(QString::fromUtf8(name)); };
    // Lands at 496, 8 in the bar, exactly where the real refresh button sits once the frame is
    // shown.
    m_refreshElement = m_barElements.AddElement(
        m_names.smallButtons, f.left() + f.width() - 36, f.top() + 5, SmallButtonSize, SmallButtonSize, 3,
        picture("刷新小透明正常图片"), picture("刷新小透明点燃图片"), picture("刷新小透明按下图片"),
        [this] { RefreshSearch(); });
    m_clearElement = m_barElements.AddElement(
        m_names.smallButtons, f.left() + f.width() - 18, f.top() + 5, SmallButtonSize, SmallButtonSize, 3,
        picture("删除小透明正常图片"), picture("删除小透明点燃图片"), picture("删除小透明按下图片"),
        [this] { ClearSearch(); });
    m_barElements.SetElementVisible(m_refreshElement, false);
    m_barElements.SetElementVisible(m_clearElement, false);
}

void ListPanel::onBarReleased(int element, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // The drawn field is only a picture of the text, so a click on it brings up the line edit.
    // Other elements get the release and run their own callbacks.
    if (element == m_frameElement || element == m_textElement) {
        OpenSearchBox();
        return;
    }
    m_barElements.OnElementRelease(element);
}

void ListPanel::onListReleased(Qt::MouseButton button, QPoint)
{
    if (button == Qt::LeftButton && m_frame->isVisible())
        CloseSearchBox();
}

void ListPanel::SetFieldLabel(const QString& text)
{
    m_label->setText(text);
    // The line edit has no visible name of its own, so a screen reader hears the label. Search
    // also passes the label's text on as the field to search.
    m_searchBox->setAccessibleName(text);
}

void ListPanel::OpenSearchBox()
{
    m_frame->show();
    m_frame->raise();
    // Focus comes after show(), because a hidden widget cannot take it at once.
    m_searchBox->setFocus();
}

void ListPanel::CloseSearchBox()
{
    m_frame->hide();
    // The typed text is copied to the drawn field so that it stays readable after the frame is
    // gone. The element is 0 until Open has created it.
    if (m_textElement)
        m_barElements.SetElementText(m_textElement, FramePlace.left() + 3, 0, m_searchBox->text(),
                                     QString::fromUtf16(ProgramFont::SongTi), SearchTextSize, Qt::black, false, true,
                                     BarHeight);
}

QString ListPanel::DrawnSearchText() const
{
    return m_textElement ? m_barElements.ElementText(m_textElement) : QString();
}

void ListPanel::showSmallButtons()
{
    const bool typed = !m_searchBox->text().isEmpty();
    m_clear->setVisible(typed);
    m_refresh->setVisible(m_refreshShown);
    // Both drawn buttons are created together, so one check covers the two.
    if (m_clearElement) {
        m_barElements.SetElementVisible(m_clearElement, typed);
        m_barElements.SetElementVisible(m_refreshElement, m_refreshShown);
    }
}

bool ListPanel::IsRefreshShown() const
{
    return m_refreshShown;
}

bool ListPanel::IsClearShown() const
{
    // isVisible() would be false whenever the surrounding frame is hidden; isHidden() tells only
    // the button's own setting.
    return !m_clear->isHidden();
}

void ListPanel::Search()
{
    const QString text = m_searchBox->text();
    // An empty search is refused with a message and leaves the shown records as they are.
    if (text.isEmpty()) {
        Tell(EmptySearchMessage());
        return;
    }
    Reload(m_label->text(), text);
    m_refreshShown = true;
    showSmallButtons();
}

// Empties the field only. The records found and the refresh button stay; RefreshSearch is what
// brings back the full list.
void ListPanel::ClearSearch()
{
    m_searchBox->clear();
    if (m_textElement)
        CloseSearchBox();
    // Needed even though clear() reports a text change, because a field that was already empty
    // reports none.
    showSmallButtons();
}

void ListPanel::RefreshSearch()
{
    // Reset before clear(), whose change signal runs showSmallButtons and would otherwise show the
    // button again.
    m_refreshShown = false;
    m_searchBox->clear();
    if (m_textElement)
        m_barElements.SetElementText(m_textElement, FramePlace.left() + 3, 0, QString(),
                                     QString::fromUtf16(ProgramFont::SongTi), SearchTextSize, Qt::black, false, true,
                                     BarHeight);
    showSmallButtons();
    Reload({}, {});
}

void ListPanel::Reload(const QString& label, const QString& text)
{
    // Loading comes first because the last first row depends on the new record count. The
    // selection goes next, and the scroll range is set before the position and the page.
    LoadRecords(label, text);
    m_list.ClearSelection();
    m_list.ShowSelection(false);
    m_list.SetScrollMax(m_driver->LastFirstRow());
    m_list.SetScrollPosition(1, 0, false);
    ShowPage(1);
}

void ListPanel::ShowPage(int first)
{
    m_driver->Refill(first);
}

int ListPanel::FirstRow() const
{
    return m_list.ScrollPosition();
}

int ListPanel::LastFirstRow() const
{
    return m_driver->LastFirstRow();
}

int ListPanel::SelectedId() const
{
    // Anything below zero becomes 0, so callers have a single value for no selection.
    return std::max(0, m_list.SelectedId());
}

void ListPanel::FollowAppended(int oldFirst, int oldLast)
{
    const int last = LastFirstRow();
    int first = std::min(oldFirst, last);
    // The arguments are the first row and its limit before the append. With both at 16 and a new
    // limit of 17 the page moves to 17, so a view at the end stays there; a first row of 5 stays
    // at 5.
    if (oldFirst == oldLast && oldLast < last)
        first = last;
    ShowPage(first);
}

void ListPanel::AfterRemoved()
{
    m_list.ClearSelection();
    m_list.ShowSelection(false);
    // Call this once the record is gone, so that the limit counts the remaining ones. If the page
    // began at 16 and the limit is now 15, it moves to 15.
    ShowPage(std::min(FirstRow(), LastFirstRow()));
}

void ListPanel::change()
{
    const int id = SelectedId();
    if (id == 0) {
        Tell(NoChangeSelectionMessage());
        return;
    }
    ChangeRecord(id);
}

void ListPanel::remove()
{
    const int id = SelectedId();
    if (id == 0) {
        Tell(QStringLiteral("请选择要删除的记录！"));
        return;
    }
    DeleteRecord(id);
}

} // namespace tavrin
