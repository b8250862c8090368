// The adaptor bases: a subclass that gives only its range, D0 and D1 works
// under every user of adaptors (handle forms, curves on surfaces, the
// sampling an approximation does), never evaluated outside its range; the
// base behaviours and refusals; the virtual slot order callers rely on.
#include "Geom_DerivativeChecks.hxx"

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

using GeomTest::near;

namespace
{
  //! A helix (cos t, sin t, c t) over [0, 4] that gives only its range, D0
  //! and D1, and refuses parameters outside its range as a law would.
  class HelixAdaptor : public Adaptor3d_Curve
  {
  public:
    explicit HelixAdaptor(const Standard_Real thePitch = 0.5, const Standard_Real theLast = 4.0)
    : myPitch(thePitch), myLast(theLast)
    {
    }
    Standard_Real FirstParameter() const override { return 0.0; }
    Standard_Real LastParameter() const override { return myLast; }
    void D0(const Standard_Real t, gp_Pnt& theP) const override
    {
      check(t);
      theP.SetCoord(std::cos(t), std::sin(t), myPitch * t);
    }
    void D1(const Standard_Real t, gp_Pnt& theP, gp_Vec& theV) const override
    {
      D0(t, theP);
      theV.SetCoord(-std::sin(t), std::cos(t), myPitch);
    }
    static gp_Vec Exact(const Standard_Real t, const Standard_Integer theOrder)
    {
      // Derivatives of (cos, sin) turn by a quarter per order.
      const Standard_Real a = t + theOrder * M_PI / 2;
      return gp_Vec(std::cos(a), std::sin(a), 0.0);
    }

  private:
    void check(const Standard_Real t) const
    {
      if (t < 0.0 || t > myLast)
        throw std::out_of_range("evaluated outside the range at " + std::to_string(t));
    }
    Standard_Real myPitch;
    Standard_Real myLast;
  };

  class HelixHandle : public Adaptor3d_HCurve
  {
  public:
    const Adaptor3d_Curve& Curve() const override { return myCurve; }
    Adaptor3d_Curve& GetCurve() override { return myCurve; }

  private:
    HelixAdaptor myCurve;
  };

  //! The plane curve (t, t^2 / 2) over [-1, 2], range, D0 and D1 only.
  class ParabolaAdaptor2d : public Adaptor2d_Curve2d
  {
  public:
    Standard_Real FirstParameter() const override { return -1.0; }
    Standard_Real LastParameter() const override { return 2.0; }
    void D0(const Standard_Real t, gp_Pnt2d& theP) const override { theP.SetCoord(t, 0.5 * t * t); }
    void D1(const Standard_Real t, gp_Pnt2d& theP, gp_Vec2d& theV) const override
    {
      D0(t, theP);
      theV.SetCoord(1.0, t);
    }
  };

  class ParabolaHandle2d : public Adaptor2d_HCurve2d
  {
  public:
    const Adaptor2d_Curve2d& Curve2d() const override { return myCurve; }
    Adaptor2d_Curve2d& ChangeCurve2d() override { return myCurve; }

  private:
    ParabolaAdaptor2d myCurve;
  };

  //! The graph z = u^2 + u v over [-1, 1] x [0, 2]: bounds, D0 and D1 only.
  class GraphSurface : public Adaptor3d_Surface
  {
  public:
    Standard_Real FirstUParameter() const override { return -1.0; }
    Standard_Real LastUParameter() const override { return 1.0; }
    Standard_Real FirstVParameter() const override { return 0.0; }
    Standard_Real LastVParameter() const override { return 2.0; }
    void D0(const Standard_Real u, const Standard_Real v, gp_Pnt& theP) const override
    {
      theP.SetCoord(u, v, u * u + u * v);
    }
    void D1(const Standard_Real u, const Standard_Real v, gp_Pnt& theP, gp_Vec& theDu, gp_Vec& theDv) const override
    {
      D0(u, v, theP);
      theDu.SetCoord(1.0, 0.0, 2.0 * u + v);
      theDv.SetCoord(0.0, 1.0, u);
    }
  };

