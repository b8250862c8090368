#include "AppTestTools.h"

#include <FileFormat.h>
#include <Tools.h>
#include <ZelDocument.h>
#include <ZelImportExport.h>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

using AppTestTools::runZelvora;

namespace
{
  //! A real file of each mesh format, from the samples.
  const std::map<int, const char*> THE_SAMPLES = {
    {FileFormat_PLY, "ply/cube_binary.ply"},
    {FileFormat_STL, "stl/3DSMaxExport.STL"},
    {FileFormat_OBJ, "obj/cube_with_vertexcolors.obj"},
    {FileFormat_OFF, "off/Wuson.off"},
    {FileFormat_glTF, "gltf/BoxTextured_embedded.gltf"},
    {FileFormat_glb, "gltf/Duck.glb"},
    {FileFormat_MSH, "msh/insulated_v22.msh"},
    {FileFormat_WRL, "vrml/HelloWorld.wrl"},
  };

  //! Formats that had a reader and a writer when these tests were written:
  //! their conversions must work, never be skipped.
  const int THE_REQUIRED[] = {FileFormat_PLY, FileFormat_STL, FileFormat_OBJ, FileFormat_OFF, FileFormat_glTF, FileFormat_glb, FileFormat_MSH};

  QString samplePath(const char* theRelative)
  {
    return QString(ZELVORA_SAMPLES) + "/" + theRelative;
  }

  QString extensionOf(int theFormat)
  {
    switch (theFormat)
    {
      case FileFormat_glTF:
        return "gltf";
      case FileFormat_glb:
        return "glb";
      default:
        return QString(Tools::FormatName(theFormat)).toLower();
    }
  }

  //! Triangles of every face of the document's free shapes (quadrangles
  //! counting two); -1 when the
  //! file cannot be read in this process.
  int countTriangles(const QString& thePath, int theFormat)
  {
    static bool isInit = false;
    if (!isInit)
    {
      ZelImportExport::InitStatic();
      isInit = true;
    }
    quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(FileFormat(theFormat), aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    if (aReader.IsNull()
        || !aReader->perform(TCollection_AsciiString(thePath.toUtf8().constData()),
                             quorvane::handle<Message_ProgressIndicator>(), false))
    {
      return -1;
    }
    TDF_LabelSequence aShapes;
    XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->GetFreeShapes(aShapes);
    int aNbTriangles = 0;
    for (const TDF_Label& aLabel : aShapes)
    {
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel);
      for (TopExp_Explorer aFaceIter(aShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
      {
        TopLoc_Location aLoc;
        const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
        // Mesh containers keep their elements themselves (the kernel
        // triangulation is only a proxy); a quadrangle counts as two triangles.
        if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get()))
        {
          int aNbTris = 0;
          int aNbQuads = 0;
          aMesh->NbElements(aNbTris, aNbQuads);
          aNbTriangles += aNbTris + 2 * aNbQuads;
        }
        else if (!aTris.IsNull())
        {
          aNbTriangles += aTris->NbTriangles();
        }
      }
    }
    return aNbTriangles;
  }

  //! Faces that assimp, an independent reader, finds in the file; -1 when
  //! assimp is not installed or cannot read it.
  int assimpFaces(const QString& thePath)
  {
    const QString anAssimp = QStandardPaths::findExecutable("assimp");
    if (anAssimp.isEmpty())
    {
      return -1;
    }
    QProcess aProcess;
    aProcess.start(anAssimp, {"info", thePath});
    if (!aProcess.waitForFinished(120000) || aProcess.exitCode() != 0)
    {
      return -1;
    }
    const QRegularExpressionMatch aMatch =
      QRegularExpression("\\nFaces:\\s+(\\d+)").match(QString::fromUtf8(aProcess.readAllStandardOutput()));
    return aMatch.hasMatch() ? aMatch.captured(1).toInt() : -1;
  }

