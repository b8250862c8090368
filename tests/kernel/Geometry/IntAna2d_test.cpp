// Intersections of 2D lines and circles against their closed forms: every
// point lies on both elements at its two parameters, points come in
// increasing parameter on the first element, and identical, parallel,
// tangent, apart and NaN cases are told apart.
#include "GeomInt_TestTools.hxx"

#include <ElCLib.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
  struct Expected
  {
    Standard_Boolean identical = Standard_False;
    Standard_Boolean parallel = Standard_False;
    std::vector<gp_Pnt2d> points; //!< in order
  };

  struct IntCase
  {
    const char* name;
    std::function<IntAna2d_AnaIntersection()> run;
    std::function<gp_Pnt2d(Standard_Real)> first, second;
    Expected expected;
  };

  template <class T>
  std::function<gp_Pnt2d(Standard_Real)> on(const T& theElement)
  {
    return [theElement](const Standard_Real theT) { return ElCLib::Value(theT, theElement); };
  }

  const gp_Lin2d THE_X(gp_Pnt2d(-1, 0), gp_Dir2d(1, 0));
  const gp_Lin2d THE_DIAGONAL(gp_Pnt2d(0, 0), gp_Dir2d(1, 1));
  const gp_Circ2d THE_UNIT(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 1.0);
  const gp_Circ2d THE_CLOCKWISE(gp_Ax2d(gp_Pnt2d(1, 0), gp_Dir2d(1, 0)), 1.0, Standard_False);
}

TEST(IntAna2d_AnaIntersection, LinesAndCirclesMatchTheirClosedForms)
{
  const Standard_Real aH = std::sqrt(0.5);
  const std::vector<IntCase> aCases = {
    { "crossing lines", [] { return IntAna2d_AnaIntersection(THE_X, THE_DIAGONAL); }, on(THE_X), on(THE_DIAGONAL),
      { false, false, { gp_Pnt2d(0, 0) } } },
    { "parallel lines", [] { return IntAna2d_AnaIntersection(THE_X, gp_Lin2d(gp_Pnt2d(5, 1e-6), gp_Dir2d(-1, 0))); },
      on(THE_X), on(THE_X), { false, true, {} } },
    { "identical lines", [] { return IntAna2d_AnaIntersection(THE_X, gp_Lin2d(gp_Pnt2d(7, 1e-8), gp_Dir2d(-1, 0))); },
      on(THE_X), on(THE_X), { true, false, {} } },
    { "two circles", [] { return IntAna2d_AnaIntersection(THE_UNIT, THE_CLOCKWISE); }, on(THE_UNIT),
      on(THE_CLOCKWISE), { false, false, { gp_Pnt2d(0.5, -std::sqrt(0.75)), gp_Pnt2d(0.5, std::sqrt(0.75)) } } },
    { "circles touching outside",
      [] { return IntAna2d_AnaIntersection(THE_UNIT, gp_Circ2d(gp_Ax2d(gp_Pnt2d(0, 3), gp_Dir2d(1, 0)), 2.0)); },
      on(THE_UNIT), on(gp_Circ2d(gp_Ax2d(gp_Pnt2d(0, 3), gp_Dir2d(1, 0)), 2.0)), { false, false, { gp_Pnt2d(0, 1) } } },
    { "circles touching inside",
      [] { return IntAna2d_AnaIntersection(THE_UNIT, gp_Circ2d(gp_Ax2d(gp_Pnt2d(-0.5, 0), gp_Dir2d(1, 0)), 0.5)); },
      on(THE_UNIT), on(gp_Circ2d(gp_Ax2d(gp_Pnt2d(-0.5, 0), gp_Dir2d(1, 0)), 0.5)),
      { false, false, { gp_Pnt2d(-1, 0) } } },
    { "circles apart",
      [] { return IntAna2d_AnaIntersection(THE_UNIT, gp_Circ2d(gp_Ax2d(gp_Pnt2d(3, 0), gp_Dir2d(1, 0)), 1.0)); },
      on(THE_UNIT), on(THE_UNIT), { false, false, {} } },
    { "circle inside circle",
      [] { return IntAna2d_AnaIntersection(THE_UNIT, gp_Circ2d(gp_Ax2d(gp_Pnt2d(0.1, 0), gp_Dir2d(1, 0)), 0.5)); },
      on(THE_UNIT), on(THE_UNIT), { false, false, {} } },
    { "concentric circles",
      [] { return IntAna2d_AnaIntersection(THE_UNIT, gp_Circ2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0)); },
      on(THE_UNIT), on(THE_UNIT), { false, true, {} } },
    { "identical circles",
      [] { return IntAna2d_AnaIntersection(THE_UNIT, gp_Circ2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0, Standard_False)); },
      on(THE_UNIT), on(THE_UNIT), { true, false, {} } },
    { "line through a circle", [] { return IntAna2d_AnaIntersection(THE_DIAGONAL, THE_UNIT); }, on(THE_DIAGONAL),
      on(THE_UNIT), { false, false, { gp_Pnt2d(-aH, -aH), gp_Pnt2d(aH, aH) } } },
    { "line tangent to a circle",
      [] { return IntAna2d_AnaIntersection(gp_Lin2d(gp_Pnt2d(3, 1), gp_Dir2d(-1, 0)), THE_UNIT); },
      on(gp_Lin2d(gp_Pnt2d(3, 1), gp_Dir2d(-1, 0))), on(THE_UNIT), { false, false, { gp_Pnt2d(0, 1) } } },
    { "line missing a circle",
      [] { return IntAna2d_AnaIntersection(gp_Lin2d(gp_Pnt2d(3, 1.01), gp_Dir2d(-1, 0)), THE_UNIT); },
      on(THE_X), on(THE_UNIT), { false, false, {} } },
  };
  for (const IntCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const IntAna2d_AnaIntersection anInt = aCase.run();
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_EQ(anInt.IdenticalElements(), aCase.expected.identical);
    EXPECT_EQ(anInt.ParallelElements(), aCase.expected.parallel);
    ASSERT_EQ(anInt.NbPoints(), static_cast<Standard_Integer>(aCase.expected.points.size()));
    EXPECT_EQ(anInt.IsEmpty(), aCase.expected.points.empty());
    for (Standard_Integer i = 1; i <= anInt.NbPoints(); ++i)
    {
      const IntAna2d_IntPoint& aP = anInt.Point(i);
      EXPECT_LT(aP.Value().Distance(aCase.expected.points[i - 1]), 1e-12) << "point " << i;
      EXPECT_LT(aCase.first(aP.ParamOnFirst()).Distance(aP.Value()), 1e-12) << "point " << i;
      EXPECT_LT(aCase.second(aP.ParamOnSecond()).Distance(aP.Value()), 1e-12) << "point " << i;
      if (i > 1)
        EXPECT_LT(anInt.Point(i - 1).ParamOnFirst(), aP.ParamOnFirst());
    }
  }
}

TEST(IntAna2d_AnaIntersection, NaNIsNotDoneAndAccessorsRaise)
{
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  IntAna2d_AnaIntersection anEmpty;
  EXPECT_FALSE(anEmpty.IsDone());
  EXPECT_EQ(GeomIntTest::FailureText([&] { anEmpty.NbPoints(); }), "IntAna2d_AnaIntersection::NbPoints() - not done");
  const gp_Lin2d aNaNLine(gp_Pnt2d(aNaN, 0), gp_Dir2d(1, 0));
  EXPECT_FALSE(IntAna2d_AnaIntersection(aNaNLine, THE_X).IsDone());
  EXPECT_FALSE(IntAna2d_AnaIntersection(aNaNLine, THE_UNIT).IsDone());
  EXPECT_FALSE(IntAna2d_AnaIntersection(THE_UNIT, gp_Circ2d(gp_Ax2d(gp_Pnt2d(0, aNaN), gp_Dir2d(1, 0)), 1.0)).IsDone());

  const IntAna2d_AnaIntersection aCross(THE_X, THE_DIAGONAL);
  EXPECT_EQ(GeomIntTest::FailureText([&] { aCross.Point(2); }),
            "IntAna2d_AnaIntersection::Point() - index out of range");
  EXPECT_THROW(aCross.Point(0), Standard_OutOfRange);
  EXPECT_THROW(anEmpty.IsEmpty(), StdFail_NotDone);
}
