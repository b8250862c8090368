#include "AcisProceduralTestTools.h"
#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace AcisTest;

namespace
{
  std::string path(const std::string& theName, const char* theForm)
  {
    return std::string(ZELVORA_ACIS_TEST_DATA) + "/procedural/" + theName + theForm;
  }

  //! The largest distance from the points of theFace to theClosedForm: the
  //! nodes of a fine mesh of the face (a face that fills only part of its
  //! parameter bounds, whose surface runs on beyond it).
  double largestGapInside(const TopoDS_Face& theFace, const Distance& theClosedForm, int& theNodes)
  {
    BRepMesh_IncrementalMesh aMesh(theFace, 0.001);
    TopLoc_Location aLocation;
    const quorvane::handle<Poly_Triangulation>& aTriangulation = BRep_Tool::Triangulation(theFace, aLocation);
    theNodes = aTriangulation.IsNull() ? 0 : aTriangulation->NbNodes();
    double aGap = 0.0;
    for (int anIndex = 1; anIndex <= theNodes; ++anIndex)
      aGap = std::max(aGap, theClosedForm(aTriangulation->Node(anIndex)));
    return aGap;
  }

  //! The surface normal of theFace's surface in the middle of its bounds.
  gp_Vec middleNormal(const TopoDS_Face& theFace)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    BRepTools::UVBounds(theFace, aU1, aU2, aV1, aV2);
    gp_Pnt aPoint;
    gp_Vec aD1U, aD1V;
    BRep_Tool::Surface(theFace)->D1((aU1 + aU2) / 2.0, (aV1 + aV2) / 2.0, aPoint, aD1U, aD1V);
    return aD1U.Crossed(aD1V);
  }

  //! The sphere of radius 2 about (2, 2, 2) that rounds the box's corner.
  double corner(const gp_Pnt& theP) { return std::abs(theP.Distance(gp_Pnt(2, 2, 2)) - 2.0); }

  //! theBytes with theFrom replaced by theTo everywhere.
  void replace(std::string& theBytes, const std::string& theFrom, const std::string& theTo)
  {
    size_t aPos = theBytes.find(theFrom);
    EXPECT_NE(std::string::npos, aPos) << theFrom;
    for (; aPos != std::string::npos; aPos = theBytes.find(theFrom, aPos + theTo.size()))
      theBytes.replace(aPos, theFrom.size(), theTo);
  }

  //! The fixture theName (SAT 700) with each text of theFrom (parts between
  //! "|") replaced by the same part of theTo everywhere.
  std::string edited(const std::string& theName, const std::string& theFrom, const std::string& theTo)
  {
    std::string aBytes = ReadFile(path(theName, "_700.sat"));
    size_t aFrom = 0, aTo = 0;
    while (aFrom <= theFrom.size() && aTo <= theTo.size())
    {
      const size_t aFromEnd = std::min(theFrom.find('|', aFrom), theFrom.size());
      const size_t aToEnd = std::min(theTo.find('|', aTo), theTo.size());
      replace(aBytes, theFrom.substr(aFrom, aFromEnd - aFrom), theTo.substr(aTo, aToEnd - aTo));
      aFrom = aFromEnd + 1;
      aTo = aToEnd + 1;
    }
    return aBytes;
  }

  bool holds(const std::vector<std::string>& theMessages, const std::string& theText)
  {
    return std::find(theMessages.begin(), theMessages.end(), theText) != theMessages.end();
  }

  //! The face read from theBytes with every message; a null face when none.
  TopoDS_Face readFace(const std::string& theBytes, std::vector<std::string>& theMessages)
  {
    const TopoDS_Shape aShape = ReadShapeAndChecks(theBytes, theMessages, false);
    TopExp_Explorer aFace(aShape, TopAbs_FACE);
    return aFace.More() ? TopoDS::Face(aFace.Current()) : TopoDS_Face();
  }
}

