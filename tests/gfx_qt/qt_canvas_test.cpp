/*
 * Checks the Qt canvas by its real output: the pixels of small images, a PDF file and an SVG file.
 * Most tests draw inside an inner scope, so that the canvas is destroyed and painting has ended
 * before the image or file is read. Pixel rows are turned into strings of letters, which makes a
 * shape one pixel off visible in the failure message. The tests share no state; files go to a
 * temporary folder that is removed with its QTemporaryDir.
 */
#include "gfx/qt/qt_canvas.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "gfx/qt/picture_targets.h"

using namespace gfx;

namespace {

// A Colour has red in the lowest byte, then green, then blue, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr Colour Red = 0x0000FF;
constexpr Colour Blue = 0xFF0000;

// Packs the pixel in the byte order of Colour, so it can be compared with the constants directly.
// Alpha is left out.
Colour PixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return static_cast<Colour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// One row of pixels as letters: '.' white, 'k' black, 'r' red, 'b' blue, '?' anything else.
QString RowOf(const QImage& image, int y, int from, int to) {
  QString row;
  // The column "to" is excluded, so 0 to 10 gives ten letters.
  for (int x = from; x < to; ++x) {
    switch (PixelAt(image, x, y)) {
      case White: row += '.'; break;
      case Black: row += 'k'; break;
      case Red: row += 'r'; break;
      case Blue: row += 'b'; break;
      // A blended pixel ends up here, so comparing rows exactly also catches smoothed edges.
      default: row += '?';
    }
  }
  return row;
}

// A file that cannot be opened gives an empty array, which then fails the check for the PDF
// header.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test runs the private slots as tests. The slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which runs once for each row.
class QtCanvasTest : public QObject {
  Q_OBJECT
 private slots:
  void shapesKeepExclusiveEdges_data();
  void shapesKeepExclusiveEdges();
  void clipDropsDrawingOutsideUntilCleared();
  void textIsWrittenFromItsTopLeftOnTheBrush();
  void drawsThroughAPainterItDoesNotOwn();
  void pdfHasOnePagePerNewPage();
  void svgIsWellFormed();
  void unwritableFileIsNotActive();
};

void QtCanvasTest::shapesKeepExclusiveEdges_data() {
  QTest::addColumn<int>("shape");  // 0 rectangle, 1 fill, 2 rectangle with a clear brush, 3 clear pen
  QTest::addColumn<QString>("edgeRow");
  QTest::addColumn<QString>("middleRow");
  // Pixels 0..9 of rows 2 (the top edge) and 4 of the rectangle (2, 2, 7, 7).
  QTest::newRow("outline and fill") << 0 << QString("..kkkkk...") << QString("..krrrk...");
  // FillRect leaves the pen out, so the edge rows are red as well, unlike those of Rectangle.
  QTest::newRow("fill only") << 1 << QString("..rrrrr...") << QString("..rrrrr...");
  QTest::newRow("clear brush") << 2 << QString("..kkkkk...") << QString("..k...k...");
  // Without an outline the fill has to reach the edge pixels, so the shape still covers columns 2
  // to 6 and does not shrink by the width of the pen.
  QTest::newRow("clear pen") << 3 << QString("..rrrrr...") << QString("..rrrrr...");
}

void QtCanvasTest::shapesKeepExclusiveEdges() {
  QFETCH(int, shape);
  QFETCH(QString, edgeRow);
  QFETCH(QString, middleRow);
  QImage image = NewImage(10, 10);
  {
    QtCanvas canvas(image);
    QVERIFY(canvas.IsActive());
    canvas.SetBrushColour(Red);
    if (shape == 2) canvas.SetBrushStyle(BrushStyle::Clear);
    if (shape == 3) canvas.SetPenStyle(PenStyle::Clear);
    if (shape == 1) {
      canvas.FillRect({2, 2, 7, 7});
    } else {
      canvas.Rectangle({2, 2, 7, 7});
    }
  }
  // The right and bottom edges are exclusive: the rectangle (2, 2, 7, 7) covers rows 2 to 6, so
  // row 7 must stay as white as row 1.
  QCOMPARE(RowOf(image, 1, 0, 10), QString(".........."));
  QCOMPARE(RowOf(image, 2, 0, 10), edgeRow);
  QCOMPARE(RowOf(image, 4, 0, 10), middleRow);
  QCOMPARE(RowOf(image, 6, 0, 10), edgeRow);
  QCOMPARE(RowOf(image, 7, 0, 10), QString(".........."));
}

void QtCanvasTest::clipDropsDrawingOutsideUntilCleared() {
  QImage image = NewImage(10, 4);
  {
    QtCanvas canvas(image);
    canvas.SetBrushColour(Blue);
    // The first fill asks for ten columns and gets the four inside the clip. The second comes
    // after ClearClip and must cover the full width; a clip still in force would leave row 3 white
    // from column 4 on.
    canvas.SetClip({0, 0, 4, 4});
    canvas.FillRect({0, 0, 10, 2});
    canvas.ClearClip();
    canvas.FillRect({0, 2, 10, 4});
  }
  QCOMPARE(RowOf(image, 0, 0, 10), QString("bbbb......"));
  QCOMPARE(RowOf(image, 3, 0, 10), QString("bbbbbbbbbb"));
}

void QtCanvasTest::textIsWrittenFromItsTopLeftOnTheBrush() {
  QImage image = NewImage(120, 40);
  int width = 0;
  int height = 0;
  {
    QtCanvas canvas(image);
    canvas.SetFont({"Sans", 10, false, false, Black});
    // Which font answers to "Sans" depends on the machine, so the text is measured here and the
    // pixel positions below are derived from the result.
    width = canvas.TextWidth("HHHH");
    height = canvas.TextHeight("HHHH");
    QVERIFY(width > 10 && height > 5);
    QVERIFY(canvas.TextWidth(Font{"Sans", 20, false, false, Black}, "HHHH") > width);
    canvas.SetBrushColour(Blue);
    canvas.TextOut({10, 10}, "HHHH");
  }
  // The background takes the brush exactly over the text's box; the letters are black.
  QCOMPARE(PixelAt(image, 9, 10), White);
  QCOMPARE(PixelAt(image, 10, 10), Blue);
  QCOMPARE(PixelAt(image, 10 + width - 1, 10 + height - 1), Blue);
  QCOMPARE(PixelAt(image, 10 + width, 10), White);
  QCOMPARE(PixelAt(image, 10, 10 + height), White);
  int dark = 0;
  for (int y = 10; y < 10 + height; ++y) {
    for (int x = 10; x < 10 + width; ++x) {
      // Smoothed letters blend black into the blue background, so dark pixels are counted rather
      // than exactly black ones. Pure blue has a lightness of 127 and stays out of the count.
      if (image.pixelColor(x, y).lightness() < 60) ++dark;
    }
  }
  QVERIFY2(dark > 10, "the letters are drawn in the font colour");
}

void QtCanvasTest::drawsThroughAPainterItDoesNotOwn() {
  QImage image = NewImage(6, 6);
  QPainter painter(&image);
  {
    QtCanvas canvas(painter);
    canvas.SetPenColour(Red);
    canvas.Line({0, 3}, {5, 3});
  }
  // The painter was passed in already running, so destroying the canvas must not end it. The test
  // ends it before reading the image.
  QVERIFY(painter.isActive());
  painter.end();
  // Six red pixels mean that a line includes its end point, x = 5, whereas a rectangle leaves out
  // its right edge.
  QCOMPARE(RowOf(image, 3, 0, 6), QString("rrrrrr"));
}

void QtCanvasTest::pdfHasOnePagePerNewPage() {
  QTemporaryDir dir;
  const QString path = dir.filePath("pages.pdf");
  {
    auto writer = NewPdfWriter(path, QPageSize(QPageSize::A4), QPageLayout::Landscape, 300, "Pages");
    QtCanvas canvas(*writer);
    QVERIFY(canvas.IsActive());
    for (int page = 1; page <= 3; ++page) {
      // The writer begins with a page of its own, so a new one is asked for before pages 2 and 3
      // only. Calling this for page 1 too would give four pages.
      if (page > 1) canvas.NewPage();
      canvas.Rectangle({100, 100, 800, 400});
      canvas.TextOut({100, 500}, "Page " + std::to_string(page));
    }
  }
  const QByteArray pdf = ReadAll(path);
  QVERIFY(pdf.startsWith("%PDF-"));
  QVERIFY(pdf.trimmed().endsWith("%%EOF"));
  const QString pdfinfo = QUORVEL_PDFINFO;
  // A path ending in NOTFOUND is what CMake stores for a program it could not find. The fallback
  // searches for /Page together with the character after it, so that the /Pages node of the tree
  // is not counted.
  if (pdfinfo.isEmpty() || pdfinfo.endsWith("NOTFOUND")) {
    // Without pdfinfo, count the page objects of the uncompressed page tree.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
    return;
  }
  QProcess process;
  process.start(pdfinfo, {path});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  const QString info = QString::fromUtf8(process.readAllStandardOutput());
  // The \b keeps a count such as 30 from passing as 3.
  QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\b")), qPrintable(info));
}

void QtCanvasTest::svgIsWellFormed() {
  QTemporaryDir dir;
  const QString path = dir.filePath("chart.svg");
  {
    auto generator = NewSvgGenerator(path, 200, 100, "Chart");
    QtCanvas canvas(*generator);
    QVERIFY(canvas.IsActive());
    canvas.SetBrushColour(Red);
    canvas.Rectangle({10, 10, 60, 40});
    canvas.Polygon({{100, 10}, {90, 20}, {100, 30}, {110, 20}});
    canvas.Ellipse({150, 10, 160, 20});
    canvas.TextOut({10, 60}, "A & <B>");
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString root;
  int elements = 0;
  bool textFound = false;
  // Reading goes on to the end because a tag left open shows up as an error only there. atEnd is
  // also true after an error, so a broken file ends the loop too.
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (root.isEmpty()) root = xml.name().toString();
      ++elements;
    }
    // The reader resolves entities, so the plain text is looked for although the file must hold it
    // escaped.
    if (xml.isCharacters() && xml.text().toString().contains("A & <B>")) textFound = true;
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(root, QString("svg"));
  // The root and one element for each of the four drawing calls make at least five.
  QVERIFY(elements > 4);
  QVERIFY2(textFound, "text is escaped, not lost");
}

void QtCanvasTest::unwritableFileIsNotActive() {
  auto writer = NewPdfWriter("/nonexistent-folder/x.pdf", QPageSize(QPageSize::A4), QPageLayout::Portrait, 300, "");
  QtCanvas canvas(*writer);
  // The folder does not exist, so the file cannot be opened and painting does not start. The calls
  // below have no result to compare; they only have to return.
  QVERIFY(!canvas.IsActive());
  canvas.Rectangle({0, 0, 10, 10});  // harmless
  canvas.NewPage();
}

// QTEST_MAIN creates the application object that Qt needs for fonts before it runs the slots. The
// moc file is included after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(QtCanvasTest)
#include "qt_canvas_test.moc"
