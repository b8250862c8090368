#include "AcisProceduralTestTools.h"

#include <AcisData_MakeSurface.h>
#include <AcisGeom_Records.h>
#include <AcisOther_BsData.h>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace AcisTest;

namespace
{
  std::string listed(const std::vector<std::string>& theMessages)
  {
    std::string aList;
    for (const std::string& aMessage : theMessages)
      aList += "\"" + aMessage + "\" ";
    return aList;
  }

  //! The distance from the quarter of the cylinder of radius 2 about the
  //! line (2, y, 2) that the ball sweeps in the corner of the planes z = 0
  //! and x = 0 (x, z <= 2).
  double cornerQuarter(const gp_Pnt& theP)
  {
    return std::abs(std::hypot(theP.X() - 2.0, theP.Z() - 2.0) - 2.0) + std::max(0.0, theP.X() - 2.0)
           + std::max(0.0, theP.Z() - 2.0);
  }

  //! A blend's first support as the curve it touches.
  const char* const THE_PLANE_SUPPORT = "blendsupsur plane 0 0 0 0 0 1 1 0 0 forward_v I I I I blendsupsur";
  const char* const THE_OFFSETS = "F 0 F 4 2 2 no_radius no_radius";
}

// A ball of radius 2 whose centre runs along the line (2, y, 2), rolling
// between the planes z = 0 and x = 0, sweeps the quarter cylinder between
// its contact lines, whatever form its supports and radii take; v runs
// along the path's own range.
TEST(AcisData_MakeRbBlend, RollingBallGivesTheQuarterCylinder)
{
  const struct
  {
    const char* From;
    const char* To;
    const char* Warning;
  } THE_CASES[] = {
    { "", "", nullptr },
    // The contact line on z = 0 given as a curve.
    { THE_PLANE_SUPPORT, "blendsupcur straight 2 0 0 0 1 0 F 0 F 4 blendsupsur", nullptr },
    { THE_OFFSETS, "F 0 F 4 2 -2 no_radius no_radius", "The left and right offsets are different" },
    { THE_OFFSETS, "F 0 F 4 2 2 two_ends 2 2 no_radius", "This number of radii is unsupport" },
    // The sign of an offset tells the side; the radius is its size.
    { THE_OFFSETS, "F 0 F 4 -2 -2 no_radius no_radius", nullptr },
  };
  for (const auto& aCase : THE_CASES)
  {
    // the fixture in its four forms on disk; an edited one as our writer gives them
    const std::vector<std::string> aForms = *aCase.From
                                              ? Forms(EditedFixture("rbblnsur_cylinder", aCase.From, aCase.To))
                                              : FixtureForms("rbblnsur_cylinder");
    for (size_t aForm = 0; aForm < aForms.size(); ++aForm)
    {
      SCOPED_TRACE(std::string(aCase.To) + " form " + std::to_string(aForm));
      std::vector<std::string> aMessages;
      const TopoDS_Shape aShape = ReadShapeAndChecks(aForms[aForm], aMessages, false);
      EXPECT_EQ(aCase.Warning ? 1u : 0u, aMessages.size()) << listed(aMessages);
      if (aCase.Warning)
        EXPECT_TRUE(Holds(aMessages, aCase.Warning)) << listed(aMessages);
      TopExp_Explorer aFace(aShape, TopAbs_FACE);
      ASSERT_TRUE(aFace.More());
      EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
      EXPECT_LT(LargestGap(TopoDS::Face(aFace.Current()), cornerQuarter), 1e-6);
      EXPECT_LT(Relative(Measure(aShape).Area, 4.0 * M_PI), 1e-6);
      double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      BRep_Tool::Surface(TopoDS::Face(aFace.Current()))->Bounds(aU1, aU2, aV1, aV2);
      EXPECT_NEAR(0.0, aV1, 1e-9);
      EXPECT_NEAR(4.0, aV2, 1e-9);
    }
  }
}