// Skins through coaxial circles are their cylinder and cone, and a net of
// lines in a plane is that plane, in every form of the file: the face is
// valid, lies on the closed form and has the patch's area.
TEST(AcisData_MakeCurveSurface, CurveDefinitionsGiveTheirClosedForms)
{
  const struct
  {
    const char* Name;
    Distance ClosedForm;
    double Area;
  } THE_CASES[] = {
    { "skinsur_cylinder", [](const gp_Pnt& theP) { return std::abs(std::hypot(theP.X(), theP.Y()) - 1.0); }, M_PI },
    { "skinsur_cone",
      [](const gp_Pnt& theP) { return std::abs(std::hypot(theP.X(), theP.Y()) - (2.0 - theP.Z())) / std::sqrt(2.0); },
      M_PI * 3.0 * std::sqrt(2.0) / 4.0 },
    { "netsur_plane", [](const gp_Pnt& theP) { return std::abs(theP.Z() - 1.0); }, 6.0 },
  };
  for (const auto& aCase : THE_CASES)
  {
    const std::vector<std::string> aForms = FixtureForms(aCase.Name);
    for (size_t aForm = 0; aForm < aForms.size(); ++aForm)
    {
      SCOPED_TRACE(std::string(aCase.Name) + " form " + std::to_string(aForm));
      std::vector<std::string> aMessages;
      const TopoDS_Face aFace = readFace(aForms[aForm], aMessages);
      EXPECT_TRUE(aMessages.empty()) << aMessages.front();
      ASSERT_FALSE(aFace.IsNull());
      EXPECT_TRUE(BRepCheck_Analyzer(aFace).IsValid());
      EXPECT_LT(LargestGap(aFace, aCase.ClosedForm), 1e-6);
      EXPECT_LT(Relative(Measure(aFace).Area, aCase.Area), 1e-6);
    }
  }
}

// A box corner rounded with radius 2, whose three boundary arcs lie on the
// cylinders rounding its edges: the plate tangent to the cylinders along
// the arcs is close to the sphere of that radius (the plate bulges 0.6 % of
// the radius off it, its area 0.25 % more than the eighth of the sphere's). A
// circle on a torus of the same tangency gives the same surface.
class AcisData_VertexBlend : public ::testing::TestWithParam<const char*>
{
};

TEST_P(AcisData_VertexBlend, AtABoxCorner)
{
  const std::string aForm = GetParam();
  // The first arc, in the plane z = 2, on a torus about an axis through
  // (12, 2, 2) across that plane, in the other case.
  const std::string aBytes =
    aForm == "torus" ? edited("vertexblendsur_sphere", "1 I I cylinder 0 0 0 0 1.5707963267948966 circle ellipse 2 2 2 1",
                              "1 I I torus 12 2 2 0 1.5707963267948966 circle ellipse 2 2 2 1")
                     : ReadFile(path("vertexblendsur_sphere", aForm.c_str()));
  ASSERT_FALSE(aBytes.empty());
  std::vector<std::string> aMessages;
  const TopoDS_Face aFace = readFace(aBytes, aMessages);
  EXPECT_TRUE(aMessages.empty()) << aMessages.front();
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_TRUE(BRepCheck_Analyzer(aFace).IsValid());
  int aNodes = 0;
  EXPECT_LT(largestGapInside(aFace, corner, aNodes), 0.01 * 2.0);
  EXPECT_GT(aNodes, 100);
  // An eighth of the sphere's area.
  EXPECT_LT(Relative(Measure(aFace).Area, 2.0 * M_PI), 0.01);
}

// Each form of the file, and the torus case: an entry each, as each reads
// for seconds in the sanitized tree.
INSTANTIATE_TEST_SUITE_P(Forms, AcisData_VertexBlend,
                         ::testing::Values("_700.sat", "_21500.sat", "_700.sab", "_21500.sab", "torus"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName = theInfo.param;
                           for (char& aChar : aName)
                             if (!std::isalnum(static_cast<unsigned char>(aChar)))
                               aChar = '_';
                           return aName;
                         });

// A net's surface turns so that its normal goes the way of the first u
// curve's tangent crossed with the first v curve's; without a first u
// curve it stays as the plate made it.
TEST(AcisData_MakeCurveSurface, NetNormalFollowsItsFirstCurves)
{
  const struct
  {
    const char* From;
    const char* To;
    double NormalZ;
  } THE_CASES[] = {
    { "", "", 1.0 },
    // The v curves run down y.
    { "0 1 0 F 0 F 2", "0 -1 0 F -2 F 0", -1.0 },
    // The u curves run down x.
    { "1 0 0 F 0 F 3", "-1 0 0 F -3 F 0", -1.0 },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.To);
    const std::string aBytes = *aCase.From == '\0' ? ReadFile(path("netsur_plane", "_700.sat"))
                                                   : edited("netsur_plane", aCase.From, aCase.To);
    std::vector<std::string> aMessages;
    const TopoDS_Face aFace = readFace(aBytes, aMessages);
    ASSERT_FALSE(aFace.IsNull());
    const gp_Vec aNormal = middleNormal(aFace);
    EXPECT_NEAR(aCase.NormalZ, aNormal.Z() / aNormal.Magnitude(), 1e-6);
    EXPECT_LT(LargestGap(aFace, [](const gp_Pnt& theP) { return std::abs(theP.Z() - 1.0); }), 1e-6);
  }
}

