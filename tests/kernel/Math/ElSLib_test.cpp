// Elementary surfaces: parameters of surface points read back, derivatives
// against finite differences, and iso-curves through the surface points.
#include <ElCLib.hxx>
#include <ElSLib.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
  const gp_Ax3 THE_POS(gp_Pnt(1, 2, -1), gp_Dir(0, 1, 2), gp_Dir(1, 0, 0));

  gp_Ax3 indirect()
  {
    gp_Ax3 anAx = THE_POS;
    anAx.YReverse();
    return anAx;
  }

  struct SurfaceCase
  {
    const char* Name;
    std::function<void(Standard_Real, Standard_Real, gp_Pnt&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&)> D2;
    std::function<void(const gp_Pnt&, Standard_Real&, Standard_Real&)> Parameters;
    std::function<gp_Circ(Standard_Real)> VIso; // null when a V iso is a line
    std::vector<std::pair<Standard_Real, Standard_Real>> UV;
  };

  const std::vector<SurfaceCase>& surfaces()
  {
    static const gp_Cylinder THE_CYL(THE_POS, 2.0);
    static const gp_Cone THE_CONE(THE_POS, 0.4, 1.5);
    static const gp_Cone THE_STEEP_CONE(indirect(), -1.2, 0.5);
    static const gp_Sphere THE_SPHERE(THE_POS, 3.0);
    static const gp_Torus THE_TORUS(indirect(), 5.0, 1.0);
    static const std::vector<SurfaceCase> THE_CASES = {
      { "Cylinder",
        [](Standard_Real u, Standard_Real v, gp_Pnt& p, gp_Vec& vu, gp_Vec& vv, gp_Vec& vuu, gp_Vec& vvv, gp_Vec& vuv) {
          ElSLib::D2(u, v, THE_CYL, p, vu, vv, vuu, vvv, vuv);
        },
        [](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(THE_CYL, p, u, v); },
        [](Standard_Real v) { return ElSLib::CylinderVIso(THE_CYL.Position(), THE_CYL.Radius(), v); },
        { { 0.0, 0.0 }, { 1.0, -3.0 }, { 5.0, 10.0 } } },
      { "Cone",
        [](Standard_Real u, Standard_Real v, gp_Pnt& p, gp_Vec& vu, gp_Vec& vv, gp_Vec& vuu, gp_Vec& vvv, gp_Vec& vuv) {
          ElSLib::D2(u, v, THE_CONE, p, vu, vv, vuu, vvv, vuv);
        },
        [](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(THE_CONE, p, u, v); },
        [](Standard_Real v) {
          return ElSLib::ConeVIso(THE_CONE.Position(), THE_CONE.RefRadius(), THE_CONE.SemiAngle(), v);
        },
        // v = -5 lies beyond the apex (radius 1.5 + v sin 0.4 < 0).
        { { 0.5, 0.0 }, { 2.0, 3.0 }, { 4.0, -1.0 }, { 1.0, -5.0 } } },
      { "SteepConeIndirect",
        [](Standard_Real u, Standard_Real v, gp_Pnt& p, gp_Vec& vu, gp_Vec& vv, gp_Vec& vuu, gp_Vec& vvv, gp_Vec& vuv) {
          ElSLib::D2(u, v, THE_STEEP_CONE, p, vu, vv, vuu, vvv, vuv);
        },
        [](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(THE_STEEP_CONE, p, u, v); },
        [](Standard_Real v) {
          return ElSLib::ConeVIso(THE_STEEP_CONE.Position(), THE_STEEP_CONE.RefRadius(), THE_STEEP_CONE.SemiAngle(), v);
        },
        { { 0.5, 0.1 }, { 3.0, -0.3 }, { 5.0, 2.0 } } },
      { "Sphere",
        [](Standard_Real u, Standard_Real v, gp_Pnt& p, gp_Vec& vu, gp_Vec& vv, gp_Vec& vuu, gp_Vec& vvv, gp_Vec& vuv) {
          ElSLib::D2(u, v, THE_SPHERE, p, vu, vv, vuu, vvv, vuv);
        },
        [](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(THE_SPHERE, p, u, v); },
        [](Standard_Real v) { return ElSLib::SphereVIso(THE_SPHERE.Position(), THE_SPHERE.Radius(), v); },
        { { 0.0, 0.0 }, { 1.0, 1.2 }, { 6.0, -1.5 }, { 3.0, -0.2 } } },
      { "TorusIndirect",
        [](Standard_Real u, Standard_Real v, gp_Pnt& p, gp_Vec& vu, gp_Vec& vv, gp_Vec& vuu, gp_Vec& vvv, gp_Vec& vuv) {
          ElSLib::D2(u, v, THE_TORUS, p, vu, vv, vuu, vvv, vuv);
        },
        [](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(THE_TORUS, p, u, v); },
        [](Standard_Real v) {
          return ElSLib::TorusVIso(THE_TORUS.Position(), THE_TORUS.MajorRadius(), THE_TORUS.MinorRadius(), v);
        },
        { { 0.0, 0.0 }, { 1.0, 2.0 }, { 4.0, 4.0 }, { 6.2, 6.2 } } },
    };
    return THE_CASES;
  }

  class ElSLib_Surface : public testing::TestWithParam<SurfaceCase> {};

  gp_Pnt valueOf(const SurfaceCase& theCase, const Standard_Real theU, const Standard_Real theV)
  {
    gp_Pnt aP;
    gp_Vec aVu, aVv, aVuu, aVvv, aVuv;
    theCase.D2(theU, theV, aP, aVu, aVv, aVuu, aVvv, aVuv);
    return aP;
  }
}

