/*
 * Runs a caller's drawing function against an in-memory PDF, SVG or PNG and returns the bytes, and
 * supplies a canvas for measuring text. The three drawing functions take the same path: make the
 * target, put a QtCanvas on it, return nothing if that canvas is not active, draw, and end the
 * painting before the bytes are handed back. Where no Qt application exists, StartHeadlessDrawing
 * comes first, and its result must be kept while drawing goes on.
 */
#include "gfx/qt/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "gfx/qt/picture_targets.h"
#include "gfx/qt/qt_canvas.h"

namespace gfx {

namespace {

// Pictures are drawn at the screen's resolution, so that they look as the window does.
constexpr int ScreenDotsPerInch = 96;

std::string BytesOf(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The image goes first, so that it exists before the canvas begins painting on it.
struct HeldImage {
  QImage image;
};

// A canvas over an image it owns, for measuring text.
class ImageMetrics : private HeldImage, public QtCanvas {
 public:
  // Bases are destroyed in reverse order, so the canvas also goes before its image.
  explicit ImageMetrics(QImage held) : HeldImage{std::move(held)}, QtCanvas(HeldImage::image) {}
};

}  // namespace

std::shared_ptr<void> StartHeadlessDrawing() {
  // Null here means that an application already runs and the caller has nothing to keep alive.
  if (QGuiApplication::instance() != nullptr) return nullptr;
  // Qt picks its platform when the application is constructed, so this must come first; a platform
  // already set in the environment is respected.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps referring to argc and argv, so they must outlive it.
  static int argc = 1;
  static char name[] = "quorvel";
  static char* argv[] = {name, nullptr};
  return std::make_shared<QGuiApplication>(argc, argv);
}

std::unique_ptr<Canvas> ScreenMetrics() {
  QImage image = NewImage(1, 1);
  // Qt wants dots per metre: 96 / 0.0254 rounds to 3780.
  image.setDotsPerMeterX(qRound(ScreenDotsPerInch / 0.0254));
  image.setDotsPerMeterY(qRound(ScreenDotsPerInch / 0.0254));
  return std::make_unique<ImageMetrics>(std::move(image));
}

std::optional<std::string> DrawA4PortraitPdf(int dotsPerInch, const std::string& title, const DrawPages& draw) {
  QByteArray bytes;
  {
    // Leaving this scope destroys canvas, writer and buffer, in that order, before `bytes` is
    // read.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = NewPdfWriter(buffer, QPageSize(QPageSize::A4), QPageLayout::Portrait, dotsPerInch,
                               QString::fromStdString(title));
    QtCanvas canvas(*writer);
    if (!canvas.IsActive()) return std::nullopt;
    draw(canvas, Paper{writer->width(), writer->height(), dotsPerInch});
    canvas.Finish();
  }
  return BytesOf(bytes);
}

std::optional<std::string> DrawSvg(int width, int height, const std::string& title,
                                   const std::function<void(Canvas&)>& draw) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto generator = NewSvgGenerator(buffer, width, height, QString::fromStdString(title));
    generator->setResolution(ScreenDotsPerInch);
    QtCanvas canvas(*generator);
    if (!canvas.IsActive()) return std::nullopt;
    draw(canvas);
    canvas.Finish();
  }
  return BytesOf(bytes);
}

std::optional<std::string> DrawPng(int width, int height, const std::function<void(Canvas&)>& draw) {
  QImage image = NewImage(width, height);
  if (image.isNull()) return std::nullopt;
  image.setDotsPerMeterX(qRound(ScreenDotsPerInch / 0.0254));
  image.setDotsPerMeterY(qRound(ScreenDotsPerInch / 0.0254));
  {
    // The canvas is gone before the image is encoded below.
    QtCanvas canvas(image);
    if (!canvas.IsActive()) return std::nullopt;
    draw(canvas);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return BytesOf(bytes);
}

}  // namespace gfx