  class GraphHandle : public Adaptor3d_HSurface
  {
  public:
    const Adaptor3d_Surface& Surface() const override { return mySurface; }
    Adaptor3d_Surface& ChangeSurface() override { return mySurface; }

  private:
    GraphSurface mySurface;
  };
}

TEST(Adaptor3d_CurveTest, DerivativesOfASubclassGivingOnlyD1)
{
  const HelixAdaptor aHelix;
  for (const Standard_Real t : { 0.0, 1e-7, 1.3, 3.9999999, 4.0 })
  {
    SCOPED_TRACE(t);
    gp_Pnt aP;
    gp_Vec aV1, aV2, aV3;
    aHelix.D3(t, aP, aV1, aV2, aV3);
    EXPECT_TRUE(near(aHelix.Value(t).XYZ(), aP.XYZ(), 0.0));
    // Central differences inside; kept inside the range at its ends.
    const Standard_Real aTol2 = (t > 1e-3 && t < 3.999) ? 1e-9 : 1e-4;
    EXPECT_TRUE(near(HelixAdaptor::Exact(t, 2).XYZ(), aV2.XYZ(), aTol2));
    EXPECT_TRUE(near(HelixAdaptor::Exact(t, 3).XYZ(), aV3.XYZ(), 1e-4));
    EXPECT_TRUE(near(aV2.XYZ(), aHelix.DN(t, 2).XYZ(), 0.0));
    EXPECT_TRUE(near(aV3.XYZ(), aHelix.DN(t, 3).XYZ(), 0.0));
    EXPECT_TRUE(near(HelixAdaptor::Exact(t, 4).XYZ(), aHelix.DN(t, 4).XYZ(), 1e-2));
  }
  EXPECT_THROW(aHelix.DN(1.0, 0), Standard_RangeError);
}

TEST(Adaptor3d_CurveTest, BaseBehavioursAndRefusals)
{
  const HelixAdaptor aHelix;
  EXPECT_EQ(aHelix.Continuity(), GeomAbs_C0);
  EXPECT_EQ(aHelix.NbIntervals(GeomAbs_C2), 1);
  TColStd_Array1OfReal aT(5, 6);
  aHelix.Intervals(aT, GeomAbs_CN);
  EXPECT_EQ(aT(5), 0.0);
  EXPECT_EQ(aT(6), 4.0);
  TColStd_Array1OfReal aShort(1, 1);
  try
  {
    aHelix.Intervals(aShort, GeomAbs_C0);
    ADD_FAILURE();
  }
  catch (const Standard_OutOfRange& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "NCollection_Array1::ChangeValue");
  }
  EXPECT_FALSE(aHelix.IsClosed());
  EXPECT_TRUE(HelixAdaptor(0.0, 2.0 * M_PI).IsClosed());
  EXPECT_FALSE(aHelix.IsPeriodic());
  EXPECT_THROW(aHelix.Period(), Standard_NoSuchObject);
  // The speed is sqrt(1 + 0.25) everywhere.
  EXPECT_NEAR(aHelix.Resolution(1e-3), 1e-3 / std::sqrt(1.25), 1e-15);
  EXPECT_EQ(aHelix.GetType(), GeomAbs_OtherCurve);
  EXPECT_EQ(int(aHelix.GetType()), 8);
  EXPECT_THROW(aHelix.Line(), Standard_NoSuchObject);
  EXPECT_THROW(aHelix.Circle(), Standard_NoSuchObject);
  EXPECT_THROW(aHelix.BSpline(), Standard_NoSuchObject);
  EXPECT_THROW(aHelix.OffsetCurve(), Standard_NoSuchObject);
  EXPECT_THROW(aHelix.Degree(), Standard_NoSuchObject);
  EXPECT_THROW(aHelix.Trim(0.0, 1.0, 1e-9), Standard_NotImplemented);

  const Adaptor3d_Curve aBase;
  EXPECT_THROW(aBase.FirstParameter(), Standard_NotImplemented);
  EXPECT_THROW(aBase.LastParameter(), Standard_NotImplemented);
  gp_Pnt aP;
  gp_Vec aV;
  EXPECT_THROW(aBase.D0(0.0, aP), Standard_NotImplemented);
  EXPECT_THROW(aBase.D1(0.0, aP, aV), Standard_NotImplemented);
  EXPECT_THROW(aBase.Value(0.0), Standard_NotImplemented);
}

