// Surface normals: D1U x D1V normalised at regular points, its limit at
// poles and apexes, refusals for missing or non-finite input.

#include <BOPTools_AlgoTools3D.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>

#include <gtest/gtest.h>

#include <cmath>

TEST(BOPTools_AlgoTools3D, NormalsAtRegularAndSingularPoints)
{
  const double aPi = M_PI, anAlpha = 0.3;
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    double U, V;
    gp_Dir Expected;
    double Tolerance;
  } aCases[] = {
    {"Plane", new Geom_Plane(gp_Ax3(gp_Pnt(1, 2, 3), gp::DY(), gp::DZ())), 4.0, -7.0, gp::DY(), 1e-15},
    {"Cylinder", new Geom_CylindricalSurface(gp_Ax3(), 2.0), aPi / 3, 5.0, gp_Dir(std::cos(aPi / 3), std::sin(aPi / 3), 0),
     1e-15},
    {"Sphere", new Geom_SphericalSurface(gp_Ax3(), 3.0), 1.0, 0.5,
     gp_Dir(std::cos(0.5) * std::cos(1.0), std::cos(0.5) * std::sin(1.0), std::sin(0.5)), 1e-15},
    {"NorthPole", new Geom_SphericalSurface(gp_Ax3(), 3.0), 2.0, aPi / 2, gp::DZ(), 1e-6},
    {"SouthPole", new Geom_SphericalSurface(gp_Ax3(), 3.0), 0.7, -aPi / 2, -gp::DZ(), 1e-6},
    // The cone's generatrix at u = 0 shrinks to the apex at v = -2 / sin(a).
    {"ConeApex", new Geom_ConicalSurface(gp_Ax3(), anAlpha, 2.0), 0.0, -2.0 / std::sin(anAlpha),
     gp_Dir(std::cos(anAlpha), 0.0, -std::sin(anAlpha)), 1e-6},
    {"Torus", new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.0), aPi, aPi / 2, gp::DZ(), 1e-15},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    gp_Dir aDir(1, 1, 1);
    ASSERT_TRUE(BOPTools_AlgoTools3D::GetNormalToSurface(aCase.Surface, aCase.U, aCase.V, aDir));
    EXPECT_LE(aDir.Angle(aCase.Expected), aCase.Tolerance) << aDir.X() << " " << aDir.Y() << " " << aDir.Z();
  }

  const gp_Dir anUntouched(0.6, 0.8, 0.0);
  gp_Dir aDir = anUntouched;
  EXPECT_FALSE(BOPTools_AlgoTools3D::GetNormalToSurface(nullptr, 0.0, 0.0, aDir));
  EXPECT_FALSE(BOPTools_AlgoTools3D::GetNormalToSurface(new Geom_Plane(gp::XOY()), NAN, 0.0, aDir));
  EXPECT_FALSE(BOPTools_AlgoTools3D::GetNormalToSurface(new Geom_Plane(gp::XOY()), 0.0, INFINITY, aDir));
  EXPECT_TRUE(aDir.IsEqual(anUntouched, 0.0));
}
