#include "AppTestTools.h"

#include <SanitizerTestTools.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using AppTestTools::runZelvora;

namespace
{
  const char* const THE_VERSION_LINE = "Zelvora version 1.4.0.0\n";

  QString usageText()
  {
    const QString aPad(20, ' ');
    return "usage: zelvora [--version|--help] [FileToOpen]\n" + aPad + "[--cout] [--verbose]\n" + aPad
         + "[--gldebug] [--glsldebug]\n" + aPad + "[--glcore|--glcompat] [--glffp]\n" + aPad
         + "[--meshClear] [--meshQuality 0..4]\n" + aPad + "[--meshAngularDeflection AngleDegrees]\n" + aPad
         + "[--meshAbsoluteDeflection Deflection]\n" + aPad + "[--meshRelativeDeflection Deflection]\n"
         + "  cout - print messages into standard output stream\n"
           "  gldebug - create debug OpenGL context\n"
           "  glsldebug - log GLSL compiler warnings\n"
           "  glcore|glcompat - create core or compatible OpenGL context profile\n"
           "  glffp - enable deprecated Fixed-Function Pipeline (and compatible context profile)\n"
           "  meshQuality|meshClear - triangulation parameters for conversion\n\n";
  }

  //! A run of the program and its answer. In Args and Err, "<sample>" stands for a readable model,
  //! "<out>" for a path in a folder of the row's own and "<tmp>" for the shared temporary folder.
  struct Case
  {
    const char* Name;
    QStringList Args;
    int ExitCode;
    QString Out; //!< whole standard output, when not null
    QString Err; //!< start of standard error, when not null
  };

  //! A row shows as its name in test messages.
  void PrintTo(const Case& theCase, std::ostream* theOut)
  {
    *theOut << theCase.Name;
  }

  std::vector<Case> answerCases()
  {
    const QString aNoViewer("No display: the Zelvora window needs a screen");
    return {
      {"version alone", {"--version"}, 0, THE_VERSION_LINE, ""},
      {"help alone", {"--help"}, 0, usageText(), ""},
      {"version in capitals", {"--VERSION"}, 0, THE_VERSION_LINE, ""},
      {"help in another case", {"--Help"}, 0, usageText(), ""},
      {"help as /?", {"/?"}, 0, usageText(), ""},
      {"version after other arguments", {"model.stl", "--in", "x.stl", "--version"}, 0, THE_VERSION_LINE, ""},
      {"help wherever it stands", {"--in", "a.stl", "--out", "b.ply", "--batch", "/HELP"}, 0, usageText(), ""},
      {"nothing asked", {}, 1, "", aNoViewer},
      {"input without output", {"model.step", "--glcore"}, 1, "", aNoViewer},
      {"quality out of range", {"-q", "5"}, 1, "", "Syntax error at '5'\n"},
      {"quality word lower-cased", {"--in", "a.stl", "-q", "Ultra"}, 1, "", "Syntax error at 'ultra'\n"},
      {"deflection that is no number", {"--meshdefl", "fine"}, 1, "", "Syntax error at '--meshdefl'\n"},
      {"option in capitals lower-cased", {"--MeshAbsDefl", "x"}, 1, "", "Syntax error at '--meshabsdefl'\n"},
      {"missing value", {"--in"}, 1, "", "Syntax error at '--in'\n"},
      {"width that is no integer", {"--width", "1.5"}, 1, "", "Syntax error at '--width'\n"},
      {"lods that are no integer", {"--nbgenlods", "x"}, 1, "", "Syntax error at '--nbgenlods'\n"},
      {"unknown arguments", {"--in", "a.stl", "-o", "b.ply", "--batch", "Extra1", "Extra2"}, 1, "",
       "Syntax error at 'Extra1'\n"},
      {"unknown output suffix", {"--batch", "--in", "<sample>", "--out", "<out>.xyz"}, 1, "",
       "Error: Output file '<out>.xyz' has unsupported format!\n"},
      {"image suffix in capitals", {"--batch", "--in", "<sample>", "--out", "<out>.PNG"}, 1, "",
       "Error: Output file '<out>.PNG' has unsupported format!\n"},
      {"two logs", {"--batch", "--in", "<sample>", "--out", "<out>.log", "<out>.txt"}, 1, "",
       "Syntax error: single LOG file should be specified\n"},
      {"directory as output", {"--batch", "--in", "<sample>", "--out", "<tmp>"}, 1, "",
       "Error: Output file '<tmp>' has unsupported format!\n"},
      {"missing input file", {"--batch", "-i", "/nonexistent/a.stl", "-o", "b.ply"}, 1, QString(),
       "Error: Input file '/nonexistent/a.stl' has unsupported format!\n"},
      // Read, but curves only: no mesh to write.
      {"3DM of curves to STL", {"--batch", "--in", QString(ZELVORA_TEST_DATA) + "/samples/3dm/v7_my_curves.3dm",
                                "--out", "<out>.stl"}, 1, QString(), QString()},
    };
  }

