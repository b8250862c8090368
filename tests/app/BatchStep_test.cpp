#include "AppTestTools.h"
#include "SanitizerTestTools.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

using AppTestTools::runZelvora;

namespace
{
  struct GltfRow
  {
    const char* Sample;
    bool IsConverted;
  };

  const GltfRow THE_GLTF_ROWS[] = {
    { "step/base_interface_AP203.STEP", true },
    { "step/base_interface_AP214.STEP", true },
    { "step/dm1-id-214.stp", true },
    { "step/io1-cm-214.stp", true },
    { "step/nist_ctc_01_asme1_ap203.stp", true },
    { "step/nist_ctc_01_asme1_ap242-e1.stp", true },
    { "step/nist_ctc_02_asme1_ap242-e2.stp", true },
    { "step/nist_ctc_03_asme1_ap242-e2.stp", true },
    { "step/nist_ctc_05_asme1_rd.stp", true },
    { "step/nist_ftc_07_asme1_rd.stp", true },
    { "step/nist_ftc_10_asme1_ap242-e2.stp", true },
    { "step/nist_ftc_11_asme1_rb.stp", true },
    { "step/s1-c5-214/s1-c5-214.stp", true },
    { "step/sg1-c5-214.stp", true },
    { "step/ATS1-out.stp", false },
  };

  //! theSample's path made a test name.
  std::string rowName(const char* theSample)
  {
    std::string aName = theSample;
    aName = aName.substr(aName.rfind('/') + 1);
    for (char& aChar : aName)
      if (!std::isalnum(static_cast<unsigned char>(aChar)))
        aChar = '_';
    return aName;
  }

  //! One sample each: every one starts a conversion.
  class BatchStepGltf : public ::testing::TestWithParam<GltfRow>
  {
  };
}

// Every STEP sample converts through the batch road; a file without
// geometry fails with the transfer's message and writes nothing. Every
// sample reads as valid shapes whose faces all mesh, so each converts with
// status 0.
TEST_P(BatchStepGltf, StepSamplesConvertToGltf)
{
  const GltfRow& aRow = GetParam();
  QTemporaryDir aDir;
  const QString anOut = aDir.path() + "/out.glb";
  QFile::remove(anOut);
  const AppTestTools::RunResult aRun =
    runZelvora({ "--batch", "--in", QString(ZELVORA_SAMPLES) + "/" + aRow.Sample, "--out", anOut });
  if (aRow.IsConverted)
  {
    EXPECT_TRUE(aRun.Out.contains("Model saved in glb format")) << aRun.Out.toStdString();
    EXPECT_GT(QFileInfo(anOut).size(), 1000);
    EXPECT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString();
  }
  else
  {
    EXPECT_NE(0, aRun.ExitCode);
    EXPECT_TRUE(aRun.Out.contains("Error occurred transferring STEP file!")) << aRun.Out.toStdString();
    EXPECT_FALSE(QFile::exists(anOut));
  }
}

// The tessellated part of tests/data/step/make_tessellated_colours.py: its
// red and blue triangulated faces reach the GLB as two materials.
TEST(BatchStep, TessellatedFacesKeepTheirColoursInGlb)
{
  QTemporaryDir aDir;
  const QString anOut = aDir.path() + "/tessellated.glb";
  const AppTestTools::RunResult aRun = runZelvora(
    { "--batch", "--in", QString(ZELVORA_TEST_DATA) + "/step/tessellated_colours.stp", "--out", anOut });
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString();
  QFile aFile(anOut);
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  const QByteArray aGlb = aFile.readAll();
  ASSERT_GT(aGlb.size(), 20);
  // the JSON chunk follows the 12-byte header and its own 8-byte header
  const quint32 aJsonLength = *reinterpret_cast<const quint32*>(aGlb.constData() + 12);
  const QJsonObject aJson = QJsonDocument::fromJson(aGlb.mid(20, int(aJsonLength))).object();
  std::multiset<std::string> aColours;
  for (const QJsonValue& aMaterial : aJson.value("materials").toArray())
  {
    const QJsonArray aFactor = aMaterial.toObject().value("pbrMetallicRoughness").toObject().value("baseColorFactor").toArray();
    std::string aText;
    for (const QJsonValue& aChannel : aFactor)
      aText += std::to_string(std::lround(aChannel.toDouble() * 255)) + " ";
    aColours.insert(aText);
  }
  EXPECT_EQ((std::multiset<std::string>{ "255 0 0 255 ", "0 0 255 255 " }), aColours);
}

INSTANTIATE_TEST_SUITE_P(BatchStep, BatchStepGltf, ::testing::ValuesIn(THE_GLTF_ROWS),
                         [](const ::testing::TestParamInfo<GltfRow>& theInfo) { return rowName(theInfo.param.Sample); });

