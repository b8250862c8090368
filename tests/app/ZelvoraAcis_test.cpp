// ACIS files through the batch road: SAT text and SAB bytes convert to STL
// meshes whose volume admesh confirms.
#include "AppTestTools.h"
#include "MeshChecks.hxx"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using AppTestTools::runZelvora;

TEST(ZelvoraAcis, SatAndSabConvertToClosedStl)
{
  const struct
  {
    const char* Name;
    QString Input;
    double Volume;
    double RelativeTolerance;
  } THE_ROWS[] = {
    // The prism's faces are planes: its mesh is exact, 12 triangles (admesh
    // prints six decimals).
    { "prism", QString(ZELVORA_SAMPLES) + "/acis/prism.sat", 20.49338917, 1e-6 },
    // A sphere of radius 5 whose SAB starts "ASM BinaryFile4"; a mesh
    // lies inside the sphere, close to it.
    { "sphere", QString(ZELVORA_TEST_DATA) + "/acis/sphere_r2018.sab", 4.0 / 3.0 * M_PI * 125.0, 0.02 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    QTemporaryDir aDir;
    const QString anOut = aDir.path() + "/" + aRow.Name + ".stl";
    const AppTestTools::RunResult aRun = runZelvora({"--batch", "-i", aRow.Input, "-o", anOut});
    ASSERT_EQ(aRun.ExitCode, 0) << aRun.Out.toStdString() << aRun.Err.toStdString();
    MeshChecks::Mesh aMesh;
    ASSERT_TRUE(MeshChecks::ReadBinaryStl(anOut, aMesh));
    if (std::string(aRow.Name) == "prism")
      EXPECT_EQ(12u, aMesh.Triangles.size());
    EXPECT_TRUE(MeshChecks::CheckClosure(aMesh).IsWatertight());
    const MeshChecks::Admesh anAdmesh = MeshChecks::RunAdmesh(anOut);
    ASSERT_TRUE(anAdmesh.IsRun) << anAdmesh.Output.toStdString();
    EXPECT_EQ(0, anAdmesh.NbDisconnectedFacets);
    EXPECT_LT(std::abs(anAdmesh.Volume - aRow.Volume) / aRow.Volume, aRow.RelativeTolerance) << anAdmesh.Volume;
  }
}
