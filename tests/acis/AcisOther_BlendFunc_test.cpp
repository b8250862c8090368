#include "AcisProceduralTestTools.h"

#include <AcisOther_BlendFunc.h>

#include <Approx_SweepApproximation.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
  //! The segment from theStart along theDirection (a unit vector) over [0, theLength].
  quorvane::handle<Adaptor3d_HCurve> segment(const gp_Pnt& theStart, const gp_Dir& theDirection, const double theLength)
  {
    return new GeomAdaptor_HCurve(
      quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(new Geom_Line(theStart, theDirection), 0.0, theLength)));
  }

  //! The quarter of the circle of theRadius about z at theHeight with x, y >= 0.
  quorvane::handle<Adaptor3d_HCurve> quarterCircle(const double theRadius, const double theHeight)
  {
    const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, theHeight), gp::DZ()), theRadius);
    return new GeomAdaptor_HCurve(quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(aCircle, 0.0, M_PI / 2.0)));
  }

  //! The surface the kernel's sweep approximation makes of theFunction
  //! along theCentre; null when it is not done.
  quorvane::handle<Geom_BSplineSurface> sweep(const quorvane::handle<AcisOther_BlendFunc>& theFunction,
                                              const quorvane::handle<Adaptor3d_HCurve>& theCentre)
  {
    Approx_SweepApproximation aSweep(theFunction);
    aSweep.Perform(theCentre->FirstParameter(), theCentre->LastParameter(), 1e-7, 1e-7, 1e-7, 0.01, GeomAbs_C0, 11, 50);
    if (!aSweep.IsDone())
      return nullptr;
    return new Geom_BSplineSurface(aSweep.SurfPoles()->Array2(), aSweep.SurfWeights()->Array2(),
                                   aSweep.SurfUKnots()->Array1(), aSweep.SurfVKnots()->Array1(),
                                   aSweep.SurfUMults()->Array1(), aSweep.SurfVMults()->Array1(), aSweep.UDegree(),
                                   aSweep.VDegree(), false, false);
  }

  //! The largest distance from theSurface to theClosedForm over its bounds.
  double largestGap(const quorvane::handle<Geom_Surface>& theSurface, const AcisTest::Distance& theClosedForm)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface->Bounds(aU1, aU2, aV1, aV2);
    return AcisTest::LargestGap(theSurface, aU1, aU2, aV1, aV2, theClosedForm);
  }

  //! The quarter (x, z <= 2) of the cylinder of radius 2 about the line
  //! (2, y, 2): the ball rolling in the corner of the planes z = 0 and x = 0.
  double cornerQuarter(const gp_Pnt& theP)
  {
    return std::abs(std::hypot(theP.X() - 2.0, theP.Z() - 2.0) - 2.0) + std::max(0.0, theP.X() - 2.0)
           + std::max(0.0, theP.Z() - 2.0);
  }
  //! The quarter (r >= 4, z <= 1) of the torus of radii 4 and 1 about z: the
  //! ball of radius 1 rolling inside the cylinder of radius 5 on the plane z = 0.
  double torusQuarter(const gp_Pnt& theP)
  {
    const double aR = std::hypot(theP.X(), theP.Y());
    return std::abs(std::hypot(aR - 4.0, theP.Z() - 1.0) - 1.0) + std::max(0.0, 4.0 - aR) + std::max(0.0, theP.Z() - 1.0);
  }
}

// The sections swept along the centre curve lie on the surface the ball
// sweeps: the arc turns from the first contact to the second about the
// normal of their plane taken along the centre curve.
TEST(AcisOther_BlendFunc, SweptSectionsFollowTheBall)
{
  const gp_Dir aY = gp::DY();
  const struct
  {
    const char* Name;
    quorvane::handle<Adaptor3d_HCurve> Centre, Contact1, Contact2;
    bool IsPolynomial;
    AcisTest::Distance ClosedForm;
    gp_Pnt MiddleOfFirstSection;
  } THE_CASES[] = {
    { "corner of two planes", segment(gp_Pnt(2, 0, 2), aY, 4.0), segment(gp_Pnt(2, 0, 0), aY, 4.0),
      segment(gp_Pnt(0, 0, 2), aY, 4.0), false, cornerQuarter, gp_Pnt(2.0 - std::sqrt(2.0), 0.0, 2.0 - std::sqrt(2.0)) },
    { "cylinder and plane", quarterCircle(4.0, 1.0), quarterCircle(5.0, 1.0), quarterCircle(4.0, 0.0), false,
      torusQuarter, gp_Pnt(4.0 + std::sqrt(0.5), 0.0, 1.0 - std::sqrt(0.5)) },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<AcisOther_BlendFunc> aFunction =
      new AcisOther_BlendFunc(aCase.Centre, aCase.Contact1, aCase.Contact2, aCase.IsPolynomial);
    EXPECT_EQ(!aCase.IsPolynomial, static_cast<bool>(aFunction->IsRational()));
    const quorvane::handle<Geom_BSplineSurface> aSurface = sweep(aFunction, aCase.Centre);
    ASSERT_FALSE(aSurface.IsNull());
    EXPECT_LT(largestGap(aSurface, aCase.ClosedForm), 1e-6);
    // The arc runs from the first contact to the second.
    const double aV = aCase.Centre->FirstParameter();
    EXPECT_LT(aSurface->Value(0.0, aV).Distance(aCase.Contact1->Value(aV)), 1e-7);
    EXPECT_LT(aSurface->Value(1.0, aV).Distance(aCase.Contact2->Value(aV)), 1e-7);
    EXPECT_LT(aSurface->Value(0.5, aV).Distance(aCase.MiddleOfFirstSection), 1e-6);
  }
}

