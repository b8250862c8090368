#include <MsgModel.h>

#include <QAbstractItemModelTester>
#include <MsgPrinter.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_AsciiString.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
  void ensureApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      static int anArgc = 1;
      static char anArg0[] = "test_services";
      static char* anArgv[] = {anArg0, nullptr};
      new QCoreApplication(anArgc, anArgv);
    }
  }

  const int THE_ROLE_ICON = 257;
  const int THE_ROLE_TIME = 258;
  const int THE_ROLE_GRAVITY = 259;
  const int THE_ROLE_TEXT = 260;
}

TEST(MsgModelTest, MultiLineMessageIsStoredAsLines)
{
  ensureApp();
  MsgModel aModel;
  QAbstractItemModelTester aTester(&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
  aModel.appendMessage(2, "  first\n\n second\n ");
  ASSERT_EQ(aModel.rowCount(), 2);
  EXPECT_EQ(aModel.data(aModel.index(0, 0), THE_ROLE_TEXT).toString(), "first");
  EXPECT_EQ(aModel.data(aModel.index(0, 0), THE_ROLE_GRAVITY).toInt(), 2);
  EXPECT_EQ(aModel.data(aModel.index(0, 0), THE_ROLE_ICON).toString(), "message_warning");
  EXPECT_TRUE(aModel.data(aModel.index(0, 2), THE_ROLE_TIME).isValid());
  EXPECT_EQ(aModel.data(aModel.index(1, 0), THE_ROLE_TEXT).toString(), " second");
  EXPECT_EQ(aModel.data(aModel.index(1, 0), THE_ROLE_GRAVITY).toInt(), -1);
  EXPECT_FALSE(aModel.data(aModel.index(1, 0), THE_ROLE_ICON).isValid());
  EXPECT_FALSE(aModel.data(aModel.index(1, 0), THE_ROLE_TIME).isValid());
  EXPECT_FALSE(aModel.data(aModel.index(2, 0), THE_ROLE_TEXT).isValid());

  const QList<MsgModel::MessageInfo> aMsgs = aModel.messagesInRange(0, 1, 0);
  ASSERT_EQ(aMsgs.size(), 1);
  EXPECT_EQ(aMsgs.first().Text, "first\n second");
  EXPECT_TRUE(aModel.messagesInRange(3, 2, 0).isEmpty());
}

TEST(MsgModelTest, BoxSignalsByGravity)
{
  ensureApp();
  struct Case
  {
    const char* Name;
    int Gravity;
    int Errors;
    int Infos;
    const char* Icon;
  };
  const Case THE_CASES[] = {
    {"fail opens the error box", 4, 1, 0, "message_error"},
    {"alarm opens nothing", 3, 0, 0, "message_warning"},
    {"info opens nothing", 1, 0, 0, "message_info"},
    {"trace opens nothing", 0, 0, 0, "message_trace"},
    {"-1 opens the information box", -1, 0, 1, "message_info"},
  };
  for (const Case& aCase : THE_CASES)
  {
    MsgModel aModel;
    QAbstractItemModelTester aTester(&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy anErrors(&aModel, &MsgModel::errorMessagePushed);
    QSignalSpy anInfos(&aModel, &MsgModel::infoMessagePushed);
    aModel.appendMessage(aCase.Gravity, "line one\nline two");
    EXPECT_EQ(anErrors.count(), aCase.Errors) << aCase.Name;
    EXPECT_EQ(anInfos.count(), aCase.Infos) << aCase.Name;
    EXPECT_EQ(aModel.data(aModel.index(0, 0), THE_ROLE_ICON).toString(), aCase.Icon) << aCase.Name;
    if (aCase.Errors == 1)
    {
      EXPECT_EQ(anErrors.first().first().toString(), "line one\nline two") << aCase.Name;
    }
  }
}

TEST(MsgModelTest, BlankMessagesAndClear)
{
  ensureApp();
  MsgModel aModel;
  QAbstractItemModelTester aTester(&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy aCount(&aModel, &MsgModel::countChanged);
  aModel.appendMessage(1, " \n\t ");
  EXPECT_EQ(aModel.rowCount(), 0);
  EXPECT_EQ(aCount.count(), 0);

  aModel.appendMessage(1, "a");
  aModel.appendMessage(1, "b");
  EXPECT_EQ(aModel.rowCount(), 2);
  QSignalSpy aReset(&aModel, &QAbstractItemModel::modelReset);
  QSignalSpy anInsert(&aModel, &QAbstractItemModel::rowsInserted);
  aModel.clear();
  EXPECT_EQ(aModel.rowCount(), 0);
  EXPECT_EQ(aReset.count(), 1);
  aModel.appendMessage(1, "c");
  EXPECT_EQ(aReset.count(), 2) << "the first message after clear resets the view";
  EXPECT_EQ(anInsert.count(), 0);
  aModel.appendMessage(1, "d");
  EXPECT_EQ(anInsert.count(), 1);
}

TEST(MsgModelTest, MessagesFromAnotherThreadArePublishedTogether)
{
  ensureApp();
  MsgModel aModel;
  QAbstractItemModelTester aTester(&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy aCount(&aModel, &MsgModel::countChanged);
  QThread* aThread = QThread::create([&aModel]() {
    for (int anIter = 0; anIter < 100; ++anIter)
    {
      aModel.appendMessage(1, QString("message %1").arg(anIter));
    }
  });
  aThread->start();
  aThread->wait();
  delete aThread;
  EXPECT_EQ(aModel.rowCount(), 0) << "published only on the GUI thread";
  EXPECT_EQ(aModel.storedCount(), 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(aModel.rowCount(), 100);
  EXPECT_EQ(aCount.count(), 1) << "one publication for the whole burst";
}

TEST(MsgModelTest, SaveWritesTimeAndIndentedLines)
{
  ensureApp();
  MsgModel aModel;
  QAbstractItemModelTester aTester(&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
  aModel.appendMessage(1, "first line\nsecond line");
  aModel.appendMessage(4, "other");
  const QString aTime = aModel.data(aModel.index(0, 0), THE_ROLE_TIME).toString();
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/log.txt";
  ASSERT_TRUE(aModel.save(aPath));
  QFile aFile(aPath);
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  const QString aText = QString::fromUtf8(aFile.readAll());
  const QString aTime2 = aModel.data(aModel.index(2, 0), THE_ROLE_TIME).toString();
  EXPECT_EQ(aText, aTime + " first line\n      second line\n" + aTime2 + " other\n");
  EXPECT_FALSE(aModel.save(aDir.path() + "/missing/folder/log.txt"));
}

TEST(MsgModelTest, FailedSaveLeavesTheEarlierFile)
{
  ensureApp();
  MsgModel aModel;
  // about 120 KiB of log: far past the cap below
  for (int aMsg = 0; aMsg < 2000; ++aMsg)
    aModel.appendMessage(1, QString("message %1 ").arg(aMsg) + QString(50, QChar('x')));
  QTemporaryDir aDir;
  const QByteArray anEarlier = "earlier log\n";
  const auto writeEarlier = [&](const QString& thePath) {
    QFile aFile(thePath);
    return aFile.open(QIODevice::WriteOnly) && aFile.write(anEarlier) == anEarlier.size();
  };
  const auto readAll = [](const QString& thePath) {
    QFile aFile(thePath);
    return aFile.open(QIODevice::ReadOnly) ? aFile.readAll() : QByteArray();
  };

  // a disk that fills half-way: writes past the cap are refused, during
  // the writing (a long log) or only when the last bytes are flushed (a short one)
  const struct
  {
    const char* Name;
    int NbMessages;
    rlim_t Cap;
  } THE_CAPS[] = {{"long", 2000, 4096}, {"short", 40, 1024}};
  const QString aCapped = aDir.path() + "/capped.log";
  for (const auto& aCase : THE_CAPS)
  {
    ASSERT_TRUE(writeEarlier(aCapped));
    const pid_t aChild = ::fork();
    if (aChild == 0)
    {
      MsgModel aPart;
      for (int aMsg = 0; aMsg < aCase.NbMessages; ++aMsg)
        aPart.appendMessage(1, QString("message %1 ").arg(aMsg) + QString(50, QChar('x')));
      const struct rlimit aLimit = {aCase.Cap, aCase.Cap};
      ::setrlimit(RLIMIT_FSIZE, &aLimit);
      ::signal(SIGXFSZ, SIG_IGN);
      ::_exit(aPart.save(aCapped) ? 2 : 0);
    }
    int aStatus = -1;
    ASSERT_EQ(aChild, ::waitpid(aChild, &aStatus, 0));
    EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0) << aCase.Name << ": the capped save reported success";
    EXPECT_EQ(anEarlier, readAll(aCapped)) << aCase.Name;
  }

  // a folder where the log was to go
  const QString aFolder = aDir.path() + "/folder.log";
  ASSERT_TRUE(QDir().mkdir(aFolder));
  EXPECT_FALSE(aModel.save(aFolder));
  EXPECT_TRUE(QFileInfo(aFolder).isDir());

  // only the earlier file and the folder: no temporary left
  EXPECT_EQ(QStringList({"capped.log", "folder.log"}), QDir(aDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

  // the same model saved where nothing stops it: the whole log
  const QString aWhole = aDir.path() + "/whole.log";
  ASSERT_TRUE(aModel.save(aWhole));
  EXPECT_EQ(2000, readAll(aWhole).count('\n'));
}

// A log saved onto a device, a pipe or a link writes through it instead of
// replacing it with a file; a refused write says where and why.
TEST(MsgModelTest, SaveWritesDevicesPipesAndLinksInPlace)
{
  ensureApp();
  MsgModel aModel;
  for (int aMsg = 0; aMsg < 200; ++aMsg)
    aModel.appendMessage(1, QString("message %1 ").arg(aMsg) + QString(50, QChar('x')));
  QTemporaryDir aDir;
  // the superuser points the links at nodes of its own, so that a save that
  // replaced a device would replace only that copy
  const auto deviceNode = [&aDir](const char* theSystemNode) {
    struct stat aStat;
    if (::geteuid() != 0 || ::stat(theSystemNode, &aStat) != 0)
      return QString(theSystemNode);
    const QString aPath = aDir.path() + "/node_" + QFileInfo(theSystemNode).fileName();
    return ::mknod(aPath.toUtf8().constData(), S_IFCHR | 0666, aStat.st_rdev) == 0 ? aPath : QString();
  };
  const QString aFull = aDir.path() + "/full.log", aNull = aDir.path() + "/null.log";
  ASSERT_EQ(0, ::symlink(deviceNode("/dev/full").toUtf8().constData(), aFull.toUtf8().constData()));
  ASSERT_EQ(0, ::symlink(deviceNode("/dev/null").toUtf8().constData(), aNull.toUtf8().constData()));
  const auto isDevice = [](const QString& thePath) {
    struct stat aLink, aNode;
    return ::lstat(thePath.toUtf8().constData(), &aLink) == 0 && S_ISLNK(aLink.st_mode)
        && ::stat(thePath.toUtf8().constData(), &aNode) == 0 && S_ISCHR(aNode.st_mode);
  };

  EXPECT_FALSE(aModel.save(aFull));
  EXPECT_TRUE(aModel.LastSaveError().contains(aFull) && aModel.LastSaveError().contains("No space left on device"))
    << aModel.LastSaveError().toStdString();
  EXPECT_TRUE(isDevice(aFull));

  EXPECT_TRUE(aModel.save(aNull)) << aModel.LastSaveError().toStdString();
  EXPECT_TRUE(aModel.LastSaveError().isEmpty());
  EXPECT_TRUE(isDevice(aNull));

  const QString aPipe = aDir.path() + "/pipe.log";
  ASSERT_EQ(0, ::mkfifo(aPipe.toUtf8().constData(), 0600));
  QByteArray aPiped;
  std::thread aReader([&aPipe, &aPiped]() {
    QFile aFile(aPipe);
    if (aFile.open(QIODevice::ReadOnly))
      aPiped = aFile.readAll();
  });
  const bool isPiped = aModel.save(aPipe);
  if (!isPiped)
  {
    // free the reader: nothing opened the pipe
    const int aWriteEnd = ::open(aPipe.toUtf8().constData(), O_WRONLY | O_NONBLOCK);
    if (aWriteEnd >= 0)
      ::close(aWriteEnd);
  }
  aReader.join();
  EXPECT_TRUE(isPiped) << aModel.LastSaveError().toStdString();
  EXPECT_EQ(200, aPiped.count('\n'));
  struct stat aStat;
  ASSERT_EQ(0, ::lstat(aPipe.toUtf8().constData(), &aStat));
  EXPECT_TRUE(S_ISFIFO(aStat.st_mode));
}

TEST(MsgPrinterTest, TraceLevelPartialLinesAndToasts)
{
  ensureApp();
  quorvane::handle<MsgPrinter> aPrinter = new MsgPrinter();
  MsgModel* aModel = aPrinter->Model();
  QAbstractItemModelTester aTester(aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);

  aPrinter->Send("dropped", Message_Trace, true);
  EXPECT_EQ(aModel->storedCount(), 0) << "trace is below the default level";
  aPrinter->Send("always", Message_Gravity(-1), true);
  EXPECT_EQ(aModel->storedCount(), 1);

  aPrinter->Send("part one, ", Message_Warning, false);
  EXPECT_EQ(aModel->storedCount(), 1) << "a partial line waits";
  aPrinter->Send(TCollection_AsciiString("part two \xC3\xA9"), Message_Info, true);
  ASSERT_EQ(aModel->storedCount(), 2);
  const QList<MsgModel::MessageInfo> aMsgs = aModel->messagesInRange(1, 1, 0);
  ASSERT_EQ(aMsgs.size(), 1);
  EXPECT_EQ(aMsgs.first().Text, QString::fromUtf8("part one, part two \xC3\xA9"));
  EXPECT_EQ(aMsgs.first().Gravity, 1) << "the gravity of the call ending the line";

  // Verbose output reaches every printer of the default messenger.
  Message::DefaultMessenger()->AddPrinter(aPrinter);
  MsgPrinter::SetVerboseOutput(true);
  aPrinter->Send("kept", Message_Trace, true);
  EXPECT_EQ(aModel->storedCount(), 3);
  MsgPrinter::SetVerboseOutput(false);
  EXPECT_EQ(aPrinter->GetTraceLevel(), Message_Info);
  Message::DefaultMessenger()->RemovePrinter(aPrinter);

  QSignalSpy aToasts(MsgPrinter::Instance()->Model(), &MsgModel::toastMessagePushed);
  MsgPrinter::SendToast(QString("saved"), false);
  ASSERT_EQ(aToasts.count(), 1);
  EXPECT_EQ(aToasts.first().first().toString(), "saved");
}
