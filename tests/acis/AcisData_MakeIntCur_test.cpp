#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace AcisTest;

namespace
{
  //! A unit square sheet on the plane z = 0 whose four edges are
  //! intcurves without a stored approximation: a "surfcur" on its first
  //! surface, an "offsetintcur" of the y axis by the law 1, a "projcur" of
  //! a line at z = 5, and a "parcur" on the plane x = 0 (its second surface).
  std::string square() { return ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/intcurves_700.sat"); }

  //! The distance from thePoint to the boundary of the unit square at z = 0.
  double offSquare(const gp_Pnt& thePoint)
  {
    const double aX = std::clamp(thePoint.X(), 0.0, 1.0), aY = std::clamp(thePoint.Y(), 0.0, 1.0);
    const double aToSide = std::min({ std::abs(aX), std::abs(1.0 - aX), std::abs(aY), std::abs(1.0 - aY) });
    return std::hypot(std::hypot(thePoint.X() - aX, thePoint.Y() - aY), aToSide, thePoint.Z());
  }
}

// Each intcurve is made from its own definition, in the file and in the
// forms our writer gives it; the edges' curves lie on the square's sides.
TEST(AcisData_MakeIntCur, SubtypesWithoutApproximationFromTheirDefinition)
{
  const std::string THE_FORMS[] = { square(), Write(Read(square()), true, 21500), Write(Read(square()), false, 700),
                                    Write(Read(square()), false, 21500) };
  for (const std::string& aBytes : THE_FORMS)
  {
    SCOPED_TRACE(aBytes.substr(0, 15));
    std::vector<std::string> aMessages;
    const TopoDS_Shape aShape = ReadShapeAndChecks(aBytes, aMessages, false);
    EXPECT_TRUE(aMessages.empty()) << aMessages.front();
    const Measures aMeasures = Measure(aShape);
    TopExp_Explorer aFace(aShape, TopAbs_FACE);
    ASSERT_TRUE(aFace.More());
    EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
    EXPECT_EQ(4, aMeasures.NbEdges);
    EXPECT_NEAR(1.0, aMeasures.Area, 1e-7);
    int aNbSplines = 0;
    double aGap = 0.0;
    for (TopExp_Explorer anEdges(aShape, TopAbs_EDGE); anEdges.More(); anEdges.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anEdges.Current()), aFirst, aLast);
      ASSERT_FALSE(aCurve.IsNull());
      if (!quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve).IsNull())
        ++aNbSplines;
      for (int aStep = 0; aStep <= 16; ++aStep)
        aGap = std::max(aGap, offSquare(aCurve->Value(aFirst + (aLast - aFirst) * aStep / 16.0)));
    }
    // The projection of a line on a plane is a line.
    EXPECT_EQ(3, aNbSplines);
    EXPECT_LT(aGap, 1e-7);
  }
}

// A subtype whose definition does not give a curve fails its edge, named.
TEST(AcisData_MakeIntCur, DefinitionsThatGiveNoCurve)
{
  const struct
  {
    const char* From;
    const char* To;
    std::set<std::string> Fails;
  } THE_CASES[] = {
    { "{ surfcur none", "{ bogucur none", { "Unsupported curve subtype", "Cannot transfer subtype bogucur" } },
    // A surface kind that is not read inline, and a zero offset direction.
    { "0.001 \nplane 0 0 0 0 0 1", "0.001 \nplain 0 0 0 0 0 1", { "Cannot transfer subtype surfcur" } },
    { "0 1 0 0 1 \n@1 1", "0 1 0 0 0 \n@1 1", { "Cannot transfer subtype offsetintcur" } },
    // A base curve without a direction, and a projection on no surface.
    { "straight 0 0 0 0 1 0", "straight 0 0 0 0 0 0", { "Cannot transfer subtype offsetintcur" } },
    { "1 1 5 -1 0 0 I I \n0 1 1", "1 1 5 -1 0 0 I I \n0 1 2", { "Cannot transfer subtype projcur" } },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.To);
    std::string aText = square();
    const size_t aPos = aText.find(aCase.From);
    ASSERT_NE(std::string::npos, aPos);
    aText.replace(aPos, std::string(aCase.From).size(), aCase.To);
    std::vector<std::string> aFails;
    ReadShapeAndChecks(aText, aFails, true);
    for (const std::string& aFail : aCase.Fails)
      EXPECT_NE(aFails.end(), std::find(aFails.begin(), aFails.end(), aFail)) << aFail;
  }
}