  //! Formats that assimp reads, for the independent check of what we write.
  bool isReadByAssimp(int theFormat)
  {
    return theFormat == FileFormat_STL || theFormat == FileFormat_PLY || theFormat == FileFormat_OBJ
        || theFormat == FileFormat_OFF || theFormat == FileFormat_glb || theFormat == FileFormat_glTF;
  }

  QString readFile(const QString& thePath)
  {
    QFile aFile(thePath);
    return aFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(aFile.readAll()) : QString();
  }

  //! Mesh formats of the factory whose sample reads here, with their counts.
  struct Readable
  {
    int Format;
    QString Sample;
    int NbTriangles;
  };

  std::vector<Readable> readableFormats()
  {
    std::vector<Readable> aList;
    for (int aFormat = 0; aFormat < FileFormat_NB; ++aFormat)
    {
      if (!Tools::HasFlags(aFormat, FileFormatFlags_Import | FileFormatFlags_Export | FileFormatFlags_Mesh)
          || Tools::HasFlags(aFormat, FileFormatFlags_BRep))
      {
        continue;
      }
      const auto aSample = THE_SAMPLES.find(aFormat);
      if (aSample == THE_SAMPLES.end())
      {
        ADD_FAILURE() << "no sample file for the mesh format " << Tools::FormatName(aFormat);
        continue;
      }
      const QString aPath = samplePath(aSample->second);
      const int aCount = QFile::exists(aPath) ? countTriangles(aPath, aFormat) : -1;
      if (aCount > 0)
      {
        aList.push_back({aFormat, aPath, aCount});
      }
    }
    return aList;
  }

  bool isRequired(int theFormat)
  {
    for (int aFormat : THE_REQUIRED)
    {
      if (aFormat == theFormat)
      {
        return true;
      }
    }
    return false;
  }

  class ZelvoraConversionTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      AppTestTools::ensureApp();
      ASSERT_TRUE(QFile::exists(samplePath("gltf/Duck.glb")));
      ASSERT_TRUE(myDir.isValid());
    }
    QTemporaryDir myDir;
  };
}

TEST_F(ZelvoraConversionTest, EachRequiredMeshFormatIsReadable)
{
  const std::vector<Readable> aSources = readableFormats();
  for (int aRequired : THE_REQUIRED)
  {
    bool isFound = false;
    for (const Readable& aSource : aSources)
    {
      isFound = isFound || aSource.Format == aRequired;
    }
    EXPECT_TRUE(isFound) << Tools::FormatName(aRequired) << " sample not readable";
  }
}

namespace
{
  //! The conversions of one source format to every readable one: one test
  //! per source, each starting a process per target.
  class ZelvoraConversionFrom : public ZelvoraConversionTest, public ::testing::WithParamInterface<int>
  {
  };
}

