#pragma once
// JSON the command-line tool printed, read back by Qt's own reader (where the tests
// link Qt Core), so the writer is checked by an independent parser.
#ifdef QUORVEL_TEST_READS_JSON
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

inline QJsonObject Document(const std::string& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
  return document.object();
}
#endif
