// Lines, planes, conics and quadrics: distances, implicit equations,
// transformations of their radii and the refusals of invalid data.
#include <ElSLib.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
  const gp_Ax3 THE_POS(gp_Pnt(1, 2, -1), gp_Dir(0, 1, 2), gp_Dir(1, 0, 0));

  Standard_Real evalQuadric(const Standard_Real (&theC)[10], const gp_Pnt& theP)
  {
    const Standard_Real x = theP.X(), y = theP.Y(), z = theP.Z();
    return theC[0] * x * x + theC[1] * y * y + theC[2] * z * z
         + 2.0 * (theC[3] * x * y + theC[4] * x * z + theC[5] * y * z)
         + 2.0 * (theC[6] * x + theC[7] * y + theC[8] * z) + theC[9];
  }

  struct QuadricCase
  {
    const char* Name;
    std::function<void(Standard_Real (&)[10])> Coefficients;
    std::function<gp_Pnt(Standard_Real, Standard_Real)> Value;
    gp_Pnt Outside;
  };

  const QuadricCase THE_QUADRICS[] = {
    { "Sphere",
      [](Standard_Real (&c)[10]) { gp_Sphere(THE_POS, 3.0).Coefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]); },
      [](Standard_Real u, Standard_Real v) { return ElSLib::Value(u, v, gp_Sphere(THE_POS, 3.0)); }, gp_Pnt(10, 10, 10) },
    { "Cylinder",
      [](Standard_Real (&c)[10]) { gp_Cylinder(THE_POS, 2.0).Coefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]); },
      [](Standard_Real u, Standard_Real v) { return ElSLib::Value(u, v, gp_Cylinder(THE_POS, 2.0)); }, gp_Pnt(1, 2, -1) },
    { "Cone",
      [](Standard_Real (&c)[10]) { gp_Cone(THE_POS, 0.5, 1.0).Coefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]); },
      [](Standard_Real u, Standard_Real v) { return ElSLib::Value(u, v, gp_Cone(THE_POS, 0.5, 1.0)); }, gp_Pnt(1, 2, -1) },
  };

  class gp_QuadricTest : public testing::TestWithParam<QuadricCase> {};
}

