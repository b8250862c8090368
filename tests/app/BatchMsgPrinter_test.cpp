#include <BatchMsgPrinter.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_ExtendedString.hxx>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace
{
  QString readFile(const QString& thePath)
  {
    QFile aFile(thePath);
    return aFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(aFile.readAll()) : QString();
  }

  const char* const THE_STAMP = "\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}";
}

TEST(BatchMsgPrinterTest, EntriesWrittenAtCloseWithPrefixesAndStamps)
{
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/run.log";
  quorvane::handle<ZelvoraBatch::BatchMsgPrinter> aPrinter =
    new ZelvoraBatch::BatchMsgPrinter(TCollection_AsciiString(aPath.toUtf8().constData()));
  ASSERT_TRUE(aPrinter->IsOpen());
  ASSERT_EQ(aPrinter->GetTraceLevel(), Message_Info);

  aPrinter->Send("abc", Message_Info, true);
  aPrinter->Send("a trace", Message_Trace, true);
  aPrinter->Send("no end", Message_Warning, false);
  aPrinter->Send(TCollection_AsciiString("alarm"), Message_Alarm, true);
  aPrinter->Send(TCollection_ExtendedString("fail \xC3\xA9", Standard_True), Message_Fail, true);
  EXPECT_EQ(QFileInfo(aPath).size(), 0) << "nothing is written before five seconds or Close";

  aPrinter->Close();
  aPrinter->Close();
  const QString aText = readFile(aPath);
  const QString aStamp(THE_STAMP);
  const QRegularExpression anExpected(
    "^    -- INFO  " + aStamp + "\nLOG file has been OPENED\n"
    "    -- INFO  " + aStamp + "\nabc\n"
    "    -- TRACE " + aStamp + "\na trace\n"
    "    -- WARN  " + aStamp + "\nno end"
    "    !! ALARM " + aStamp + "\nalarm\n"
    "    !! FAIL  " + aStamp + "\nfail \u00e9\n"
    "    -- INFO  " + aStamp + "\nLOG file has been CLOSED\n$");
  EXPECT_TRUE(anExpected.match(aText).hasMatch()) << aText.toStdString();

  // After Close nothing more reaches the file.
  aPrinter->Send("late", Message_Info, true);
  aPrinter->Flush();
  EXPECT_EQ(readFile(aPath), aText);
}

TEST(BatchMsgPrinterTest, MissingFolderReportsAndWritesNothing)
{
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/missing/run.log";
  testing::internal::CaptureStderr();
  {
    quorvane::handle<ZelvoraBatch::BatchMsgPrinter> aPrinter =
      new ZelvoraBatch::BatchMsgPrinter(TCollection_AsciiString(aPath.toUtf8().constData()));
    EXPECT_FALSE(aPrinter->IsOpen());
    aPrinter->Send("lost", Message_Info, true);
    aPrinter->Close();
  }
  const std::string anErr = testing::internal::GetCapturedStderr();
  EXPECT_EQ(anErr, "Error: unable to create log file '" + aPath.toStdString() + "'\n");
  EXPECT_FALSE(QFile::exists(aPath));
}

TEST(BatchMsgPrinterTest, DestructorClosesThroughMessenger)
{
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/run.txt";
  {
    quorvane::handle<ZelvoraBatch::BatchMsgPrinter> aPrinter =
      new ZelvoraBatch::BatchMsgPrinter(TCollection_AsciiString(aPath.toUtf8().constData()));
    quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger(aPrinter);
    aMessenger->Send("through the messenger", Message_Info, true);
  }
  const QString aText = readFile(aPath);
  EXPECT_TRUE(aText.contains("\nthrough the messenger\n"));
  EXPECT_TRUE(aText.endsWith("\nLOG file has been CLOSED\n")) << aText.toStdString();
}

// A flush puts the entries on the disk, not only into the stream's buffer:
// another reader sees them while the printer still runs.
TEST(BatchMsgPrinterTest, FlushReachesTheDisk)
{
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/run.log";
  quorvane::handle<ZelvoraBatch::BatchMsgPrinter> aPrinter =
    new ZelvoraBatch::BatchMsgPrinter(TCollection_AsciiString(aPath.toUtf8().constData()));
  ASSERT_TRUE(aPrinter->IsOpen());
  aPrinter->Send("first", Message_Info, true);
  aPrinter->Flush();
  const QString aFirst = readFile(aPath);
  EXPECT_TRUE(aFirst.contains("\nLOG file has been OPENED\n")) << aFirst.toStdString();
  EXPECT_TRUE(aFirst.endsWith("\nfirst\n")) << aFirst.toStdString();

  aPrinter->Send("second", Message_Warning, true);
  EXPECT_EQ(readFile(aPath), aFirst) << "entries wait for the next flush";
  aPrinter->Flush();
  EXPECT_TRUE(readFile(aPath).endsWith("\nsecond\n"));
}

// A run that is killed keeps in its log every entry flushed before.
TEST(BatchMsgPrinterTest, KilledRunKeepsWhatWasFlushed)
{
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/killed.log";
  // The child is forked, not run again from the start: it must see the same folder.
  const std::string aStyle = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
    {
      quorvane::handle<ZelvoraBatch::BatchMsgPrinter> aPrinter =
        new ZelvoraBatch::BatchMsgPrinter(TCollection_AsciiString(aPath.toUtf8().constData()));
      aPrinter->Send("flushed before the kill", Message_Info, true);
      aPrinter->Flush();
      aPrinter->Send("pending at the kill", Message_Info, true);
      std::raise(SIGKILL);
    },
    testing::KilledBySignal(SIGKILL), "");
  GTEST_FLAG_SET(death_test_style, aStyle);
  const QString aText = readFile(aPath);
  EXPECT_TRUE(aText.endsWith("\nflushed before the kill\n")) << aText.toStdString();
}
