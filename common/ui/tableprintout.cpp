#include "common/ui/tableprintout.h"

#include "common/wholefile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <memory>
#include <vector>

namespace drill {

namespace {

constexpr qreal kMarginMm = 15;
constexpr qreal kBodyPt = 10;
constexpr qreal kTitlePt = 14;
constexpr qreal kHeadingPt = 11;
constexpr qreal kFooterPt = 9;
constexpr qreal kCellPaddingPt = 3;
constexpr qreal kSectionGapMm = 6;
constexpr qreal kBorder = 1; // the thinnest line the layout draws, at 96 dots per inch
constexpr char kPageOf[] = "Page %1 of %2";

// Lengths on the device: layout and painting both work in the device's own pixels, so
// that the text is measured with the metrics it is printed with.
class Units
{
public:
    explicit Units(const QPaintDevice &device) : m_dpi(device.logicalDpiY()) {}
    qreal mm(qreal millimetres) const { return millimetres * m_dpi / 25.4; }
    qreal pt(qreal points) const { return points * m_dpi / 72.0; }
    // Lengths in a text document's formats (margins, borders, padding) are given at the
    // screen's 96 dots per inch; its layout scales them to the device.
    static qreal docPt(qreal points) { return points * 96.0 / 72.0; }
    static qreal docMm(qreal millimetres) { return millimetres * 96.0 / 25.4; }

private:
    qreal m_dpi;
};

QFont sansSerif(qreal pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// The band on top of every page: the site (when set) over the title on the left, the date
// on the right of the first line, and a thin rule below.
class PageHeader
{
public:
    PageHeader(const TablePrintout &printout, const QPaintDevice &device, const Units &units)
        : m_site(printout.site)
        , m_title(printout.title)
        , m_date(printout.date.toString(Qt::ISODate))
        , m_siteFont(sansSerif(kBodyPt))
        , m_titleFont(sansSerif(kTitlePt, true))
        , m_units(units)
    {
        const QFontMetricsF site(m_siteFont, &device);
        const QFontMetricsF title(m_titleFont, &device);
        m_siteHeight = m_site.isEmpty() ? 0 : site.height();
        m_titleHeight = title.height();
    }

    qreal height() const { return m_siteHeight + m_titleHeight + m_units.mm(2) + m_units.mm(5); }

    void paint(QPainter &painter, qreal width) const
    {
        const QFontMetricsF site(m_siteFont, painter.device());
        const QFontMetricsF title(m_titleFont, painter.device());
        // The date stands at the right of the first line, in the first line's font.
        const bool dateWithSite = !m_site.isEmpty();
        const QFont &dateFont = dateWithSite ? m_siteFont : m_titleFont;
        const QFontMetricsF dateMetrics(dateFont, painter.device());
        const qreal dateWidth = dateMetrics.horizontalAdvance(m_date);
        const qreal textWidth = std::max<qreal>(0, width - dateWidth - m_units.mm(5));

        const QRectF firstLine(0, 0, width, dateWithSite ? m_siteHeight : m_titleHeight);
        if (dateWithSite) {
            painter.setFont(m_siteFont);
            painter.drawText(QRectF(0, 0, textWidth, m_siteHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             site.elidedText(m_site, Qt::ElideRight, textWidth));
        }
        painter.setFont(m_titleFont);
        const qreal titleWidth = dateWithSite ? width : textWidth;
        painter.drawText(QRectF(0, m_siteHeight, titleWidth, m_titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         title.elidedText(m_title, Qt::ElideRight, titleWidth));
        painter.setFont(dateFont);
        painter.drawText(firstLine, Qt::AlignRight | Qt::AlignVCenter, m_date);

        const qreal ruleY = m_siteHeight + m_titleHeight + m_units.mm(2);
        painter.setPen(QPen(Qt::black, m_units.pt(0.5)));
        painter.drawLine(QPointF(0, ruleY), QPointF(width, ruleY));
    }

private:
    QString m_site;
    QString m_title;
    QString m_date;
    QFont m_siteFont;
    QFont m_titleFont;
    const Units &m_units;
    qreal m_siteHeight = 0;
    qreal m_titleHeight = 0;
};

// A block that takes no room: the place where a table starts without a heading, and the
// block a document always keeps after a table.
QTextBlockFormat emptyBlock()
{
    QTextBlockFormat block;
    block.setLineHeight(0, QTextBlockFormat::FixedHeight);
    return block;
}

// A document laid out for the device, in lines `width` wide, with no pages of its own.
std::unique_ptr<QTextDocument> newDocument(QPaintDevice &device, qreal width)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(sansSerif(kBodyPt));
    document->setDocumentMargin(0);
    document->setTextWidth(width);
    QTextCursor(document.get()).setBlockFormat(emptyBlock());
    return document;
}

qsizetype columnsOf(const TablePrintout::Section &section)
{
    qsizetype columns = section.headers.size();
    for (const QStringList &row : section.rows)
        columns = std::max(columns, row.size());
    return columns;
}

int headerRowsOf(const TablePrintout::Section &section) { return section.headers.isEmpty() ? 0 : 1; }

// Inserts at the cursor a table of the section's header row and `count` rows from `first`,
// its columns as wide as `widths` says (or as their text wants, when it is empty).
QTextTable *insertTable(QTextCursor &cursor, const TablePrintout::Section &section, qsizetype first, qsizetype count,
                        const QList<QTextLength> &widths)
{
    const int columns = int(columnsOf(section));
    const int headerRows = headerRowsOf(section);
    QTextTableFormat format;
    format.setHeaderRowCount(headerRows);
    format.setBorder(kBorder);
    format.setBorderBrush(QBrush(QColor(0x60, 0x60, 0x60)));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(Units::docPt(kCellPaddingPt));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(widths);
    format.setMargin(0);
    QTextTable *table = cursor.insertTable(headerRows + int(count), columns, format);

    QTextCharFormat text;
    text.setFont(sansSerif(kBodyPt));
    QTextCharFormat headerText;
    headerText.setFont(sansSerif(kBodyPt, true));
    QTextTableCellFormat headerCell;
    headerCell.setBackground(QColor(0xe6, 0xe6, 0xe6));
    auto fill = [&](int row, const QStringList &cells, const QTextCharFormat &format) {
        for (int column = 0; column < columns; ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            if (row < headerRows)
                cell.setFormat(headerCell);
            QTextCursor at = cell.firstCursorPosition();
            QTextBlockFormat cellBlock;
            cellBlock.setAlignment(column < section.alignments.size() ? section.alignments[column] : Qt::AlignLeft);
            at.setBlockFormat(cellBlock);
            if (column < cells.size())
                at.insertText(cells[column], format);
        }
    };
    if (headerRows > 0)
        fill(0, section.headers, headerText);
    for (qsizetype r = 0; r < count; ++r)
        fill(headerRows + int(r), section.rows[first + r], text);
    return table;
}

// The widths of the section's columns, measured from their text once for the whole table
// so that the columns line up on every page. A column is at least as wide as its longest
// word (a date or a number is never broken) and gets as much of the rest of the line as its
// longest cell wants beyond that; columns whose text fits on one line keep to it, and what
// is left over is shared in the same proportions.
QList<QTextLength> columnWidths(const TablePrintout::Section &section, QPaintDevice &device, qreal width)
{
    const qsizetype columns = columnsOf(section);
    const QFontMetricsF body(sansSerif(kBodyPt), &device);
    const QFontMetricsF bold(sansSerif(kBodyPt, true), &device);
    const Units units(device);
    const qreal padding = 2 * units.pt(kCellPaddingPt) + units.mm(1);
    QList<qreal> least(columns, padding);
    QList<qreal> wanted(columns, padding);
    const auto measure = [&](const QStringList &cells, const QFontMetricsF &metrics) {
        for (qsizetype c = 0; c < cells.size(); ++c) {
            wanted[c] = std::max(wanted[c], metrics.horizontalAdvance(cells[c]) + padding);
            const QStringList words = cells[c].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &word : words)
                least[c] = std::max(least[c], metrics.horizontalAdvance(word) + padding);
        }
    };
    measure(section.headers, bold);
    for (const QStringList &row : section.rows)
        measure(row, body);

    // The grid's lines take their part of the line too.
    const qreal room = width - (columns + 1) * kBorder * device.logicalDpiX() / 96.0 - units.mm(0.5);
    QList<qreal> widths(columns, 0);
    QList<qsizetype> open;
    for (qsizetype c = 0; c < columns; ++c)
        open << c;
    // Columns whose whole text fits in an even share of what is left keep to one line.
    qreal left = room;
    for (bool granted = true; granted && !open.isEmpty();) {
        granted = false;
        const qreal share = left / open.size();
        for (qsizetype i = 0; i < open.size(); ++i) {
            const qsizetype c = open[i];
            if (wanted[c] <= share) {
                widths[c] = wanted[c];
                left -= wanted[c];
                open.removeAt(i--);
                granted = true;
            }
        }
    }
    // The others share the rest: each its longest word, and the rest by what it wants beyond.
    qreal leastSum = 0;
    qreal beyond = 0;
    for (qsizetype c : open) {
        leastSum += least[c];
        beyond += wanted[c] - least[c];
    }
    for (qsizetype c : open)
        widths[c] =
            left > leastSum && beyond > 0 ? least[c] + (left - leastSum) * (wanted[c] - least[c]) / beyond : least[c];
    // When every column fits, the spare width is shared so the table spans the line.
    qreal used = 0;
    for (qreal w : widths)
        used += w;
    if (open.isEmpty() && used > 0 && used < room) {
        for (qreal &w : widths)
            w *= room / used;
    }
    // Widths are given at the screen's 96 dots per inch; the layout scales them to the device.
    const qreal toScreen = 96.0 / device.logicalDpiX();
    QList<QTextLength> lengths;
    for (qreal w : widths)
        lengths << QTextLength(QTextLength::FixedLength, w * toScreen);
    return lengths;
}

// Sets the sections on pages, one text document per page, so that a page break never falls
// inside a row: each page's table holds the header row and as many whole rows as fit, and
// a heading stays with the first rows of its table. A row too tall for any page stands
// alone on its page, which then runs over as many pages as it needs.
class PageSetter
{
public:
    PageSetter(QPaintDevice &device, const Units &units, qreal width, qreal bodyHeight)
        : m_device(device)
        , m_width(width)
        , m_bodyHeight(bodyHeight)
    {
        // No row is lower than one line of text, so no page holds more rows than this.
        const qreal lowestRow = QFontMetricsF(sansSerif(kBodyPt), &device).height() + 2 * units.pt(kCellPaddingPt);
        m_mostRows = qsizetype(bodyHeight / lowestRow) + 1;
    }

    void add(const TablePrintout::Section &section)
    {
        const bool hasTable = columnsOf(section) > 0;
        const QList<QTextLength> widths = hasTable ? columnWidths(section, m_device, m_width) : QList<QTextLength>();
        const qsizetype total = section.rows.size();
        qsizetype next = 0;
        bool first = true;
        for (;;) {
            QTextDocument &doc = page();
            const bool pageWasEmpty = m_pageEmpty;
            const int start = endOf(doc);
            const qsizetype count = std::min(total - next, m_mostRows);
            QTextTable *table = append(doc, section, first, next, count, widths);
            const qsizetype kept = table && count > 0 ? keepFitting(doc, *table, headerRowsOf(section), count) : 0;
            if (heightOf(doc) > m_bodyHeight && !pageWasEmpty) {
                // Not even the first rows fit under what the page holds: they start the next.
                undo(doc, start);
                m_open = false;
                continue;
            }
            m_pageEmpty = false;
            m_lastTable = table;
            next += kept;
            first = false;
            if (next >= total)
                return;
            m_open = false; // the rows left go on the next page
        }
    }

    std::vector<std::unique_ptr<QTextDocument>> takePages()
    {
        if (m_pages.empty())
            page();
        return std::move(m_pages);
    }

private:
    QTextDocument &page()
    {
        if (!m_open) {
            m_pages.push_back(newDocument(m_device, m_width));
            m_open = true;
            m_pageEmpty = true;
            m_lastTable = nullptr;
        }
        return *m_pages.back();
    }

    static int endOf(QTextDocument &doc)
    {
        QTextCursor cursor(&doc);
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    }

    qreal heightOf(QTextDocument &doc) const { return doc.documentLayout()->documentSize().height(); }

    static void setBottomMargin(QTextTable *table, qreal margin)
    {
        QTextTableFormat format = table->format();
        format.setBottomMargin(margin);
        table->setFormat(format);
    }

    // Appends the heading (on the section's first page) and the table of the header row
    // and `count` rows from `first`; returns the table, or null for a section without one.
    QTextTable *append(QTextDocument &doc, const TablePrintout::Section &section, bool withHeading, qsizetype first,
                       qsizetype count, const QList<QTextLength> &widths)
    {
        QTextCursor cursor(&doc);
        cursor.movePosition(QTextCursor::End);
        // One edit block: the layout follows once at the end, not after every cell.
        cursor.beginEditBlock();
        const bool heading = withHeading && !section.heading.isEmpty();
        QTextBlockFormat block = heading ? QTextBlockFormat() : emptyBlock();
        // The space above a section that follows another on the page. The layout ignores
        // the top margin of a block that follows a table, so after a table it is that
        // table's bottom margin.
        if (m_lastTable)
            setBottomMargin(m_lastTable, Units::docMm(kSectionGapMm));
        else if (!m_pageEmpty)
            block.setTopMargin(Units::docMm(kSectionGapMm));
        if (heading)
            block.setBottomMargin(Units::docMm(1.5));
        cursor.setBlockFormat(block);
        if (heading) {
            QTextCharFormat headingText;
            headingText.setFont(sansSerif(kHeadingPt, true));
            cursor.insertText(section.heading, headingText);
        }
        QTextTable *table = nullptr;
        if (columnsOf(section) > 0) {
            table = insertTable(cursor, section, first, count, widths);
            cursor.movePosition(QTextCursor::End);
            cursor.setBlockFormat(emptyBlock());
        } else {
            cursor.insertBlock(emptyBlock());
        }
        cursor.endEditBlock();
        return table;
    }

    // Drops the rows that do not fit on the page, keeping at least one; returns how many
    // rows stay.
    qsizetype keepFitting(QTextDocument &doc, QTextTable &table, int headerRows, qsizetype count)
    {
        if (heightOf(doc) <= m_bodyHeight)
            return count;
        // A row fits when the row after it starts within the page (the last one is checked
        // by the height of the whole page below).
        auto topOf = [&](qsizetype row) {
            const QTextBlock block = table.cellAt(headerRows + int(row), 0).firstCursorPosition().block();
            return doc.documentLayout()->blockBoundingRect(block).top();
        };
        qsizetype kept = 0;
        while (kept + 1 < count && topOf(kept + 1) <= m_bodyHeight)
            ++kept;
        kept = std::max<qsizetype>(1, kept);
        if (kept < count)
            table.removeRows(headerRows + int(kept), int(count - kept));
        while (kept > 1 && heightOf(doc) > m_bodyHeight) {
            table.removeRows(headerRows + int(kept) - 1, 1);
            --kept;
        }
        return kept;
    }

    // Removes what was appended from `start` on.
    void undo(QTextDocument &doc, int start)
    {
        if (m_lastTable)
            setBottomMargin(m_lastTable, 0);
        QTextCursor cursor(&doc);
        cursor.beginEditBlock();
        cursor.setPosition(start);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setBlockFormat(emptyBlock());
        cursor.setCharFormat(QTextCharFormat());
        cursor.endEditBlock();
    }

    QPaintDevice &m_device;
    qreal m_width;
    qreal m_bodyHeight;
    qsizetype m_mostRows = 1;
    std::vector<std::unique_ptr<QTextDocument>> m_pages;
    bool m_open = false;               // whether the last page takes more
    bool m_pageEmpty = true;           // whether the last page holds nothing yet
    QTextTable *m_lastTable = nullptr; // the table that ends the last page, if one does
};

} // namespace

int renderTablePrintout(const TablePrintout &printout, QPagedPaintDevice &device)
{
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    const Units units(device);
    const qreal width = device.width();
    const qreal height = device.height();

    const PageHeader header(printout, device, units);
    const QFont footerFont = sansSerif(kFooterPt);
    const qreal footerHeight = QFontMetricsF(footerFont, &device).height();
    const qreal bodyTop = header.height();
    const qreal bodyHeight = height - bodyTop - footerHeight - units.mm(4);
    if (bodyHeight <= 0 || width <= 0)
        return 0;
    QPainter painter;
    if (!painter.begin(&device))
        return 0;

    PageSetter setter(device, units, width, bodyHeight);
    for (const TablePrintout::Section &section : printout.sections)
        setter.add(section);
    const std::vector<std::unique_ptr<QTextDocument>> documents = setter.takePages();
    // A document taller than a page (a row taller than a page) runs over several pages.
    int pages = 0;
    for (const auto &document : documents) {
        if (document->documentLayout()->documentSize().height() > bodyHeight)
            document->setPageSize(QSizeF(width, bodyHeight));
        pages += document->pageCount();
    }

    const QPageRanges ranges = device.pageRanges();
    int page = 0;
    bool firstPainted = true;
    for (const auto &document : documents) {
        for (int part = 0; part < document->pageCount(); ++part) {
            ++page;
            if (!ranges.isEmpty() && !ranges.contains(page))
                continue;
            if (!firstPainted)
                device.newPage();
            firstPainted = false;

            header.paint(painter, width);

            painter.save();
            painter.translate(0, bodyTop);
            const QRectF body(0, part * bodyHeight, width, bodyHeight);
            painter.setClipRect(QRectF(0, 0, width, bodyHeight));
            painter.translate(0, -body.top());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = body;
            context.palette.setColor(QPalette::Text, Qt::black);
            document->documentLayout()->draw(&painter, context);
            painter.restore();

            painter.setFont(footerFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, height - footerHeight, width, footerHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                             QString::fromLatin1(kPageOf).arg(page).arg(pages));
        }
    }
    painter.end();
    return pages;
}

Outcome saveTablePrintoutAsPdf(const TablePrintout &printout, const QString &path)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setTitle(printout.title);
        writer.setResolution(600);
        if (renderTablePrintout(printout, writer) == 0)
            return Outcome::fileFailure(QStringLiteral("The PDF document could not be made"));
    }
    return WholeFile::replace(path, bytes);
}

bool printTablePrintout(const TablePrintout &printout, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(printout.title);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return renderTablePrintout(printout, printer) > 0;
}

bool printerAvailable()
{
    return !QPrinterInfo::availablePrinters().isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

} // namespace drill
