#include "AppTestTools.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AppTestTools::runZelvora;

namespace
{
  //! The face count of a PLY file's header, -1 without one.
  int plyFaceCount(const QString& thePath)
  {
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::ReadOnly))
      return -1;
    const QByteArray aHead = aFile.read(4096);
    const int aPos = aHead.indexOf("element face ");
    if (aPos < 0)
      return -1;
    const int anEnd = aHead.indexOf('\n', aPos);
    return aHead.mid(aPos + 13, anEnd - aPos - 13).trimmed().toInt();
  }
}

// Meshes read from mesh files have no surface to mesh again: with and
// without --clearmesh they reach the output with every triangle.
TEST(BatchMeshStep, MeshFilesKeepTheirTriangles)
{
  struct Case
  {
    const char* Sample;
    int NbTriangles;
  };
  const Case aCases[] = {{"stl/20mm-xyz-cube.stl", 260}, {"stl/round.stl", 1120}, {"stl/sphereWithHole.stl", 285}};
  QTemporaryDir aDir;
  for (const Case& aCase : aCases)
  {
    for (const bool isClear : {false, true})
    {
      const QString anOut = aDir.path() + "/out.ply";
      QFile::remove(anOut);
      QStringList anArgs = {"--batch", "--in", QString(ZELVORA_SAMPLES) + "/" + aCase.Sample, "--out", anOut};
      if (isClear)
        anArgs << "--clearmesh";
      const AppTestTools::RunResult aRun = runZelvora(anArgs);
      EXPECT_EQ(0, aRun.ExitCode) << aCase.Sample << " clear " << isClear << aRun.Out.toStdString();
      EXPECT_EQ(aCase.NbTriangles, plyFaceCount(anOut)) << aCase.Sample << " clear " << isClear;
    }
  }
}

// The meshing parameters go to standard output before the mesher runs.
TEST(BatchMeshStep, ParametersLine)
{
  QTemporaryDir aDir;
  const QString anIn = QString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl";
  struct Case
  {
    const char* Name;
    QStringList Options;
    const char* Line;
  };
  const Case aCases[] = {
    {"absolute", {"--meshabsdefl", "0.5", "--meshangdefl", "12"},
     "[brepmesh Deflection:  0.5 Angle: 12 Parallel: 1 MinSize: -1 InternalVerticesMode: 1 ControlSurfaceDeflection: 1]\n"},
    {"relative", {"--meshdefl", "0.002", "--meshangdefl", "30"}, " (rel.: 0.002) Angle: 30 Parallel: 1 MinSize: -1"}};
  for (const Case& aCase : aCases)
  {
    const AppTestTools::RunResult aRun =
      runZelvora(QStringList{"--batch", "--clearmesh", "--in", anIn, "--out", aDir.path() + "/cube.ply"} + aCase.Options);
    EXPECT_EQ(0, aRun.ExitCode) << aCase.Name;
    EXPECT_TRUE(aRun.Out.contains(aCase.Line)) << aCase.Name << ": " << aRun.Out.toStdString();
    EXPECT_EQ(1, aRun.Out.count("[brepmesh")) << aCase.Name;
  }
  // Already triangulated finely enough, without --clearmesh: no meshing, no line.
  const AppTestTools::RunResult aKept = runZelvora({"--batch", "--in", anIn, "--out", aDir.path() + "/kept.ply"});
  EXPECT_EQ(0, aKept.ExitCode);
  EXPECT_FALSE(aKept.Out.contains("[brepmesh")) << aKept.Out.toStdString();
}

// Faces the mesher cannot mesh fail the run, and the outputs still hold the
// faces that were meshed.
TEST(BatchMeshStep, UnmeshedFacesWarnAndFail)
{
  QTemporaryDir aDir;
  BRep_Builder aB;
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  aB.Add(aComp, BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  TopoDS_Face aWholePlane;
  aB.MakeFace(aWholePlane, new Geom_Plane(gp::XOY()), 1e-7);
  aB.Add(aComp, aWholePlane);
  const QString anIn = aDir.path() + "/box-and-plane.brep";
  ASSERT_TRUE(BRepTools::Write(aComp, TCollection_AsciiString(anIn.toUtf8().constData())));

  const QString anOut = aDir.path() + "/out.ply";
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "--in", anIn, "--out", anOut});
  if (aRun.Out.contains("the B-Rep mesher is not part of this build"))
    GTEST_SKIP() << "the face mesher is not complete in this build";
  EXPECT_EQ(1, aRun.ExitCode);
  EXPECT_TRUE(aRun.Out.contains("Warning: 1 face could not be meshed")) << aRun.Out.toStdString();
  EXPECT_EQ(12, plyFaceCount(anOut));
}

// What the mesher flags reaches the terminal, one line per kind with the
// number of faces, and an edge far off its face refuses that face at once
// (the run takes no time and little memory) and fails the run.
TEST(BatchMeshTrouble, FlagsAreOneLinePerKind)
{
  struct Row
  {
    const char* File; // below tests/data
    int ExitCode;
    const char* Line;
  };
  const Row aRows[] = {
    {"heal/cylinder_without_seam.brep", 0, "Warning: 1 face has an open wire: the mesh outputs may have holes there"},
    {"heal/wire_gap.brep", 0, "Warning: 2 faces have an open wire: the mesh outputs may have holes there"},
    {"corpus/brep_mesh/sphere_radius_1e-200.brep", 1, "BRepMesh: face 1 not meshed: edge 2 lies 1 from its surface"},
    {"corpus/brep_mesh/line_edge_far_past_its_vertex_1.brep", 1, "Warning: 1 face could not be meshed"},
    {"brep/box.brep", 0, nullptr},
  };
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.File);
    const AppTestTools::RunResult aRun = runZelvora(
      {"--batch", "--in", QString(ZELVORA_TEST_DATA) + "/" + aRow.File, "--out", aDir.path() + "/out.stl"});
    EXPECT_EQ(aRow.ExitCode, aRun.ExitCode) << aRun.Out.toStdString();
    if (aRow.Line != nullptr)
      EXPECT_EQ(1, aRun.Out.count(aRow.Line)) << aRun.Out.toStdString();
    else
      EXPECT_FALSE(aRun.Out.contains("Warning:")) << aRun.Out.toStdString();
  }
}