TEST_P(ZelvoraConversionFrom, EachMeshFormatToEachOther)
{
  const std::vector<Readable> aSources = readableFormats();
  const auto aSourceIt = std::find_if(aSources.begin(), aSources.end(),
                                      [](const Readable& theReadable) { return theReadable.Format == GetParam(); });
  if (aSourceIt == aSources.end())
  {
    // A required format unread fails EachRequiredMeshFormatIsReadable.
    GTEST_SKIP() << Tools::FormatName(GetParam()) << " sample not readable";
  }
  const Readable& aSource = *aSourceIt;
  int aNbPairs = 0;
  for (const Readable& aTarget : aSources)
  {
    const QString aName = QString("%1 to %2").arg(Tools::FormatName(aSource.Format), Tools::FormatName(aTarget.Format));
    const QString anOut = myDir.path() + QString("/%1_to.%2").arg(aSource.Format).arg(extensionOf(aTarget.Format));
    const QString aLog = myDir.path() + QString("/%1_to_%2.log").arg(aSource.Format).arg(aTarget.Format);
    const AppTestTools::RunResult aRun = runZelvora({"--batch", "--in", aSource.Sample, "--out", anOut, aLog});
    const bool isStrict = isRequired(aSource.Format) && isRequired(aTarget.Format);
    if (aRun.ExitCode != 0 && !isStrict)
    {
      // A writer that has not landed yet: reported, not failed.
      std::cout << "[ skipped ] " << aName.toStdString() << ": " << aRun.Out.toStdString() << std::endl;
      continue;
    }
    ++aNbPairs;
    EXPECT_EQ(aRun.ExitCode, 0) << aName.toStdString() << "\n" << aRun.Out.toStdString() << aRun.Err.toStdString();
    EXPECT_EQ(countTriangles(anOut, aTarget.Format), aSource.NbTriangles) << aName.toStdString();
    if (isReadByAssimp(aTarget.Format) && !QStandardPaths::findExecutable("assimp").isEmpty())
    {
      // Assimp counts a quadrangle as one face unless it splits it.
      const int aFaces = assimpFaces(anOut);
      EXPECT_TRUE(aFaces == aSource.NbTriangles || (aFaces >= aSource.NbTriangles / 2 && aFaces < aSource.NbTriangles))
        << aName.toStdString() << " read by assimp: " << aFaces << " faces for " << aSource.NbTriangles << " triangles";
    }

    const QString aLogText = readFile(aLog);
    EXPECT_TRUE(aLogText.startsWith("    -- INFO  ")) << aName.toStdString();
    EXPECT_TRUE(aLogText.contains("\nLOG file has been OPENED\n")) << aName.toStdString();
    EXPECT_TRUE(aLogText.contains(QString("\nModel saved in %1 format to file '%2' in ")
                                    .arg(Tools::FormatName(aTarget.Format), anOut)))
      << aName.toStdString() << "\n" << aLogText.toStdString();
    EXPECT_TRUE(aLogText.endsWith("\nLOG file has been CLOSED\n")) << aName.toStdString();
  }
  std::cout << aNbPairs << " conversions from " << Tools::FormatName(aSource.Format) << " to " << aSources.size()
            << " mesh formats" << std::endl;
  // A required source converts to every required target, strictly.
  if (isRequired(aSource.Format))
  {
    EXPECT_GT(aNbPairs, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, ZelvoraConversionFrom,
                         ::testing::ValuesIn([] {
                           std::vector<int> aFormats;
                           for (const auto& aSample : THE_SAMPLES)
                           {
                             aFormats.push_back(aSample.first);
                           }
                           return aFormats;
                         }()),
                         [](const ::testing::TestParamInfo<int>& theInfo) {
                           return extensionOf(theInfo.param).toStdString();
                         });

TEST_F(ZelvoraConversionTest, SeveralInputsAndOutputs)
{
  const QString aGlb = samplePath("gltf/Duck.glb");
  const QString aGltf = samplePath("gltf/BoxTextured_embedded.gltf");
  const int aNbGlb = countTriangles(aGlb, FileFormat_glb);
  const int aNbGltf = countTriangles(aGltf, FileFormat_glTF);
  ASSERT_GT(aNbGlb, 0);
  ASSERT_GT(aNbGltf, 0);

  // Repeated options add up in command-line order.
  const QString anOut1 = myDir.path() + "/both.glb";
  const QString anOut2 = myDir.path() + "/both.gltf";
  const AppTestTools::RunResult aRun = runZelvora({"-b", "-i", aGlb, "--in", aGltf, "-o", anOut1, "-o", anOut2});
  EXPECT_EQ(aRun.ExitCode, 0) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_EQ(countTriangles(anOut1, FileFormat_glb), aNbGlb + aNbGltf);
  EXPECT_EQ(countTriangles(anOut2, FileFormat_glTF), aNbGlb + aNbGltf);
}

TEST_F(ZelvoraConversionTest, ImageAndLogOnlyOutputs)
{
  const QString aStl = samplePath("gltf/Duck.glb");
  const QString aDir = myDir.path();
  struct Row
  {
    const char* Name;
    QStringList Outputs;
    int ExitCode;
    QString Err;       //!< expected start of standard error
    QString LogText;   //!< text the log must hold, when a log is asked
  };
  const Row THE_ROWS[] = {
    {"image output", {aDir + "/a.png", aDir + "/img.log"}, 0, "", "View dumped to the image 1920x1080 '" + aDir + "/a.png'"},
    {"log only", {aDir + "/only.log"}, 0, "", "LOG file has been CLOSED"},
  };
  for (const Row& aRow : THE_ROWS)
  {
    QStringList anArgs = {"--batch", "--in", aStl, "--out"};
    anArgs += aRow.Outputs;
    const AppTestTools::RunResult aRun = runZelvora(anArgs);
    EXPECT_EQ(aRun.ExitCode, aRow.ExitCode) << aRow.Name << "\n" << aRun.Err.toStdString();
    EXPECT_TRUE(aRow.Err.isEmpty() ? aRun.Err.trimmed().isEmpty() : aRun.Err.startsWith(aRow.Err))
      << aRow.Name << ": " << aRun.Err.toStdString();
    if (!aRow.LogText.isEmpty())
    {
      const QString aLog = aRow.Outputs.last();
      EXPECT_TRUE(readFile(aLog).contains(aRow.LogText)) << aRow.Name << ": " << readFile(aLog).toStdString();
    }
  }
  EXPECT_TRUE(QFile::exists(aDir + "/a.png"));
}

TEST_F(ZelvoraConversionTest, WithoutBatchPrintsWhereTheResultIs)
{
  const QString anOut = myDir.path() + "/result.glb";
  const AppTestTools::RunResult aRun = runZelvora({samplePath("gltf/Duck.glb"), "-o", anOut});
  EXPECT_EQ(aRun.ExitCode, 0) << aRun.Err.toStdString();
  EXPECT_TRUE(aRun.Out.contains("the result is in '" + anOut + "'")) << aRun.Out.toStdString();
  EXPECT_TRUE(QFile::exists(anOut));

  // Nothing written: nothing to show, and no screen to show it on.
  const AppTestTools::RunResult aLogOnly = runZelvora({samplePath("gltf/Duck.glb"), "-o", myDir.path() + "/x.log"});
  EXPECT_EQ(aLogOnly.ExitCode, 1);
  EXPECT_TRUE(aLogOnly.Err.contains("No display: the Zelvora window needs a screen"));
}

TEST_F(ZelvoraConversionTest, FailedReadMakesBatchResultOne)
{
  // A file that is a binary glTF by its start but is cut short.
  const QString aBroken = myDir.path() + "/broken.glb";
  {
    QFile aFile(aBroken);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    const char aHeader[] = {'g', 'l', 'T', 'F', 2, 0, 0, 0, char(0xE8), 3, 0, 0, 40, 0, 0, 0, 'J', 'S', 'O', 'N', '{'};
    aFile.write(aHeader, sizeof(aHeader));
  }
  const QString anOut = myDir.path() + "/out.glb";
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "--in", aBroken, "--out", anOut});
  EXPECT_EQ(aRun.ExitCode, 1) << aRun.Out.toStdString() << aRun.Err.toStdString();
}

