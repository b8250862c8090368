#ifndef Fuzz_Plates_HeaderFile
#define Fuzz_Plates_HeaderFile

// Feeds the kernel's lofts (section generator and surface approximation)
// and plates (plate builder, its criterion and approximation) with curves,
// sections and constraints decoded from any bytes. Shared by the fuzz
// target and the replay of its corpus in the test suite.

#include "Fuzz_BSpline.hxx"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomFill_AppSurf.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_PlateG0Criterion.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Fuzz_Plates
{
  //! The B-spline target's reader (bytes, zeros past the end; reals with a
  //! marker for raw doubles), with points and directions.
  class Reader : public Fuzz_BSpline::Reader
  {
  public:
    using Fuzz_BSpline::Reader::Reader;

    //! Three reals, read in the order x, y, z.
    gp_XYZ Xyz(const double theBase)
    {
      const double x = Real(theBase), y = Real(theBase);
      return gp_XYZ(x, y, Real(theBase));
    }

    //! A direction, or none (a zero or not finite vector).
    bool Dir(gp_Dir& theDir)
    {
      const gp_XYZ aXyz = Xyz(0.0);
      const double aLength = aXyz.Modulus();
      if (!(aLength > 1e-9) || !std::isfinite(aLength))
        return false;
      theDir = gp_Dir(aXyz);
      return true;
    }
  };

  //! A section: a circle, an ellipse or a segment; null when the bytes make none.
  inline quorvane::handle<Geom_Curve> Section(Reader& theR)
  {
    const int aKind = theR.Byte() % 3;
    const gp_Pnt aCentre(theR.Xyz(0.0));
    gp_Dir aNormal(0, 0, 1);
    if (!theR.Dir(aNormal))
      aNormal = gp_Dir(0, 0, 1);
    const double aRadius = theR.Real(4.0);
    if (!std::isfinite(aCentre.X()) || !std::isfinite(aCentre.Y()) || !std::isfinite(aCentre.Z())
        || !std::isfinite(aRadius) || aRadius < 0.0)
      return nullptr;
    const gp_Ax2 anAxes(aCentre, aNormal);
    if (aKind == 0 || aRadius == 0.0)
      return new Geom_Circle(anAxes, aRadius);
    if (aKind == 1)
    {
      const double aMinor = std::min(aRadius, std::abs(theR.Real(2.0)));
      return std::isfinite(aMinor) ? new Geom_Ellipse(anAxes, aRadius, aMinor) : nullptr;
    }
    // A line's parameters end where its range does: a longer segment is
    // refused by the trimmed curve's constructor.
    const quorvane::handle<Geom_Line> aLine = new Geom_Line(aCentre, anAxes.XDirection());
    if (aRadius > aLine->LastParameter())
      return nullptr;
    return new Geom_TrimmedCurve(aLine, 0.0, aRadius);
  }

  //! The loft through the sections; 1 when a surface was made.
  inline int Loft(Reader& theR)
  {
    GeomFill_SectionGenerator aSections;
    const int aCount = theR.Byte() % 7;
    for (int i = 0; i < aCount; ++i)
    {
      const quorvane::handle<Geom_Curve> aSection = Section(theR);
      if (!aSection.IsNull())
        aSections.AddCurve(aSection);
    }
    aSections.Perform(1e-9);
    const int aDegMin = static_cast<std::int8_t>(theR.Byte()) % 8;
    const int aDegMax = static_cast<std::int8_t>(theR.Byte()) % 30;
    const double aTolerances[5] = { 1e-9, 1e-7, 1e-3, 0.0, std::numeric_limits<double>::quiet_NaN() };
    const double aTol = aTolerances[theR.Byte() % 5];
    const int aLinePoints = theR.Byte() % 2 == 0 ? aSections.NbSections() : theR.Byte() % 8;
    GeomFill_AppSurf anApprox(aDegMin, aDegMax, aTol, aTol, static_cast<std::int8_t>(theR.Byte()) % 4, false);
    anApprox.Perform(new GeomFill_Line(aLinePoints), aSections, true);
    if (!anApprox.IsDone())
      return 0;
    const Geom_BSplineSurface aSurface(anApprox.SurfPoles(), anApprox.SurfWeights(), anApprox.SurfUKnots(),
                                       anApprox.SurfVKnots(), anApprox.SurfUMults(), anApprox.SurfVMults(),
                                       anApprox.UDegree(), anApprox.VDegree());
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aSurface.Bounds(aU1, aU2, aV1, aV2);
    for (int i = 0; i <= 4; ++i)
    {
      const gp_Pnt aPoint = aSurface.Value(aU1 + (aU2 - aU1) * i / 4.0, aV1 + (aV2 - aV1) * (4 - i) / 4.0);
      if (!std::isfinite(aPoint.X()) || !std::isfinite(aPoint.Y()) || !std::isfinite(aPoint.Z()))
        throw Standard_Failure("Fuzz_Plates: a loft point is not finite");
    }
    return 1;
  }

  //! A curve constraint: a segment or an arc in space (orders 0 and 2), or
  //! a line of a sphere's parameters, tangent to it (order 1).
  inline quorvane::handle<GeomPlate_CurveConstraint> CurveConstraint(Reader& theR)
  {
    const int anOrder = theR.Byte() % 3;
    const int aPoints = static_cast<std::int8_t>(theR.Byte()) % 12;
    const double aFirst = theR.Real(0.0), aLast = theR.Real(2.0);
    // The adaptors refuse a reversed range by an exception: no constraint.
    // An empty one is made, and the plate refuses it.
    if (aFirst > aLast)
      return nullptr;
    if (anOrder == 1)
    {
      const double aRadius = theR.Real(8.0);
      if (!(aRadius > 1e-9) || !std::isfinite(aRadius))
        return nullptr;
      const double u = theR.Real(0.0), v = theR.Real(0.0), du = theR.Real(1.0);
      const gp_Pnt2d aFrom(u, v);
      const gp_XY aDirection(du, theR.Real(0.0));
      if (!(aDirection.Modulus() > 1e-9) || !std::isfinite(aDirection.Modulus()) || !std::isfinite(aFrom.X())
          || !std::isfinite(aFrom.Y()))
        return nullptr;
      const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), aRadius);
      const quorvane::handle<Geom2dAdaptor_HCurve> aLine =
        new Geom2dAdaptor_HCurve(new Geom2d_Line(aFrom, gp_Dir2d(aDirection)), aFirst, aLast);
      const Adaptor3d_CurveOnSurface anOnSurface(aLine, new GeomAdaptor_HSurface(aSphere));
      return new GeomPlate_CurveConstraint(new Adaptor3d_HCurveOnSurface(anOnSurface), 1, aPoints, 1e-5, 0.01, 0.1);
    }
    const quorvane::handle<Geom_Curve> aSection = Section(theR);
    if (aSection.IsNull())
      return nullptr;
    const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aSection);
    const quorvane::handle<Geom_Curve> aBasis = aTrimmed.IsNull() ? aSection : aTrimmed->BasisCurve();
    return new GeomPlate_CurveConstraint(new GeomAdaptor_HCurve(aBasis, aFirst, aLast), anOrder, aPoints, 1e-4, 0.01,
                                         0.1);
  }

  //! The plate through the constraints and its approximation; 1 when a
  //! surface was made.
  inline int Plate(Reader& theR)
  {
    const int aDegree = static_cast<std::int8_t>(theR.Byte()) % 30;
    const int aPointsOnCurve = static_cast<std::int8_t>(theR.Byte()) % 12;
    const int anIterations = static_cast<std::int8_t>(theR.Byte()) % 3;
    GeomPlate_BuildPlateSurface aPlate(aDegree, aPointsOnCurve, anIterations, 1e-5, 1e-4, 0.01, 0.1, false);
    const int aCurves = theR.Byte() % 5;
    const int aPoints = theR.Byte() % 6;
    for (int i = 0; i < aCurves; ++i)
    {
      const quorvane::handle<GeomPlate_CurveConstraint> aConstraint = CurveConstraint(theR);
      if (!aConstraint.IsNull())
        aPlate.Add(aConstraint);
    }
    for (int i = 0; i < aPoints; ++i)
    {
      const gp_Pnt aPoint(theR.Xyz(0.0));
      aPlate.Add(quorvane::handle<GeomPlate_PointConstraint>(new GeomPlate_PointConstraint(aPoint, theR.Byte() % 3)));
    }
    aPlate.Perform();
    if (!aPlate.IsDone())
      return 0;
    TColgp_SequenceOfXY aPoints2d;
    TColgp_SequenceOfXYZ aPoints3d;
    aPlate.Disc2dContour(4, aPoints2d);
    aPlate.Disc3dContour(4, 0, aPoints3d);
    const GeomPlate_PlateG0Criterion aCriterion(aPoints2d, aPoints3d, std::max(1e-5, 10.0 * aPlate.G0Error()),
                                                AdvApp2Var_Absolute, AdvApp2Var_Regular);
    const int aSegments = static_cast<std::int8_t>(theR.Byte()) % 4;
    const int aDegMax = static_cast<std::int8_t>(theR.Byte()) % 10;
    const GeomPlate_MakeApprox anApprox(aPlate.Surface(), aCriterion, 1e-5, aSegments, aDegMax, GeomAbs_C1, 1.1);
    return anApprox.Surface().IsNull() ? 0 : 1;
  }

  //! 1 when a loft or plate was made, 0 when the input was refused.
  inline int Run(const std::uint8_t* theData, const std::size_t theSize)
  {
    Reader aReader(theData, theSize);
    return aReader.Byte() % 2 == 0 ? Loft(aReader) : Plate(aReader);
  }
}

#endif