TEST(Adaptor3d_CurveTest, WorksThroughTheHandleAsAnApproximationSamplesIt)
{
  // What an approximation does with a curve: its intervals, a resolution
  // for its steps, then points and derivatives on each interval.
  const quorvane::handle<Adaptor3d_HCurve> aCurve = new HelixHandle();
  const Standard_Integer aNb = aCurve->NbIntervals(aCurve->Continuity());
  TColStd_Array1OfReal aBounds(1, aNb + 1);
  aCurve->Intervals(aBounds, aCurve->Continuity());
  const Standard_Real aStep = aCurve->Resolution(0.1);
  EXPECT_GT(aStep, 0.0);
  Standard_Integer aSamples = 0;
  for (Standard_Integer i = 1; i <= aNb; ++i)
    for (Standard_Real t = aBounds(i); t <= aBounds(i + 1); t += aStep, ++aSamples)
    {
      gp_Pnt aP;
      gp_Vec aV1, aV2;
      aCurve->D2(t, aP, aV1, aV2);
      ASSERT_TRUE(near(HelixAdaptor::Exact(t, 2).XYZ(), aV2.XYZ(), 1e-4)) << t;
    }
  EXPECT_GT(aSamples, 40);
  EXPECT_TRUE(near(gp_XYZ(std::cos(4.0), std::sin(4.0), 2.0), aCurve->Value(aCurve->LastParameter()).XYZ(), 1e-15));
  EXPECT_STREQ(aCurve->DynamicType()->Name(), "Adaptor3d_HCurve");
}

TEST(Adaptor2d_Curve2dTest, PlaneCurveGivingOnlyD1OnASurface)
{
  // The plane curve carried by a plane: the 3D derivatives come from the
  // plane curve's differences through the chain rule.
  const quorvane::handle<Adaptor2d_HCurve2d> aCurve = new ParabolaHandle2d();
  gp_Pnt2d aP;
  gp_Vec2d aV1, aV2, aV3;
  aCurve->D3(0.5, aP, aV1, aV2, aV3);
  EXPECT_NEAR(aV2.X(), 0.0, 1e-9);
  EXPECT_NEAR(aV2.Y(), 1.0, 1e-9);
  EXPECT_NEAR(aV3.Magnitude(), 0.0, 1e-4);
  EXPECT_EQ(aCurve->GetType(), GeomAbs_OtherCurve);
  EXPECT_FALSE(aCurve->IsClosed());
  EXPECT_THROW(aCurve->Bezier(), Standard_NoSuchObject);

  const quorvane::handle<Adaptor3d_HSurface> aPlane =
    new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0))));
  const Adaptor3d_CurveOnSurface aCOS(aCurve, aPlane);
  EXPECT_EQ(aCOS.FirstParameter(), -1.0);
  EXPECT_EQ(aCOS.LastParameter(), 2.0);
  gp_Pnt aP3;
  gp_Vec aW1, aW2;
  aCOS.D2(1.0, aP3, aW1, aW2);
  // u along +Y, v along -X on this plane.
  EXPECT_TRUE(near(gp_XYZ(-0.5, 1.0, 1.0), aP3.XYZ(), 1e-15));
  EXPECT_TRUE(near(gp_XYZ(-1.0, 1.0, 0.0), aW1.XYZ(), 1e-15));
  EXPECT_TRUE(near(gp_XYZ(-1.0, 0.0, 0.0), aW2.XYZ(), 1e-9));
  EXPECT_EQ(aCOS.GetType(), GeomAbs_OtherCurve);
}

