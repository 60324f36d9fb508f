/*
 * Sends events to an object that throws from its handler, and checks that the application reports
 * the first exception through a scripted prompter and ends the running loop with status 1. A
 * separate case checks the text given for a thrown value that carries no message.
 */
#include <QtTest>
#include <stdexcept>

#include "shell/ui/guarded_application.h"
#include "support/scripted_prompter.h"

namespace {

// Throws from its event handler, as a faulty handler of the program would.
class Thrower : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Index out of range");
    if (e->type() == QEvent::User + 1) throw 42;
    return QObject::event(e);
  }
};

}  // namespace

class GuardedApplicationTest : public QObject {
  Q_OBJECT
 private slots:
  void anEscapedExceptionIsShownOnceAndEndsTheLoop() {
    auto* application = static_cast<shell::ui::GuardedApplication*>(qApp);
    ScriptedPrompter prompter;
    application->setPrompter(&prompter);
    Thrower thrower;

    // The loop that runs when the exception escapes ends with status 1.
    QEventLoop loop;
    QTimer::singleShot(0, &thrower, [&] {
      QEvent first(QEvent::User);
      QCoreApplication::sendEvent(&thrower, &first);
      // Reached only if the first sendEvent returns instead of throwing; this second failure, an
      // int, must add no further prompt.
      QEvent second(QEvent::Type(QEvent::User + 1));
      QCoreApplication::sendEvent(&thrower, &second);
    });
    // Keeps a failure from hanging the test: a loop still running after five seconds exits with
    // 99, not 1.
    QTimer::singleShot(5000, &loop, [&] { loop.exit(99); });
    QCOMPARE(loop.exec(), 1);

    QVERIFY(application->failed());
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].text, QString("Index out of range"));
    QCOMPARE(prompter.asked[0].caption, QString("Quorvel Critical Path Project Planning & Management"));
    QCOMPARE(prompter.asked[0].buttons, int(app::ui::Prompter::Ok));
    QCOMPARE(prompter.asked[0].icon, app::ui::Prompter::Error);
    // The prompter is local to this test, while the application outlives it.
    application->setPrompter(nullptr);
  }

  void anUnknownExceptionStillHasAMessage() {
    QString text;
    try {
      throw 42;
    } catch (...) {
      text = shell::ui::CurrentExceptionText();
    }
    QCOMPARE(text, QString("An unexpected error has ended the program."));
  }
};

// Written out because the cast of qApp above needs a GuardedApplication, which QTEST_MAIN would
// not create.
int main(int argc, char** argv) {
  shell::ui::GuardedApplication application(argc, argv);
  GuardedApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
