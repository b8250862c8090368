#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <AcisAttr_UnknownAttrib.h>
#include <AcisGeom_Analytic.h>
#include <AcisData_InterfaceModel.h>
#include <SanitizerTestTools.h>
#include <SatControl_Reader.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include <unistd.h>

using namespace AcisTest;

namespace
{
  std::string outFolder()
  {
    const std::string aFolder = ZELVORA_ACIS_TEST_OUT;
    std::filesystem::create_directories(aFolder);
    return aFolder;
  }

  //! The files that ezdxf makes of its meshes, made once per process in a
  //! folder of its own, since the cases run in processes side by side. The
  //! sanitized tree reads a coarser sphere (240 faces, not 960): the same
  //! polar fans and seams, in a quarter of the time.
  std::string madeFile(const std::string& theName)
  {
    static const std::string THE_FOLDER = outFolder() + "/made_" + std::to_string(::getpid());
    static const bool THE_MADE = [] {
      std::filesystem::create_directories(THE_FOLDER);
      std::string anOutput;
      return Judge("make " + THE_FOLDER + (SanitizerTestTools::THE_ADDRESS_SANITIZER ? " 20 12" : ""), anOutput) == 0;
    }();
    return THE_MADE ? THE_FOLDER + "/" + theName : std::string();
  }

  void writeFile(const std::string& thePath, const std::string& theBytes)
  {
    std::ofstream aFile(thePath, std::ios::binary);
    aFile << theBytes;
  }

  int count(const quorvane::handle<AcisData_AcisModel>& theModel, const quorvane::handle<Standard_Type>& theType)
  {
    int aCount = 0;
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
      if (theModel->GetRecord(anIndex)->IsKind(theType))
        ++aCount;
    return aCount;
  }

  std::string keywords(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    std::string aText;
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
      aText += Keyword(theModel, anIndex) + " ";
    return aText;
  }
}