// Before version 202 an offset stores its distances, not laws: with a
// distance alone it is the kernel's offset of its base. (The other three
// subtypes store no approximation, which files before version 500 always
// do: they are not made there.)
TEST(AcisData_MakeIntCur, OldOffsetIsTheKernelsOffsetCurve)
{
  std::string aText = Write(Read(square()), true, 106);
  const size_t aPos = aText.find("@1 1 0 @8 null_law");
  ASSERT_NE(std::string::npos, aPos);
  aText.replace(aPos, std::string("@1 1 0 @8 null_law").size(), "1 0");
  std::vector<std::string> aMessages;
  const TopoDS_Shape aShape = ReadShapeAndChecks(aText, aMessages, true);
  EXPECT_EQ(aMessages.end(), std::find(aMessages.begin(), aMessages.end(), "Cannot transfer subtype offsetintcur"));
  int aNbOffsets = 0;
  for (TopExp_Explorer anEdges(aShape, TopAbs_EDGE); anEdges.More(); anEdges.Next())
  {
    double aFirst = 0.0, aLast = 0.0;
    quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anEdges.Current()), aFirst, aLast);
    if (const auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
      aCurve = aTrimmed->BasisCurve();
    if (!aCurve.IsNull() && aCurve->IsKind(QRV_TYPE(Geom_OffsetCurve)))
    {
      ++aNbOffsets;
      EXPECT_LT(offSquare(aCurve->Value(aFirst)) + offSquare(aCurve->Value(aLast)), 1e-9);
    }
  }
  EXPECT_EQ(1, aNbOffsets);
}

// Law data are read inline with their law, translated with it and written
// back as read, in both forms.
TEST(AcisData_MakeIntCur, LawDataReadWithTheirLaw)
{
  std::string aText = square();
  const std::string aLaw = "@1 1 0 @8";
  const size_t aPos = aText.find(aLaw);
  ASSERT_NE(std::string::npos, aPos);
  aText.replace(aPos, aLaw.size(), "@1 1 1 EDGE straight 0 0 0 0 1 0 I I @8");
  for (const std::string& aBytes : { aText, Write(Read(aText), true, 21500), Write(Read(aText), false, 700) })
  {
    SCOPED_TRACE(aBytes.substr(0, 15));
    std::vector<std::string> aMessages;
    const TopoDS_Shape aShape = ReadShapeAndChecks(aBytes, aMessages, false);
    EXPECT_TRUE(aMessages.empty()) << aMessages.front();
    EXPECT_NEAR(1.0, Measure(aShape).Area, 1e-7);
  }
  EXPECT_NE(std::string::npos, Write(Read(aText), true, 21500).find("1 EDGE straight 0 0 0 0 1 0 I I"));
  // A datum of a kind not read, or one that does not read, fails the record.
  for (const char* aBad : { "@1 1 1 WIRE straight 0 0 0 0 1 0 I I @8", "@1 1 1 EDGE plane 0 0 0 0 1 0 I I @8" })
  {
    std::string aWrong = square();
    aWrong.replace(aWrong.find(aLaw), aLaw.size(), aBad);
    std::vector<std::string> aFails;
    ReadShapeAndChecks(aWrong, aFails, true);
    EXPECT_NE(aFails.end(), std::find(aFails.begin(), aFails.end(), "Cannot transfer subtype offsetintcur")) << aBad;
  }
}
