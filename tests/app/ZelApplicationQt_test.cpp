#include "AppTestTools.h"

#include <MsgPrinter.h>
#include <ZelApplicationQt.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <Standard_DomainError.hxx>

#include <QFileOpenEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

//! Throws from its event handler what the test asks for.
class ZelThrowingObject : public QObject
{
public:
  enum Kind
  {
    Kind_Kernel,
    Kind_Int
  };
  explicit ZelThrowingObject(Kind theKind) : myKind(theKind) {}

  bool event(QEvent*) override
  {
    if (myKind == Kind_Kernel)
    {
      throw Standard_DomainError("bad value");
    }
    throw 42;
  }

private:
  Kind myKind;
};

//! Stands in for the application item that opens files.
class ZelFileOpenItem : public QObject
{
  Q_OBJECT
public:
  Q_INVOKABLE void onFileListImport(const QStringList& theFiles, const QString& theType, bool theToAdd)
  {
    Files = theFiles;
    Type = theType;
    ToAdd = theToAdd;
    ++NbCalls;
  }
  QStringList Files;
  QString Type;
  bool ToAdd = true;
  int NbCalls = 0;
};

namespace
{
  struct BoxRecord
  {
    QStringList Texts;
    QList<QThread*> Threads;
  };
  BoxRecord THE_BOXES;

  int THE_BOX_ANSWER = QMessageBox::Ignore;

  int recordBox(const QString& theTitle, const QString& theText)
  {
    EXPECT_EQ(theTitle, "Critical error");
    THE_BOXES.Texts.append(theText);
    THE_BOXES.Threads.append(QThread::currentThread());
    return THE_BOX_ANSWER;
  }

  class ZelApplicationQtTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      // Tests of this suite run side by side, each in its own process; the log
      // a critical error saves goes under the home folder, so each process has
      // its own, or one test's log is truncated by another's while it reads.
      static QTemporaryDir THE_HOME;
      qputenv("HOME", THE_HOME.path().toUtf8());
      qunsetenv("XDG_CONFIG_HOME");
      QStandardPaths::setTestModeEnabled(true);
      AppTestTools::ensureApp();
      ZelApplicationQt::SetCriticalBox(recordBox);
      // As start-up installs it: the log that a critical error saves is its model's.
      Message::DefaultMessenger()->AddPrinter(MsgPrinter::Instance());
      THE_BOXES = BoxRecord();
      THE_BOX_ANSWER = QMessageBox::Ignore;
    }
    void TearDown() override { ZelApplicationQt::SetCriticalBox(nullptr); }
  };
}

TEST_F(ZelApplicationQtTest, ExceptionsWhileDeliveringAreReported)
{
  struct Case
  {
    const char* Name;
    ZelThrowingObject::Kind Kind;
    const char* Report;
  };
  const Case THE_CASES[] = {
    {"kernel failure", ZelThrowingObject::Kind_Kernel,
     "[Error Standard_DomainError [bad value] sending event QMouseEvent to object N (ZelThrowingObject)]"},
    {"integer", ZelThrowingObject::Kind_Int, "[Unknown exception  sending event QMouseEvent to object N (ZelThrowingObject)]"},
  };
  for (const Case& aCase : THE_CASES)
  {
    THE_BOXES = BoxRecord();
    ZelThrowingObject anObject(aCase.Kind);
    anObject.setObjectName("N");
    QMouseEvent aMouse(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(QCoreApplication::sendEvent(&anObject, &aMouse)) << aCase.Name;
    ASSERT_EQ(THE_BOXES.Texts.size(), 1) << aCase.Name;
    EXPECT_TRUE(THE_BOXES.Texts.first().endsWith(aCase.Report)) << aCase.Name << ": " << THE_BOXES.Texts.first().toStdString();
  }
}

TEST_F(ZelApplicationQtTest, CriticalErrorBoxTextAndLog)
{
  ZelApplicationQt::EmitCriticalError("the reason");
  ASSERT_EQ(THE_BOXES.Texts.size(), 1);
  const QString aLog = ZelApplicationQt::CriticalLogPath();
  EXPECT_TRUE(aLog.endsWith("/test_app/Zelvora.log")) << aLog.toStdString();
  EXPECT_EQ(THE_BOXES.Texts.first(), "Zelvora detect the unrecoverable error and now will exit.\n"
                                     "Try to start the application again.\n\n"
                                     "See log file for details:\n"
                                       + aLog + "\n[the reason]");
  QFile aFile(aLog);
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(aFile.readAll().contains("Application will exit. Critical error occurred: the reason"));
}

TEST_F(ZelApplicationQtTest, ReportFromAnotherThreadIsShownOnGuiThread)
{
  QThread* aThread = QThread::create([]() { ZelApplicationQt::EmitCriticalError("from a worker"); });
  aThread->start();
  aThread->wait();
  delete aThread;
  EXPECT_TRUE(THE_BOXES.Texts.isEmpty()) << "no box on the worker thread";
  QCoreApplication::processEvents();
  ASSERT_EQ(THE_BOXES.Texts.size(), 1);
  EXPECT_TRUE(THE_BOXES.Texts.first().endsWith("[from a worker]"));
  EXPECT_EQ(THE_BOXES.Threads.first(), QCoreApplication::instance()->thread());
}

TEST_F(ZelApplicationQtTest, FileOpenEventsReachTheItemOnlyWhileSet)
{
  auto* anApp = static_cast<ZelApplicationQt*>(QCoreApplication::instance());
  ZelFileOpenItem anItem;
  QFileOpenEvent anEvent(QString("/tmp/model.stl"));
  QCoreApplication::sendEvent(anApp, &anEvent);
  EXPECT_EQ(anItem.NbCalls, 0);

  anApp->SetAppItem(&anItem);
  QCoreApplication::sendEvent(anApp, &anEvent);
  anApp->SetAppItem(nullptr);
  ASSERT_EQ(anItem.NbCalls, 1);
  EXPECT_EQ(anItem.Files, QStringList("/tmp/model.stl"));
  EXPECT_TRUE(anItem.Type.isEmpty());
  EXPECT_FALSE(anItem.ToAdd);
}

TEST_F(ZelApplicationQtTest, CloseEndsTheEventLoopWithOneIgnoreGoesOn)
{
  // Ignore: the loop goes on until it is quit normally (the quit is queued
  // after the error is handled, so no timing decides the order).
  QTimer::singleShot(0, []() {
    ZelApplicationQt::EmitCriticalError("ignored");
    QTimer::singleShot(0, []() { QCoreApplication::exit(0); });
  });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(THE_BOXES.Texts.size(), 1);

  // Close: the loop ends with code 1 at once. The fallback timer is owned
  // here, so it cannot fire later into the event loop of another test.
  THE_BOX_ANSWER = QMessageBox::Close;
  QTimer aFallback;
  aFallback.setSingleShot(true);
  QObject::connect(&aFallback, &QTimer::timeout, []() { QCoreApplication::exit(7); });
  aFallback.start(5000);
  QTimer::singleShot(0, []() { ZelApplicationQt::EmitCriticalError("closed"); });
  EXPECT_EQ(QCoreApplication::exec(), 1);
  EXPECT_EQ(THE_BOXES.Texts.size(), 2);
}

#include "ZelApplicationQt_test.moc"