// What a skin holds beyond its sections is left out, each kind with one
// warning however many sections carry it; the surface is still the loft.
TEST(AcisData_MakeCurveSurface, SkinWarnsOfWhatItLeavesOut)
{
  const struct
  {
    const char* From;
    const char* To;
    const char* Warning;
  } THE_CASES[] = {
    { "@8 null_law", "@1 1 0", "Laws are present. But they are not supported." },
    { "1 I I null_surface @8 null_law 0 }", "1 I I plane 0 0 0 0 0 1 1 0 0 forward_v I I I I @8 null_law 0 }",
      "Underlying surfaces are present. But they are not supported." },
    { "null_law 0 }", "null_law 1 straight 1 0 0 0 0 1 F 0 F 2 }",
      "Curves to be lofted are present. But they are not supported." },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Warning);
    std::vector<std::string> aMessages;
    const TopoDS_Face aFace = readFace(edited("skinsur_cylinder", aCase.From, aCase.To), aMessages);
    ASSERT_FALSE(aFace.IsNull());
    EXPECT_EQ(1u, aMessages.size());
    EXPECT_TRUE(holds(aMessages, aCase.Warning)) << (aMessages.empty() ? "" : aMessages.front());
    EXPECT_LT(LargestGap(aFace, [](const gp_Pnt& theP) { return std::abs(std::hypot(theP.X(), theP.Y()) - 1.0); }),
              1e-6);
  }
}

// Definitions that give no surface fail their spline surface, quickly, with
// the builder's own message where it has one; the body is still read.
TEST(AcisData_MakeCurveSurface, CurveDefinitionsThatGiveNoSurface)
{
  const char* const THE_NONE = "Surface cannot be translated";
  const struct
  {
    const char* Name;
    const char* From;
    const char* To;
    const char* Message;
  } THE_CASES[] = {
    // A skin without sections, with a section that does not translate (a
    // circle of radius 0), one that does not read (not a number) and an
    // absurd count of sections.
    { "skinsur_cylinder", "0.001 3 ", "0.001 0 ", THE_NONE },
    { "skinsur_cylinder", "0 0 1 0 0 1 1 0 0 1", "0 0 1 0 0 1 0 0 0 1", THE_NONE },
    { "skinsur_cylinder", "0 0 1 0 0 1 1 0 0 1", "0 0 nan 0 0 1 1 0 0 1", THE_NONE },
    { "skinsur_cylinder", "0.001 3 ", "0.001 2000000000 ", THE_NONE },
    // A section of no length gives no B-spline to loft; two sections at one
    // place leave the loft not done.
    { "skinsur_cylinder", "ellipse 0 0 1 0 0 1 1 0 0 1 I I", "straight 0 0 1 1 0 0 F 0 F 0", THE_NONE },
    { "skinsur_cone", "ellipse 0 0 0.5 0 0 1 1.5", "ellipse 0 0 0 0 0 1 2", "Exception is raised in the translation Surface" },
    // A net of no curves, of curves that do not translate, of an absurd count.
    { "netsur_plane", "0.001 3 ", "0.001 0 0 } I I I I # ", "No curves were transfered" },
    { "netsur_plane", " 1 0 0 F 0 F 3", " 0 0 0 F 0 F 3", "" },
    { "netsur_plane", "0.001 3 ", "0.001 2000000000 ", THE_NONE },
    // A vertex blend without boundaries, of degenerate ones only, of circles
    // of radius 0, of tori about the circles' centres, of an unknown kind,
    // of an absurd count.
    { "vertexblendsur_sphere", "0.001 3 ", "0.001 0 } I I I I # ", THE_NONE },
    { "vertexblendsur_sphere", "0.001 3 ", "0.001 3 deg deg deg } I I I I # ", "No bdy geom were transfered" },
    { "vertexblendsur_sphere", "1 -2 0 0 1 I I cylinder|0 -2 0 1 I I cylinder|0 0 -2 1 I I cylinder",
      "1 0 0 0 1 I I cylinder|0 0 0 1 I I cylinder|0 0 0 1 I I cylinder", "No bdy geom were transfered" },
    { "vertexblendsur_sphere", "cylinder 0 0 0", "torus 2 2 2", "Torus center too close to circle center" },
    { "vertexblendsur_sphere", "0.001 3 circle", "0.001 3 spiral", "Unknown boundary type" },
    // The first arc as a plane boundary: across the plane x = 2 it is not in
    // it; without a normal it is met by position only.
    { "vertexblendsur_sphere", "circle ellipse 2 2 2 0 0 1 -2 0 0 1 I I cylinder 0 0 0 0 1.5707963267948966",
      "plane 1 0 0 0 1.5707963267948966 ellipse 2 2 2 0 0 1 -2 0 0 1 I I", "Curve is not in the plane" },
    { "vertexblendsur_sphere", "circle ellipse 2 2 2 0 0 1 -2 0 0 1 I I cylinder 0 0 0 0 1.5707963267948966",
      "plane 0 0 0 0 1.5707963267948966 ellipse 2 2 2 0 0 1 -2 0 0 1 I I", "" },
    { "vertexblendsur_sphere", "0.001 3 ", "0.001 2000000000 ", THE_NONE },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(std::string(aCase.Name) + ": " + aCase.To);
    std::string aBytes = edited(aCase.Name, aCase.From, aCase.To);
    // A definition cut short keeps the record's end.
    const size_t aCut = aBytes.find("} I I I I # ");
    if (aCut != std::string::npos)
      aBytes.erase(aCut + 12, aBytes.find('\n', aCut) - aCut - 12);
    std::vector<std::string> aMessages;
    const TopoDS_Face aFace = readFace(aBytes, aMessages);
    if (*aCase.Message == '\0')
    {
      EXPECT_FALSE(aFace.IsNull());
      continue;
    }
    EXPECT_TRUE(holds(aMessages, aCase.Message)) << (aMessages.empty() ? "" : aMessages.front());
  }
}

