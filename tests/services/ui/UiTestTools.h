#ifndef UiTestTools_HeaderFile
#define UiTestTools_HeaderFile

// What the interface services' tests share: the application object, and
// child processes.
//
// Some states hold for a whole process: the language list is built once, the
// resources folder follows the program's own path, the screen scale is read
// at start. A test checks each such state in a child process that runs the
// same test again: the test asks ChildCase() which case it is to check, and
// the parent starts one child per case and reads its verdict.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace UiTest
{
  //! The application object the services need (settings, translators,
  //! resources folder), made once for the process.
  inline void EnsureApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      static int anArgc = 1;
      static char anArg0[] = "test_services_ui";
      static char* anArgv[] = {anArg0, nullptr};
      new QCoreApplication(anArgc, anArgv);
    }
  }

  //! The case this process checks as a child; empty in the parent.
  inline QString ChildCase()
  {
    return QString::fromLocal8Bit(qgetenv("ZELVORA_UI_CHILD_CASE"));
  }

  //! This test program's path.
  inline QString ProgramPath()
  {
    std::error_code anError;
    return QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe", anError).string());
  }

  //! A template for QTemporaryDir beside this program, on the file system
  //! where a hard link to it can be made.
  inline QString ChildRootTemplate()
  {
    return QString::fromStdString(std::filesystem::path(ProgramPath().toStdString()).parent_path().string())
           + "/child-XXXXXX";
  }

  //! A copy of this test program at <theRoot>/bin (hard-linked when the file
  //! system allows), whose resources folder is <theRoot>/quorvane/shared.
  inline QString ProgramCopy(const QString& theRoot)
  {
    const std::filesystem::path aBin = std::filesystem::path(theRoot.toStdString()) / "bin";
    std::filesystem::create_directories(aBin);
    const std::filesystem::path aSource = ProgramPath().toStdString();
    const std::filesystem::path aCopy = aBin / aSource.filename();
    std::error_code anError;
    std::filesystem::create_hard_link(aSource, aCopy, anError);
    if (anError)
    {
      std::filesystem::copy_file(aSource, aCopy, anError);
    }
    return QString::fromStdString(aCopy.string());
  }

  struct ChildResult
  {
    int ExitCode = -1;
    QString Output;
  };

  //! Runs the current test again in theProgram (this one when empty) as the
  //! child of theCase, with the extra environment theEnvironment
  //! ("NAME=value" items); its output and exit status.
  inline ChildResult RunChild(const QString& theCase, const QString& theProgram = QString(),
                              const QStringList& theEnvironment = QStringList())
  {
    const ::testing::TestInfo* aTest = ::testing::UnitTest::GetInstance()->current_test_info();
    auto aQuoted = [](const QString& theText) { return "'" + QString(theText).replace("'", "'\\''") + "'"; };
    QString aCommand = "env ZELVORA_UI_CHILD_CASE=" + aQuoted(theCase);
    for (const QString& aVariable : theEnvironment)
    {
      aCommand += " " + aQuoted(aVariable);
    }
    aCommand += " " + aQuoted(theProgram.isEmpty() ? ProgramPath() : theProgram);
    aCommand += " " + aQuoted(QString("--gtest_filter=%1.%2").arg(aTest->test_suite_name(), aTest->name()));
    aCommand += " 2>&1";
    ChildResult aResult;
    FILE* aPipe = ::popen(aCommand.toLocal8Bit().constData(), "r");
    if (aPipe == nullptr)
    {
      return aResult;
    }
    QByteArray anOutput;
    char aBuffer[4096];
    for (size_t aRead; (aRead = ::fread(aBuffer, 1, sizeof(aBuffer), aPipe)) > 0;)
    {
      anOutput.append(aBuffer, int(aRead));
    }
    const int aStatus = ::pclose(aPipe);
    aResult.ExitCode = WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
    aResult.Output = QString::fromLocal8Bit(anOutput);
    return aResult;
  }

  //! Expects theResult to be a child that ran its test and passed.
  inline void ExpectChildPassed(const ChildResult& theResult, const QString& theCase)
  {
    EXPECT_EQ(theResult.ExitCode, 0) << theCase.toStdString() << ":\n" << theResult.Output.toStdString();
    EXPECT_TRUE(theResult.Output.contains("[  PASSED  ] 1 test"))
      << theCase.toStdString() << ": the child ran no test\n" << theResult.Output.toStdString();
  }
}

#endif