  //! A program start per row: ctest runs the rows side by side.
  class ZelvoraCommandLineAnswer : public ::testing::TestWithParam<Case>
  {
  };
}

TEST_P(ZelvoraCommandLineAnswer, AnswersAndSyntaxErrors)
{
  const Case& aCase = GetParam();
  // Outputs are classified before anything is read.
  const QString aSample = QString(ZELVORA_TEST_DATA) + "/../../samples/torus.stl";
  // A folder of this run: the two-logs case leaves its log behind, and a
  // fixed name in the shared temporary folder was written by parallel runs.
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString anOut = aDir.path() + "/zelvora_cli_test";
  const auto aFilled = [&](QString theText) {
    return theText.replace("<sample>", aSample).replace("<out>", anOut).replace("<tmp>", QDir::tempPath());
  };
  QStringList anArgs;
  for (const QString& anArg : aCase.Args)
  {
    anArgs.append(aFilled(anArg));
  }
  const QString anErr = aFilled(aCase.Err);

  const AppTestTools::RunResult aRun = runZelvora(anArgs);
  EXPECT_EQ(aRun.ExitCode, aCase.ExitCode) << aCase.Name << "\n" << aRun.Err.toStdString();
  if (!aCase.Out.isNull())
  {
    EXPECT_EQ(aRun.Out, aCase.Out) << aCase.Name;
  }
  if (anErr.isEmpty())
  {
    EXPECT_TRUE(aRun.Err.trimmed().isEmpty()) << aCase.Name << ": " << aRun.Err.toStdString();
  }
  else
  {
    EXPECT_TRUE(aRun.Err.startsWith(anErr)) << aCase.Name << ": " << aRun.Err.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ZelvoraCommandLineAnswer, ::testing::ValuesIn(answerCases()),
                         [](const ::testing::TestParamInfo<Case>& theInfo) {
                           std::string aName;
                           for (const char* aChar = theInfo.param.Name; *aChar != 0; ++aChar)
                             aName += std::isalnum((unsigned char)*aChar) ? *aChar : '_';
                           return aName;
                         });

TEST(ZelvoraCommandLineTest, ParameterListIsSortedAndEndsTheRun)
{
  // The list is printed even after inputs and outputs, without reading them.
  for (const QStringList& anArgs : {QStringList{"--param"}, QStringList{"--in", "a.stl", "-o", "b.ply", "--param",
                                                                        "no.such.parameter", "--batch"}})
  {
    const AppTestTools::RunResult aRun = runZelvora(anArgs);
    EXPECT_EQ(aRun.ExitCode, 0) << anArgs.join(' ').toStdString();
    const QStringList aLines = aRun.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(aLines.isEmpty());
    QStringList aNames;
    for (const QString& aLine : aLines)
    {
      EXPECT_TRUE(aLine.contains(" : ")) << aLine.toStdString();
      aNames.append(aLine.section(" : ", 0, 0));
    }
    QStringList aSorted = aNames;
    std::stable_sort(aSorted.begin(), aSorted.end(),
                     [](const QString& theA, const QString& theB) { return theA.toUtf8() < theB.toUtf8(); });
    EXPECT_EQ(aNames, aSorted);
    EXPECT_TRUE(aNames.contains("write.jt.nbgenlods0"));
  }
}

TEST(ZelvoraCommandLineTest, ParameterDescribedAndSet)
{
  const AppTestTools::RunResult aDescribed = runZelvora({"--param", "write.jt.nbgenlods0"});
  EXPECT_EQ(aDescribed.ExitCode, 0);
  EXPECT_TRUE(aDescribed.Out.contains("write.jt.nbgenlods0")) << aDescribed.Out.toStdString();
}

TEST(ZelvoraCommandLineTest, VerboseStoredInSettingsFile)
{
  // A copy of the programs, so that a settings file beside them concerns
  // only this test.
  QTemporaryDir aDir;
  const QString anExe = aDir.path() + "/zelvora";
  ASSERT_TRUE(QFile::copy(ZELVORA_EXE, anExe));
  ASSERT_TRUE(QFile::copy(ZELVORA_WINDOW_EXE, aDir.path() + "/zelvora-window"));
  const QString aUserConfig = aDir.path() + "/config";

  // No file beside the executable: the per-user file.
  AppTestTools::RunResult aRun = runZelvora({"--verbose"}, {"XDG_CONFIG_HOME=" + aUserConfig, "HOME=" + aDir.path()}, anExe);
  EXPECT_EQ(aRun.ExitCode, 1);
  const QString aUserFile = aUserConfig + "/Quorvane/zelvora.ini";
  ASSERT_TRUE(QFile::exists(aUserFile)) << aRun.Err.toStdString();
  {
    QFile aFile(aUserFile);
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(aFile.readAll().contains("isVerboseOutput=true"));
  }
  EXPECT_FALSE(QFile::exists(aDir.path() + "/zelvora.ini"));

  // A writable file beside the executable takes every key.
  QFile::remove(aUserFile);
  {
    QFile aFile(aDir.path() + "/zelvora.ini");
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
  }
  aRun = runZelvora({"--verbose"}, {"XDG_CONFIG_HOME=" + aUserConfig, "HOME=" + aDir.path()}, anExe);
  EXPECT_EQ(aRun.ExitCode, 1);
  EXPECT_FALSE(QFile::exists(aUserFile));
  QFile aFile(aDir.path() + "/zelvora.ini");
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(aFile.readAll().contains("isVerboseOutput=true"));
}

// Conversions run in a program that loads none of the window's libraries;
// every other run goes on in the window program beside it.
TEST(ZelvoraCommandLineTest, ConversionsNeedNoWindowProgram)
{
  QProcess aReadElf;
  aReadElf.start("readelf", {"--dynamic", ZELVORA_EXE});
  ASSERT_TRUE(aReadElf.waitForFinished(30000));
  const QString aDynamic = QString::fromLocal8Bit(aReadElf.readAllStandardOutput());
  ASSERT_TRUE(aDynamic.contains("libQt5Core")) << aDynamic.toStdString();
  QStringList aWindowLibraries = {"libQt5Qml", "libQt5Widgets"};
  if (!SanitizerTestTools::THE_ADDRESS_SANITIZER)
  {
    // in the sanitized tree the dynamic type checks of the viewer's window
    // refer to Qt Quick's type information
    aWindowLibraries << "libQt5Quick";
  }
  for (const QString& aLibrary : aWindowLibraries)
  {
    EXPECT_FALSE(aDynamic.contains(aLibrary)) << aLibrary.toStdString();
  }

  // The conversion program alone: "--batch" converts, the rest says why
  // nothing opens.
  QTemporaryDir aDir;
  const QString anExe = aDir.path() + "/zelvora";
  ASSERT_TRUE(QFile::copy(ZELVORA_EXE, anExe));
  const QString aSample = QString(ZELVORA_TEST_DATA) + "/../../samples/torus.stl";
  const QString anOut = aDir.path() + "/torus.ply";
  const QStringList anEnv = {"HOME=" + aDir.path(), "XDG_CONFIG_HOME=" + aDir.path() + "/config"};
  AppTestTools::RunResult aRun = runZelvora({"--batch", "--in", aSample, "--out", anOut}, anEnv, anExe);
  EXPECT_EQ(aRun.ExitCode, 0) << aRun.Err.toStdString();
  EXPECT_TRUE(QFile::exists(anOut));
  for (const QStringList& anArgs : {QStringList(), QStringList{aSample}, QStringList{"--in", aSample, "--out", anOut + ".obj"},
                                    QStringList{"--batch", "--in", aSample, "--out", anOut + ".png"}})
  {
    aRun = runZelvora(anArgs, anEnv, anExe);
    EXPECT_EQ(aRun.ExitCode, 1) << anArgs.join(' ').toStdString();
    EXPECT_TRUE(aRun.Err.contains("Cannot start the window program '" + aDir.path() + "/zelvora-window'"))
        << aRun.Err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(anOut + ".obj"));
  EXPECT_FALSE(QFile::exists(anOut + ".png"));
}

TEST(ZelvoraCommandLineTest, ConvertsWithoutAReachableDisplay)
{
  QTemporaryDir aDir;
  const QString aSample = QString(ZELVORA_TEST_DATA) + "/../../samples/torus.stl";
  const QString anOut = aDir.path() + "/torus.obj";
  struct Case
  {
    const char* Name;
    QStringList Env;
  };
  const Case THE_CASES[] = {
    {"no display", {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="}},
    {"display that cannot be reached", {"QT_QPA_PLATFORM=", "DISPLAY=:97", "WAYLAND_DISPLAY="}},
    {"wayland socket that does not exist", {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY=zelvora-none"}},
    // Mesh outputs need no platform at all: none is loaded for them.
    {"platform that does not exist", {"QT_QPA_PLATFORM=zelvora-none", "DISPLAY=", "WAYLAND_DISPLAY="}},
  };
  for (const Case& aCase : THE_CASES)
  {
    QFile::remove(anOut);
    const AppTestTools::RunResult aRun = runZelvora({"--batch", "-i", aSample, "-o", anOut}, aCase.Env);
    EXPECT_EQ(aRun.ExitCode, 0) << aCase.Name << "\n" << aRun.Err.toStdString();
    EXPECT_TRUE(QFile::exists(anOut)) << aCase.Name;
  }
}

// An image needs no window system either: a platform that cannot start, named
// by the user or not, falls back to the offscreen one with one warning.
namespace
{
  struct PlatformCase
  {
    const char* Name;
    const char* Platform; //!< QT_QPA_PLATFORM, named in the warning
    const char* Display;
  };

  void PrintTo(const PlatformCase& theCase, std::ostream* theOut) { *theOut << theCase.Name; }

  const PlatformCase THE_PLATFORM_CASES[] = {
    {"xcb_without_display", "xcb", ""},
    {"xcb_with_unreachable_display", "xcb", ":97"},
    {"platform_that_does_not_exist", "zelvora-none", ""},
  };

  //! One case each: every case draws in a process of its own.
  class ZelvoraImagePlatform : public ::testing::TestWithParam<PlatformCase>
  {
  };
}

TEST_P(ZelvoraImagePlatform, DrawsImagesWhereTheNamedPlatformCannotStart)
{
  const PlatformCase& aCase = GetParam();
  QTemporaryDir aDir;
  const QString aSample = QString(ZELVORA_TEST_DATA) + "/../../samples/torus.stl";
  const QString anOut = aDir.path() + "/torus.png";
  const AppTestTools::RunResult aRun =
    runZelvora({"--batch", "-i", aSample, "-o", anOut, "--width", "64", "--height", "48"},
               {QString("QT_QPA_PLATFORM=") + aCase.Platform, QString("DISPLAY=") + aCase.Display, "WAYLAND_DISPLAY="});
  const QString anAll = aRun.Out + aRun.Err;
  EXPECT_EQ(aRun.ExitCode, 0) << anAll.toStdString();
  EXPECT_EQ(QImage(anOut).size(), QSize(64, 48));
  const QString aWarning = QString("the platform '%1' of QT_QPA_PLATFORM cannot start; drawing offscreen").arg(aCase.Platform);
  EXPECT_EQ(anAll.count(aWarning), 1) << anAll.toStdString();
  EXPECT_FALSE(anAll.contains("qt.qpa")) << anAll.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Platforms, ZelvoraImagePlatform, ::testing::ValuesIn(THE_PLATFORM_CASES),
                         [](const ::testing::TestParamInfo<PlatformCase>& theInfo) { return std::string(theInfo.param.Name); });
