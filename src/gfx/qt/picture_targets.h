#pragma once
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>
#include <memory>

class QIODevice;

namespace gfx {

// The devices a QtCanvas draws pictures on, set up as the charts want them.

// White, 24-bit.
QImage NewImage(int width, int height);
// Pages of `size` at `dotsPerInch`, no margins: the chart's own page grid decides.
std::unique_ptr<QPdfWriter> NewPdfWriter(const QString& path, const QPageSize& size,
                                         QPageLayout::Orientation orientation, int dotsPerInch, const QString& title);
// The same, written to a device the caller keeps open, so that a file can be written whole or not at all.
std::unique_ptr<QPdfWriter> NewPdfWriter(QIODevice& device, const QPageSize& size, QPageLayout::Orientation orientation,
                                         int dotsPerInch, const QString& title);
// One picture of `width` x `height` pixels.
std::unique_ptr<QSvgGenerator> NewSvgGenerator(const QString& path, int width, int height, const QString& title);
std::unique_ptr<QSvgGenerator> NewSvgGenerator(QIODevice& device, int width, int height, const QString& title);

}  // namespace gfx
