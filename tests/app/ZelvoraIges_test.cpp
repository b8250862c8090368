#include "AppTestTools.h"

#include <FileFormat.h>
#include <MeshData_Data.h>
#include <ZelDocument.h>
#include <ZelImportExport.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AppTestTools::runZelvora;

namespace
{
  struct Faces
  {
    int NbFaces = 0;
    int NbMeshed = 0;
    int NbTriangles = 0;
  };

  //! The faces of the free shapes of thePath read in this process; NbFaces
  //! is -1 when the file does not read.
  Faces readFaces(const QString& thePath, const FileFormat theFormat)
  {
    static const bool THE_INIT = (ZelImportExport::InitStatic(), true);
    (void)THE_INIT;
    Faces aFaces;
    const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(theFormat, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    if (aReader.IsNull()
        || !aReader->perform(TCollection_AsciiString(thePath.toUtf8().constData()), quorvane::handle<Message_ProgressIndicator>(),
                             false))
    {
      aFaces.NbFaces = -1;
      return aFaces;
    }
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->GetFreeShapes(aRoots);
    for (const TDF_Label& aRoot : aRoots)
    {
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoot), TopAbs_FACE); anExp.More(); anExp.Next())
      {
        ++aFaces.NbFaces;
        TopLoc_Location aLoc;
        const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
        // Mesh containers keep their elements themselves (the kernel
        // triangulation is only a proxy); a quadrangle counts as two triangles.
        int aNbTriangles = aTris.IsNull() ? 0 : aTris->NbTriangles();
        if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get()))
        {
          int aNbQuads = 0;
          aMesh->NbElements(aNbTriangles, aNbQuads);
          aNbTriangles += 2 * aNbQuads;
        }
        if (aNbTriangles > 0)
        {
          ++aFaces.NbMeshed;
          aFaces.NbTriangles += aNbTriangles;
        }
      }
    }
    return aFaces;
  }

  int nbFacesOf(const QString& theBRep)
  {
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    if (!BRepTools::Read(aShape, theBRep.toUtf8().constData(), aBuilder))
      return -1;
    int aNb = 0;
    for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
      ++aNb;
    return aNb;
  }

  //! Runs the independent structure judge on an IGES file; its report, and
  //! whether it accepted the file.
  bool judge(const QString& thePath, QJsonObject& theReport, QString& theOutput)
  {
    const QString aPython = QStandardPaths::findExecutable("python3");
    if (aPython.isEmpty())
    {
      theOutput = "python3 not found";
      return false;
    }
    QProcess aProcess;
    aProcess.setProcessChannelMode(QProcess::MergedChannels);
    aProcess.start(aPython, QStringList{QString(ZELVORA_TEST_DATA) + "/../tools/iges_structure.py", thePath});
    const bool isDone = aProcess.waitForFinished(120000);
    const QByteArray aBytes = aProcess.readAll();
    theOutput = QString::fromUtf8(aBytes);
    theReport = QJsonDocument::fromJson(aBytes).object();
    return isDone && aProcess.exitStatus() == QProcess::NormalExit && aProcess.exitCode() == 0;
  }
}

TEST(ZelvoraIges, ImpellerConvertsToAMeshOfEveryFace)
{
  QTemporaryDir aDir;
  const QString anOut = aDir.path() + "/impeller.glb";
  const AppTestTools::RunResult aRun =
    runZelvora({"--batch", "-i", QString(ZELVORA_SAMPLES) + "/iges/impeller.igs", "-o", anOut});
  ASSERT_EQ(aRun.ExitCode, 0) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_FALSE(aRun.Out.contains("not supported")) << aRun.Out.toStdString();
  const Faces aFaces = readFaces(anOut, FileFormat_glb);
  // The file holds 277 trimmed faces (one per 144): every one gives triangles.
  EXPECT_GE(aFaces.NbMeshed, 1);
  EXPECT_EQ(aFaces.NbFaces, aFaces.NbMeshed);
  EXPECT_GE(aFaces.NbTriangles, 2 * 277) << aFaces.NbFaces << " faces";
  const Faces anIges = readFaces(QString(ZELVORA_SAMPLES) + "/iges/impeller.igs", FileFormat_IGES);
  EXPECT_EQ(anIges.NbFaces, 277);
}

namespace
{
  //! One B-Rep sample of tests/data/brep each.
  class ZelvoraIgesSample : public ::testing::TestWithParam<const char*>
  {
  };
}

TEST_P(ZelvoraIgesSample, BRepSamplesExportAsWellFormedIges)
{
  QTemporaryDir aDir;
  const char* const aName = GetParam();
  const QString anInput = QString(ZELVORA_TEST_DATA) + "/brep/" + aName + ".brep";
  const QString anOut = aDir.path() + "/" + aName + ".igs";
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "-i", anInput, "-o", anOut});
  ASSERT_EQ(aRun.ExitCode, 0) << aRun.Out.toStdString() << aRun.Err.toStdString();
  const int aNbFaces = nbFacesOf(anInput);
  ASSERT_GT(aNbFaces, 0);
  // Each face is a trimmed surface in the default mode.
  QString aJudgement;
  QJsonObject aReport;
  EXPECT_TRUE(judge(anOut, aReport, aJudgement)) << aJudgement.toStdString();
  EXPECT_EQ(aReport["types"].toObject()["144"].toInt(), aNbFaces) << aJudgement.toStdString();
  EXPECT_EQ(readFaces(anOut, FileFormat_IGES).NbFaces, aNbFaces);
}

INSTANTIATE_TEST_SUITE_P(ZelvoraIges, ZelvoraIgesSample,
                         ::testing::Values("box_with_hole", "cylinder", "sphere", "bspline_two_holes"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });
