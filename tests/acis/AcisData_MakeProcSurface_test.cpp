#include "AcisProceduralTestTools.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace AcisTest;

namespace
{
  Distance cylinder(const double theRadius)
  {
    return [theRadius](const gp_Pnt& theP) { return std::abs(std::hypot(theP.X(), theP.Y()) - theRadius); };
  }
  Distance plane(const double theHeight)
  {
    return [theHeight](const gp_Pnt& theP) { return std::abs(theP.Z() - theHeight); };
  }
  Distance sphere(const double theRadius)
  {
    return [theRadius](const gp_Pnt& theP) { return std::abs(theP.XYZ().Modulus() - theRadius); };
  }
  //! The torus of radii 3 and 1 about z.
  double torus(const gp_Pnt& theP) { return std::abs(std::hypot(std::hypot(theP.X(), theP.Y()) - 3.0, theP.Z()) - 1.0); }
  //! The cone r = 2 - z.
  double cone(const gp_Pnt& theP) { return std::abs(std::hypot(theP.X(), theP.Y()) - (2.0 - theP.Z())) / std::sqrt(2.0); }

  //! The surface swept by the circle of radius r(y) about (r(y), y, r(y))
  //! in the plane of y: the ball rolling in the corner of the planes z = 0
  //! and x = 0.
  Distance rollingBall(const double theStart, const double theGrowth)
  {
    return [theStart, theGrowth](const gp_Pnt& theP) {
      const double aRadius = theStart + theGrowth * theP.Y();
      return std::abs(std::hypot(theP.X() - aRadius, theP.Z() - aRadius) - aRadius);
    };
  }

  struct Case
  {
    const char* Name;
    Distance ClosedForm;
    double Area;
  };

  const double THE_QUARTER_CYLINDER = M_PI;
  const double THE_TORUS_PATCH = M_PI / 2.0 * (3.0 * M_PI / 2.0 + 1.0);
}

// Each spline surface saved by its definition alone is built from it: the
// face is valid, its surface lies on the closed form of the definition and
// the face has the area of its patch, in every form of the file.
TEST(AcisData_MakeProcSurface, DefinitionsGiveTheirClosedForms)
{
  const Case THE_CASES[] = {
    { "rotsur_cylinder", cylinder(1.0), THE_QUARTER_CYLINDER },
    { "rotsur_cone", cone, M_PI * 3.0 * std::sqrt(2.0) / 4.0 },
    { "sumsur_plane", plane(2.0), 6.0 },
    { "sweepsur_cylinder", cylinder(1.0), THE_QUARTER_CYLINDER },
    { "tubesur_line", cylinder(1.0), THE_QUARTER_CYLINDER },
    { "tubesur_circle", torus, THE_TORUS_PATCH },
    { "pipesur_line", cylinder(1.0), THE_QUARTER_CYLINDER },
    { "pipesur_circle", torus, THE_TORUS_PATCH },
    { "offsur_plane", plane(2.0), 6.0 },
    { "offsur_cylinder", cylinder(3.0), 3.0 * M_PI },
    { "offsur_sphere", sphere(2.0), std::sqrt(2.0) * M_PI },
    { "offsur_c0_flat", plane(0.5), 2.0 },
    { "srfsrfblndsur_cylinder", rollingBall(2.0, 0.0), 4.0 * M_PI },
    // Its area by a double integral.
    { "srfsrfblndsur_cone", rollingBall(1.0, 0.25), 9.45127281436916 },
  };
  for (const Case& aCase : THE_CASES)
  {
    const std::vector<std::string> aForms = FixtureForms(aCase.Name);
    for (size_t aForm = 0; aForm < aForms.size(); ++aForm)
    {
      SCOPED_TRACE(std::string(aCase.Name) + " form " + std::to_string(aForm));
      std::vector<std::string> aMessages;
      const TopoDS_Shape aShape = ReadShapeAndChecks(aForms[aForm], aMessages, true);
      EXPECT_TRUE(aMessages.empty()) << aMessages.front();
      TopExp_Explorer aFace(aShape, TopAbs_FACE);
      ASSERT_TRUE(aFace.More());
      EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
      EXPECT_LT(LargestGap(TopoDS::Face(aFace.Current()), aCase.ClosedForm), 1e-6);
      EXPECT_LT(Relative(Measure(aShape).Area, aCase.Area), 1e-6);
    }
  }
}

