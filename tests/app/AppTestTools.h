#ifndef AppTestTools_HeaderFile
#define AppTestTools_HeaderFile

#include <ZelApplicationQt.h>

#include <algorithm>

#include <QByteArray>
#include <QProcessEnvironment>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace AppTestTools
{
  //! One application object for the whole test binary, on the offscreen platform.
  inline void ensureApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      static int anArgc = 1;
      static char anArg0[] = "test_app";
      static char* anArgv[] = {anArg0, nullptr};
      new ZelApplicationQt(anArgc, anArgv);
    }
  }

  //! What a run of the executable gave.
  struct RunResult
  {
    int ExitCode = -100;
    QString Out;
    QString Err;
  };

  //! Runs the built zelvora with theArgs; theEnv adds variables; theWorkDir,
  //! when given, is the working folder of the run.
  inline RunResult runZelvora(const QStringList& theArgs, const QStringList& theEnv = QStringList(),
                              const QString& theProgram = QString(ZELVORA_EXE),
                              const QString& theWorkDir = QString())
  {
    QProcess aProcess;
    if (!theWorkDir.isEmpty())
    {
      aProcess.setWorkingDirectory(theWorkDir);
    }
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& aVar : theEnv)
    {
      const int aSplit = aVar.indexOf('=');
      anEnv.insert(aVar.left(aSplit), aVar.mid(aSplit + 1));
    }
    aProcess.setProcessEnvironment(anEnv);
    aProcess.start(theProgram, theArgs);
    RunResult aResult;
    if (!aProcess.waitForFinished(240000))
    {
      aProcess.kill();
      aProcess.waitForFinished();
      aResult.Err = "timed out";
      return aResult;
    }
    aResult.ExitCode = aProcess.exitStatus() == QProcess::NormalExit ? aProcess.exitCode() : -1;
    aResult.Out = QString::fromUtf8(aProcess.readAllStandardOutput());
    // Qt's own diagnostics about the environment are not the program's output.
    const QStringList anErrLines = QString::fromUtf8(aProcess.readAllStandardError()).split('\n');
    QStringList aKept;
    for (const QString& aLine : anErrLines)
    {
      if (!aLine.startsWith("QStandardPaths: "))
      {
        aKept.append(aLine);
      }
    }
    aResult.Err = aKept.join('\n');
    return aResult;
  }
}

#endif