TEST(AcisData_Judge, EmbeddedSolidsOfDrawings)
{
  // The torus of a drawing of 2000: SAT 400 with the program's own records.
  const quorvane::handle<AcisData_AcisModel> aTorus = Read(ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/torus_r2000.sat"));
  EXPECT_EQ(400, aTorus->Version());
  ASSERT_EQ(12, aTorus->NbRecords());
  EXPECT_EQ(1, count(aTorus, AcisEnt_UnrecognObj::get_type_descriptor()));
  EXPECT_NE(std::string::npos, keywords(aTorus).find(" eye_refinement "));
  EXPECT_EQ(5, count(aTorus, AcisAttr_UnknownAttrib::get_type_descriptor()));
  EXPECT_NE(std::string::npos, keywords(aTorus).find(" torus-surface "));

  // The sphere of a drawing of 2018: SAB 22300 under the other magic, with tag 18 strings.
  const quorvane::handle<AcisData_AcisModel> aSphere = Read(ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/sphere_r2018.sab"));
  EXPECT_FALSE(aSphere->Header()->IsText());
  EXPECT_EQ(22300, aSphere->Version());
  ASSERT_EQ(7, aSphere->NbRecords());
  EXPECT_EQ("asmheader", Keyword(aSphere, 1));
  EXPECT_EQ("sphere-surface", Keyword(aSphere, 7));
  EXPECT_FALSE(aSphere->IsCut());
  int aTransforms = 0;
  for (int anIndex = 1; anIndex <= aSphere->NbRecords(); ++anIndex)
  {
    EXPECT_TRUE(aSphere->GetRecord(anIndex)->IsValid()) << anIndex;
    if (const quorvane::handle<AcisGeom_Transform> aTransform = quorvane::handle<AcisGeom_Transform>::DownCast(aSphere->GetRecord(anIndex)))
    {
      ++aTransforms;
      // The identity (matrix, no translation, scale 1), held in a long string.
      for (int aRow = 1; aRow <= 3; ++aRow)
        for (int aCol = 1; aCol <= 3; ++aCol)
          EXPECT_EQ(aRow == aCol ? 1.0 : 0.0, aTransform->Matrix(aRow, aCol));
      EXPECT_EQ(0.0, aTransform->Translation().Modulus());
      EXPECT_EQ(1.0, aTransform->Scale());
      EXPECT_FALSE(aTransform->IsRotation() || aTransform->IsReflection() || aTransform->IsShear());
      EXPECT_STREQ("", aTransform->Contents().ToCString());
    }
    if (const auto aSurface = quorvane::handle<AcisGeom_Sphere>::DownCast(aSphere->GetRecord(anIndex)))
    {
      EXPECT_EQ(5.0, aSurface->Radius);
      EXPECT_EQ(0.0, aSurface->Centre.Modulus());
      EXPECT_EQ(AcisGeom_ForwardV, aSurface->VSense);
    }
  }
  EXPECT_EQ(1, aTransforms);
}

//! A file to judge: where it is and how many records ezdxf finds in it.
struct JudgedCase
{
  const char* Name;
  std::string (*Path)();
};

class AcisData_Judged : public testing::TestWithParam<JudgedCase>
{
};

TEST_P(AcisData_Judged, RecordsMatchAndComeBackAtEveryVersion)
{
  if (!HasJudge())
    GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
  const std::string aPath = GetParam().Path();
  ASSERT_FALSE(aPath.empty());
  std::string anOriginal;
  ASSERT_EQ(0, Judge("graph " + aPath, anOriginal));
  anOriginal.erase(0, anOriginal.find('\n') + 1);
  const quorvane::handle<AcisData_AcisModel> aModel = Read(ReadFile(aPath));
  EXPECT_EQ(std::count(anOriginal.begin(), anOriginal.end(), '\n'), aModel->NbRecords());
  const std::string aKeywords = keywords(aModel);
  std::string aCopies;
  std::string anExpected;
  for (const int aVersion : { 106, 400, 700, 20800, 21200, 21500, 21800 })
    for (const bool isText : { true, false })
    {
      SCOPED_TRACE(std::to_string(aVersion) + (isText ? " SAT" : " SAB"));
      const std::string aWritten = Write(aModel, isText, aVersion);
      const quorvane::handle<AcisData_AcisModel> aBack = Read(aWritten);
      EXPECT_EQ(aKeywords, keywords(aBack));
      EXPECT_FALSE(aBack->IsCut());
      for (int anIndex = 1; anIndex <= aBack->NbRecords(); ++anIndex)
        ASSERT_EQ(aModel->GetRecord(anIndex)->IsValid(), aBack->GetRecord(anIndex)->IsValid()) << anIndex;
      if (aVersion < 400)
        continue;
      const std::string aCopy = outFolder() + "/" + GetParam().Name + "_" + std::to_string(aVersion) + (isText ? ".sat" : ".sab");
      writeFile(aCopy, aWritten);
      aCopies += " " + aCopy;
      anExpected += "== " + aCopy + "\n" + anOriginal;
    }
  // ezdxf reads every copy with the records and pointers of the original.
  std::string aJudged;
  EXPECT_EQ(0, Judge("graph" + aCopies, aJudged));
  EXPECT_EQ(anExpected, aJudged);
}

INSTANTIATE_TEST_SUITE_P(
  Files, AcisData_Judged,
  testing::Values(JudgedCase{ "armblnk", [] { return SamplePath("armblnk.hh.sat"); } },
                  JudgedCase{ "prism", [] { return SamplePath("prism.sat"); } },
                  JudgedCase{ "torus", [] { return std::string(ZELVORA_ACIS_TEST_DATA) + "/torus_r2000.sat"; } },
                  JudgedCase{ "sphere", [] { return std::string(ZELVORA_ACIS_TEST_DATA) + "/sphere_r2018.sab"; } },
                  JudgedCase{ "cube_sat", [] { return madeFile("cube.sat"); } },
                  JudgedCase{ "cube_sab", [] { return madeFile("cube.sab"); } },
                  JudgedCase{ "mesh_sat", [] { return madeFile("sphere.sat"); } },
                  JudgedCase{ "mesh_sab", [] { return madeFile("sphere.sab"); } }),
  [](const testing::TestParamInfo<JudgedCase>& theInfo) { return std::string(theInfo.param.Name); });

//! A body that ezdxf made of a mesh: the file and the file's kind.
class AcisData_JudgedMesh : public testing::TestWithParam<JudgedCase>
{
};

// Mesh bodies read as one closed valid solid with a face per mesh face, and
// bound the volume and area that ezdxf's own mesh of the body gives. The
// SAT text of the sphere mesh has six-digit numbers: at the poles, where
// triangles meet at small angles, the edge curves on the rounded planes
// cross farther from their vertices than the vertex tolerances reach, so
// that copy is not judged valid (the SAB copy, with full numbers, is).
TEST_P(AcisData_JudgedMesh, ReadsAsTheSolidOfItsMesh)
{
  if (!HasJudge())
    GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
  const std::string aPath = GetParam().Path();
  ASSERT_FALSE(aPath.empty());
  std::string aJudged;
  ASSERT_EQ(0, Judge("measure " + aPath, aJudged));
  int aNbFaces = 0;
  double aVolume = 0.0, anArea = 0.0;
  ASSERT_EQ(3, std::sscanf(aJudged.c_str(), "faces %d volume %lf area %lf", &aNbFaces, &aVolume, &anArea)) << aJudged;
  const Measures aMeasures = Measure(ReadShape(ReadFile(aPath)));
  EXPECT_EQ(1, aMeasures.NbSolids);
  if (GetParam().Name != std::string("mesh_sat"))
    EXPECT_TRUE(aMeasures.IsValid);
  EXPECT_EQ(aNbFaces, aMeasures.NbFaces);
  EXPECT_LT(Relative(aMeasures.Volume, aVolume), 1e-9) << aMeasures.Volume << " " << aVolume;
  EXPECT_LT(Relative(aMeasures.Area, anArea), 1e-9) << aMeasures.Area << " " << anArea;
}

INSTANTIATE_TEST_SUITE_P(
  Files, AcisData_JudgedMesh,
  testing::Values(JudgedCase{ "prism", [] { return SamplePath("prism.sat"); } },
                  JudgedCase{ "cube_sat", [] { return madeFile("cube.sat"); } },
                  JudgedCase{ "cube_sab", [] { return madeFile("cube.sab"); } },
                  JudgedCase{ "mesh_sat", [] { return madeFile("sphere.sat"); } },
                  JudgedCase{ "mesh_sab", [] { return madeFile("sphere.sab"); } }),
  [](const testing::TestParamInfo<JudgedCase>& theInfo) { return std::string(theInfo.param.Name); });

// Points sampled on every face and edge the reader makes lie on the file's
// own surface or curve, as the judge computes them from the file's records
// (planes, spheres, tori, circular cones, straights and ellipses; splines and
// intcurves are skipped there): within 1e-7 of the model's size.
TEST(AcisData_Judge, SampledPointsLieOnTheFilesGeometry)
{
  if (!HasJudge())
    GTEST_SKIP() << "no python3 with ezdxf and scipy";
  const struct
  {
    const char* Name;
    std::string Path;
    int NbChecked; // points whose distance the judge computes, at least
  } THE_FILES[] = {
    { "prism", SamplePath("prism.sat"), 10 * 25 + 16 * 9 },
    { "torus", std::string(ZELVORA_ACIS_TEST_DATA) + "/torus_r2000.sat", 25 },
    // A file unit of 10: the judge scales the records, the reader the shapes.
    { "pcurves", std::string(ZELVORA_ACIS_TEST_DATA) + "/pcurve_square_700.sat", 25 + 3 * 9 },
    { "intcurves", std::string(ZELVORA_ACIS_TEST_DATA) + "/intcurves_700.sat", 25 },
  };
  // One run of the judge for all files: its start takes a second.
  std::string anArguments;
  std::vector<double> aTolerances;
  for (const auto& aFile : THE_FILES)
  {
    SCOPED_TRACE(aFile.Name);
    SatControl_Reader aReader;
    std::istringstream aStream(ReadFile(aFile.Path));
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadStream(aStream));
    ASSERT_GT(aReader.TransferRoots(), 0);
    const quorvane::handle<Transfer_TransientProcess> aProcess = aReader.WS()->TransferReader()->TransientProcess();
    const quorvane::handle<AcisData_AcisModel> aModel =
      quorvane::handle<AcisData_InterfaceModel>::DownCast(aReader.WS()->Model())->AcisModel();
    std::ostringstream aPoints;
    aPoints.precision(17);
    Bnd_Box aBox;
    BRepBndLib::Add(aReader.OneShape(), aBox);
    for (int anIndex = 1; anIndex <= aModel->NbRecords(); ++anIndex)
    {
      // Coedges are bound to their edges' shapes too.
      const std::string aKeyword = Keyword(aModel, anIndex);
      if (aKeyword != "face" && aKeyword != "edge")
        continue;
      const TopoDS_Shape aShape = TransferBRep::ShapeResult(aProcess, aModel->GetRecord(anIndex));
      const auto addPoint = [&](const gp_Pnt& thePoint) {
        aPoints << anIndex - 1 << " " << thePoint.X() << " " << thePoint.Y() << " " << thePoint.Z() << "\n";
      };
      if (!aShape.IsNull() && aShape.ShapeType() == TopAbs_FACE)
      {
        const BRepAdaptor_Surface aSurface(TopoDS::Face(aShape));
        double aU[2], aV[2];
        BRepTools::UVBounds(TopoDS::Face(aShape), aU[0], aU[1], aV[0], aV[1]);
        for (int aI = 0; aI < 5; ++aI)
          for (int aJ = 0; aJ < 5; ++aJ)
            addPoint(aSurface.Value(aU[0] + (aU[1] - aU[0]) * aI / 4.0, aV[0] + (aV[1] - aV[0]) * aJ / 4.0));
      }
      else if (!aShape.IsNull() && aShape.ShapeType() == TopAbs_EDGE && !BRep_Tool::Degenerated(TopoDS::Edge(aShape)))
      {
        const BRepAdaptor_Curve aCurve(TopoDS::Edge(aShape));
        for (int aI = 0; aI < 9; ++aI)
          addPoint(aCurve.Value(aCurve.FirstParameter() + (aCurve.LastParameter() - aCurve.FirstParameter()) * aI / 8.0));
      }
    }
    const std::string aPointsFile = outFolder() + "/near_" + aFile.Name + "_" + std::to_string(::getpid()) + ".txt";
    writeFile(aPointsFile, aPoints.str());
    anArguments += " '" + aFile.Path + "' '" + aPointsFile + "'";
    aTolerances.push_back(1e-7 * std::sqrt(aBox.SquareExtent()));
  }
  std::string anOutput;
  ASSERT_EQ(0, Judge("near" + anArguments, anOutput)) << anOutput;
  std::istringstream aLines(anOutput);
  std::string aKeyword, aDistance;
  int aFile = -1;
  std::vector<int> aChecked(aTolerances.size(), 0);
  std::vector<double> aLargest(aTolerances.size(), 0.0);
  while (aLines >> aKeyword >> aDistance)
  {
    if (aKeyword == "==")
    {
      ++aFile;
      continue;
    }
    ASSERT_GE(aFile, 0);
    EXPECT_TRUE(aKeyword == "face" || aKeyword == "edge") << aKeyword;
    if (aDistance == "skip")
      continue;
    ++aChecked[aFile];
    aLargest[aFile] = std::max(aLargest[aFile], std::stod(aDistance));
  }
  ASSERT_EQ(static_cast<int>(aTolerances.size()) - 1, aFile);
  for (size_t anIndex = 0; anIndex < aTolerances.size(); ++anIndex)
  {
    SCOPED_TRACE(THE_FILES[anIndex].Name);
    EXPECT_GE(aChecked[anIndex], THE_FILES[anIndex].NbChecked);
    EXPECT_LT(aLargest[anIndex], aTolerances[anIndex]);
    std::filesystem::remove(outFolder() + "/near_" + THE_FILES[anIndex].Name + "_" + std::to_string(::getpid()) + ".txt");
  }
}

namespace
{
  //! The largest distance from points along the edges of theShape to the
  //! edges of theReference.
  double edgesOff(const TopoDS_Shape& theShape, const TopoDS_Shape& theReference)
  {
    TopoDS_Compound anEdges;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(anEdges);
    for (TopExp_Explorer anEdge(theReference, TopAbs_EDGE); anEdge.More(); anEdge.Next())
      aBuilder.Add(anEdges, anEdge.Current());
    double aLargest = 0.0;
    for (TopExp_Explorer anEdge(theShape, TopAbs_EDGE); anEdge.More(); anEdge.Next())
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdge.Current()));
      for (int aStep = 0; aStep <= 8; ++aStep)
      {
        const gp_Pnt aPoint =
          aCurve.Value(aCurve.FirstParameter() + (aCurve.LastParameter() - aCurve.FirstParameter()) * aStep / 8.0);
        BRepExtrema_DistShapeShape aDistance(BRepBuilderAPI_MakeVertex(aPoint).Shape(), anEdges);
        aLargest = std::max(aLargest, aDistance.IsDone() ? aDistance.Value() : 1.0);
      }
    }
    return aLargest;
  }
}

