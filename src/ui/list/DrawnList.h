#pragma once

#include "DrawnListPictures.h"

#include "ui/AnimationBox.h"
#include "ui/DrawnElement.h"
#include "ui/DrawnElementSet.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <vector>

namespace tavrin {

class DrawnListAccess;

// The program's scrolling list, drawn as elements on one AnimationBox. It shows one page
// of a fixed number of rows; the panel that owns it keeps the records and writes the texts,
// pictures and record ids of the visible rows whenever the position changes. The list owns
// the layout (rows, columns, lines, optional header), the selection highlight, the hover
// tint of rows, the scroll bar and the fitting of texts into columns.
//
// The page is built once by CreateList; afterwards only texts, pictures, names and
// visibility change, so scrolling never creates or destroys an element. The selected record
// id lives in the highlight's name and so survives scrolling. Rows and columns count from 1;
// an index outside the grid and an element that is not the list's own are ignored.
class DrawnList
{
public:
    using Routine = DrawnElement::Routine;

    // Element names, which the owning panel uses as well.
    static constexpr const char16_t* ClearBackgroundName = u"透明背景";
    static constexpr const char16_t* HorizontalLineName = u"横线";
    static constexpr const char16_t* VerticalLineName = u"纵线";
    static constexpr const char16_t* HeaderBackgroundName = u"表头背景";
    static constexpr const char16_t* HeaderTitleName = u"表头";
    static constexpr const char16_t* TrackName = u"滚动背景";
    static constexpr const char16_t* ThumbName = u"滚动按钮";
    static constexpr const char16_t* UpButtonName = u"上滑按钮";
    static constexpr const char16_t* DownButtonName = u"下滑按钮";
    static constexpr const char16_t* MeasuringName = u"字体测试";
    // A row area bound to a record is named with the record id followed by this.
    static constexpr const char16_t* RowIdSuffix = u"ID";

    static constexpr int ScrollBarWidth = 26;
    static constexpr int ScrollButtonSize = 20;
    static constexpr int ThumbWidth = 20;
    static constexpr int ThumbHeight = 25;
    // Cell pictures are icons of this size; picture columns stretch them.
    static constexpr int IconSize = 48;
    static constexpr int InnerLineTransparency = 30;
    static constexpr int HeaderTransparency = 30;
    static constexpr int TrackTransparency = 80;

    DrawnList() = default;
    DrawnList(const DrawnList&) = delete;
    DrawnList& operator=(const DrawnList&) = delete;
    // Leaves the elements on the canvas, as a DrawnElementSet does; DestroyList removes them.
    ~DrawnList();

    // Builds the page on the box (after destroying a previous build) and returns the number
    // of rows: the given count, or height div row height when it is 0.
    int CreateList(AnimationBox* box, int rows, int columns, int left, int top, int width, int height, int rowHeight,
                   bool header, Routine rowClick = {}, Routine rowPress = {});
    // Removes every element of the list from the canvas; other objects on it stay.
    void DestroyList();
    bool IsBuilt() const { return m_rows > 0; }
    AnimationBox* Canvas() const { return m_elements.Canvas(); }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Scrolling. Positions run from min to max; the position is the 1-based index of the
    // record shown in row 1.
    void SetScrollMax(int max) { m_max = max; }
    void SetScrollMin(int min) { m_min = min; }
    int ScrollMax() const { return m_max; }
    int ScrollMin() const { return m_min; }
    // Not relative: position = value; relative: one step in the direction of step. The
    // result is clamped to [min, max] and the thumb follows. Returns the new position.
    int SetScrollPosition(int value, int step, bool relative);
    // Shows the highlight over the row that carries the selected id, or hides it.
    void PlaceSelection();
    // A click on the track at y: the thumb centres on y within its travel.
    int ScrollToPoint(int y);
    int ScrollPosition() const { return m_position; }
    void MoveThumb(int y);
    // A drag of the thumb to y, held grab pixels below its top.
    int ScrollToDrag(int y, int grab);
    int ThumbTopMost() const { return m_thumbTopMost; }
    int ThumbTop() const;
    int ThumbTravel() const { return m_thumbTravel; }

    // Columns. Column c > 1 starts at its vertical line, 3 pixels left of the cells' x.
    void PlaceColumn(int column, int x, int y, int pictureWidth = 0, bool isPicture = false, int pictureHeight = 0);
    void SetHeaderTitle(int column, const QString& text, const QString& face, int size, bool bold, const QColor& colour,
                        bool centreHorizontally, bool centreVertically);
    // Puts the text into the cell. With fit, a text is cut at its first line break when
    // that lies within the column, else cut to the column's width (counted in bytes, one
    // space per byte) and ended with "...".
    void SetCellText(int row, int column, const QString& text, const QString& face, int size, bool bold,
                     const QColor& colour, bool centreHorizontally, bool centreVertically, bool fit);
    // The first n bytes of the text without a split character.
    static QString FitTextToWidth(QStringView text, int n);
    QString CellText(int row, int column) const;
    // The texts of the row's shown cells, a space between them, as a screen reader reads the row.
    QString RowText(int row) const;
    QString HeaderTitleText(int column) const;
    void SetColumnVisible(int column, bool visible);
    int Columns() const { return m_columns; }

