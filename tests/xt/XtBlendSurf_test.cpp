// The section law of rolling-ball blends: arcs of the radius about the
// spine point from the first contact ray to the second, the shorter way;
// straight sections where the contacts meet or share a ray; contacts at the
// spine's fraction of their ranges; the tangent from the second derivative
// where the first vanishes; no section (and no derivatives claimed) where
// the spine has no tangent.
#include <XtToGeom_MakeBlendSurf.h>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_NullObject.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  //! The line through theP along theD over [theFirst, theLast].
  quorvane::handle<Geom_Curve> segment(const gp_Pnt& theP, const gp_Dir& theD, const double theFirst,
                                       const double theLast)
  {
    return new Geom_TrimmedCurve(new Geom_Line(theP, theD), theFirst, theLast);
  }

  quorvane::handle<Geom_Curve> bezier(const std::vector<gp_Pnt>& thePoles)
  {
    TColgp_Array1OfPnt aPoles(1, int(thePoles.size()));
    for (size_t i = 0; i < thePoles.size(); ++i)
      aPoles(int(i) + 1) = thePoles[i];
    return new Geom_BezierCurve(aPoles);
  }

  struct Section
  {
    bool IsDone = false;
    NCollection_Array1<gp_Pnt> Poles{ 1, 7 };
    NCollection_Array1<Standard_Real> Weights{ 1, 7 };

    //! The section as a curve over [0, 1].
    quorvane::handle<Geom_BSplineCurve> Curve() const
    {
      TColStd_Array1OfReal aKnots(1, 2);
      aKnots(1) = 0.0;
      aKnots(2) = 1.0;
      TColStd_Array1OfInteger aMults(1, 2);
      aMults.Init(7);
      return new Geom_BSplineCurve(Poles, Weights, aKnots, aMults, 6);
    }
  };

  Section sectionAt(XtToGeom_MakeBlendSurf& theLaw, const double theParam)
  {
    Section aSection;
    aSection.Poles.Init(gp_Pnt(-1, -1, -1));
    aSection.Weights.Init(-1.0);
    NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
    aSection.IsDone = theLaw.D0(theParam, 0.0, 0.0, aSection.Poles, aPoles2d, aSection.Weights);
    return aSection;
  }
}