// An offset of a B-spline that is C0 only by its knots is made on the
// surface without the knot, with a warning; one with a real kink is none.
TEST(AcisData_MakeProcSurface, OffsetsOfC0Surfaces)
{
  for (const std::string& aBytes : FixtureForms("offsur_c0_flat"))
  {
    std::vector<std::string> aMessages;
    const TopoDS_Shape aShape = ReadShapeAndChecks(aBytes, aMessages, false);
    EXPECT_TRUE(Holds(aMessages, "Offset is based on C0 surface; converted to C1"));
    TopExp_Explorer aFace(aShape, TopAbs_FACE);
    ASSERT_TRUE(aFace.More());
    EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
    EXPECT_LT(LargestGap(TopoDS::Face(aFace.Current()), plane(0.5)), 1e-6);
    EXPECT_LT(Relative(Measure(aShape).Area, 2.0), 1e-6);
  }
  for (const std::string& aBytes : FixtureForms("offsur_c0_bent"))
  {
    std::vector<std::string> aMessages;
    ReadShapeAndChecks(aBytes, aMessages, true);
    EXPECT_TRUE(Holds(aMessages, "Cannot create offset on C0 surface"));
  }
}

// Definitions that give no surface fail their spline surface, quickly.
TEST(AcisData_MakeProcSurface, DefinitionsThatGiveNoSurface)
{
  const char* const THE_NO_BLEND = "Cannot approximate surface during making srf_srf_v_bl_spl_sur";
  const struct
  {
    const char* Name;
    const char* From;
    const char* To;
    const char* Fail;
  } THE_CASES[] = {
    { "tubesur_line", "tubesur none 0.001 1 ", "tubesur none 0.001 0 ", "Surface cannot be translated" },
    { "tubesur_line", "tubesur none 0.001 1 ", "tubesur none 0.001 -1 ", "Surface cannot be translated" },
    { "pipesur_line", "pipesur none 0.001 1 ", "pipesur none 0.001 0 ", "Surface cannot be translated" },
    // A guide on the spine gives the section no start.
    { "pipesur_line", "straight 1 0 0 0 0 1 F 0 F 2", "straight 0 0 0 0 0 1 F 0 F 2", "Surface cannot be translated" },
    // A section of no length: the kernel refuses to cut it.
    { "sumsur_plane", "0 0 -1 0 2 0 3", "0 0 -1 1 1 0 3", "Exception is raised in the translation Surface" },
    { "sweepsur_cylinder", "straight 0 0 0 0 0 1 I I", "straight 0 0 0 0 0 0 I I", "Surface cannot be translated" },
    { "rotsur_cylinder", "0 0 0 0 0 1 }", "0 0 0 }", "Surface cannot be translated" },
    { "offsur_plane", "2 forward F 0", "forward F 0", "Surface cannot be translated" },
    { "rotsur_cylinder", "rotsur none", "lawsur none", "Unsupported type of surface" },
    // A ball of no size, of a negative size or of no number, and supports
    // that are one plane (the ball touches both at one point).
    { "srfsrfblndsur_cylinder", "two_ends 2 2", "two_ends 0 0", THE_NO_BLEND },
    { "srfsrfblndsur_cylinder", "two_ends 2 2", "two_ends 1e-300 1e-300", THE_NO_BLEND },
    { "srfsrfblndsur_cylinder", "two_ends 2 2", "two_ends -2 -2", THE_NO_BLEND },
    { "srfsrfblndsur_cylinder", "two_ends 2 2", "two_ends 2 -2", THE_NO_BLEND },
    { "srfsrfblndsur_cylinder", "two_ends 2 2", "two_ends nan nan", "Surface cannot be translated" },
    { "srfsrfblndsur_cylinder", "plane 0 0 0 1 0 0 0 1 0", "plane 0 0 0 0 0 1 1 0 0", THE_NO_BLEND },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(std::string(aCase.Name) + ": " + aCase.To);
    std::vector<std::string> aMessages;
    ReadShapeAndChecks(EditedFixture(aCase.Name, aCase.From, aCase.To), aMessages, true);
    EXPECT_TRUE(Holds(aMessages, aCase.Fail)) << (aMessages.empty() ? "" : aMessages.front());
  }
}