TEST(Adaptor3d_SurfaceTest, DerivativesAndBehavioursOfASubclassGivingOnlyD1)
{
  const GraphSurface aGraph;
  for (const auto& aUV : { std::make_pair(0.3, 1.2), std::make_pair(-1.0, 0.0), std::make_pair(1.0, 2.0) })
  {
    const Standard_Real u = aUV.first, v = aUV.second;
    SCOPED_TRACE(std::to_string(u) + ", " + std::to_string(v));
    gp_Pnt aP;
    gp_Vec aDu, aDv, aDuu, aDvv, aDuv, aDuuu, aDvvv, aDuuv, aDuvv;
    aGraph.D3(u, v, aP, aDu, aDv, aDuu, aDvv, aDuv, aDuuu, aDvvv, aDuuv, aDuvv);
    EXPECT_TRUE(near(gp_XYZ(0, 0, 2), aDuu.XYZ(), 1e-8));
    EXPECT_TRUE(near(gp_XYZ(0, 0, 0), aDvv.XYZ(), 1e-8));
    EXPECT_TRUE(near(gp_XYZ(0, 0, 1), aDuv.XYZ(), 1e-8));
    EXPECT_TRUE(near(gp_XYZ(0, 0, 0), aDuuu.XYZ(), 1e-3));
    EXPECT_TRUE(near(gp_XYZ(0, 0, 0), aDuuv.XYZ(), 1e-3));
    EXPECT_TRUE(near(aDuv.XYZ(), aGraph.DN(u, v, 1, 1).XYZ(), 0.0));
    EXPECT_TRUE(near(aDu.XYZ(), aGraph.DN(u, v, 1, 0).XYZ(), 1e-9));
    EXPECT_TRUE(near(aDvv.XYZ(), aGraph.DN(u, v, 0, 2).XYZ(), 0.0));
  }
  EXPECT_THROW(aGraph.DN(0.0, 0.0, 0, 0), Standard_RangeError);
  EXPECT_THROW(aGraph.DN(0.0, 0.0, -1, 2), Standard_RangeError);
  EXPECT_FALSE(aGraph.IsUClosed());
  EXPECT_FALSE(aGraph.IsVClosed());
  EXPECT_FALSE(aGraph.IsUPeriodic());
  EXPECT_THROW(aGraph.UPeriod(), Standard_NoSuchObject);
  EXPECT_EQ(aGraph.NbUIntervals(GeomAbs_C3), 1);
  // |D1V| is largest at u = +-1: sqrt(2).
  EXPECT_NEAR(aGraph.VResolution(1e-3), 1e-3 / std::sqrt(2.0), 1e-15);
  EXPECT_EQ(int(aGraph.GetType()), 10);
  EXPECT_THROW(aGraph.Cone(), Standard_NoSuchObject);
  EXPECT_THROW(aGraph.BasisSurface(), Standard_NoSuchObject);
  EXPECT_THROW(aGraph.UTrim(0.0, 0.5, 1e-9), Standard_NotImplemented);
  const Adaptor3d_Surface aBase;
  EXPECT_THROW(aBase.FirstUParameter(), Standard_NotImplemented);
  gp_Pnt aP;
  EXPECT_THROW(aBase.D0(0.0, 0.0, aP), Standard_NotImplemented);

  // On a curve on it: D2 by the chain rule of the differences of D1.
  const quorvane::handle<Adaptor3d_HSurface> aSurface = new GraphHandle();
  const quorvane::handle<Adaptor2d_HCurve2d> aCurve = new ParabolaHandle2d();
  const Adaptor3d_CurveOnSurface aCOS(aCurve, aSurface);
  // z(t) = t^2 + t^3 / 2 along (t, t^2 / 2): z'' = 2 + 3 t.
  gp_Pnt aP3;
  gp_Vec aW1, aW2;
  aCOS.D2(0.5, aP3, aW1, aW2);
  EXPECT_NEAR(aW2.Z(), 3.5, 1e-7);
  EXPECT_NEAR(aP3.Z(), 0.3125, 1e-15);
}