TEST(XtBlendSurf, SectionsAreArcsBetweenTheContactRays)
{
  const double aR = 2.0;
  const quorvane::handle<Geom_Curve> aSpine = segment(gp_Pnt(0, 0, 0), gp::DZ(), 0.0, 10.0);
  const gp_Dir aZ = gp::DZ();
  const struct
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Spine, Contact1, Contact2;
    double Param;
    gp_Pnt Centre, Q1, Q2; //!< the spine point and the contact points there
    gp_Pnt Mid;            //!< the section's point at its middle parameter
  } THE_ROWS[] = {
    { "a quarter turn", aSpine, segment(gp_Pnt(aR, 0, 0), aZ, 0.0, 10.0), segment(gp_Pnt(0, aR, 0), aZ, 0.0, 10.0), 5.0,
      gp_Pnt(0, 0, 5), gp_Pnt(aR, 0, 5), gp_Pnt(0, aR, 5), gp_Pnt(aR / std::sqrt(2.0), aR / std::sqrt(2.0), 5) },
    { "three quarters one way is a quarter the other", aSpine, segment(gp_Pnt(aR, 0, 0), aZ, 0.0, 10.0),
      segment(gp_Pnt(0, -aR, 0), aZ, 0.0, 10.0), 5.0, gp_Pnt(0, 0, 5), gp_Pnt(aR, 0, 5), gp_Pnt(0, -aR, 5),
      gp_Pnt(aR / std::sqrt(2.0), -aR / std::sqrt(2.0), 5) },
    { "contacts at the spine's fraction of their ranges", segment(gp_Pnt(0, 0, 0), aZ, 0.0, 1.0),
      segment(gp_Pnt(aR, 0, -5), aZ, 5.0, 15.0), segment(gp_Pnt(-aR, 0, -5), aZ, 5.0, 15.0) , 0.5,
      gp_Pnt(0, 0, 0.5), gp_Pnt(aR, 0, 5), gp_Pnt(-aR, 0, 5), gp_Pnt() },
    { "tangent from the second derivative", bezier({ gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1) }),
      segment(gp_Pnt(aR, 0, 0), aZ, 0.0, 1.0), segment(gp_Pnt(0, aR, 0), aZ, 0.0, 1.0), 0.0, gp_Pnt(0, 0, 0),
      gp_Pnt(aR, 0, 0), gp_Pnt(0, aR, 0), gp_Pnt(aR / std::sqrt(2.0), aR / std::sqrt(2.0), 0) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    XtToGeom_MakeBlendSurf aLaw(aRow.Spine, aRow.Contact1, aRow.Contact2, aR);
    const Section aSection = sectionAt(aLaw, aRow.Param);
    ASSERT_TRUE(aSection.IsDone);
    const quorvane::handle<Geom_BSplineCurve> anArc = aSection.Curve();
    // The spine runs along z: the rays towards the contacts, across it.
    const auto aRay = [&](const gp_Pnt& theQ) {
      gp_Vec aV(aRow.Centre, theQ);
      aV.SetZ(0.0);
      return aV.Normalized();
    };
    EXPECT_LE(anArc->Value(0.0).Distance(aRow.Centre.Translated(aRay(aRow.Q1) * aR)), 1e-12);
    const gp_Vec aToEnd(aRow.Centre, anArc->Value(1.0)), aToQ2 = aRay(aRow.Q2);
    EXPECT_LE(aToEnd.Crossed(aToQ2).Magnitude(), 1e-12);
    EXPECT_GT(aToEnd.Dot(aToQ2), 0.0);
    for (int i = 0; i <= 20; ++i)
    {
      const gp_Pnt aP = anArc->Value(i / 20.0);
      EXPECT_NEAR(aR, aP.Distance(aRow.Centre), 1e-12);
      EXPECT_NEAR(aRow.Centre.Z(), aP.Z(), 1e-12);
    }
    if (aRow.Mid.Distance(gp_Pnt()) > 0.0)
    {
      // The shorter way: the arc's middle on the bisector between the rays.
      const gp_Pnt aMid = anArc->Value(0.5);
      EXPECT_LE(gp_Vec(aRow.Centre, aMid).Crossed(gp_Vec(aRow.Centre, aRow.Mid)).Magnitude(), 1e-9);
      EXPECT_GT(gp_Vec(aRow.Centre, aMid).Dot(gp_Vec(aRow.Centre, aRow.Mid)), 0.0);
    }
  }
}

