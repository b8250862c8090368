#include "AppTestTools.h"
#include "SanitizerTestTools.h"

#include <FileFormat.h>
#include <Tools.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Vertex.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using AppTestTools::RunResult;
using AppTestTools::runZelvora;

namespace
{
  //! An output format of the command line, chosen by the suffix of the output.
  struct OutputFormat
  {
    const char* Suffix;
    bool IsWritten; //!< this build has a writer that produces the format
  };

  // Every writer takes the mesh sample (IGES as the mesh's facets).
  const OutputFormat THE_OUTPUTS[] = {
    {"brep", true}, {"step", true}, {"igs", true}, {"xbf", true},  {"xml", true},  {"ply", true}, {"stl", true},
    {"obj", true},  {"off", true},   {"gltf", true}, {"glb", true},  {"msh", true},  {"wrl", true},
  };

  //! Formats whose writers need meshes: a document without any fails them all.
  bool isMeshOutput(const OutputFormat& theOutput)
  {
    const int aFormat = Tools::FormatFromFileExtension(TCollection_AsciiString("x.") + theOutput.Suffix);
    return !Tools::HasFlags(aFormat, FileFormatFlags_BRep);
  }

  //! The companions a writer puts beside "out.<suffix>" for the duck sample.
  QStringList companionsOf(const QString& theSuffix)
  {
    if (theSuffix == "gltf")
      return {"out.bin", "out_image0.png"};
    if (theSuffix == "obj")
      return {"out.mtl", "out_textures/1.png"};
    return {};
  }

  std::string readAll(const QString& thePath)
  {
    QFile aFile(thePath);
    return aFile.open(QIODevice::ReadOnly) ? aFile.readAll().toStdString() : std::string("<missing>");
  }

  void writeAll(const QString& thePath, const std::string& theData)
  {
    QDir().mkpath(QFileInfo(thePath).path());
    QFile aFile(thePath);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) << thePath.toStdString();
    aFile.write(theData.data(), qint64(theData.size()));
  }

  //! Every file below theDir, as paths relative to it.
  std::set<QString> listFiles(const QString& theDir)
  {
    std::set<QString> aFiles;
    QDir aDir(theDir);
    for (const QFileInfo& anInfo : aDir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System
                                                      | QDir::NoDotAndDotDot))
    {
      if (anInfo.isDir() && !anInfo.isSymLink())
      {
        for (const QString& aChild : listFiles(anInfo.filePath()))
          aFiles.insert(anInfo.fileName() + "/" + aChild);
      }
      else
      {
        aFiles.insert(anInfo.fileName());
      }
    }
    return aFiles;
  }

  std::string joined(const std::set<QString>& theFiles)
  {
    QStringList aList;
    for (const QString& aFile : theFiles)
      aList.append(aFile);
    return aList.join(", ").toStdString();
  }

  //! Runs zelvora with a cap on the size of every file it writes; writing
  //! past it fails (SIGXFSZ ignored) as on a full disk, half-way through.
  //! With theAsNobody, a superuser's run drops to the user nobody, to whom
  //! the rights of files apply.
  RunResult runWithFileSizeCap(const QStringList& theArgs, const rlim_t theCap, const bool theAsNobody = false)
  {
    RunResult aResult;
    int aPipe[2];
    if (::pipe(aPipe) != 0)
      return aResult;
    std::vector<QByteArray> anArgs{QByteArray(ZELVORA_EXE)};
    for (const QString& anArg : theArgs)
      anArgs.push_back(anArg.toUtf8());
    std::vector<char*> anArgv;
    for (QByteArray& anArg : anArgs)
      anArgv.push_back(anArg.data());
    anArgv.push_back(nullptr);

    const pid_t aChild = ::fork();
    if (aChild == 0)
    {
      const struct rlimit aLimit = {theCap, theCap};
      ::setrlimit(RLIMIT_FSIZE, &aLimit);
      if (theAsNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(126);
      ::signal(SIGXFSZ, SIG_IGN);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::dup2(aPipe[1], STDOUT_FILENO);
      ::dup2(aPipe[1], STDERR_FILENO);
      ::close(aPipe[0]);
      ::close(aPipe[1]);
      ::execv(anArgv[0], anArgv.data());
      ::_exit(127);
    }
    ::close(aPipe[1]);
    QByteArray anOut;
    char aBuffer[4096];
    for (ssize_t aRead; (aRead = ::read(aPipe[0], aBuffer, sizeof(aBuffer))) > 0;)
      anOut.append(aBuffer, int(aRead));
    ::close(aPipe[0]);
    int aStatus = 0;
    ::waitpid(aChild, &aStatus, 0);
    aResult.ExitCode = WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
    aResult.Out = QString::fromUtf8(anOut);
    return aResult;
  }

  class ZelvoraOutputSafetyTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      AppTestTools::ensureApp();
      mySample = QString(ZELVORA_SAMPLES) + "/gltf/Duck.glb";
      ASSERT_TRUE(QFile::exists(mySample)) << mySample.toStdString();
    }

    //! A fresh folder for one case.
    QString newFolder(const QString& theName)
    {
      const QString aPath = myRoot.path() + "/" + theName;
      EXPECT_TRUE(QDir().mkpath(aPath));
      return aPath;
    }

    //! A character device like theSystemNode ("/dev/full", "/dev/null") to
    //! point output links at. The superuser gets a node of its own, made
    //! outside the case folders: a writer that wrongly replaced the device
    //! with a file would replace that copy, not the system's. Others get the
    //! system's node, which they may not replace.
    QString deviceNode(const char* theSystemNode)
    {
      if (::geteuid() != 0)
        return QString(theSystemNode);
      struct stat aStat;
      if (::stat(theSystemNode, &aStat) != 0 || !S_ISCHR(aStat.st_mode))
        return QString();
      const QString aFolder = myRoot.path() + "/devices";
      QDir().mkpath(aFolder);
      const QString aPath = aFolder + "/" + QFileInfo(theSystemNode).fileName();
      if (!QFileInfo::exists(aPath) && ::mknod(aPath.toUtf8().constData(), S_IFCHR | 0666, aStat.st_rdev) != 0)
        return QString();
      return aPath;
    }

    QTemporaryDir myRoot;
    QString mySample;
  };
}

namespace
{
  //! One output format: one test each, every case of it starting processes.
  class ZelvoraOutputSafetyFormat : public ZelvoraOutputSafetyTest, public ::testing::WithParamInterface<OutputFormat>
  {
  };
}

TEST_P(ZelvoraOutputSafetyFormat, EveryOutputFormat)
{
  const OutputFormat& anOutput = GetParam();
  const QString aSuffix = anOutput.Suffix;
  // IGES writes each triangle as a trimmed surface of its own: under the
  // sanitizer the duck's 4,212 take seconds per run, so the textured box
  // (12, still past the 4 KiB of the half-way case) stands in.
  if (SanitizerTestTools::THE_ADDRESS_SANITIZER && aSuffix == "igs")
    mySample = QString(ZELVORA_SAMPLES) + "/gltf/BoxTextured.glb";
  // A file that the B-Rep reader reads into a document without any mesh.
  const QString aVertexOnly = myRoot.path() + "/vertex.brep";
  {
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex(aVertex, gp_Pnt(1.0, 2.0, 3.0), 1.0e-7);
    ASSERT_TRUE(BRepTools::Write(aVertex, aVertexOnly.toUtf8().constData()));
  }
  const std::string anEarlier = "earlier output, to be kept\n";

  ASSERT_NE(Tools::FormatFromFileExtension(TCollection_AsciiString("x.") + anOutput.Suffix), FileFormat_UNKNOWN);

  // The format as this build writes it, with its companion files.
  {
    const QString aDir = newFolder(aSuffix + "_plain");
    const RunResult aRun = runZelvora({"--batch", "-i", mySample, "-o", aDir + "/out." + aSuffix});
    EXPECT_EQ(aRun.ExitCode, anOutput.IsWritten ? 0 : 1) << aRun.Out.toStdString();
    std::set<QString> anExpected;
    if (anOutput.IsWritten)
    {
      anExpected.insert("out." + aSuffix);
      for (const QString& aCompanion : companionsOf(aSuffix))
        anExpected.insert(aCompanion);
    }
    EXPECT_EQ(listFiles(aDir), anExpected) << joined(listFiles(aDir));
  }

  // (a) A failed read writes nothing: the earlier output stays as it was.
  {
    const QString aDir = newFolder(aSuffix + "_failed_read");
    writeAll(aDir + "/broken.stl", "neither text nor binary STL");
    writeAll(aDir + "/out." + aSuffix, anEarlier);
    const RunResult aRun = runZelvora({"--batch", "-i", aDir + "/broken.stl", "-o", aDir + "/out." + aSuffix});
    EXPECT_EQ(aRun.ExitCode, 1);
    EXPECT_FALSE(aRun.Out.contains("Model saved")) << aRun.Out.toStdString();
    EXPECT_TRUE(aRun.Out.contains("nothing is written")) << aRun.Out.toStdString();
    EXPECT_EQ(readAll(aDir + "/out." + aSuffix), anEarlier);
    EXPECT_EQ(listFiles(aDir), (std::set<QString>{"broken.stl", "out." + aSuffix}));
  }

  // (b) An output that is the input is refused before anything is read,
  // named directly, through a symbolic or a hard link or another path.
  {
    const QString aDir = newFolder(aSuffix + "_in_place");
    const QString anInput = aDir + "/model." + aSuffix;
    QFile::copy(mySample, anInput);
    ASSERT_EQ(::symlink(("model." + aSuffix).toUtf8().constData(), (aDir + "/link." + aSuffix).toUtf8().constData()), 0);
    ASSERT_EQ(::link(anInput.toUtf8().constData(), (aDir + "/hard." + aSuffix).toUtf8().constData()), 0);
    for (const QString& aTarget :
         {anInput, aDir + "/link." + aSuffix, aDir + "/hard." + aSuffix, aDir + "/./model." + aSuffix})
    {
      const RunResult aRun = runZelvora({"--batch", "-i", anInput, "-o", aTarget});
      EXPECT_EQ(aRun.ExitCode, 1) << aTarget.toStdString();
      EXPECT_TRUE(aRun.Err.contains("'" + aTarget + "' is the input file '" + anInput + "'")) << aRun.Err.toStdString();
      EXPECT_FALSE(aRun.Out.contains("Mesh ")) << "read: " << aRun.Out.toStdString();
      EXPECT_EQ(readAll(anInput), readAll(mySample));
    }
    EXPECT_EQ(listFiles(aDir), (std::set<QString>{"hard." + aSuffix, "link." + aSuffix, "model." + aSuffix}));
  }

  // (c) A writer that fails half-way (its files may not grow past 4 KiB)
  // leaves the earlier output and its companions as they were, and no temporary.
  if (anOutput.IsWritten)
  {
    const QString aDir = newFolder(aSuffix + "_half_way");
    QStringList anEarlierFiles = companionsOf(aSuffix);
    anEarlierFiles.prepend("out." + aSuffix);
    std::set<QString> anEarlierSet;
    for (const QString& aFile : anEarlierFiles)
    {
      writeAll(aDir + "/" + aFile, anEarlier + aFile.toStdString());
      anEarlierSet.insert(aFile);
    }
    const RunResult aRun = runWithFileSizeCap({"--batch", "-i", mySample, "-o", aDir + "/out." + aSuffix}, 4096);
    EXPECT_EQ(aRun.ExitCode, 1) << aRun.Out.toStdString();
    EXPECT_TRUE(aRun.Out.contains("File too large")) << aRun.Out.toStdString();
    for (const QString& aFile : anEarlierFiles)
      EXPECT_EQ(readAll(aDir + "/" + aFile), anEarlier + aFile.toStdString()) << aFile.toStdString();
    EXPECT_EQ(listFiles(aDir), anEarlierSet) << joined(listFiles(aDir));
  }

  // (d) A document without mesh data fails every mesh output alike and writes nothing.
  if (isMeshOutput(anOutput))
  {
    const QString aDir = newFolder(aSuffix + "_no_mesh");
    const RunResult aRun = runZelvora({"--batch", "-i", aVertexOnly, "-o", aDir + "/out." + aSuffix});
    EXPECT_EQ(aRun.ExitCode, 1);
    EXPECT_TRUE(aRun.Out.contains("No mesh data to save!")) << aRun.Out.toStdString();
    EXPECT_TRUE(listFiles(aDir).empty()) << joined(listFiles(aDir));
  }

  // A full disk is reported with the file and the system's reason; a
  // device is written in place, never replaced.
  if (anOutput.IsWritten)
  {
    const QString aDir = newFolder(aSuffix + "_full_disk");
    const QString aFull = aDir + "/full." + aSuffix;
    const QString aDevice = deviceNode("/dev/full");
    ASSERT_FALSE(aDevice.isEmpty());
    ASSERT_EQ(::symlink(aDevice.toUtf8().constData(), aFull.toUtf8().constData()), 0);
    const RunResult aRun = runZelvora({"--batch", "-i", mySample, "-o", aFull});
    EXPECT_EQ(aRun.ExitCode, 1);
    EXPECT_TRUE(aRun.Out.contains(aFull)) << aRun.Out.toStdString();
    EXPECT_TRUE(aRun.Out.contains("No space left on device")) << aRun.Out.toStdString();
    EXPECT_FALSE(aRun.Out.contains("Model saved")) << aRun.Out.toStdString();
    struct stat aStat;
    ASSERT_EQ(::stat(aFull.toUtf8().constData(), &aStat), 0);
    EXPECT_TRUE(S_ISCHR(aStat.st_mode));
    EXPECT_EQ(listFiles(aDir), (std::set<QString>{"full." + aSuffix}));
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, ZelvoraOutputSafetyFormat, ::testing::ValuesIn(THE_OUTPUTS),
                         [](const ::testing::TestParamInfo<OutputFormat>& theInfo) { return std::string(theInfo.param.Suffix); });

// A mesh large enough that the writers encode and write blocks on several
// threads: a full disk met by any of them is reported with its reason.
TEST_F(ZelvoraOutputSafetyTest, FullDiskMetByAWritingThread)
{
  const QString aDir = newFolder("full_disk_threads");
  const int aNbCells = 300;
  std::string aStl(80, ' ');
  const uint32_t aCount = uint32_t(2 * aNbCells * aNbCells);
  aStl.append(reinterpret_cast<const char*>(&aCount), 4);
  for (int i = 0; i < aNbCells; ++i)
    for (int j = 0; j < aNbCells; ++j)
    {
      const float aCorners[2][9] = {{float(i), float(j), 0.0f, float(i + 1), float(j), 0.0f, float(i + 1), float(j + 1), 0.0f},
                                    {float(i), float(j), 0.0f, float(i + 1), float(j + 1), 0.0f, float(i), float(j + 1), 0.0f}};
      for (const auto& aTri : aCorners)
      {
        aStl.append(12, '\0');
        aStl.append(reinterpret_cast<const char*>(aTri), sizeof(aTri));
        aStl.append(2, '\0');
      }
    }
  writeAll(aDir + "/grid.stl", aStl);
  for (const char* aSuffix : {"ply", "stl", "obj", "off", "glb", "msh"})
  {
    SCOPED_TRACE(aSuffix);
    const QString aFull = aDir + "/full." + aSuffix;
    ASSERT_EQ(::symlink(deviceNode("/dev/full").toUtf8().constData(), aFull.toUtf8().constData()), 0);
    const RunResult aRun = runZelvora({"--batch", "-i", aDir + "/grid.stl", "-o", aFull}, {"ZELVORA_THREADS=4"});
    EXPECT_EQ(aRun.ExitCode, 1);
    EXPECT_TRUE(aRun.Out.contains("No space left on device")) << aRun.Out.toStdString();
    EXPECT_FALSE(aRun.Out.contains("Model saved")) << aRun.Out.toStdString();
  }
}

TEST_F(ZelvoraOutputSafetyTest, LogOutputThatIsTheInputIsRefused)
{
  // A text STL named like a log: read by its content, and never truncated by the log.
  const QString anInput = newFolder("log") + "/model.txt";
  const std::string aText = "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                            "endloop\nendfacet\nendsolid t\n";
  writeAll(anInput, aText);
  const RunResult aRun = runZelvora({"--batch", "-i", anInput, "-o", anInput});
  EXPECT_EQ(aRun.ExitCode, 1);
  EXPECT_TRUE(aRun.Err.contains("is the input file")) << aRun.Err.toStdString();
  EXPECT_EQ(readAll(anInput), aText);
}

TEST_F(ZelvoraOutputSafetyTest, InputsNotReadWholeWriteNothing)
{
  const QString aSamples = QString(ZELVORA_SAMPLES);
  const std::string anOff = readAll(aSamples + "/off/Wuson.off");
  std::string aHugeCount = readAll(aSamples + "/stl/3DSMaxExport.STL");
  ASSERT_GT(aHugeCount.size(), 84u);
  aHugeCount.replace(80, 4, "\xFF\xFF\xFF\xFF", 4);

  struct Case
  {
    const char* Name;
    std::vector<std::pair<QString, std::string>> Files; //!< written into the case's folder
    QString Input;                                      //!< relative to it, or absolute
    int ExitCode;
    QStringList Messages;                               //!< fragments of the run's output
  };
  const Case THE_CASES[] = {
    {"cut short", {{"cut.off", anOff.substr(0, anOff.size() * 2 / 3)}}, "cut.off", 1,
     {"is read only in part: the 708 2d elements and 3205 nodes before the error are kept, the rest of the file is dropped",
      "nothing is written, as '"}},
    {"folder with an unreadable file", {{"parts/a.stl", readAll(aSamples + "/stl/3DSMaxExport.STL")}, {"parts/b.stl", "junk"}},
     "parts", 1, {"File b.stl cannot be loaded", "Error: 1 of 2 files in folder '", "nothing is written"}},
    {"points only", {}, aSamples + "/gltf/PrimitiveMode_points/Mesh_PrimitiveMode_00.gltf", 1,
     {"has no triangles to read: points and lines are not imported", "nothing is written"}},
    {"count field of 0xFFFFFFFF", {{"huge.stl", aHugeCount}}, "huge.stl", 0,
     {"Binary STL file defines more triangles (4294967295) that can be read (2000)", "Model saved"}},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const QString aDir = newFolder(QString(aCase.Name).replace(' ', '_'));
    for (const auto& aFile : aCase.Files)
      writeAll(aDir + "/" + aFile.first, aFile.second);
    const QString anInput = QFileInfo(aCase.Input).isAbsolute() ? aCase.Input : aDir + "/" + aCase.Input;
    const QString anOutput = aDir + "/out.stl";
    writeAll(anOutput, "earlier");
    const RunResult aRun = runZelvora({"--batch", "-i", anInput, "-o", anOutput});
    EXPECT_EQ(aRun.ExitCode, aCase.ExitCode) << aRun.Out.toStdString();
    for (const QString& aMessage : aCase.Messages)
      EXPECT_TRUE(aRun.Out.contains(aMessage)) << aMessage.toStdString() << "\n" << aRun.Out.toStdString();
    EXPECT_EQ(readAll(anOutput) == "earlier", aCase.ExitCode != 0);
  }
}

// An image is put in place as every other output: a device, a pipe or a
// link's target is written, never replaced by a regular file; a write that
// fails keeps what was there, exits 1 and says where and why.
namespace
{
  struct ImageTargetCase
  {
    const char* Name;
    int ExitCode;
    const char* Reason; //!< in the output when the write fails
  };

  const ImageTargetCase THE_IMAGE_TARGETS[] = {
    {"link_to_dev_full", 1, "No space left on device"},
    {"link_to_dev_null", 0, nullptr},
    {"fifo_with_reader", 0, nullptr},
    {"read_only_folder", 1, "Permission denied"},
    {"file_size_cap", 1, "File too large"},
  };

  void PrintTo(const ImageTargetCase& theCase, std::ostream* theOut) { *theOut << theCase.Name; }

  //! One target each: every case draws the picture in a process of its own.
  class ZelvoraImageTarget : public ZelvoraOutputSafetyTest, public ::testing::WithParamInterface<ImageTargetCase>
  {
  };
}

TEST_P(ZelvoraImageTarget, KeepsDevicesLinksAndEarlierFiles)
{
  const std::string anEarlier = "earlier picture, to be kept\n";
  {
    const ImageTargetCase& aCase = GetParam();
    const std::string aName = aCase.Name;
    const QString aDir = newFolder(aCase.Name);
    const QString aTarget = aDir + "/out.png";
    QByteArray aPiped;
    std::thread aReader;
    RunResult aRun;
    if (aName == "link_to_dev_full" || aName == "link_to_dev_null")
    {
      const QString aDevice = deviceNode(aName == "link_to_dev_full" ? "/dev/full" : "/dev/null");
      ASSERT_FALSE(aDevice.isEmpty());
      ASSERT_EQ(::symlink(aDevice.toUtf8().constData(), aTarget.toUtf8().constData()), 0);
    }
    else if (aName == "fifo_with_reader")
    {
      ASSERT_EQ(::mkfifo(aTarget.toUtf8().constData(), 0600), 0);
      // a second name of the pipe outside the folder, to free the reader
      // should the run never open it
      ASSERT_EQ(::link(aTarget.toUtf8().constData(), (myRoot.path() + "/pipe").toUtf8().constData()), 0);
      aReader = std::thread([&aTarget, &aPiped]() {
        QFile aPipe(aTarget);
        if (aPipe.open(QIODevice::ReadOnly))
          aPiped = aPipe.readAll();
      });
    }
    else
    {
      writeAll(aTarget, anEarlier);
    }
    const QStringList anArgs = {"--batch", "-i", mySample, "-o", aTarget};
    if (aName == "read_only_folder")
    {
      // others may pass the folders above and read the sample, not write here
      ASSERT_EQ(::chmod(myRoot.path().toUtf8().constData(), 0755), 0);
      ASSERT_EQ(::chmod(aDir.toUtf8().constData(), 0555), 0);
      ASSERT_EQ(::chmod(aTarget.toUtf8().constData(), 0644), 0);
      aRun = runWithFileSizeCap(anArgs, RLIM_INFINITY, true);
      ::chmod(aDir.toUtf8().constData(), 0700);
    }
    else if (aName == "file_size_cap")
    {
      aRun = runWithFileSizeCap(anArgs, 4096);
    }
    else
    {
      aRun = runZelvora(anArgs, {"QT_QPA_PLATFORM=offscreen"});
    }
    if (aReader.joinable())
    {
      const int aWriteEnd = ::open((myRoot.path() + "/pipe").toUtf8().constData(), O_WRONLY | O_NONBLOCK);
      if (aWriteEnd >= 0)
        ::close(aWriteEnd);
      aReader.join();
    }
    const QString anOut = aRun.Out + aRun.Err;
    EXPECT_EQ(aRun.ExitCode, aCase.ExitCode) << anOut.toStdString();
    if (aCase.Reason != nullptr)
    {
      EXPECT_TRUE(anOut.contains(aTarget) && anOut.contains(aCase.Reason)) << anOut.toStdString();
      EXPECT_FALSE(anOut.contains("View dumped")) << anOut.toStdString();
    }
    struct stat aStat;
    ASSERT_EQ(::lstat(aTarget.toUtf8().constData(), &aStat), 0);
    if (aName.rfind("link_to", 0) == 0)
    {
      EXPECT_TRUE(S_ISLNK(aStat.st_mode));
      ASSERT_EQ(::stat(aTarget.toUtf8().constData(), &aStat), 0);
      EXPECT_TRUE(S_ISCHR(aStat.st_mode));
    }
    else if (aName == "fifo_with_reader")
    {
      EXPECT_TRUE(S_ISFIFO(aStat.st_mode));
      EXPECT_TRUE(aPiped.startsWith("\x89PNG\r\n\x1a\n")) << aPiped.size() << " bytes through the pipe";
    }
    else
    {
      EXPECT_EQ(readAll(aTarget), anEarlier);
    }
    EXPECT_EQ(listFiles(aDir), std::set<QString>{"out.png"}) << joined(listFiles(aDir));
  }
}

INSTANTIATE_TEST_SUITE_P(Images, ZelvoraImageTarget, ::testing::ValuesIn(THE_IMAGE_TARGETS),
                         [](const ::testing::TestParamInfo<ImageTargetCase>& theInfo) { return std::string(theInfo.param.Name); });