// A crash inside Assimp's parser is one line of the run, not a backtrace.
TEST_F(ZelvoraConversionTest, CrashInsideAssimpIsOneLine)
{
  const QString aBroken = QString(ZELVORA_TEST_DATA) + "/corpus/assimp/crash_segv_ThreeCubesGreen.ASE";
  ASSERT_TRUE(QFile::exists(aBroken));
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "--in", aBroken, "--out", myDir.path() + "/out.stl"});
  const QString anAll = aRun.Out + aRun.Err;
  EXPECT_EQ(1, anAll.count("Assimp failed to read " + aBroken + " (signal 11)")) << anAll.toStdString();
  EXPECT_FALSE(anAll.contains("Fatal signal")) << anAll.toStdString();
  EXPECT_FALSE(anAll.contains("Backtrace")) << anAll.toStdString();
  EXPECT_EQ(aRun.ExitCode, 1) << anAll.toStdString();
}

TEST_F(ZelvoraConversionTest, FolderInputCountsItsFiles)
{
  const QString aSample = QString(ZELVORA_TEST_DATA) + "/../../samples/torus.stl";
  const int aNbSample = countTriangles(aSample, FileFormat_STL);
  ASSERT_GT(aNbSample, 0);
  const QString aFolder = myDir.path() + "/parts";
  ASSERT_TRUE(QDir().mkpath(aFolder + "/nested"));
  ASSERT_TRUE(QFile::copy(aSample, aFolder + "/a.stl"));
  ASSERT_TRUE(QFile::copy(aSample, aFolder + "/nested/b.stl"));

  const QString anOut = myDir.path() + "/parts.obj";
  const QString aLog = myDir.path() + "/parts.log";
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "--in", aFolder, "--out", anOut, aLog});
  EXPECT_EQ(aRun.ExitCode, 0) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_EQ(countTriangles(anOut, FileFormat_OBJ), 2 * aNbSample);
  EXPECT_TRUE(QRegularExpression("\\n\\[2 files read in [0-9.e+-]+ s\\]\\n").match(readFile(aLog)).hasMatch())
    << readFile(aLog).toStdString();

  // A single file never makes the count.
  const AppTestTools::RunResult aSingle = runZelvora({"--batch", "--in", aSample, "--out", anOut, aLog});
  EXPECT_EQ(aSingle.ExitCode, 0);
  EXPECT_FALSE(readFile(aLog).contains("files read in"));
}