// An offset vertex blend is the blend moved along its normal: the rounded
// box corner offset by 1 lies close to the sphere of radius 1 or 3 about
// the same centre (whichever side the plate's normal takes). A distance
// that does not read gives no surface.
TEST(AcisData_MakeCurveSurface, OffsetVertexBlend)
{
  // The blend's surface alone, a loose surface of the file.
  const std::string aFixture = ReadFile(path("vertexblendsur_sphere", "_700.sat"));
  const size_t aHeader = aFixture.find("body ");
  const size_t aSpline = aFixture.find("spline-surface ");
  ASSERT_NE(std::string::npos, aSpline);
  const std::string aLoose = aFixture.substr(0, aHeader) + aFixture.substr(aSpline);
  std::string aBytes = aLoose;
  replace(aBytes, "vertexblendsur none 0.001 ", "offsetvbsur none 0.001 1 ");
  std::vector<std::string> aMessages;
  const TopoDS_Face aFace = readFace(aBytes, aMessages);
  EXPECT_TRUE(aMessages.empty()) << aMessages.front();
  ASSERT_FALSE(aFace.IsNull());
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
  double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aSurface->Bounds(aU1, aU2, aV1, aV2);
  double aGaps[2] = { 0.0, 0.0 };
  for (int anI = 0; anI < 5; ++anI)
    for (int aJ = 0; aJ < 5; ++aJ)
    {
      const gp_Pnt aPoint = aSurface->Value(aU1 + (aU2 - aU1) * (0.4 + 0.05 * anI), aV1 + (aV2 - aV1) * (0.4 + 0.05 * aJ));
      const double aDistance = aPoint.Distance(gp_Pnt(2, 2, 2));
      aGaps[0] = std::max(aGaps[0], std::abs(aDistance - 1.0));
      aGaps[1] = std::max(aGaps[1], std::abs(aDistance - 3.0));
    }
  EXPECT_LT(std::min(aGaps[0], aGaps[1]), 0.02 * 2.0);

  aBytes = aLoose;
  replace(aBytes, "vertexblendsur none 0.001 ", "offsetvbsur none 0.001 ");
  aMessages.clear();
  readFace(aBytes, aMessages);
  EXPECT_TRUE(holds(aMessages, "Surface cannot be translated"));
}

// Boundaries given as parameter curves on their surfaces: three sides of a
// triangle on the plane z = 0, tangent to it, give that plane.
TEST(AcisData_MakeCurveSurface, VertexBlendOfParameterCurves)
{
  const std::string aFixture = ReadFile(path("vertexblendsur_sphere", "_700.sat"));
  const std::string aPlane = "plane 0 0 0 0 0 1 1 0 0 forward_v I I I I";
  std::string aDefinition = "vertexblendsur none 0.001 3";
  for (const char* aSide : { "0 0 2 0", "2 0 0 2", "0 2 0 0" })
    aDefinition += std::string(" pcurve nubs 1 open 2 0 1 1 1 ") + aSide + " " + aPlane;
  const std::string aBytes = aFixture.substr(0, aFixture.find("body ")) + "spline-surface $-1 -1 $-1 forward { "
                             + aDefinition + " } I I I I #\nEnd-of-ACIS-data \n";
  std::vector<std::string> aMessages;
  const TopoDS_Face aFace = readFace(aBytes, aMessages);
  EXPECT_TRUE(aMessages.empty()) << aMessages.front();
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_LT(LargestGap(aFace, [](const gp_Pnt& theP) { return std::abs(theP.Z()); }), 1e-5);
}
