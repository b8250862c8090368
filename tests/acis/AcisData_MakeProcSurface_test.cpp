#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace AcisTest;

namespace
{
  std::string fixture(const std::string& theName)
  {
    return ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/procedural/" + theName + "_700.sat");
  }

  //! The file as written, and written by our writer as SAT at 21500 and as
  //! SAB at 700 and 21500.
  std::vector<std::string> forms(const std::string& theBytes)
  {
    return { theBytes, Write(Read(theBytes), true, 21500), Write(Read(theBytes), false, 700),
             Write(Read(theBytes), false, 21500) };
  }

  using Distance = std::function<double(const gp_Pnt&)>;

  //! The largest distance from theSurface to theClosedForm over a grid of
  //! 100 x 100 points of theFace's parameter bounds.
  double largestGap(const TopoDS_Face& theFace, const Distance& theClosedForm)
  {
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    BRepTools::UVBounds(theFace, aU1, aU2, aV1, aV2);
    double aGap = 0.0;
    for (int anI = 0; anI < 100; ++anI)
      for (int aJ = 0; aJ < 100; ++aJ)
        aGap = std::max(aGap, theClosedForm(aSurface->Value(aU1 + (aU2 - aU1) * anI / 99.0,
                                                             aV1 + (aV2 - aV1) * aJ / 99.0)));
    return aGap;
  }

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
  };
  for (const Case& aCase : THE_CASES)
  {
    const std::vector<std::string> aForms = forms(fixture(aCase.Name));
    for (size_t aForm = 0; aForm < aForms.size(); ++aForm)
    {
      SCOPED_TRACE(std::string(aCase.Name) + " form " + std::to_string(aForm));
      std::vector<std::string> aMessages;
      const TopoDS_Shape aShape = ReadShapeAndChecks(aForms[aForm], aMessages, true);
      EXPECT_TRUE(aMessages.empty()) << aMessages.front();
      TopExp_Explorer aFace(aShape, TopAbs_FACE);
      ASSERT_TRUE(aFace.More());
      EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
      EXPECT_LT(largestGap(TopoDS::Face(aFace.Current()), aCase.ClosedForm), 1e-6);
      EXPECT_LT(Relative(Measure(aShape).Area, aCase.Area), 1e-6);
    }
  }
}
