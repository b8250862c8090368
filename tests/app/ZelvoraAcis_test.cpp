// ACIS files through the batch road: SAT text and SAB bytes convert to STL
// meshes whose volume admesh confirms.
#include "AppTestTools.h"
#include "MeshChecks.hxx"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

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
    // The torus of radii 32 and 10 of a DXF sample's ACIS text (version 400).
    { "torus", QString(ZELVORA_TEST_DATA) + "/acis/torus_r2000.sat", 2.0 * M_PI * M_PI * 32.0 * 100.0, 0.02 },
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

// A face the translator leaves out (its surface kind is not translated)
// makes the read partial: the run names the face, writes nothing and fails.
TEST(ZelvoraAcis, FaceLeftOutFailsTheConversion)
{
  QFile aSource(QString(ZELVORA_SAMPLES) + "/acis/prism.sat");
  ASSERT_TRUE(aSource.open(QIODevice::ReadOnly));
  QByteArray aText = aSource.readAll();
  const int aPlane = aText.indexOf("plane-surface");
  ASSERT_GE(aPlane, 0);
  aText.replace(aPlane, int(std::strlen("plane-surface")), "spline-surface");
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  QFile anInput(aDir.path() + "/prism.sat");
  ASSERT_TRUE(anInput.open(QIODevice::WriteOnly));
  anInput.write(aText);
  anInput.close();
  const QString anOut = aDir.path() + "/prism.stl";
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "-i", anInput.fileName(), "-o", anOut});
  EXPECT_EQ(1, aRun.ExitCode);
  EXPECT_TRUE(aRun.Out.contains("is read only in part: 1 entity holding geometry could not be read"))
    << aRun.Out.toStdString();
  EXPECT_FALSE(QFile::exists(anOut));
}
