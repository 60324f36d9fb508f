/*
 * Creates the Qt devices that pictures are painted on: images, PDF writers and SVG generators. The
 * path and device variants share a setup function, so they differ only in where the output goes. A
 * QIODevice passed in is borrowed and must outlive the writer or generator. Size, resolution and
 * layout are set here because they must be in place before a painter begins.
 */
#include "gfx/qt/picture_targets.h"

#include <QMarginsF>
#include <algorithm>

namespace gfx {

QImage NewImage(int width, int height) {
  // A width or height of 0 or less would give a null image, so 0 x -5 becomes 1 x 1.
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

namespace {

void SetUpPdfWriter(QPdfWriter& writer, const QPageSize& size, QPageLayout::Orientation orientation, int dotsPerInch,
                    const QString& title) {
  // The writer's width() and height() follow from this: A4 portrait at 72 dots per inch is about
  // 595 by 842.
  writer.setResolution(dotsPerInch);
  writer.setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0)));
  writer.setTitle(title);
  writer.setCreator("Quorvel");
}

void SetUpSvgGenerator(QSvgGenerator& generator, int width, int height, const QString& title) {
  generator.setSize(QSize(width, height));
  // With the view box equal to the size, one drawing unit is one pixel.
  generator.setViewBox(QRect(0, 0, width, height));
  generator.setTitle(title);
}

}  // namespace

std::unique_ptr<QPdfWriter> NewPdfWriter(QIODevice& device, const QPageSize& size, QPageLayout::Orientation orientation,
                                         int dotsPerInch, const QString& title) {
  auto writer = std::make_unique<QPdfWriter>(&device);
  SetUpPdfWriter(*writer, size, orientation, dotsPerInch, title);
  return writer;
}

std::unique_ptr<QSvgGenerator> NewSvgGenerator(QIODevice& device, int width, int height, const QString& title) {
  auto generator = std::make_unique<QSvgGenerator>();
  generator->setOutputDevice(&device);
  SetUpSvgGenerator(*generator, width, height, title);
  return generator;
}

std::unique_ptr<QPdfWriter> NewPdfWriter(const QString& path, const QPageSize& size,
                                         QPageLayout::Orientation orientation, int dotsPerInch, const QString& title) {
  auto writer = std::make_unique<QPdfWriter>(path);
  SetUpPdfWriter(*writer, size, orientation, dotsPerInch, title);
  return writer;
}

std::unique_ptr<QSvgGenerator> NewSvgGenerator(const QString& path, int width, int height, const QString& title) {
  auto generator = std::make_unique<QSvgGenerator>();
  generator->setFileName(path);
  SetUpSvgGenerator(*generator, width, height, title);
  return generator;
}

}  // namespace gfx