// An accepted value reaches the writer. A refused one is named with what the
// option accepts, and a batch run then ends with 1 before anything is read.
TEST_F(ZelvoraConversionTest, ParameterSetOnTheCommandLineReachesTheWriter)
{
  const QString aSample = QString(ZELVORA_TEST_DATA) + "/../../samples/torus.stl";
  struct Case
  {
    const char* Name;
    QStringList Param;
    const char* Header;  //!< of the written file; null when the value is refused
    const char* Refusal; //!< on standard error when the value is refused
  };
  const Case THE_CASES[] = {
    {"default", {}, "format binary_little_endian 1.0", nullptr},
    {"text by number", {"--param", "write.ply.mode", "1"}, "format ascii 1.0", nullptr},
    {"text by name", {"--param", "write.ply.mode", "Text"}, "format ascii 1.0", nullptr},
    {"enumeration by number", {"--param", "read.stl.smoothangle2", "90"}, nullptr,
     "Value '90' is not accepted for read.stl.smoothangle2 (accepted: 0 (0), 1 (20), 2 (45), 3 (60), 4 (90))"},
    {"enumeration by text", {"--param", "write.ply.mode", "Fancy"}, nullptr,
     "Value 'Fancy' is not accepted for write.ply.mode (accepted: 0 (Binary), 1 (Text))"},
    {"integer out of bounds", {"--param", "write.jt.nbgenlods0", "9"}, nullptr,
     "Value '9' is not accepted for write.jt.nbgenlods0 (accepted: integers from 1 to 5)"},
    {"real below its minimum", {"--param", "read.precision.val", "-1.5"}, nullptr,
     "Value '-1.5' is not accepted for read.precision.val (accepted: numbers from 0)"},
    {"levels of detail", {"--nbgenlods", "0"}, nullptr,
     "Value '0' is not accepted for write.jt.nbgenlods0 (accepted: integers from 1 to 5)"},
  };
  for (const Case& aCase : THE_CASES)
  {
    const QString anOut = myDir.path() + "/torus.ply";
    QFile::remove(anOut);
    const AppTestTools::RunResult aRun = runZelvora(QStringList{"--batch"} + aCase.Param + QStringList{"-i", aSample, "-o", anOut});
    if (aCase.Refusal != nullptr)
    {
      EXPECT_EQ(aRun.ExitCode, 1) << aCase.Name << "\n" << aRun.Out.toStdString();
      EXPECT_TRUE(aRun.Err.contains(QString(aCase.Refusal) + "\n")) << aCase.Name << "\n" << aRun.Err.toStdString();
      EXPECT_FALSE(aRun.Out.contains("Mesh ")) << aCase.Name << ": nothing is read\n" << aRun.Out.toStdString();
      EXPECT_FALSE(QFile::exists(anOut)) << aCase.Name;
      continue;
    }
    EXPECT_EQ(aRun.ExitCode, 0) << aCase.Name << "\n" << aRun.Out.toStdString();
    QFile aFile(anOut);
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly)) << aCase.Name;
    EXPECT_TRUE(aFile.read(200).contains(aCase.Header)) << aCase.Name;
  }
}