TEST(XtBlendSurf, StraightSectionsAndMissingOnes)
{
  const quorvane::handle<Geom_Curve> aSpine = segment(gp_Pnt(0, 0, 0), gp::DZ(), 0.0, 10.0);
  const quorvane::handle<Geom_Curve> aRay = segment(gp_Pnt(2, 0, 0), gp::DZ(), 0.0, 10.0);
  {
    SCOPED_TRACE("contacts that meet");
    XtToGeom_MakeBlendSurf aLaw(aSpine, aRay, segment(gp_Pnt(2, 0, 1e-8), gp::DZ(), 0.0, 10.0), 2.0);
    const Section aSection = sectionAt(aLaw, 5.0);
    ASSERT_TRUE(aSection.IsDone);
    for (int i = 1; i <= 7; ++i)
    {
      EXPECT_LE(aSection.Poles(i).Distance(gp_Pnt(2, 0, 5)), 1e-8);
      EXPECT_EQ(1.0, aSection.Weights(i));
    }
  }
  {
    SCOPED_TRACE("contacts on one ray: from the second to the first");
    XtToGeom_MakeBlendSurf aLaw(aSpine, aRay, segment(gp_Pnt(4, 0, 0), gp::DZ(), 0.0, 10.0), 2.0);
    const Section aSection = sectionAt(aLaw, 5.0);
    ASSERT_TRUE(aSection.IsDone);
    for (int i = 1; i <= 7; ++i)
    {
      EXPECT_LE(aSection.Poles(i).Distance(gp_Pnt(4.0 - 2.0 * (i - 1) / 6.0, 0, 5)), 1e-12);
      EXPECT_EQ(1.0, aSection.Weights(i));
    }
  }
  {
    SCOPED_TRACE("a spine without tangent");
    XtToGeom_MakeBlendSurf aLaw(bezier({ gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1) }), aRay,
                                segment(gp_Pnt(0, 2, 0), gp::DZ(), 0.0, 10.0), 2.0);
    const Section aSection = sectionAt(aLaw, 0.5);
    EXPECT_FALSE(aSection.IsDone);
    for (int i = 1; i <= 7; ++i)
      EXPECT_EQ(-1.0, aSection.Weights(i));
    // The derivatives claim no section either.
    NCollection_Array1<gp_Pnt> aPoles(1, 7);
    NCollection_Array1<gp_Vec> aD1(1, 7), aD2(1, 7);
    NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
    NCollection_Array1<gp_Vec2d> aD1_2d(1, 1), aD2_2d(1, 1);
    NCollection_Array1<Standard_Real> aW(1, 7), aDW(1, 7), aD2W(1, 7);
    EXPECT_FALSE(aLaw.D1(0.5, 0.0, 1.0, aPoles, aD1, aPoles2d, aD1_2d, aW, aDW));
    EXPECT_FALSE(aLaw.D2(0.5, 0.0, 1.0, aPoles, aD1, aD2, aPoles2d, aD1_2d, aD2_2d, aW, aDW, aD2W));
  }
  EXPECT_THROW(XtToGeom_MakeBlendSurf(nullptr, aRay, aRay, 2.0), Standard_NullObject);
}

TEST(XtBlendSurf, ShapeAndSizesOfTheLaw)
{
  const quorvane::handle<Geom_Curve> aSpine = segment(gp_Pnt(0, 0, 0), gp::DZ(), 0.0, 10.0);
  XtToGeom_MakeBlendSurf aLaw(aSpine, segment(gp_Pnt(2, 0, 0), gp::DZ(), 0.0, 10.0),
                              segment(gp_Pnt(0, 2, 0), gp::DZ(), 0.0, 10.0), 2.0);
  int aNbPoles = 0, aNbKnots = 0, aDegree = 0;
  aLaw.SectionShape(aNbPoles, aNbKnots, aDegree);
  EXPECT_EQ(7, aNbPoles);
  EXPECT_EQ(2, aNbKnots);
  EXPECT_EQ(6, aDegree);
  EXPECT_DOUBLE_EQ(12.566370614359172, aLaw.MaximalSection());
  TColStd_Array1OfReal aTol(1, 7);
  aLaw.GetTolerance(1e-7, 0.0, 0.0, aTol);
  for (const double aT : aTol)
    EXPECT_DOUBLE_EQ(1e-6, aT);
  EXPECT_LE(aLaw.BarycentreOfSurf().Distance(gp_Pnt(0, 0, 5)), 1e-12);
  // The derivatives along a straight spine: its tangent for every pole.
  NCollection_Array1<gp_Pnt> aPoles(1, 7);
  NCollection_Array1<gp_Vec> aD1(1, 7);
  NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
  NCollection_Array1<gp_Vec2d> aD1_2d(1, 1);
  NCollection_Array1<Standard_Real> aW(1, 7), aDW(1, 7);
  ASSERT_TRUE(aLaw.D1(3.0, 0.0, 10.0, aPoles, aD1, aPoles2d, aD1_2d, aW, aDW));
  for (int i = 1; i <= 7; ++i)
  {
    EXPECT_LE((aD1(i) - gp_Vec(0, 0, 1)).Magnitude(), 1e-12);
    EXPECT_EQ(0.0, aDW(i));
  }
}