    // Row ids and the selection.
    void SetRowId(int row, int id);
    // The number before "ID" in the element's name, or -1.
    int RowIdOfElement(int element) const;
    void SetSelectedId(int id);
    void ClearSelection();
    // The selected record id, or -1 when none.
    int SelectedId() const;
    QString RowIdText(int row) const;

    void SetCellPicture(int row, int column, const QByteArray& picture);
    void SetCellPicture(int row, int column, const QImage& picture);
    int RowsPerPage() const { return m_rows; }

    // Pointer events, forwarded by the owner from the canvas's object events.
    void OnListEnter(int element);
    void OnListLeave(int element);
    void OnListPress(int element);
    void OnListRelease(int element);
    // Right button: selects the element's row as a press does and returns the last two
    // characters of its name, "ID" for a row bound to a record.
    QString SelectByElement(int element);
    bool IsTrackPressed() const { return m_trackPressed; }
    bool IsThumbDragged() const { return m_thumbDragged; }

    void ShowScrollBar(bool shown);
    bool IsScrollBarShown() const;
    // Shows or hides a row; either way the row forgets its id until SetRowId.
    void SetRowVisible(int row, bool visible);
    bool IsRowShown(int row) const;
    void ShowSelection(bool visible);

    int ColumnLeft(int column) const;
    int ColumnWidth(int column) const;
    int RowHeight() const { return m_rowHeight; }
    // The top of horizontal line r (r = rows + 1 is the bottom edge); 0: the header's top.
    int LineTop(int row) const;

    // Empties every cell, hides every row and the scroll bar, forgets the selection and
    // resets the range to 1..1. The position stays.
    void ClearRows();

    // The element machinery, acting on the list's own elements.
    DrawnElementSet& Elements() { return m_elements; }
    const DrawnElementSet& Elements() const { return m_elements; }
    bool IsOwnElement(int element) const { return element != 0 && m_elements.Element(element) != nullptr; }

    // Element ids, for the owner and for checks.
    int CellElement(int row, int column) const;
    int RowArea(int row) const;
    int HorizontalLine(int line) const;
    int VerticalLine(int line) const;
    int HeaderTitle(int column) const;
    int HighlightElement() const { return m_highlight; }
    int HeaderBackgroundElement() const { return m_headerBackground; }
    int TrackElement() const { return m_track; }
    int ThumbElement() const { return m_thumb; }
    int UpButtonElement() const { return m_up; }
    int DownButtonElement() const { return m_down; }
    int MeasuringElement() const { return m_measuring; }
    bool HasHeader() const { return m_header; }
    int SpaceWidth() const { return m_spaceWidth; }

private:
    bool isRow(int row) const { return row >= 1 && row <= m_rows; }
    bool isColumn(int column) const { return column >= 1 && column <= m_columns; }
    int rowsTop() const { return m_header ? m_top + m_rowHeight : m_top; }
    int addPlain(const QString& name, int x, int y, int width, int height, const QByteArray& picture,
                 int transparency = 0);
    void resize(int element, int width, int height);
    void selectRowOf(int element);
    void measureSpace(const QString& face, int size, bool bold, const QColor& colour);
    int thumbLimit(int y) const;
    int scrollToThumbTop(int top);

    DrawnListPictures m_pictures;
    DrawnElementSet m_elements;
    // Lets the canvas's accessibility interface find the list.
    QPointer<DrawnListAccess> m_access;

    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_rowHeight = 0;
    int m_rows = 0;
    int m_columns = 0;
    bool m_header = false;

    std::vector<int> m_cells; // row-major, rows × columns
    std::vector<int> m_horizontalLines;
    std::vector<int> m_verticalLines;
    std::vector<int> m_rowAreas;
    std::vector<int> m_titles;
    // Where each column starts (its vertical line's left); kept also without a header,
    // where there are no lines to carry it.
    std::vector<int> m_columnStarts;
    int m_highlight = 0;
    int m_headerBackground = 0;
    int m_track = 0;
    int m_thumb = 0;
    int m_up = 0;
    int m_down = 0;
    int m_measuring = 0;

    int m_scrollX = 0;
    int m_scrollY = 0;
    int m_scrollHeight = 0;
    int m_thumbTopMost = 0;
    int m_thumbTravel = 0;
    int m_min = 1;
    int m_max = 1;
    int m_position = 1;
    bool m_trackPressed = false;
    bool m_thumbDragged = false;

    int m_measuredSize = 0;
    int m_spaceWidth = 0;
};

} // namespace tavrin
