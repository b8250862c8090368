// Local properties of faces: point, derivatives up to the order asked,
// normals (placed with the face, defined at poles and apexes as the limit
// of the normals around when the second order is asked), curvatures and
// their directions, and the refusals of what was not asked or is not defined.
#include <BRepLProp_SLProps.hxx>
#include <BRep_Builder.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  BRepAdaptor_Surface faceOf(const quorvane::handle<Geom_Surface>& theS, const gp_Trsf& theT = gp_Trsf())
  {
    BRep_Builder aB;
    TopoDS_Face aFace;
    aB.MakeFace(aFace, theS, TopLoc_Location(theT), 1e-7);
    return BRepAdaptor_Surface(aFace);
  }
}

TEST(BRepLProp_SLPropsTest, CurvaturesOfPlaneCylinderSphereAndTorus)
{
  const Standard_Real aTol = 1e-12;
  {
    BRepLProp_SLProps aProps(faceOf(new Geom_Plane(gp_Ax3())), 0.3, -2.0, 2, 1e-12);
    EXPECT_TRUE(aProps.Normal().IsEqual(gp_Dir(0, 0, 1), aTol));
    EXPECT_NEAR(aProps.MaxCurvature(), 0.0, aTol);
    EXPECT_NEAR(aProps.GaussianCurvature(), 0.0, aTol);
    EXPECT_TRUE(aProps.IsUmbilic());
  }
  {
    BRepLProp_SLProps aProps(faceOf(new Geom_CylindricalSurface(gp_Ax3(), 2.0)), 0.0, 1.0, 2, 1e-12);
    EXPECT_TRUE(aProps.Normal().IsEqual(gp_Dir(1, 0, 0), aTol));
    // Curvatures signed against the normal: the circle bends away from it.
    EXPECT_NEAR(aProps.MaxCurvature(), 0.0, aTol);
    EXPECT_NEAR(aProps.MinCurvature(), -0.5, aTol);
    EXPECT_NEAR(aProps.MeanCurvature(), -0.25, aTol);
    gp_Dir aMax, aMin;
    aProps.CurvatureDirections(aMax, aMin);
    EXPECT_TRUE(aMax.IsParallel(gp_Dir(0, 0, 1), aTol));
    EXPECT_TRUE(aMin.IsParallel(gp_Dir(0, 1, 0), aTol));
    EXPECT_FALSE(aProps.IsUmbilic());
  }
  {
    BRepLProp_SLProps aProps(faceOf(new Geom_SphericalSurface(gp_Ax3(), 4.0)), 1.0, 0.5, 2, 1e-12);
    EXPECT_NEAR(aProps.MaxCurvature(), -0.25, aTol);
    EXPECT_NEAR(aProps.GaussianCurvature(), 1.0 / 16.0, aTol);
    EXPECT_TRUE(aProps.IsUmbilic());
    EXPECT_TRUE(aProps.Normal().IsEqual(gp_Dir(aProps.Value().XYZ()), aTol));
  }
  {
    // On the outer equator of a torus: -1/r across, -1/(R + r) along.
    BRepLProp_SLProps aProps(faceOf(new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.0)), 0.0, 0.0, 2, 1e-12);
    EXPECT_NEAR(aProps.MinCurvature(), -1.0, aTol);
    EXPECT_NEAR(aProps.MaxCurvature(), -1.0 / 6.0, aTol);
  }
}

TEST(BRepLProp_SLPropsTest, PlacedWithTheFace)
{
  gp_Trsf aT;
  aT.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), M_PI / 2);
  aT.SetTranslationPart(gp_Vec(0, 0, 7));
  BRepLProp_SLProps aProps(faceOf(new Geom_Plane(gp_Ax3()), aT), 1, 1e-12);
  aProps.SetParameters(2.0, 3.0);
  EXPECT_NEAR(aProps.Value().Distance(gp_Pnt(2, 0, 10)), 0.0, 1e-12);
  EXPECT_TRUE(aProps.Normal().IsEqual(gp_Dir(0, -1, 0), 1e-12));
  gp_Dir aTu, aTv;
  aProps.TangentU(aTu);
  aProps.TangentV(aTv);
  EXPECT_TRUE(aTu.IsEqual(gp_Dir(1, 0, 0), 1e-12));
  EXPECT_TRUE(aTv.IsEqual(gp_Dir(0, 0, 1), 1e-12));
  // Properties follow new parameters.
  aProps.SetParameters(0.0, 0.0);
  EXPECT_NEAR(aProps.Value().Distance(gp_Pnt(0, 0, 7)), 0.0, 1e-12);
}