// The batch road writes STEP: the file read back holds the input's parts,
// their names and their faces.
TEST(BatchStep, DocumentsConvertToStep)
{
  const struct
  {
    const char* Sample;
    const char* Root;
    int NbComponents;
    int NbFaces; //!< over every instance
  } THE_ROWS[] = {
    { "step/dm1-id-214.stp", "dm1", 7, -1 },
    { "step/io1-cm-214.stp", "io1", 0, 29 },
    { "step/base_interface_AP203.STEP", "base_interface_AP203", 0, 30 },
  };
  QTemporaryDir aDir;
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Sample);
    const QString anOut = aDir.path() + "/out.step";
    QFile::remove(anOut);
    const AppTestTools::RunResult aRun =
      runZelvora({ "--batch", "-i", QString(ZELVORA_SAMPLES) + "/" + aRow.Sample, "-o", anOut });
    EXPECT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString();
    EXPECT_TRUE(aRun.Out.contains("Model saved in STEP format")) << aRun.Out.toStdString();

    STEPCAFControl_Reader aReader;
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(anOut.toUtf8().constData()));
    ASSERT_TRUE(aReader.Transfer(aDocument));
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aRoots);
    ASSERT_EQ(1, aRoots.Length());
    quorvane::handle<TDataStd_Name> aName;
    ASSERT_TRUE(aRoots.First().FindAttribute(TDataStd_Name::GetID(), aName));
    EXPECT_EQ(aRow.Root, std::string(TCollection_AsciiString(aName->Get()).ToCString()));
    EXPECT_EQ(aRow.NbComponents, XCAFDoc_ShapeTool::NbComponents(aRoots.First()));
    if (aRow.NbFaces >= 0)
    {
      int aNbFaces = 0;
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoots.First()), TopAbs_FACE); anExp.More(); anExp.Next())
        ++aNbFaces;
      EXPECT_EQ(aRow.NbFaces, aNbFaces);
    }
  }
}

namespace
{
  //! One sample each: each is read and meshed whole.
  class BatchStepMeshed : public ::testing::TestWithParam<const char*>
  {
  };
}

// Faces of real files as the reader makes them: rounding gaps between
// pcurves at corners, cone bands of no height, holes whose pcurves were
// projected a period away from their outline, half cones whose apex edge
// runs round the pole. Every face whose wires the
// checker accepts gets triangles over its area: never more than the face
// (no triangle over a hole), and less only by what the deflection allows.
TEST_P(BatchStepMeshed, ValidFacesOfSamplesAreMeshedOverTheirArea)
{
  const char* const aSample = GetParam();
  STEPControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile((std::string(ZELVORA_SAMPLES) + "/" + aSample).c_str()));
  aReader.TransferRoots();
  const TopoDS_Shape aShape = aReader.OneShape();
  IMeshTools_Parameters aParams;
  // Under the address sanitizer the mesher's refinement rounds cost most of
  // the test: half as fine there, which the area bounds still hold.
  aParams.Deflection = SanitizerTestTools::THE_ADDRESS_SANITIZER ? 0.02 : 0.01;
  aParams.Relative = true;
  aParams.Angle = 10.0 * M_PI / 180.0;
  BRepMesh_IncrementalMesh aMesh(aShape, aParams);
  const BRepCheck_Analyzer aChecker(aShape);
  TopTools_IndexedMapOfShape aFaces;
  for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
    aFaces.Add(anExp.Current().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
  int aNbChecked = 0;
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    const TopoDS_Face& aFace = TopoDS::Face(aFaces(i));
    bool isValid = aChecker.IsValid(aFace);
    for (TopoDS_Iterator aWire(aFace); aWire.More(); aWire.Next())
      isValid = isValid && aChecker.IsValid(aWire.Value());
    if (!isValid)
      continue;
    ++aNbChecked;
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation(aFace, aLoc);
    if (aTri.IsNull())
    {
      ADD_FAILURE() << "face " << i << " not meshed";
      continue;
    }
    double aMeshArea = 0.0;
    for (int t = 1; t <= aTri->NbTriangles(); ++t)
    {
      int a, b, c;
      aTri->Triangle(t).Get(a, b, c);
      aMeshArea += 0.5 * gp_Vec(aTri->Node(a), aTri->Node(b)).Crossed(gp_Vec(aTri->Node(a), aTri->Node(c))).Magnitude();
    }
    BRepGProp_Face aProps;
    aProps.Load(aFace);
    BRepGProp_Domain aDomain;
    aDomain.Init(aFace);
    const double anArea = BRepGProp_Sinert(aProps, aDomain, gp_Pnt()).Mass();
    EXPECT_LE(aMeshArea, 1.005 * anArea + 1.0e-6) << "face " << i;
    EXPECT_GE(aMeshArea, 0.95 * anArea - 1.0e-6) << "face " << i;
  }
  EXPECT_GT(aNbChecked, 10);
}

INSTANTIATE_TEST_SUITE_P(BatchStep, BatchStepMeshed,
                         ::testing::Values("step/base_interface_AP203.STEP", "step/nist_ctc_01_asme1_ap203.stp",
                                           "step/nist_ctc_05_asme1_rd.stp", "step/nist_ftc_10_asme1_ap242-e2.stp"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return rowName(theInfo.param); });