// The texture folder of an OBJ output lies beside its material file whatever
// the form of the output path, also a bare file name in the working folder.
TEST_F(ZelvoraConversionTest, ObjTexturesFollowTheOutputWhateverItsPath)
{
  const QString aSample = samplePath("obj/fuze/fuze.obj");
  QFile aTexture(samplePath("obj/fuze/fuze uv.jpg"));
  ASSERT_TRUE(aTexture.open(QIODevice::ReadOnly));
  const QByteArray aPicture = aTexture.readAll();
  struct Case
  {
    const char* Name;
    const char* Output;
    const char* Folder; //!< of the output, inside the working folder
  };
  const Case THE_CASES[] = {
    {"bare_name", "x.obj", ""},
    {"dot_folder", "./x.obj", ""},
    {"sub_folder", "sub/x.obj", "sub/"},
  };
  for (const Case& aCase : THE_CASES)
  {
    const QString aWorkDir = myDir.path() + "/" + aCase.Name;
    ASSERT_TRUE(QDir().mkpath(aWorkDir + "/sub"));
    const AppTestTools::RunResult aRun =
      runZelvora({"--batch", "-i", aSample, "-o", aCase.Output}, {}, QString(ZELVORA_EXE), aWorkDir);
    EXPECT_EQ(aRun.ExitCode, 0) << aCase.Name << "\n" << aRun.Out.toStdString() << aRun.Err.toStdString();
    const QString aFolder = aWorkDir + "/" + aCase.Folder;
    EXPECT_TRUE(readFile(aFolder + "x.obj").contains("\nmtllib x.mtl\n")) << aCase.Name;
    const QString aMtl = readFile(aFolder + "x.mtl");
    EXPECT_TRUE(aMtl.contains("\nmap_Kd x_textures/fuze uv.jpg\n")) << aCase.Name << "\n" << aMtl.toStdString();
    QFile aCopy(aFolder + "x_textures/fuze uv.jpg");
    ASSERT_TRUE(aCopy.open(QIODevice::ReadOnly)) << aCase.Name;
    EXPECT_EQ(aCopy.readAll(), aPicture) << aCase.Name;
  }
}