TEST(BRepLProp_SLPropsTest, NormalsAtPolesAndApexes)
{
  const BRepAdaptor_Surface aSphere = faceOf(new Geom_SphericalSurface(gp_Ax3(), 2.0));
  // Order 1: D1U vanishes at the pole, no normal.
  BRepLProp_SLProps aFirst(aSphere, 0.4, M_PI / 2, 1, 1e-12);
  EXPECT_FALSE(aFirst.IsNormalDefined());
  EXPECT_THROW(aFirst.Normal(), Standard_DomainError);
  EXPECT_FALSE(aFirst.IsTangentUDefined());
  // Order 2: the limit of the normals around, outwards at both poles.
  for (const Standard_Real aV : { M_PI / 2, -M_PI / 2 })
  {
    BRepLProp_SLProps aSecond(aSphere, 0.4, aV, 2, 1e-12);
    ASSERT_TRUE(aSecond.IsNormalDefined()) << aV;
    EXPECT_TRUE(aSecond.Normal().IsEqual(gp_Dir(0, 0, aV > 0.0 ? 1.0 : -1.0), 1e-12)) << aV;
    EXPECT_FALSE(aSecond.IsCurvatureDefined());
    EXPECT_THROW(aSecond.MaxCurvature(), Standard_DomainError);
    // Every u derivative vanishes at a pole: no tangent along u there.
    EXPECT_FALSE(aSecond.IsTangentUDefined());
    EXPECT_TRUE(aSecond.IsTangentVDefined());
  }
  // A cone's apex on the face's side of it: the normal of the ruling.
  const Standard_Real anAngle = 0.5, aRadius = 1.0, anApexV = -aRadius / std::sin(anAngle);
  const quorvane::handle<Geom_Surface> aCone = new Geom_RectangularTrimmedSurface(
    new Geom_ConicalSurface(gp_Ax3(), anAngle, aRadius), anApexV, anApexV + 3.0, Standard_False);
  const BRepAdaptor_Surface aConeFace = faceOf(aCone);
  BRepLProp_SLProps anApex(aConeFace, 1.1, anApexV, 2, 1e-12);
  BRepLProp_SLProps aNear(aConeFace, 1.1, anApexV + 1e-6, 2, 1e-12);
  ASSERT_TRUE(anApex.IsNormalDefined());
  EXPECT_TRUE(anApex.Normal().IsEqual(aNear.Normal(), 1e-9));
}

TEST(BRepLProp_SLPropsTest, OnlyWhatTheOrderAllows)
{
  const BRepAdaptor_Surface aFace = faceOf(new Geom_CylindricalSurface(gp_Ax3(), 1.0));
  BRepLProp_SLProps aZero(aFace, 0.0, 0.0, 0, 1e-12);
  EXPECT_NEAR(aZero.Value().X(), 1.0, 1e-15);
  EXPECT_THROW(aZero.D1U(), Standard_DomainError);
  EXPECT_THROW(aZero.IsNormalDefined(), Standard_DomainError);
  BRepLProp_SLProps aOne(aFace, 0.0, 0.0, 1, 1e-12);
  EXPECT_NEAR(aOne.D1U().Magnitude(), 1.0, 1e-15);
  EXPECT_THROW(aOne.D2U(), Standard_DomainError);
  EXPECT_THROW(aOne.DUV(), Standard_DomainError);
  EXPECT_THROW(aOne.IsCurvatureDefined(), Standard_DomainError);
  BRepLProp_SLProps aTwo(aFace, 0.0, 0.0, 2, 1e-12);
  EXPECT_NEAR(aTwo.D2U().Magnitude(), 1.0, 1e-15);
  EXPECT_NEAR(aTwo.D2V().Magnitude(), 0.0, 1e-15);
  EXPECT_THROW(BRepLProp_SLProps(aFace, 0.0, 0.0, 3, 1e-12), Standard_OutOfRange);
  // A resolution above the normal's length makes it undefined.
  BRepLProp_SLProps aCoarse(aFace, 0.0, 0.0, 1, 2.0);
  EXPECT_FALSE(aCoarse.IsNormalDefined());
  BRepLProp_SLProps aLater(1, 1e-12);
  aLater.SetSurface(aFace);
  aLater.SetParameters(M_PI / 2, 0.0);
  EXPECT_TRUE(aLater.Normal().IsEqual(gp_Dir(0, 1, 0), 1e-15));
}
