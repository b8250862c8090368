#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace AcisTest;

// The prism of ezdxf's exploration data: planes and straights only. The
// figures are those that ezdxf's mesh of the body gives.
TEST(AcisData_AcisToQuorvane, PrismIsOneValidSolid)
{
  const Measures aPrism = Measure(ReadShape(ReadFile(SamplePath("prism.sat"))));
  EXPECT_EQ(1, aPrism.NbSolids);
  EXPECT_EQ(10, aPrism.NbFaces);
  EXPECT_EQ(16, aPrism.NbEdges);
  EXPECT_EQ(8, aPrism.NbVertices);
  EXPECT_TRUE(aPrism.IsValid);
  EXPECT_LT(Relative(aPrism.Volume, 20.49338917), 1e-9) << aPrism.Volume;
  EXPECT_LT(Relative(aPrism.Area, 53.64212868), 1e-9) << aPrism.Area;
}

// The ACIS text and bytes of the two DXF samples: a torus placed by the
// body's transform, and a sphere.
TEST(AcisData_AcisToQuorvane, TorusAndSphereOfDrawings)
{
  const TopoDS_Shape aTorus = ReadShape(ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/torus_r2000.sat"));
  const Measures aTorusMeasures = Measure(aTorus);
  EXPECT_EQ(1, aTorusMeasures.NbSolids);
  EXPECT_TRUE(aTorusMeasures.IsValid);
  EXPECT_LT(Relative(aTorusMeasures.Volume, 2.0 * M_PI * M_PI * 32.0 * 100.0), 1e-7) << aTorusMeasures.Volume;
  EXPECT_LT(Relative(aTorusMeasures.Area, 4.0 * M_PI * M_PI * 320.0), 1e-7) << aTorusMeasures.Area;
  TopExp_Explorer aFaces(aTorus, TopAbs_FACE);
  ASSERT_TRUE(aFaces.More());
  TopLoc_Location aLocation;
  const quorvane::handle<Geom_ToroidalSurface> aSurface =
    quorvane::handle<Geom_ToroidalSurface>::DownCast(BRep_Tool::Surface(TopoDS::Face(aFaces.Current()), aLocation));
  ASSERT_FALSE(aSurface.IsNull());
  EXPECT_NEAR(32.0, aSurface->MajorRadius(), 1e-9);
  EXPECT_NEAR(10.0, aSurface->MinorRadius(), 1e-9);
  const gp_Pnt aCentre = aSurface->Location().Transformed(aLocation.Transformation());
  EXPECT_LT(aCentre.Distance(gp_Pnt(128.0, 135.0, 0.0)), 1e-9);

  const TopoDS_Shape aSphere = ReadShape(ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/sphere_r2018.sab"));
  const Measures aSphereMeasures = Measure(aSphere);
  EXPECT_EQ(1, aSphereMeasures.NbSolids);
  EXPECT_TRUE(aSphereMeasures.IsValid);
  EXPECT_LT(Relative(aSphereMeasures.Volume, 4.0 / 3.0 * M_PI * 125.0), 1e-7) << aSphereMeasures.Volume;
  EXPECT_LT(Relative(aSphereMeasures.Area, 4.0 * M_PI * 25.0), 1e-7) << aSphereMeasures.Area;
  Bnd_Box aBox;
  BRepBndLib::Add(aSphere, aBox);
  const gp_Pnt aMiddle = aBox.CornerMin().XYZ() * 0.5 + aBox.CornerMax().XYZ() * 0.5;
  EXPECT_LT(aMiddle.Distance(gp_Pnt()), 1e-3);
}