// A pipe's knots move by whole periods to cover the section's range of the
// file, in one step however far the range lies; a range of 1e100 or more is
// not set, and the section is the whole circle.
TEST(AcisData_MakeProcSurface, PipeKnotsCoverTheFileRange)
{
  const struct
  {
    const char* Range;
    double First;
  } THE_CASES[] = {
    { "F 6.2831853071795862 F 7.8539816339744828", 2.0 * M_PI },
    { "F -6.2831853071795862 F -4.7123889803846897", -2.0 * M_PI },
    { "F 1e9 F 1000000001.5707964", std::nan("") },
    { "F 1e100 F 2e100", 0.0 },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Range);
    const std::string aBytes = EditedFixture("pipesur_line", "F 0 F 1.5707963267948966 }", std::string(aCase.Range) + " }");
    std::vector<std::string> aMessages;
    const TopoDS_Shape aShape = ReadShapeAndChecks(aBytes, aMessages, true);
    // Moving 1e9 by one period at a time would take 160 million steps: the
    // test would run into its time limit.
    if (std::isnan(aCase.First))
      continue;
    TopExp_Explorer aFace(aShape, TopAbs_FACE);
    ASSERT_TRUE(aFace.More());
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    BRep_Tool::Surface(TopoDS::Face(aFace.Current()))->Bounds(aU1, aU2, aV1, aV2);
    EXPECT_NEAR(aCase.First, aU1, 1e-9);
    EXPECT_LT(LargestGap(TopoDS::Face(aFace.Current()), cylinder(1.0)), 1e-6);
    EXPECT_LT(Relative(Measure(aShape).Area, THE_QUARTER_CYLINDER), 1e-6);
  }
}

// A rotation saved under its long name holds from version 21500 one more
// field after it, which is passed over: the same cylinder in both.
TEST(AcisData_MakeProcSurface, LongNameOfARotation)
{
  const std::string aPath = std::string(ZELVORA_ACIS_TEST_DATA) + "/procedural/rotsur_cylinder_";
  const struct
  {
    const char* Version;
    const char* Name;
  } THE_CASES[] = { { "700.sat", "rot_spl_sur none" }, { "21500.sat", "rot_spl_sur 1 none" } };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aBytes = ReadFile(aPath + aCase.Version);
    const size_t aPos = aBytes.find("rotsur none");
    ASSERT_NE(std::string::npos, aPos);
    aBytes.replace(aPos, std::string("rotsur none").size(), aCase.Name);
    std::vector<std::string> aMessages;
    const TopoDS_Shape aShape = ReadShapeAndChecks(aBytes, aMessages, true);
    EXPECT_TRUE(aMessages.empty()) << aMessages.front();
    TopExp_Explorer aFace(aShape, TopAbs_FACE);
    ASSERT_TRUE(aFace.More());
    EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
    EXPECT_LT(LargestGap(TopoDS::Face(aFace.Current()), cylinder(1.0)), 1e-6);
    EXPECT_LT(Relative(Measure(aShape).Area, THE_QUARTER_CYLINDER), 1e-6);
  }
}
