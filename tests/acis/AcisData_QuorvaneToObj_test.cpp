#include <AcisData_AcisToQuorvane.h>
#include <AcisData_QuorvaneToAcis.h>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

namespace
{
  quorvane::handle<Geom_BSplineCurve> line3d()
  {
    TColgp_Array1OfPnt aPoles(1, 2);
    aPoles.SetValue(1, gp_Pnt(0, 0, 0));
    aPoles.SetValue(2, gp_Pnt(1, 0, 0));
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots.SetValue(1, 0.0);
    aKnots.SetValue(2, 1.0);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  }

  quorvane::handle<Geom2d_BSplineCurve> line2d()
  {
    TColgp_Array1OfPnt2d aPoles(1, 2);
    aPoles.SetValue(1, gp_Pnt2d(0, 0));
    aPoles.SetValue(2, gp_Pnt2d(1, 0));
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots.SetValue(1, 0.0);
    aKnots.SetValue(2, 1.0);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
  }

  //! A curve class of no kernel table.
  class OwnCurve : public Geom_TrimmedCurve
  {
  public:
    OwnCurve() : Geom_TrimmedCurve(line3d(), 0.0, 1.0) {}
    QRV_DEFINE_RTTI(OwnCurve, Geom_TrimmedCurve)
  };
}

TEST(AcisData_QuorvaneToObj, KindsOfKernelGeometry)
{
  const AcisData_AcisToQuorvane aReader;
  const AcisData_QuorvaneToAcis aWriter;
  EXPECT_EQ(1e-7, aReader.Precision());
  EXPECT_EQ(TopAbs_EDGE, aWriter.ResultLevel());
  EXPECT_FALSE(aWriter.IsTransientLookup());

  const quorvane::handle<Geom_BSplineCurve> aSpline = line3d();
  const quorvane::handle<Geom_TrimmedCurve> aTrimmed = new Geom_TrimmedCurve(aSpline, 0.2, 0.8);
  const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(), 2.0);
  const quorvane::handle<Geom_OffsetCurve> anOffset = new Geom_OffsetCurve(aCircle, 1.0, gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_TrimmedCurve> aTrimmedOffset = new Geom_TrimmedCurve(anOffset, 0.0, 1.0);
  const quorvane::handle<Geom_RectangularTrimmedSurface> aPatch =
    new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0);
  const quorvane::handle<Geom2d_TrimmedCurve> aTrimmed2d = new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(), gp_Dir2d(1, 0)), 0.0, 1.0);
  const quorvane::handle<Geom2d_OffsetCurve> anOffset2d = new Geom2d_OffsetCurve(line2d(), 1.0);

  const struct
  {
    const char* Label;
    quorvane::handle<Geom_Geometry> Geometry;
    quorvane::handle<Geom2d_Geometry> Geometry2d;
    int Unresolved;
    int Resolved;
  } THE_ROWS[] = {
    { "B-spline curve", aSpline, nullptr, 7, 7 },
    { "trimmed B-spline curve", aTrimmed, nullptr, 8, 37 },
    { "trimmed offset curve", aTrimmedOffset, nullptr, 8, 9 },
    { "offset circle", anOffset, nullptr, 9, 2 },
    { "trimmed plane", aPatch, nullptr, 19, 10 },
    { "curve of no table", new OwnCurve(), nullptr, 45, 45 },
    { "trimmed 2-D line", nullptr, aTrimmed2d, 29, 38 },
    { "2-D offset B-spline", nullptr, anOffset2d, 30, 28 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Label);
    if (!aRow.Geometry.IsNull())
    {
      EXPECT_EQ(aRow.Unresolved, AcisData_QuorvaneToObj::TypeOfGeometricObject(aRow.Geometry, false));
      EXPECT_EQ(aRow.Resolved, AcisData_QuorvaneToObj::TypeOfGeometricObject(aRow.Geometry, true));
    }
    else
    {
      EXPECT_EQ(aRow.Unresolved, AcisData_QuorvaneToObj::TypeOfGeometricObject(aRow.Geometry2d, false));
      EXPECT_EQ(aRow.Resolved, AcisData_QuorvaneToObj::TypeOfGeometricObject(aRow.Geometry2d, true));
    }
  }
  // A second translator changes nothing.
  const AcisData_AcisToQuorvane anOther;
  EXPECT_EQ(37, AcisData_QuorvaneToObj::TypeOfGeometricObject(aTrimmed, true));
}

TEST(AcisData_QuorvaneToObj, ResultLevelDecidesWhatIsBound)
{
  AcisData_AcisToQuorvane aTranslator;
  EXPECT_TRUE(aTranslator.IsBound(TopAbs_EDGE));
  EXPECT_FALSE(aTranslator.IsBound(TopAbs_VERTEX));
  aTranslator.SetResultLevel(TopAbs_SHAPE);
  EXPECT_FALSE(aTranslator.IsBound(TopAbs_SOLID));
  aTranslator.SetPrecision(1e-3);
  aTranslator.Init();
  EXPECT_EQ(TopAbs_EDGE, aTranslator.ResultLevel());
  EXPECT_EQ(1e-7, aTranslator.Precision());
}