// A texture that cannot be copied is named in a warning; the OBJ file is
// written without it.
TEST_F(ZelvoraConversionTest, ObjTextureThatCannotBeCopiedIsNamed)
{
  const QString aWorkDir = myDir.path();
  const auto writeText = [&](const char* theName, const char* theText)
  {
    QFile aFile(aWorkDir + "/" + theName);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.write(theText);
  };
  writeText("in.obj", "mtllib in.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl red\nf 1/1 2/2 3/3\n");
  writeText("in.mtl", "newmtl red\nKd 1 0 0\nmap_Kd notes.png\n");
  writeText("notes.png", "a note, not a picture\n");
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "-i", "in.obj", "-o", "out.obj"}, {}, QString(ZELVORA_EXE), aWorkDir);
  EXPECT_EQ(aRun.ExitCode, 0) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_TRUE(aRun.Out.contains(QRegularExpression("Texture file '[^']*notes.png' can not be copied")))
    << aRun.Out.toStdString();
  const QString aMtl = readFile(aWorkDir + "/out.mtl");
  EXPECT_TRUE(aMtl.contains("\nKd 1 0 0\n")) << aMtl.toStdString();
  EXPECT_FALSE(aMtl.contains("map_Kd")) << aMtl.toStdString();
}

// Real files of other tools, and files of our own in the layouts other tools
// write, convert in batch with the counts of an independent reader: the
// triangles of `assimp info` (which splits polygons), a quadrangle counting two.
namespace
{
  //! A file in a layout of another tool (a sample, or under
  //! tests/data/layouts/ when it starts with "layouts/") and its triangles.
  struct RealFile
  {
    const char* Path;
    int NbTriangles;
  };

  const RealFile THE_REAL_FILES[] = {
    {"collada/cube_tristrips.dae", 12},
    {"collada/duck/duck.dae", 4212},
    {"collada/kwxport_test_vcolors.dae", 12},
    // one mesh of 1024 triangles placed twice by <instance_node>
    {"collada/teapot_instancenodes.DAE", 2048},
    {"amf/test1.amf", 4},
    // Assimp keeps the first of its two volumes
    {"amf/test_with_mat.amf", 4},
    // a key of 20 triangles placed three times on a board of 40
    {"x3d/ComputerKeyboard.x3d", 100},
    {"x3d/HelloWorld.x3d", 1280},
    {"x3d/IndexedLineSet.x3d", 2},
    {"blend/BlenderDefault_248.blend", 12},
    {"blend/BlenderDefault_250_Compressed.blend", 12},
    {"blend/BlenderDefault_276.blend", 12},
    {"blend/TexturedPlane_ImageUvPacked_248.blend", 2},
    {"layouts/leading_blanks.off", 2},
    {"layouts/comments.off", 2},
    {"layouts/counts_on_keyword.off", 2},
    {"layouts/version_2_0_8.msh", 2},
    {"layouts/square_utf16le.obj", 2},
    {"layouts/square_utf16be.obj", 2},
  };

  //! One file each, so that ctest spreads the runs over the processors.
  class ZelvoraRealFile : public ::testing::TestWithParam<RealFile>
  {
  protected:
    void SetUp() override
    {
      AppTestTools::ensureApp();
      ASSERT_TRUE(myDir.isValid());
    }
    QTemporaryDir myDir;
  };
}

TEST_P(ZelvoraRealFile, RealFilesOfOtherToolsConvert)
{
  const QString aRelative = QString::fromUtf8(GetParam().Path);
  const QString aPath = aRelative.startsWith("layouts/") ? QString(ZELVORA_TEST_DATA) + "/" + aRelative
                                                         : samplePath(GetParam().Path);
  ASSERT_TRUE(QFile::exists(aPath)) << aPath.toStdString();
  const QString anOut = myDir.path() + "/real.glb";
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "--in", aPath, "--out", anOut});
  EXPECT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_EQ(GetParam().NbTriangles, countTriangles(anOut, FileFormat_glb));
}

INSTANTIATE_TEST_SUITE_P(ZelvoraConversionTest, ZelvoraRealFile, ::testing::ValuesIn(THE_REAL_FILES),
                         [](const ::testing::TestParamInfo<RealFile>& theInfo) {
                           std::string aName;
                           for (const char* aChar = theInfo.param.Path; *aChar != '\0'; ++aChar)
                             aName += std::isalnum(static_cast<unsigned char>(*aChar)) ? *aChar : '_';
                           return aName;
                         });
