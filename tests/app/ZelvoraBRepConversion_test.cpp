#include "AppTestTools.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AppTestTools::runZelvora;

namespace
{
  //! A B-Rep file of two faces; with theIsMeshed both carry a triangulation.
  QString writeBRep(const QString& thePath, bool theIsMeshed)
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (int aFaceIter = 0; aFaceIter < 2; ++aFaceIter)
    {
      TopoDS_Face aFace;
      if (theIsMeshed)
      {
        quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(3, 1, Standard_False);
        aTris->SetNode(1, gp_Pnt(0, 0, aFaceIter));
        aTris->SetNode(2, gp_Pnt(1, 0, aFaceIter));
        aTris->SetNode(3, gp_Pnt(0, 1, aFaceIter));
        aTris->SetTriangle(1, Poly_Triangle(1, 2, 3));
        aBuilder.MakeFace(aFace, aTris);
      }
      else
      {
        aBuilder.MakeFace(aFace);
      }
      aBuilder.Add(aCompound, aFace);
    }
    EXPECT_TRUE(BRepTools::Write(aCompound, TCollection_AsciiString(thePath.toUtf8().constData())));
    return thePath;
  }
}

TEST(ZelvoraBRepConversionTest, FacesWithoutTriangulationFailMeshOutputsOnly)
{
  QTemporaryDir aDir;
  const QString aBRep = writeBRep(aDir.path() + "/faces.brep", false);

  // B-Rep outputs keep the shapes as they are: no meshing needed.
  const AppTestTools::RunResult aKept = runZelvora({"--batch", "--in", aBRep, "--out", aDir.path() + "/faces.xbf"});
  EXPECT_EQ(aKept.ExitCode, 0) << aKept.Out.toStdString() << aKept.Err.toStdString();
  EXPECT_TRUE(QFile::exists(aDir.path() + "/faces.xbf"));

  // A mesh output needs the B-Rep mesher: a clear failure, and the B-Rep
  // output beside it is still written.
  const QString aLog = aDir.path() + "/mesh.log";
  const AppTestTools::RunResult aMeshed =
    runZelvora({"--batch", "--in", aBRep, "--out", aDir.path() + "/faces.stl", aDir.path() + "/again.brep", aLog});
  EXPECT_EQ(aMeshed.ExitCode, 1);
  EXPECT_FALSE(QFile::exists(aDir.path() + "/faces.stl"));
  EXPECT_TRUE(QFile::exists(aDir.path() + "/again.brep"));
  QFile aFile(aLog);
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  const QString aText = QString::fromUtf8(aFile.readAll());
  EXPECT_TRUE(aText.contains("    !! FAIL  ")) << aText.toStdString();
  // Faces with neither a surface nor triangles: no mesher can mesh them.
  EXPECT_TRUE(aText.contains("the B-Rep mesher is not part of this build")
              || aText.contains("2 faces could not be meshed"))
    << aText.toStdString();

  // Without --batch nothing was written for the viewer to show but the B-Rep.
  const AppTestTools::RunResult aShown = runZelvora({aBRep, "--out", aDir.path() + "/faces2.stl", aDir.path() + "/shown.brep"});
  EXPECT_EQ(aShown.ExitCode, 0);
  EXPECT_TRUE(aShown.Out.contains("the result is in '" + aDir.path() + "/shown.brep'")) << aShown.Out.toStdString();
}