// A section is one span of degree 6. Where the arc's kernel form needs
// more, there is no section and the sweep is not done: the three-quarter
// arc of a centre curve run against the normal of the contacts' plane,
// and the polynomial form of a quarter arc.
TEST(AcisOther_BlendFunc, ArcsThatDoNotFitTheSection)
{
  const struct
  {
    const char* Name;
    gp_Pnt Start;
    gp_Dir Direction;
    bool IsPolynomial;
  } THE_CASES[] = {
    { "run backwards", gp_Pnt(0, 4, 0), -gp::DY(), false },
    { "polynomial", gp_Pnt(0, 0, 0), gp::DY(), true },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const gp_XYZ aStart = aCase.Start.XYZ();
    const quorvane::handle<Adaptor3d_HCurve> aCentre = segment(gp_Pnt(aStart + gp_XYZ(2, 0, 2)), aCase.Direction, 4.0);
    const quorvane::handle<AcisOther_BlendFunc> aFunction =
      new AcisOther_BlendFunc(aCentre, segment(gp_Pnt(aStart + gp_XYZ(2, 0, 0)), aCase.Direction, 4.0),
                              segment(gp_Pnt(aStart + gp_XYZ(0, 0, 2)), aCase.Direction, 4.0), aCase.IsPolynomial);
    EXPECT_EQ(!aCase.IsPolynomial, static_cast<bool>(aFunction->IsRational()));
    NCollection_Array1<gp_Pnt> aPoles(1, 7);
    NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
    NCollection_Array1<double> aWeights(1, 7);
    EXPECT_FALSE(aFunction->D0(1.0, 0.0, 4.0, aPoles, aPoles2d, aWeights));
    EXPECT_TRUE(sweep(aFunction, aCentre).IsNull());
  }
}

// Contacts that meet give the straight section with weights 1; the largest
// section is the circumference of the ball; the barycentre is the mean of
// the contacts.
TEST(AcisOther_BlendFunc, SectionMeasures)
{
  const quorvane::handle<Adaptor3d_HCurve> aCentre = segment(gp_Pnt(2, 0, 2), gp::DY(), 4.0);
  const quorvane::handle<Adaptor3d_HCurve> aFloor = segment(gp_Pnt(2, 0, 0), gp::DY(), 4.0);
  const quorvane::handle<AcisOther_BlendFunc> aBall =
    new AcisOther_BlendFunc(aCentre, aFloor, segment(gp_Pnt(0, 0, 2), gp::DY(), 4.0), false);
  EXPECT_NEAR(4.0 * M_PI, aBall->MaximalSection(), 1e-12);
  EXPECT_LT(aBall->BarycentreOfSurf().Distance(gp_Pnt(1, 2, 1)), 1e-9);
  EXPECT_EQ(1, aBall->NbIntervals(GeomAbs_C2));
  TColStd_Array1OfReal aMinimal(1, 7);
  aBall->GetMinimalWeight(aMinimal);
  EXPECT_NEAR(1.0, aMinimal(1), 1e-12);
  EXPECT_LT(aMinimal(4), 1.0);

  const quorvane::handle<AcisOther_BlendFunc> aMeeting = new AcisOther_BlendFunc(aCentre, aFloor, aFloor, false);
  NCollection_Array1<gp_Pnt> aPoles(1, 7);
  NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
  NCollection_Array1<double> aWeights(1, 7);
  ASSERT_TRUE(aMeeting->D0(1.0, 0.0, 4.0, aPoles, aPoles2d, aWeights));
  for (int anIndex = 1; anIndex <= 7; ++anIndex)
  {
    EXPECT_LT(aPoles(anIndex).Distance(gp_Pnt(2, 1, 0)), 1e-12);
    EXPECT_EQ(1.0, aWeights(anIndex));
  }
}

// Breaks within 9.9e-10 of each other merge into their mean.
TEST(AcisOther_BlendFunc, BreaksMerge)
{
  const auto array = [](std::initializer_list<double> theValues) {
    NCollection_Array1<double> anArray(1, static_cast<int>(theValues.size()));
    int anIndex = 1;
    for (const double aValue : theValues)
      anArray(anIndex++) = aValue;
    return anArray;
  };
  NCollection_Sequence<double> aMerged;
  GeomFillFusInt(array({ 0.0, 1.0, 2.0 }), array({ 0.0, 1.0 + 5e-10, 3.0 }), aMerged);
  ASSERT_EQ(4, aMerged.Length());
  EXPECT_EQ(0.0, aMerged(1));
  EXPECT_NEAR(1.0 + 2.5e-10, aMerged(2), 1e-15);
  EXPECT_EQ(2.0, aMerged(3));
  EXPECT_EQ(3.0, aMerged(4));
  NCollection_Sequence<double> aApart;
  GeomFillFusInt(array({ 0.0, 1.0 }), array({ 1.0 + 2e-9 }), aApart);
  EXPECT_EQ(3, aApart.Length());
}
