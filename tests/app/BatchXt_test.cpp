#include "AppTestTools.h"
#include "MeshChecks.hxx"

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

using AppTestTools::runZelvora;

// The real XT file converted as a new user would: the STL is closed and
// holds the ring's volume within its area times the mesh deflection; the
// STEP file read back has the same faces and the exact volume.
TEST(BatchXt, NutConvertsToStlAndStep)
{
  QTemporaryDir aDir;
  const QString anIn = QString(ZELVORA_SAMPLES) + "/parasolid/nut.x_t";
  const QString aStl = aDir.path() + "/nut.stl", aStep = aDir.path() + "/nut.step";
  const AppTestTools::RunResult aRun = runZelvora({ "--batch", "-i", anIn, "-o", aStl, aStep });
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  const QRegularExpressionMatch aMatch = QRegularExpression("\\[brepmesh Deflection:  ([-+0-9.eE]+)").match(aRun.Out);
  ASSERT_TRUE(aMatch.hasMatch()) << aRun.Out.toStdString();
  const double aDeflection = aMatch.captured(1).toDouble();

  const double anExactVolume = M_PI * (25.4 * 25.4 - 12.7 * 12.7) * 25.4;
  const double anExactArea = 2.0 * M_PI * (25.4 * 25.4 - 12.7 * 12.7) + 2.0 * M_PI * (25.4 + 12.7) * 25.4;
  MeshChecks::Mesh aMesh;
  ASSERT_TRUE(MeshChecks::ReadBinaryStl(aStl, aMesh));
  const MeshChecks::Closure aClosure = MeshChecks::CheckClosure(aMesh);
  EXPECT_EQ(0, aClosure.NbBorderEdges);
  EXPECT_EQ(0, aClosure.NbSameWayEdges);
  EXPECT_LE(std::abs(MeshChecks::Volume(aMesh) - anExactVolume), anExactArea * aDeflection + 1e-6 * anExactVolume);
  const MeshChecks::Admesh anAdmesh = MeshChecks::RunAdmesh(aStl);
  ASSERT_TRUE(anAdmesh.IsRun) << anAdmesh.Output.toStdString();
  EXPECT_EQ(0, anAdmesh.NbDisconnectedFacets);
  EXPECT_EQ(0, anAdmesh.NbBackwardsEdges);

  STEPControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aStep.toUtf8().constData()));
  ASSERT_GT(aReader.TransferRoots(), 0);
  const TopoDS_Shape aShape = aReader.OneShape();
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aShape, TopAbs_FACE, aFaces);
  EXPECT_EQ(4, aFaces.Extent());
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