#if defined(__GNUC__) || defined(__clang__)
namespace
{
  //! The vtable slot of a virtual member function: the Itanium C++ ABI
  //! stores 1 + its byte offset in the table in a pointer to it.
  template <class MemFn>
  long slot(const MemFn theFn)
  {
    struct Raw
    {
      std::uintptr_t Ptr;
      std::ptrdiff_t Adj;
    } aRaw;
    static_assert(sizeof(MemFn) == sizeof(Raw), "Itanium member function pointer");
    std::memcpy(&aRaw, &theFn, sizeof(aRaw));
    return long((aRaw.Ptr - 1) / sizeof(void*));
  }

  //! A subclass's first new virtual comes after the destructor's two slots.
  class AfterCurve : public Adaptor3d_Curve
  {
  public:
    virtual int Extra() const { return 0; }
  };

  class AfterSurface : public Adaptor3d_Surface
  {
  public:
    virtual int Extra() const { return 0; }
  };

  class AfterCurve2d : public Adaptor2d_Curve2d
  {
  public:
    virtual int Extra() const { return 0; }
  };
}

TEST(Adaptor3d_CurveTest, VirtualSlotOrder)
{
  using C = Adaptor3d_Curve;
  const long aSlots[] = {
    slot(&C::FirstParameter), slot(&C::LastParameter), slot(&C::Continuity), slot(&C::NbIntervals),
    slot(&C::Intervals),      slot(&C::Trim),          slot(&C::IsClosed),   slot(&C::IsPeriodic),
    slot(&C::Period),         slot(&C::Value),         slot(&C::D0),         slot(&C::D1),
    slot(&C::D2),             slot(&C::D3),            slot(&C::DN),         slot(&C::Resolution),
    slot(&C::GetType),        slot(&C::Line),          slot(&C::Circle),     slot(&C::Ellipse),
    slot(&C::Hyperbola),      slot(&C::Parabola),      slot(&C::Degree),     slot(&C::IsRational),
    slot(&C::NbPoles),        slot(&C::NbKnots),       slot(&C::Bezier),     slot(&C::BSpline),
    slot(&C::OffsetCurve),
  };
  for (long i = 0; i < long(sizeof(aSlots) / sizeof(aSlots[0])); ++i)
    EXPECT_EQ(aSlots[i], i) << "operation " << i;
  // The destructor's two entries close the table.
  EXPECT_EQ(slot(&AfterCurve::Extra), 31);

  using S = Adaptor3d_Surface;
  EXPECT_EQ(slot(&S::FirstUParameter), 0);
  EXPECT_EQ(slot(&S::UTrim), 10);
  EXPECT_EQ(slot(&S::D0), 19);
  EXPECT_EQ(slot(&S::GetType), 26);
  EXPECT_EQ(slot(&S::OffsetValue), 46);
  EXPECT_EQ(slot(&AfterSurface::Extra), 49);

  EXPECT_EQ(slot(&Adaptor2d_Curve2d::D1), 11);
  EXPECT_EQ(slot(&Adaptor2d_Curve2d::BSpline), 27);
  EXPECT_EQ(slot(&AfterCurve2d::Extra), 30);

  // Handle forms: after the transient's destructor, Delete and DynamicType.
  EXPECT_EQ(slot(&Adaptor3d_HCurve::Curve), 4);
  EXPECT_EQ(slot(&Adaptor3d_HCurve::GetCurve), 5);
  EXPECT_EQ(slot(&Adaptor2d_HCurve2d::Curve2d), 4);
  EXPECT_EQ(slot(&Adaptor3d_HSurface::Surface), 4);
}
#endif
