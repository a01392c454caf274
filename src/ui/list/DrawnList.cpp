#include "DrawnList.h"

#include "DrawnListAccess.h"

#include "base/ByteText.h"
#include "base/TextNumber.h"
#include "ui/AnimationBox.h"
#include "ui/ProgramFont.h"

#include <algorithm>

namespace tavrin {

namespace {

QString Name(const char16_t* name)
{
    return QString::fromUtf16(name);
}

using State = DrawnListPictures::State;

} // namespace

int DrawnList::addPlain(const QString& name, int x, int y, int width, int height, const QByteArray& picture,
                        int transparency)
{
    return m_elements.AddPlainElement(name, x, y, width, height, 1, picture, transparency);
}

void DrawnList::resize(int element, int width, int height)
{
    if (const DrawnElement* record = m_elements.Element(element))
        m_elements.ScaleElement(element, width, height, record->naturalWidth, record->naturalHeight);
}

int DrawnList::CreateList(AnimationBox* box, int rows, int columns, int left, int top, int width, int height,
                          int rowHeight, bool header, Routine rowClick, Routine rowPress)
{
    DestroyList();
    m_elements = DrawnElementSet();
    m_elements.BindCanvas(box);
    if (!box || columns < 1 || rowHeight < 1)
        return 0;

    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    m_rowHeight = rowHeight;
    m_columns = columns;
    m_header = header;
    m_rows = rows > 0 ? rows : height / rowHeight;
    if (m_rows < 1) {
        m_rows = 0;
        return 0;
    }
    const int firstRowTop = rowsTop();

    // Hidden until a row is selected.
    m_highlight = addPlain(Name(ClearBackgroundName), left, top + 1, width, rowHeight - 1, m_pictures.Highlight());
    m_elements.SetElementVisible(m_highlight, false);

    // Line i is the top edge of row i; line rows + 1 the bottom edge of the page and, with a
    // header, line rows + 2 the header's top edge. Only the inner lines are faint.
    const QByteArray& horizontal = m_pictures.HorizontalLine();
    for (int i = 1; i <= m_rows; ++i)
        m_horizontalLines.push_back(addPlain(Name(HorizontalLineName), left, firstRowTop + rowHeight * (i - 1), width,
                                             1, horizontal, InnerLineTransparency));
    m_horizontalLines.push_back(
        addPlain(Name(HorizontalLineName), left, firstRowTop + rowHeight * m_rows, width, 1, horizontal));
    if (header)
        m_horizontalLines.push_back(addPlain(Name(HorizontalLineName), left, top, width, 1, horizontal));

    if (header) {
        m_headerBackground = addPlain(Name(HeaderBackgroundName), left, top + 1, width, rowHeight - 1,
                                      m_pictures.HeaderBackground(), HeaderTransparency);
        for (int c = 1; c < columns; ++c)
            m_verticalLines.push_back(
                addPlain(Name(VerticalLineName), left, top, 1, height, m_pictures.VerticalLine()));
        for (int c = 1; c <= columns; ++c)
            m_titles.push_back(m_elements.AddElement(Name(HeaderTitleName), left, top, 0, 0, 1, {}));
    }
    m_columnStarts.assign(static_cast<size_t>(columns), left);

    m_cells.reserve(static_cast<size_t>(m_rows * columns));
    for (int i = 0; i < m_rows * columns; ++i)
        m_cells.push_back(m_elements.AddElement(QString(), 0, 0, 0, 0, 1, {}));

    // The row areas lie over the cells: they take the pointer and tint the row under it.
    for (int i = 1; i <= m_rows; ++i)
        m_rowAreas.push_back(m_elements.AddElement(Name(ClearBackgroundName), left,
                                                   firstRowTop + rowHeight * (i - 1) + 1, width, rowHeight - 1, 1,
                                                   m_pictures.Row(), m_pictures.RowHover(), m_pictures.Row(), rowClick,
                                                   rowPress));

    m_scrollX = width - ScrollBarWidth;
    m_scrollY = top + 1;
    m_scrollHeight = header ? (m_rows + 1) * rowHeight : m_rows * rowHeight;
    m_track = addPlain(Name(TrackName), m_scrollX, m_scrollY, ScrollBarWidth, m_scrollHeight, m_pictures.Track(),
                       TrackTransparency);
    const int buttonX = m_scrollX + (ScrollBarWidth - ScrollButtonSize) / 2;
    m_up = m_elements.AddElement(Name(UpButtonName), buttonX, top + 1, ScrollButtonSize, ScrollButtonSize, 1,
                                 m_pictures.UpButton(State::Normal), m_pictures.UpButton(State::Hover),
                                 m_pictures.UpButton(State::Pressed));
    m_down = m_elements.AddElement(Name(DownButtonName), buttonX, top + m_scrollHeight - ScrollButtonSize,
                                   ScrollButtonSize, ScrollButtonSize, 1, m_pictures.DownButton(State::Normal),
                                   m_pictures.DownButton(State::Hover), m_pictures.DownButton(State::Pressed));
    m_thumbTopMost = top + 1 + ScrollButtonSize;
    m_thumbTravel = m_scrollHeight - 2 * ScrollButtonSize - ThumbHeight;
    m_thumb = m_elements.AddElement(Name(ThumbName), buttonX, m_thumbTopMost, ThumbWidth, ThumbHeight, 1,
                                    m_pictures.Thumb(State::Normal), m_pictures.Thumb(State::Hover),
                                    m_pictures.Thumb(State::Pressed));

    m_measuring = m_elements.AddElement(Name(MeasuringName), -100, -100, 0, 0, 1, {});
    m_access = new DrawnListAccess(*this, box);
    return m_rows;
}

DrawnList::~DrawnList()
{
    delete m_access;
}

void DrawnList::DestroyList()
{
    delete m_access;
    AnimationBox* box = m_elements.Canvas();
    if (box) {
        for (const DrawnElement& element : m_elements.Elements())
            box->DestroyObject(element.id);
    }
    m_elements = DrawnElementSet();
    m_elements.BindCanvas(box);

    m_cells.clear();
    m_horizontalLines.clear();
    m_verticalLines.clear();
    m_rowAreas.clear();
    m_titles.clear();
    m_columnStarts.clear();
    m_highlight = m_headerBackground = m_track = m_thumb = m_up = m_down = m_measuring = 0;
    m_rows = m_columns = 0;
    m_header = false;
    m_min = m_max = m_position = 1;
    m_trackPressed = m_thumbDragged = false;
    m_measuredSize = m_spaceWidth = 0;
}

int DrawnList::thumbLimit(int y) const
{
    return std::max(m_thumbTopMost, std::min(y, m_thumbTopMost + std::max(0, m_thumbTravel)));
}

int DrawnList::ThumbTop() const
{
    return m_elements.ElementTop(m_thumb);
}

void DrawnList::MoveThumb(int y)
{
    m_elements.MoveElement(m_thumb, m_elements.ElementLeft(m_thumb), thumbLimit(y));
}

int DrawnList::SetScrollPosition(int value, int step, bool relative)
{
    int position = value;
    if (relative)
        position = m_position + (step > 0 ? 1 : step < 0 ? -1 : 0);
    position = std::min(position, m_max);
    position = std::max(position, m_min);
    m_position = position;

    int y = m_thumbTopMost;
    if (m_max != m_min)
        y = static_cast<int>(m_thumbTopMost + static_cast<double>(position - 1) / (m_max - m_min) * m_thumbTravel);
    MoveThumb(y);
    return m_position;
}

int DrawnList::scrollToThumbTop(int top)
{
    const int bounded = thumbLimit(top);
    m_position = m_min;
    if (m_thumbTravel > 0)
        m_position
            = static_cast<int>(static_cast<double>(bounded - m_thumbTopMost) / m_thumbTravel * (m_max - m_min) + 1);
    MoveThumb(bounded);
    return m_position;
}

int DrawnList::ScrollToPoint(int y)
{
    // The thumb centres on the point: its top goes half its height above.
    return scrollToThumbTop(static_cast<int>(y - ThumbHeight / 2.0));
}

int DrawnList::ScrollToDrag(int y, int grab)
{
    return scrollToThumbTop(y - grab);
}

void DrawnList::PlaceSelection()
{
    const int selected = SelectedId();
    const QString wanted = QString::number(selected) + Name(RowIdSuffix);
    for (const int area : m_rowAreas) {
        if (selected > 0 && m_elements.IsElementVisible(area) && m_elements.ElementName(area) == wanted) {
            m_elements.MoveElement(m_highlight, m_elements.ElementLeft(area), m_elements.ElementTop(area));
            m_elements.SetElementVisible(m_highlight, true);
            return;
        }
    }
    m_elements.SetElementVisible(m_highlight, false);
}

void DrawnList::PlaceColumn(int column, int x, int y, int pictureWidth, bool isPicture, int pictureHeight)
{
    if (!isColumn(column))
        return;
    for (int row = 1; row <= m_rows; ++row) {
        const int cell = CellElement(row, column);
        m_elements.MoveElement(cell, x, rowsTop() + y + m_rowHeight * (row - 1));
        if (isPicture)
            m_elements.ScaleElement(cell, pictureWidth, pictureHeight, IconSize, IconSize);
    }
    if (column > 1) {
        m_columnStarts[static_cast<size_t>(column - 1)] = x - 3;
        if (m_header)
            m_elements.MoveElement(VerticalLine(column - 1), x - 3, m_top);
    }
}

int DrawnList::ColumnLeft(int column) const
{
    if (!isColumn(column))
        return 0;
    return column == 1 ? m_left : m_columnStarts[static_cast<size_t>(column - 1)];
}

int DrawnList::ColumnWidth(int column) const
{
    if (!isColumn(column))
        return 0;
    // The scroll bar's width is always taken off the last column.
    if (column == m_columns)
        return m_width - ScrollBarWidth - ColumnLeft(column);
    if (column == 1)
        return ColumnLeft(2);
    return ColumnLeft(column + 1) - ColumnLeft(column);
}

int DrawnList::LineTop(int row) const
{
    if (row == 0)
        return m_header ? m_elements.ElementTop(m_horizontalLines.back()) : m_top;
    return m_elements.ElementTop(HorizontalLine(row));
}

void DrawnList::SetHeaderTitle(int column, const QString& text, const QString& face, int size, bool bold,
                               const QColor& colour, bool centreHorizontally, bool centreVertically)
{
    const int title = HeaderTitle(column);
    if (title == 0)
        return;
    m_elements.SetElementTextInBox(title, text, face, size, colour, bold, centreHorizontally, centreVertically,
                                   ColumnLeft(column) + 1, LineTop(0) + 2, ColumnWidth(column), m_rowHeight);
}

void DrawnList::measureSpace(const QString& face, int size, bool bold, const QColor& colour)
{
    m_elements.SetElementText(m_measuring, -100, -100, QStringLiteral(" "), face, size, colour, bold);
    m_measuredSize = size;
    m_spaceWidth = m_elements.ElementWidth(m_measuring);
}

QString DrawnList::FitTextToWidth(QStringView text, int n)
{
    return tavrin::FitTextToWidth(text, n);
}

void DrawnList::SetCellText(int row, int column, const QString& text, const QString& face, int size, bool bold,
                            const QColor& colour, bool centreHorizontally, bool centreVertically, bool fit)
{
    const int cell = CellElement(row, column);
    if (cell == 0)
        return;
    QString shown = text;
    if (fit) {
        // Widths are counted in bytes: in the list font a double-byte character is as wide
        // as two spaces, so one space measured per font size is all the measuring needed.
        if (size != m_measuredSize)
            measureSpace(face, size, bold, colour);
        const int n = (ColumnWidth(column) - 5) / std::max(1, m_spaceWidth);
        const int lineBreak = ByteIndexOfLineBreak(text);
        if (lineBreak >= 0 && lineBreak < n)
            shown = FitTextToWidth(text, lineBreak);
        else if (n < ByteLength(text))
            shown = FitTextToWidth(text, n - 2) + QStringLiteral("...");
    }
    m_elements.SetElementTextInBox(cell, shown, face, size, colour, bold, centreHorizontally, centreVertically,
                                   ColumnLeft(column) + 1, LineTop(row) + 2, ColumnWidth(column), m_rowHeight);
}

QString DrawnList::CellText(int row, int column) const
{
    return m_elements.ElementText(CellElement(row, column));
}

QString DrawnList::RowText(int row) const
{
    QStringList texts;
    for (int column = 1; column <= m_columns; ++column) {
        const int cell = CellElement(row, column);
        const QString text = m_elements.ElementText(cell);
        if (!text.isEmpty() && m_elements.IsElementVisible(cell))
            texts << text;
    }
    return texts.join(QLatin1Char(' '));
}

QString DrawnList::HeaderTitleText(int column) const
{
    return m_elements.ElementText(HeaderTitle(column));
}

void DrawnList::SetColumnVisible(int column, bool visible)
{
    if (!isColumn(column))
        return;
    for (int row = 1; row <= m_rows; ++row)
        m_elements.SetElementVisible(CellElement(row, column), visible);
}

void DrawnList::SetRowId(int row, int id)
{
    if (isRow(row))
        m_elements.SetElementName(RowArea(row), QString::number(id) + Name(RowIdSuffix));
}

int DrawnList::RowIdOfElement(int element) const
{
    if (!IsOwnElement(element))
        return -1;
    const QString name = m_elements.ElementName(element);
    if (!name.endsWith(Name(RowIdSuffix)))
        return -1;
    return static_cast<int>(WholeNumberFromText(QStringView(name).chopped(2)));
}

void DrawnList::SetSelectedId(int id)
{
    m_elements.SetElementName(m_highlight, QString::number(id));
}

void DrawnList::ClearSelection()
{
    m_elements.SetElementName(m_highlight, QStringLiteral("-1"));
    m_elements.SetElementVisible(m_highlight, false);
}

int DrawnList::SelectedId() const
{
    const int64_t id = WholeNumberFromText(m_elements.ElementName(m_highlight));
    return id > 0 ? static_cast<int>(id) : -1;
}

QString DrawnList::RowIdText(int row) const
{
    return m_elements.ElementName(RowArea(row));
}

void DrawnList::SetCellPicture(int row, int column, const QByteArray& picture)
{
    m_elements.ShowElementPicture(CellElement(row, column), picture);
}

void DrawnList::SetCellPicture(int row, int column, const QImage& picture)
{
    m_elements.ShowElementImage(CellElement(row, column), picture);
}

void DrawnList::selectRowOf(int element)
{
    const QString name = m_elements.ElementName(element);
    if (!name.endsWith(Name(RowIdSuffix)))
        return;
    m_elements.MoveElement(m_highlight, m_elements.ElementLeft(element), m_elements.ElementTop(element));
    m_elements.SetElementVisible(m_highlight, true);
    m_elements.SetElementName(m_highlight, name.chopped(2));
}

void DrawnList::OnListEnter(int element)
{
    m_elements.OnElementEnter(element);
}

void DrawnList::OnListLeave(int element)
{
    if (IsOwnElement(element) && element == m_thumb)
        m_thumbDragged = false;
    m_elements.OnElementLeave(element);
}

void DrawnList::OnListPress(int element)
{
    if (!IsOwnElement(element))
        return;
    if (element == m_track)
        m_trackPressed = true;
    if (element == m_thumb)
        m_thumbDragged = true;
    selectRowOf(element);
    if (element == m_up)
        SetScrollPosition(std::max(m_min, m_position - 1), 0, false);
    else if (element == m_down)
        SetScrollPosition(std::min(m_max, m_position + 1), 0, false);
    m_elements.OnElementPress(element);
}

void DrawnList::OnListRelease(int element)
{
    m_trackPressed = false;
    m_thumbDragged = false;
    m_elements.OnElementRelease(element);
}

QString DrawnList::SelectByElement(int element)
{
    if (!IsOwnElement(element))
        return {};
    selectRowOf(element);
    return m_elements.ElementName(element).right(2);
}

void DrawnList::ShowScrollBar(bool shown)
{
    for (const int element : {m_track, m_thumb, m_up, m_down})
        m_elements.SetElementVisible(element, shown);
    const int available = shown ? m_width - ScrollBarWidth - m_left : m_width;
    // The inner lines stop at the scroll bar; the outer edges run the full width.
    for (int line = m_header ? 1 : 2; line <= m_rows; ++line)
        resize(HorizontalLine(line), available, 1);
    for (const int area : m_rowAreas)
        resize(area, available, m_rowHeight - 1);
    resize(m_highlight, available, m_rowHeight - 1);
    if (m_header)
        resize(m_headerBackground, available, 26);
}

bool DrawnList::IsScrollBarShown() const
{
    return m_elements.IsElementVisible(m_thumb);
}

void DrawnList::SetRowVisible(int row, bool visible)
{
    if (!isRow(row))
        return;
    const int area = RowArea(row);
    m_elements.SetElementVisible(area, visible);
    for (int column = 1; column <= m_columns; ++column)
        m_elements.SetElementVisible(CellElement(row, column), visible);
    m_elements.SetElementName(area, QString());
}

bool DrawnList::IsRowShown(int row) const
{
    return isRow(row) && m_elements.IsElementVisible(RowArea(row));
}

void DrawnList::ShowSelection(bool visible)
{
    m_elements.SetElementVisible(m_highlight, visible);
}

void DrawnList::ClearRows()
{
    const QString face = Name(ProgramFont::SongTi);
    for (const int cell : m_cells)
        m_elements.SetElementTextInBox(cell, QString(), face, 9, Qt::black, false, false, false, 0, 0, 0, 0);
    for (const int area : m_rowAreas)
        m_elements.SetElementVisible(area, false);
    ClearSelection();
    ShowScrollBar(false);
    m_max = 1;
    m_min = 1;
}

int DrawnList::CellElement(int row, int column) const
{
    if (!isRow(row) || !isColumn(column))
        return 0;
    return m_cells[static_cast<size_t>((row - 1) * m_columns + column - 1)];
}

int DrawnList::RowArea(int row) const
{
    return isRow(row) ? m_rowAreas[static_cast<size_t>(row - 1)] : 0;
}

int DrawnList::HorizontalLine(int line) const
{
    return line >= 1 && line <= static_cast<int>(m_horizontalLines.size())
        ? m_horizontalLines[static_cast<size_t>(line - 1)]
        : 0;
}

int DrawnList::VerticalLine(int line) const
{
    return line >= 1 && line <= static_cast<int>(m_verticalLines.size())
        ? m_verticalLines[static_cast<size_t>(line - 1)]
        : 0;
}

int DrawnList::HeaderTitle(int column) const
{
    return column >= 1 && column <= static_cast<int>(m_titles.size()) ? m_titles[static_cast<size_t>(column - 1)] : 0;
}

} // namespace tavrin
