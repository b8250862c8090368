#ifndef ShapeAnalysis_Curve_HeaderFile
#define ShapeAnalysis_Curve_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_XYZ.hxx>

//! Analysis of 3D curves: projection of points, validation of ranges,
//! planarity.
class ShapeAnalysis_Curve
{
public:
  //! Projects theP3D on theC3D over its range and returns the distance:
  //! theProj is the nearest point of the curve (GeomAPI_ProjectPointOnCurve's
  //! nearest solution, ends included) and theParam its parameter. On a
  //! periodic curve theParam lies in [first, first + period). With
  //! theAdjustToEnds, a projection within thePreci of an end point (of a
  //! bounded range) takes that end's parameter exactly; on a closed curve
  //! the end nearer in parameter. A null curve, NaN data or no solution give
  //! RealLast() with theProj and theParam unchanged.
  static Standard_Real Project(const quorvane::handle<Geom_Curve>& theC3D, const gp_Pnt& theP3D,
                               const Standard_Real thePreci, gp_Pnt& theProj, Standard_Real& theParam,
                               const Standard_Boolean theAdjustToEnds = Standard_True);
  //! The same over [theCf, theCl] of theC3D.
  static Standard_Real Project(const quorvane::handle<Geom_Curve>& theC3D, const gp_Pnt& theP3D,
                               const Standard_Real thePreci, gp_Pnt& theProj, Standard_Real& theParam,
                               const Standard_Real theCf, const Standard_Real theCl,
                               const Standard_Boolean theAdjustToEnds = Standard_True);
  //! The same on an adaptor over its range.
  static Standard_Real Project(const Adaptor3d_Curve& theC3D, const gp_Pnt& theP3D, const Standard_Real thePreci,
                               gp_Pnt& theProj, Standard_Real& theParam,
                               const Standard_Boolean theAdjustToEnds = Standard_True);

  //! Makes [theFirst, theLast] a range of theCurve from theFirst towards
  //! theLast: ends beyond a bounded range by at most thePrec (in 3D, through
  //! the curve's resolution) are brought onto it; on a periodic curve
  //! theFirst goes into the first period and theLast into (theFirst,
  //! theFirst + period], equal ends giving the whole period; on a closed
  //! curve with theFirst > theLast, an end lying at the other end of the
  //! range (within thePrec) is moved there. False when no such range
  //! exists (theFirst > theLast otherwise, equal ends on an open curve,
  //! ends outside the range, NaN); the ends are then left as they were.
  static Standard_Boolean ValidateRange(const quorvane::handle<Geom_Curve>& theCurve, Standard_Real& theFirst,
                                        Standard_Real& theLast, const Standard_Real thePrec);

  //! True when theCurve lies in a plane within thePreci (Precision::Confusion()
  //! for 0 or less). A non-null theNormal on input is the plane's normal to
  //! test against; a null one is replaced by the normal found (lines and
  //! points leave it null and are planar). Conics and planar offsets in
  //! closed form; Bezier and B-spline curves by their poles; others by 23
  //! samples per interval of C2 continuity.
  static Standard_Boolean IsPlanar(const quorvane::handle<Geom_Curve>& theCurve, gp_XYZ& theNormal,
                                   const Standard_Real thePreci = 0.0);
  //! The same for a polyline of points.
  static Standard_Boolean IsPlanar(const TColgp_Array1OfPnt& thePoints, gp_XYZ& theNormal,
                                   const Standard_Real thePreci = 0.0);
};

#endif