TEST_P(ElSLib_Surface, ParametersRoundTrip)
{
  const SurfaceCase& aCase = GetParam();
  for (const auto& aUV : aCase.UV)
  {
    Standard_Real aU = 0.0, aV = 0.0;
    aCase.Parameters(valueOf(aCase, aUV.first, aUV.second), aU, aV);
    // Compare as points: for the periodic parameters only the value modulo 2 PI is fixed.
    EXPECT_TRUE(valueOf(aCase, aU, aV).IsEqual(valueOf(aCase, aUV.first, aUV.second), 1e-12)) << aUV.first << ", " << aUV.second;
    EXPECT_NEAR(0.0, std::remainder(aU - aUV.first, 2 * M_PI), 1e-12);
    EXPECT_GE(aU, 0.0);
    EXPECT_LT(aU, 2 * M_PI);
  }
}

TEST_P(ElSLib_Surface, DerivativesMatchFiniteDifferences)
{
  const SurfaceCase& aCase = GetParam();
  const Standard_Real aH = 1e-5;
  for (const auto& aUV : aCase.UV)
  {
    const Standard_Real aU = aUV.first, aV = aUV.second;
    gp_Pnt aP;
    gp_Vec aVu, aVv, aVuu, aVvv, aVuv;
    aCase.D2(aU, aV, aP, aVu, aVv, aVuu, aVvv, aVuv);
    gp_Pnt aPu1, aPu2, aPv1, aPv2;
    gp_Vec aVu1, aVv1, aVu2, aVv2, aDummy1, aDummy2, aDummy3;
    aCase.D2(aU + aH, aV, aPu1, aVu1, aVv1, aDummy1, aDummy2, aDummy3);
    aCase.D2(aU - aH, aV, aPu2, aVu2, aVv2, aDummy1, aDummy2, aDummy3);
    EXPECT_NEAR(0.0, (gp_Vec(aPu2, aPu1) / (2 * aH) - aVu).Magnitude(), 1e-6);
    EXPECT_NEAR(0.0, ((aVu1 - aVu2) / (2 * aH) - aVuu).Magnitude(), 1e-6);
    EXPECT_NEAR(0.0, ((aVv1 - aVv2) / (2 * aH) - aVuv).Magnitude(), 1e-6);
    gp_Vec aVuA, aVvA, aVuB, aVvB;
    aCase.D2(aU, aV + aH, aPv1, aVuA, aVvA, aDummy1, aDummy2, aDummy3);
    aCase.D2(aU, aV - aH, aPv2, aVuB, aVvB, aDummy1, aDummy2, aDummy3);
    EXPECT_NEAR(0.0, (gp_Vec(aPv2, aPv1) / (2 * aH) - aVv).Magnitude(), 1e-6);
    EXPECT_NEAR(0.0, ((aVvA - aVvB) / (2 * aH) - aVvv).Magnitude(), 1e-6);
  }
}