TEST_P(gp_QuadricTest, SurfacePointsSatisfyTheEquation)
{
  const QuadricCase& aCase = GetParam();
  Standard_Real aC[10];
  aCase.Coefficients(aC);
  for (const Standard_Real aU : { 0.0, 1.0, 2.5, 5.0 })
    for (const Standard_Real aV : { -1.0, 0.0, 0.7 })
      EXPECT_NEAR(0.0, evalQuadric(aC, aCase.Value(aU, aV)), 1e-12) << aU << ", " << aV;
  EXPECT_GT(std::fabs(evalQuadric(aC, aCase.Outside)), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Table, gp_QuadricTest, testing::ValuesIn(THE_QUADRICS),
                         [](const testing::TestParamInfo<QuadricCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(gp_LinTest, DistancesAndNormal)
{
  const gp_Lin aL(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 0));
  EXPECT_DOUBLE_EQ(5.0, aL.Distance(gp_Pnt(7, 3, 5)));
  EXPECT_DOUBLE_EQ(25.0, aL.SquareDistance(gp_Pnt(-7, 3, 5)));
  EXPECT_TRUE(aL.Contains(gp_Pnt(100, 0, 1 + 1e-8), 1e-7));
  // Skew lines, parallel lines and intersecting lines.
  EXPECT_NEAR(2.0, aL.Distance(gp_Lin(gp_Pnt(0, 0, 3), gp_Dir(0, 1, 0))), 1e-15);
  EXPECT_NEAR(5.0, aL.Distance(gp_Lin(gp_Pnt(9, 3, 5), gp_Dir(-1, 0, 0))), 1e-15);
  EXPECT_NEAR(0.0, aL.Distance(gp_Lin(gp_Pnt(4, 0, 1), gp_Dir(0, 1, 1))), 1e-15);

  // The normal through a point goes from the line to the point.
  const gp_Lin aN = aL.Normal(gp_Pnt(3, 0, 4));
  EXPECT_TRUE(aN.Direction().IsEqual(gp_Dir(0, 0, 1), 1e-15));
  EXPECT_TRUE(aN.Location().IsEqual(gp_Pnt(3, 0, 4), 0.0));
  try
  {
    aL.Normal(gp_Pnt(0, 0, 1));
    FAIL();
  }
  catch (const Standard_ConstructionError& theErr)
  {
    EXPECT_STREQ("gp_Dir() - input vector has zero norm", theErr.GetMessageString());
  }
  try
  {
    aL.Normal(gp_Pnt(5, 0, 1));
    FAIL();
  }
  catch (const Standard_ConstructionError& theErr)
  {
    EXPECT_STREQ("gp_Dir::CrossCrossed() - result vector has zero norm", theErr.GetMessageString());
  }
}

TEST(gp_PlnTest, CoefficientsAndConstruction)
{
  const gp_Pln aPln(1.0, 2.0, 2.0, -6.0);
  Standard_Real aA, aB, aC, aD;
  aPln.Coefficients(aA, aB, aC, aD);
  EXPECT_NEAR(1.0 / 3, aA, 1e-15);
  EXPECT_NEAR(2.0 / 3, aB, 1e-15);
  EXPECT_NEAR(2.0 / 3, aC, 1e-15);
  EXPECT_NEAR(-2.0, aD, 1e-15);
  EXPECT_NEAR(2.0, aPln.Distance(gp::Origin()), 1e-15);
  EXPECT_NEAR(0.0, aPln.Distance(aPln.Location()), 1e-15);
  EXPECT_TRUE(aPln.Contains(gp_Pnt(6, 0, 0), 1e-12));

  // A left-handed plane reports the normal of its right-handed equivalent.
  gp_Pln aFlipped(gp_Ax3(gp_Pnt(0, 0, 5), gp::DZ(), gp::DX()));
  aFlipped.UReverse();
  EXPECT_FALSE(aFlipped.Direct());
  aFlipped.Coefficients(aA, aB, aC, aD);
  EXPECT_DOUBLE_EQ(-1.0, aC);
  EXPECT_DOUBLE_EQ(5.0, aD);

  EXPECT_NEAR(0.0, aPln.Distance(gp_Lin(gp::Origin(), gp::DX())), 1e-15);
  EXPECT_NEAR(2.0, aPln.Distance(gp_Lin(gp::Origin(), gp_Dir(0, 1, -1))), 1e-15);
  EXPECT_THROW(gp_Pln(0.0, 0.0, 0.0, 1.0), Standard_ConstructionError);
}

TEST(gp_ConicTest, TransformationsScaleRadiiAndMoveFrames)
{
  gp_Trsf aT;
  aT.SetScale(gp_Pnt(1, 1, 1), -2.0);
  const gp_Circ aCirc = gp_Circ(gp::XOY(), 3.0).Transformed(aT);
  EXPECT_DOUBLE_EQ(6.0, aCirc.Radius());
  EXPECT_TRUE(aCirc.Location().IsEqual(gp_Pnt(3, 3, 3), 1e-15));

  const gp_Elips anElips = gp_Elips(gp::XOY(), 4.0, 2.0).Translated(gp_Vec(1, 0, 0));
  EXPECT_TRUE(anElips.Focus1().IsEqual(gp_Pnt(1 + std::sqrt(12.0), 0, 0), 1e-14));
  EXPECT_NEAR(std::sqrt(12.0) / 4.0, anElips.Eccentricity(), 1e-15);
  EXPECT_NEAR(4.0 / (std::sqrt(12.0) / 4.0) + 1.0, anElips.Directrix1().Location().X(), 1e-14);

  const gp_Sphere aSphere = gp_Sphere(THE_POS, 2.0).Rotated(gp::OZ(), M_PI / 2);
  EXPECT_DOUBLE_EQ(2.0, aSphere.Radius());
  EXPECT_TRUE(aSphere.Location().IsEqual(gp_Pnt(-2, 1, -1), 1e-14));
  EXPECT_NEAR(4.0 / 3.0 * M_PI * 8.0, aSphere.Volume(), 1e-12);

  const gp_Torus aTorus = gp_Torus(THE_POS, 5.0, 1.0).Scaled(gp::Origin(), 0.5);
  EXPECT_DOUBLE_EQ(2.5, aTorus.MajorRadius());
  EXPECT_DOUBLE_EQ(0.5, aTorus.MinorRadius());

  // Apex of a cone: where the radius R + v sin a vanishes.
  const gp_Cone aCone(THE_POS, 0.5, 1.0);
  const gp_Pnt anApex = aCone.Apex();
  EXPECT_TRUE(anApex.IsEqual(ElSLib::Value(0.0, -1.0 / std::sin(0.5), aCone), 1e-13));

  const gp_Hypr aHypr(gp::XOY(), 3.0, 4.0);
  EXPECT_DOUBLE_EQ(5.0 / 3.0, aHypr.Eccentricity());
  EXPECT_TRUE(aHypr.Asymptote1().Direction().IsEqual(gp_Dir(3, 4, 0), 1e-15));
  EXPECT_TRUE(aHypr.OtherBranch().Position().XDirection().IsEqual(gp_Dir(-1, 0, 0), 0.0));

  // A parabola from directrix and focus has its apex halfway and opens towards the focus.
  const gp_Parab aParab(gp_Ax1(gp_Pnt(0, -1, 0), gp::DX()), gp_Pnt(0, 1, 0));
  EXPECT_DOUBLE_EQ(1.0, aParab.Focal());
  EXPECT_TRUE(aParab.Location().IsEqual(gp::Origin(), 1e-15));
  EXPECT_TRUE(aParab.Focus().IsEqual(gp_Pnt(0, 1, 0), 1e-15));
}

TEST(gp_ConicTest, InvalidDataIsRefused)
{
  EXPECT_THROW(gp_Circ(gp::XOY(), -1.0), Standard_ConstructionError);
  EXPECT_THROW(gp_Elips(gp::XOY(), 1.0, 2.0), Standard_ConstructionError);
  EXPECT_THROW(gp_Hypr(gp::XOY(), -1.0, 2.0), Standard_ConstructionError);
  EXPECT_THROW(gp_Parab(gp::XOY(), -0.1), Standard_ConstructionError);
  EXPECT_THROW(gp_Sphere(gp_Ax3(), std::nan("")), Standard_ConstructionError);
  EXPECT_THROW(gp_Cone(gp_Ax3(), 0.0, 1.0), Standard_ConstructionError);
  EXPECT_THROW(gp_Cone(gp_Ax3(), M_PI / 2, 1.0), Standard_ConstructionError);
  EXPECT_THROW(gp_Torus(gp_Ax3(), 1.0, -1.0), Standard_ConstructionError);
  EXPECT_THROW(gp_Lin2d(0.0, 0.0, 1.0), Standard_ConstructionError);
}

TEST(gp_Lin2dTest, EquationRoundTrip)
{
  // u - v = 0: the diagonal.
  const gp_Lin2d aDiag(1.0, -1.0, 0.0);
  EXPECT_NEAR(0.0, aDiag.Distance(gp_Pnt2d(3, 3)), 1e-15);
  Standard_Real aA, aB, aC;
  const gp_Lin2d aLine(3.0, 4.0, -10.0);
  aLine.Coefficients(aA, aB, aC);
  EXPECT_NEAR(0.6, aA, 1e-15);
  EXPECT_NEAR(0.8, aB, 1e-15);
  EXPECT_NEAR(-2.0, aC, 1e-15);
  EXPECT_NEAR(2.0, aLine.Distance(gp_Pnt2d(0, 0)), 1e-15);
  // Mirroring in the diagonal swaps the coordinates.
  EXPECT_TRUE(gp_Pnt2d(2, 5).Mirrored(aDiag.Position()).IsEqual(gp_Pnt2d(5, 2), 1e-14));
  EXPECT_NEAR(3.0, aLine.Distance(aLine.Translated(gp_Vec2d(1.8, 2.4))), 1e-14);
}
