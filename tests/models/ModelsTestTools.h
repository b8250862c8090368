#ifndef ModelsTestTools_HeaderFile
#define ModelsTestTools_HeaderFile

#include <FolderListModel.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>

// The real sample files: the build names their folder.
#define MODELS_SAMPLES ZELVORA_SAMPLES

namespace ModelsTest
{
  //! One application object for the whole test binary.
  inline void ensureApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      static int anArgc = 1;
      static char anArg0[] = "test_models";
      static char* anArgv[] = { anArg0, nullptr };
      new QCoreApplication(anArgc, anArgv);
    }
  }

  //! No listing thread runs on while the test program ends.
  class ScannersStopped : public ::testing::Environment
  {
  public:
    void TearDown() override { FolderListModel::DirScanner::stopAll(); }
  };
  inline ::testing::Environment* const THE_SCANNERS_STOPPED = ::testing::AddGlobalTestEnvironment(new ScannersStopped());

  //! Qt's model checker, aborting at the first broken rule, for the model's life.
  inline std::unique_ptr<QAbstractItemModelTester> attachTester(QAbstractItemModel* theModel)
  {
    return std::make_unique<QAbstractItemModelTester>(theModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
  }

  //! Runs the event loop until theCondition holds or theMs pass; whether it holds.
  inline bool waitFor(const std::function<bool()>& theCondition, int theMs = 20000)
  {
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theCondition())
    {
      if (aTimer.elapsed() > theMs)
      {
        return false;
      }
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  //! The sample folder theRelative (below the build's sample data).
  inline QString samplePath(const QString& theRelative)
  {
    return QDir::cleanPath(QString(MODELS_SAMPLES) + "/" + theRelative);
  }

  //! Creates an empty file, with its folders.
  inline void touch(const QString& thePath, const QByteArray& theData = QByteArray())
  {
    QDir().mkpath(QFileInfo(thePath).path());
    QFile aFile(thePath);
    aFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    aFile.write(theData);
  }

  //! Makes theCount empty files in theFolder (made first), named by
  //! theName from their index: one system call each, for folders of
  //! many thousand files.
  inline void touchMany(const QString& theFolder, const int theCount, const std::function<QString(int)>& theName)
  {
    QDir().mkpath(theFolder);
    const std::string aFolder = QFile::encodeName(theFolder).toStdString() + "/";
    for (int anIndex = 0; anIndex < theCount; ++anIndex)
    {
      const std::string aPath = aFolder + QFile::encodeName(theName(anIndex)).toStdString();
      const int aFile = ::open(aPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      ASSERT_GE(aFile, 0) << aPath;
      ::close(aFile);
    }
  }
}

#endif