TEST_P(ElSLib_Surface, VIsoCirclePassesThroughSurfacePoints)
{
  const SurfaceCase& aCase = GetParam();
  for (const auto& aUV : aCase.UV)
  {
    const gp_Circ anIso = aCase.VIso(aUV.second);
    EXPECT_TRUE(ElCLib::Value(aUV.first, anIso).IsEqual(valueOf(aCase, aUV.first, aUV.second), 1e-12))
      << aUV.first << ", " << aUV.second;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ElSLib_Surface, testing::ValuesIn(surfaces()),
                         [](const testing::TestParamInfo<SurfaceCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(ElSLib_Test, PlaneParametersAndIsos)
{
  const gp_Pln aPln(THE_POS);
  Standard_Real aU = 0.0, aV = 0.0;
  const gp_Pnt aP = ElSLib::Value(2.0, -3.0, aPln);
  ElSLib::Parameters(aPln, aP, aU, aV);
  EXPECT_NEAR(2.0, aU, 1e-14);
  EXPECT_NEAR(-3.0, aV, 1e-14);
  // A point off the plane gets the parameters of its projection.
  ElSLib::PlaneParameters(THE_POS, aP.Translated(gp_Vec(THE_POS.Direction()) * 7.0), aU, aV);
  EXPECT_NEAR(2.0, aU, 1e-14);
  EXPECT_NEAR(-3.0, aV, 1e-14);
  EXPECT_TRUE(ElCLib::Value(-3.0, ElSLib::PlaneUIso(THE_POS, 2.0)).IsEqual(aP, 1e-14));
  EXPECT_TRUE(ElCLib::Value(2.0, ElSLib::PlaneVIso(THE_POS, -3.0)).IsEqual(aP, 1e-14));
}

TEST(ElSLib_Test, UIsosPassThroughSurfacePoints)
{
  const gp_Sphere aSphere(THE_POS, 2.0);
  const gp_Torus aTorus(THE_POS, 4.0, 1.0);
  const gp_Cylinder aCyl(THE_POS, 1.0);
  const gp_Cone aCone(THE_POS, 0.3, 2.0);
  for (const Standard_Real aU : { 0.0, 1.0, 3.5 })
    for (const Standard_Real aV : { -1.0, 0.0, 0.5 })
    {
      EXPECT_TRUE(ElCLib::Value(aV, ElSLib::SphereUIso(THE_POS, 2.0, aU)).IsEqual(ElSLib::Value(aU, aV, aSphere), 1e-13));
      EXPECT_TRUE(ElCLib::Value(aV, ElSLib::TorusUIso(THE_POS, 4.0, 1.0, aU)).IsEqual(ElSLib::Value(aU, aV, aTorus), 1e-13));
      EXPECT_TRUE(ElCLib::Value(aV, ElSLib::CylinderUIso(THE_POS, 1.0, aU)).IsEqual(ElSLib::Value(aU, aV, aCyl), 1e-13));
      EXPECT_TRUE(ElCLib::Value(aV, ElSLib::ConeUIso(THE_POS, 2.0, 0.3, aU)).IsEqual(ElSLib::Value(aU, aV, aCone), 1e-13));
    }
}