// The hand-written files at 400, 700 and 21500, each with its SAB copy,
// read as the same shape: valid faces, the same counts and area, the edges
// where the 700 text puts them, without a fail. ezdxf parses each file and finds
// in each SAB copy the records and pointers of its text.
TEST(AcisData_Judge, HandWrittenFilesReadAlikeInEveryVersionAndForm)
{
  for (const char* aName : { "spline_sheet", "pcurve_square", "intcurves" })
  {
    const std::string aBase = std::string(ZELVORA_ACIS_TEST_DATA) + "/" + aName;
    const TopoDS_Shape aReference = ReadShape(ReadFile(aBase + "_700.sat"));
    ASSERT_FALSE(aReference.IsNull());
    const Measures anExpected = Measure(aReference);
    std::string aPaths;
    for (const char* aVersion : { "_400", "_700", "_21500" })
      for (const char* aForm : { ".sat", ".sab" })
      {
        const std::string aPath = aBase + aVersion + aForm;
        SCOPED_TRACE(aPath);
        aPaths += " '" + aPath + "'";
        std::vector<std::string> aFails;
        const TopoDS_Shape aShape = ReadShapeAndChecks(ReadFile(aPath), aFails, true);
        ASSERT_FALSE(aShape.IsNull());
        EXPECT_TRUE(aFails.empty()) << aFails.front();
        const Measures aMeasures = Measure(aShape);
        EXPECT_EQ(anExpected.IsValid, aMeasures.IsValid);
        for (TopExp_Explorer aFace(aShape, TopAbs_FACE); aFace.More(); aFace.Next())
          EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
        EXPECT_EQ(anExpected.NbFaces, aMeasures.NbFaces);
        EXPECT_EQ(anExpected.NbEdges, aMeasures.NbEdges);
        EXPECT_EQ(anExpected.NbVertices, aMeasures.NbVertices);
        EXPECT_GT(aMeasures.Area, 0.0);
        EXPECT_LT(Relative(aMeasures.Area, anExpected.Area), 1e-9);
        EXPECT_LT(edgesOff(aShape, aReference), 1e-7);
      }
    if (!HasJudge())
      continue;
    // One run for the six files: per file "== FILE" and its lines, the
    // SAB copy's the same as its text's.
    std::string aGraphs;
    ASSERT_EQ(0, Judge("graph" + aPaths, aGraphs));
    std::vector<std::string> aFiles;
    for (size_t aStart = aGraphs.find("== "); aStart != std::string::npos;)
    {
      const size_t aNext = aGraphs.find("\n== ", aStart);
      const std::string aFile = aGraphs.substr(aStart, aNext == std::string::npos ? std::string::npos : aNext + 1 - aStart);
      aFiles.push_back(aFile.substr(aFile.find('\n')));
      aStart = aNext == std::string::npos ? aNext : aNext + 1;
    }
    ASSERT_EQ(6u, aFiles.size());
    for (size_t aVersion = 0; aVersion < 3; ++aVersion)
    {
      EXPECT_GT(aFiles[2 * aVersion].size(), 20u);
      EXPECT_EQ(aFiles[2 * aVersion], aFiles[2 * aVersion + 1]) << aVersion;
    }
  }
}
