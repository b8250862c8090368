#include "AppTestTools.h"
#include "MeshChecks.hxx"
#include "../xt/XtFixtureFacts.h"

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using AppTestTools::runZelvora;

namespace
{
  //! An XT file to convert: the real nut or a fixture of the XT tool (its
  //! closed forms in the tool's table), with the faces the STEP file read
  //! back holds (each placement apart) and whether it bounds a volume.
  struct XtRow
  {
    const char* Name;
    int NbFaces;
    bool IsClosed;
    //! admesh never returns on the STL of two disjoint boxes (the block):
    //! its closure is judged by our own check alone.
    bool IsJudgedByAdmesh = true;
  };

  class BatchXt : public ::testing::TestWithParam<XtRow>
  {
  };
}

// An XT file converted as a new user would: the STL is closed (admesh finds
// no disconnected facets or backwards edges) and holds the exact volume
// within the area times the mesh deflection; the STEP file read back has
// the same faces and the exact volume within 1e-6.
TEST_P(BatchXt, ConvertsToStlAndStep)
{
  const XtRow& aRow = GetParam();
  const bool isNut = std::string(aRow.Name) == "nut";
  double anExactVolume = M_PI * (25.4 * 25.4 - 12.7 * 12.7) * 25.4;
  double anExactArea = 2.0 * M_PI * (25.4 * 25.4 - 12.7 * 12.7) + 2.0 * M_PI * (25.4 + 12.7) * 25.4;
  QString anIn = QString(ZELVORA_SAMPLES) + "/parasolid/nut.x_t";
  if (!isNut)
  {
    const XtFixtureFacts::Facts aFacts = XtFixtureFacts::Of(aRow.Name);
    ASSERT_TRUE(aFacts.IsFound) << aRow.Name;
    anExactVolume = aFacts.Volume;
    anExactArea = aFacts.Area;
    anIn = QString::fromStdString(XtFixtureFacts::Path(aRow.Name));
  }
  QTemporaryDir aDir;
  const QString aStl = aDir.path() + "/" + aRow.Name + ".stl", aStep = aDir.path() + "/" + aRow.Name + ".step";
  const AppTestTools::RunResult aRun = runZelvora({ "--batch", "-i", anIn, "-o", aStl, aStep });
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  const QRegularExpressionMatch aMatch = QRegularExpression("\\[brepmesh Deflection:  ([-+0-9.eE]+)").match(aRun.Out);
  ASSERT_TRUE(aMatch.hasMatch()) << aRun.Out.toStdString();
  const double aDeflection = aMatch.captured(1).toDouble();

  MeshChecks::Mesh aMesh;
  ASSERT_TRUE(MeshChecks::ReadBinaryStl(aStl, aMesh));
  if (aRow.IsJudgedByAdmesh)
  {
    const MeshChecks::Admesh anAdmesh = MeshChecks::RunAdmesh(aStl);
    ASSERT_TRUE(anAdmesh.IsRun) << anAdmesh.Output.toStdString();
    EXPECT_EQ(0, anAdmesh.NbBackwardsEdges);
    if (aRow.IsClosed)
      EXPECT_EQ(0, anAdmesh.NbDisconnectedFacets);
  }
  if (aRow.IsClosed)
  {
    const MeshChecks::Closure aClosure = MeshChecks::CheckClosure(aMesh);
    EXPECT_EQ(0, aClosure.NbBorderEdges);
    EXPECT_EQ(0, aClosure.NbSameWayEdges);
    EXPECT_LE(std::abs(MeshChecks::Volume(aMesh) - anExactVolume), anExactArea * aDeflection + 1e-6 * anExactVolume);
  }

  STEPControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aStep.toUtf8().constData()));
  ASSERT_GT(aReader.TransferRoots(), 0);
  const TopoDS_Shape aShape = aReader.OneShape();
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aShape, TopAbs_FACE, aFaces);
  EXPECT_EQ(aRow.NbFaces, aFaces.Extent());
  if (!aRow.IsClosed)
    return;
  double aVolume = 0.0;
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    BRepGProp_Face aProps(TopoDS::Face(aFaces(i)));
    BRepGProp_Domain aDomain;
    aDomain.Init(TopoDS::Face(aFaces(i)));
    aVolume += BRepGProp_Vinert(aProps, aDomain, gp_Pnt()).Mass();
  }
  EXPECT_NEAR(anExactVolume, aVolume, 1e-6 * anExactVolume);
}

INSTANTIATE_TEST_SUITE_P(
  Files, BatchXt,
  testing::Values(XtRow{ "nut", 4, true }, XtRow{ "box", 6, true }, XtRow{ "cylinder", 3, true },
                  XtRow{ "sphere", 1, true }, XtRow{ "sphere_hole", 2, true }, XtRow{ "torus", 1, true },
                  XtRow{ "swept", 3, true },
                  XtRow{ "torus_apple", 1, true }, XtRow{ "torus_lemon", 1, true }, XtRow{ "spun", 3, true },
                  XtRow{ "assembly", 12, true }, XtRow{ "block", 12, true, false }, XtRow{ "attributes", 6, true },
                  XtRow{ "cross_hole_24", 4, true }, XtRow{ "blend_box", 7, true },
                  XtRow{ "blend_fillet", 9, true }, XtRow{ "blend_bound_fillet", 9, true }),
  [](const testing::TestParamInfo<XtRow>& theInfo) { return std::string(theInfo.param.Name); });
