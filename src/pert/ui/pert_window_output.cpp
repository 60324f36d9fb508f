// What the PERT window sends out: the printout, its page count and the clipboard pictures.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <algorithm>

#include "app/ui/page_printing.h"
#include "app/ui/plan_session.h"
#include "gantt/gantt_pages.h"
#include "gfx/qt/picture_files.h"
#include "gfx/qt/picture_targets.h"
#include "gfx/qt/qt_canvas.h"
#include "model/project_data.h"
#include "pert/network_drawing.h"
#include "pert/pert_pages.h"
#include "pert/ui/pert_window.h"
#include "pert/whole_network.h"

void PertWindow::countPages() {
  app::ui::MeasurePaper(session_, [this](gfx::Canvas& metrics, const gfx::Paper& paper) {
    pageCount_ = pert::CountPertPages(placement_, session_.plan().pertScale, paper, metrics).PageCount();
  });
  pageLabel()->setText(QString::number(pageCount_));
}

void PertWindow::print() {
  session_.recalculate();
  placeBoxes();
  const model::ProjectData& plan = session_.plan();
  // Placed for the printout itself: a window never shown has placed no boxes in the plan.
  const pert::Placement placement = pert::PlaceBoxes(plan);
  const QString title = "Quorvel Pert Chart: " + QString::fromStdString(plan.projectName);
  const pert::NetworkOptions chosen = options();
  app::ui::Printout printout;
  printout.count = [&](gfx::Canvas& metrics, const gfx::Paper& paper) {
    return pert::CountPertPages(placement, plan.pertScale, paper, metrics).PageCount();
  };
  printout.draw = [&](gfx::Canvas& canvas, const gfx::Paper& paper) {
    pert::DrawPertPrintout(plan, placement, paper, chosen, gantt::DefaultHeaderLines(plan, session_.display().dateFormat()),
                           session_.display().colours(), session_.display().dateFormat(), canvas);
  };
  app::ui::PrintPages(session_, this, title, printout);
}

QByteArray PertWindow::wholeDiagramSvg() const {
  const model::ProjectData& plan = session_.plan();
  const pert::NetworkView view = pert::WholeNetworkView(placement_);
  const pert::NetworkOptions chosen = options();
  const auto bytes =
      gfx::DrawSvg(view.width, view.height, "Quorvel Pert Chart: " + plan.projectName, [&](gfx::Canvas& canvas) {
        pert::DrawNetwork(pert::LayoutNetwork(plan, view, chosen, session_.display().colours(),
                                              session_.display().dateFormat(), canvas),
                          canvas);
      });
  return bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
}

QImage PertWindow::shownPart() const {
  QImage image = gfx::NewImage(std::max(1, chart()->width()), std::max(1, chart()->height()));
  pert::NetworkView view = this->view();
  view.forCopy = true;
  gfx::QtCanvas canvas(image);
  pert::DrawNetwork(pert::LayoutNetwork(session_.plan(), view, options(), session_.display().colours(),
                                        session_.display().dateFormat(), canvas),
                    canvas);
  canvas.Finish();
  return image;
}

QImage PertWindow::wholeDiagramImage() const {
  const pert::NetworkView view = pert::WholeNetworkView(placement_);
  // A network of thousands of boxes would need gigabytes at full size: the bitmap of a
  // large one is scaled down to a side programs still paste; the SVG keeps every detail.
  const double factor = std::min(1.0, static_cast<double>(MaxBitmapSide) / std::max(view.width, view.height));
  QImage image = gfx::NewImage(std::max(1, static_cast<int>(view.width * factor)),
                               std::max(1, static_cast<int>(view.height * factor)));
  QPainter painter(&image);
  painter.scale(factor, factor);
  gfx::QtCanvas canvas(painter);
  pert::DrawNetwork(pert::LayoutNetwork(session_.plan(), view, options(), session_.display().colours(),
                                        session_.display().dateFormat(), canvas),
                    canvas);
  return image;
}

void PertWindow::copyWholeDiagram() {
  // The picture shows the boxes as last drawn: no calculation runs first. Programs that
  // take no SVG paste the PNG.
  auto* data = new QMimeData;
  data->setData("image/svg+xml", wholeDiagramSvg());
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  wholeDiagramImage().save(&buffer, "PNG");
  data->setData("image/png", png);
  QGuiApplication::clipboard()->setMimeData(data);
}

// Unlike copyWholeDiagram, this recalculates and places boxes first, since shownPart itself only
// draws what is there.
void PertWindow::copyShownPart() {
  session_.recalculate();
  placeBoxes();
  QGuiApplication::clipboard()->setImage(shownPart());
}
