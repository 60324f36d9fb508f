// The real message boxes: which button a key press answers.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app/ui/prompter.h"

using app::ui::Prompter;

class MessageBoxPrompterTest : public QObject {
  Q_OBJECT
 private slots:
  // Buttons, keys and answers are held as int, so the table needs no further type registration.
  // Yes is the default unless NoIsDefault is added, and that flag changes Return and Enter but not
  // the letter keys.
  void returnAnswersTheDefaultButton_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes/No, Return") << int(Prompter::Yes | Prompter::No) << int(Qt::Key_Return) << int(Prompter::Yes);
    QTest::newRow("No by default, Return")
        << int(Prompter::Yes | Prompter::No | Prompter::NoIsDefault) << int(Qt::Key_Return) << int(Prompter::No);
    QTest::newRow("No by default, Enter")
        << int(Prompter::Yes | Prompter::No | Prompter::NoIsDefault) << int(Qt::Key_Enter) << int(Prompter::No);
    QTest::newRow("No by default, Y still answers Yes")
        << int(Prompter::Yes | Prompter::No | Prompter::NoIsDefault) << int(Qt::Key_Y) << int(Prompter::Yes);
  }
  void returnAnswersTheDefaultButton() {
    QFETCH(int, buttons);
    QFETCH(int, key);
    QFETCH(int, answer);
    QWidget window;
    window.show();
    app::ui::MessageBoxPrompter prompter(&window);
    bool pressed = false;
    // The box is modal: the key goes in once it is up.
    const auto press = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // The timer can fire before the box is up. Returning false keeps it running for another try
      // 10 ms later.
      if (box == nullptr) return false;
      QTest::keyClick(box, static_cast<Qt::Key>(key));
      pressed = true;
      return true;
    };
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] {
      if (press()) timer.stop();
    });
    // The timer has to run before ask() is called, because ask() does not return until the box is
    // answered.
    timer.start(10);
    const Prompter::Button got = prompter.ask("Save over it?", "Caution", buttons, Prompter::Warning);
    // This shows that the answer came from the key press and not from a box that ended by itself.
    QVERIFY(pressed);
    QCOMPARE(int(got), answer);
  }
};

QTEST_MAIN(MessageBoxPrompterTest)
#include "message_box_prompter_test.moc"