// A ball rolling round the corner of a cylinder and a plane sweeps a torus;
// its path is the whole circle, so the blend is periodic along it.
TEST(AcisData_MakeRbBlend, RollingBallRoundACircleGivesATorus)
{
  // The quarter of the torus of radii 4 and 1 about z at z = 1 that faces
  // the corner (r >= 4, z <= 1).
  const Distance aTorus = [](const gp_Pnt& theP) {
    const double aR = std::hypot(theP.X(), theP.Y());
    return std::abs(std::hypot(aR - 4.0, theP.Z() - 1.0) - 1.0) + std::max(0.0, 4.0 - aR)
           + std::max(0.0, theP.Z() - 1.0);
  };
  for (const std::string& aBytes : FixtureForms("rbblnsur_torus"))
  {
    std::vector<std::string> aMessages;
    const TopoDS_Shape aShape = ReadShapeAndChecks(aBytes, aMessages, false);
    EXPECT_TRUE(aMessages.empty()) << listed(aMessages);
    TopExp_Explorer aFace(aShape, TopAbs_FACE);
    ASSERT_TRUE(aFace.More());
    EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
    EXPECT_LT(LargestGap(TopoDS::Face(aFace.Current()), aTorus), 1e-6);
    EXPECT_LT(Relative(Measure(aShape).Area, M_PI / 2.0 * (2.0 * M_PI + 1.0)), 1e-6);
    EXPECT_TRUE(BRep_Tool::Surface(TopoDS::Face(aFace.Current()))->IsVPeriodic());
  }
}

// A rolling-ball blend that gives no surface fails its spline surface
// with what went wrong, quickly, and the reading goes on.
TEST(AcisData_MakeRbBlend, BlendsThatGiveNoSurface)
{
  const char* const THE_PATH = "straight 2 0 2 0 1 0 F 0 F 4";
  const struct
  {
    const char* From;
    const char* To;
    std::vector<const char*> Fails;
  } THE_CASES[] = {
    // Without a path there is nothing to say of the blend itself.
    { THE_PATH, "null_curve", { "Surface cannot be translated" } },
    { THE_PATH, "straight 2 0 2 0 0 0 F 0 F 4", { "Surface can not be translated" } },
    { THE_PLANE_SUPPORT, "null_support blendsupsur", { "Surface can not be translated" } },
    { THE_PLANE_SUPPORT, "blendsupzro blendsupsur",
      { "Can not translate the support type BlendSupZro", "Support can not be translated to Geom_Curve" } },
    // A support whose fields cannot be known does not read.
    { THE_PLANE_SUPPORT, "blendsupnew blendsupsur", { "Surface cannot be translated" } },
    // A ball of no size, or of a size that is no number.
    { THE_OFFSETS, "F 0 F 4 0 0 no_radius no_radius", { "Surface can not be translated" } },
    { THE_OFFSETS, "F 0 F 4 nan nan no_radius no_radius", { "Surface cannot be translated" } },
    { THE_OFFSETS, "F 0 F 4 inf 2 no_radius no_radius", { "Surface cannot be translated" } },
    // Both supports the plane z = 0: the contacts meet and the arcs have
    // no plane.
    { "blendsupsur plane 0 0 0 1 0 0 0 1 0", "blendsupsur plane 0 0 0 0 0 1 1 0 0",
      { "Surface can not be translated" } },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.To);
    std::vector<std::string> aMessages;
    const TopoDS_Shape aShape = ReadShapeAndChecks(EditedFixture("rbblnsur_cylinder", aCase.From, aCase.To), aMessages, true);
    for (const char* aFail : aCase.Fails)
      EXPECT_TRUE(Holds(aMessages, aFail)) << aFail << ": " << listed(aMessages);
    EXPECT_FALSE(Holds(aMessages, "Unsupported type of surface")) << listed(aMessages);
    EXPECT_FALSE(aShape.IsNull());
    EXPECT_FALSE(TopExp_Explorer(aShape, TopAbs_FACE).More());
  }
}

// A point support is a curve of no length at the position as the file gives
// it (not scaled), over 0.1 to 0.2.
TEST(AcisData_MakeRbBlend, PointSupportIsACurveOfNoLength)
{
  AcisData_MakeSurface aMaker(AcisData_MakeGeometry(new Transfer_TransientProcess(), new Transfer_MapContainer(), 10.0));
  AcisData_MakeSurface::BlendSupport aSupport;
  aSupport.Type = 3;
  aSupport.Position = gp_XYZ(1.0, 2.0, 3.0);
  const auto aCurve = quorvane::handle<Geom_BSplineCurve>::DownCast(aMaker.TranslateSupport(aSupport, nullptr, nullptr));
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(2, aCurve->NbPoles());
  EXPECT_EQ(1, aCurve->Degree());
  EXPECT_DOUBLE_EQ(0.1, aCurve->FirstParameter());
  EXPECT_DOUBLE_EQ(0.2, aCurve->LastParameter());
  for (const double aT : { 0.1, 0.15, 0.2 })
    EXPECT_LT(aCurve->Value(aT).Distance(gp_Pnt(1.0, 2.0, 3.0)), 1e-12);
}
