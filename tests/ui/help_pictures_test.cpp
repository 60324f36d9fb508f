// Makes the help pages' pictures from the real window with the sample plan. Run as a
// test it checks that each picture shows something and that every picture a page
// names is one made here; with QUORVEL_HELP_PICTURES set to a folder it writes them
// there (scripts/help-pictures), so they can be made again when the window changes.
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/main_actions.h"
#include "files/ui/plan_files.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/window_lifecycle.h"
#include "support/program_fixture.h"

namespace {

struct Picture {
  QString name;
  QImage image;
};

// More than a handful of colours: a picture of a drawn window, not of an empty one.
bool ShowsSomething(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width() && colours.size() < 16; x += 4) colours.insert(image.pixel(x, y));
  return colours.size() >= 16;
}

// Small enough to keep beside the pages, large enough to read: a window's few colours
// fit a palette of 256, which keeps the files small.
QImage Sized(const QImage& image, int width) {
  const QImage sized = image.width() <= width ? image : image.scaledToWidth(width, Qt::SmoothTransformation);
  return sized.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

QSet<QString> PicturesNamedByThePages(const QString& folder) {
  QSet<QString> named;
  const QRegularExpression picture("src=\"pictures/([^\"]+)\"");
  for (const QString& name : QDir(folder).entryList({"*.html"}, QDir::Files)) {
    QFile file(folder + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(file.readAll());
    for (auto i = picture.globalMatch(html); i.hasNext();) named.insert(i.next().captured(1));
  }
  return named;
}

}  // namespace

class HelpPicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void picturesOfTheSamplePlan() {
    QTemporaryDir dir;
    const QString plan = dir.filePath("house.QVL");
    QVERIFY(QFile::copy(QUORVEL_SAMPLE_PLAN, plan));
    Program p;
    p.main.resize(1280, 760);
    p.main.planFiles().openPath(plan);
    QVERIFY(p.tickUntil([&] { return p.plan.taskCount >= 16; }));
    p.tick(3);
    if (p.main.splash()) p.main.splash()->hide();
    p.main.actions().gantt->trigger();
    p.tick(3);
    p.main.taskGridPanel().makeCurrent(4, 1);
    p.tick(3);
    QList<Picture> pictures;
    pictures.append({"main-window.png", Sized(p.main.grab().toImage(), 960)});
    // Each chart torn off and given the room a reader would give it.
    const auto tornOff = [&](QWidget& view, const QSize& size) {
      auto* dock = qobject_cast<QDockWidget*>(view.parentWidget());
      if (dock) {
        dock->setFloating(true);
        dock->resize(size);
      }
      p.tick(3);
      return view.grab().toImage();
    };
    pictures.append({"gantt.png", Sized(tornOff(*p.main.ganttWindow(), QSize(900, 460)), 720)});
    p.main.actions().pert->trigger();
    p.tick(3);
    pictures.append({"pert.png", Sized(tornOff(*p.main.pertWindow(), QSize(900, 560)), 720)});

    QSet<QString> made;
    for (const Picture& picture : pictures) {
      QVERIFY2(ShowsSomething(picture.image), qPrintable(picture.name));
      made.insert(picture.name);
    }
    QCOMPARE(PicturesNamedByThePages(p.main.lifecycle().helpFolder()), made);

    const QString folder = qEnvironmentVariable("QUORVEL_HELP_PICTURES");
    if (folder.isEmpty()) return;
    QVERIFY(QDir().mkpath(folder));
    for (const Picture& picture : pictures)
      QVERIFY2(picture.image.save(folder + "/" + picture.name), qPrintable(picture.name));
  }
};

QTEST_MAIN(HelpPicturesTest)
#include "help_pictures_test.moc"
