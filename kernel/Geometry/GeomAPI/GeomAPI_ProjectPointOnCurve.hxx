#ifndef GeomAPI_ProjectPointOnCurve_HeaderFile
#define GeomAPI_ProjectPointOnCurve_HeaderFile

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Curve.hxx>
#include <NCollection_Sequence.hxx>
#include <gp_Pnt.hxx>

#include <memory>

//! Orthogonal projections of a point on a curve over its range (or the
//! range given): every parameter in the range where the segment from the
//! point to the curve is normal to the curve, and the ends of a bounded
//! range where the distance is smallest there. Lines and conics in closed
//! form; other curves sampled (at least degree + 1 samples per span, at most
//! 4,096) and polished by at most 30 Newton steps. Solutions sorted by
//! increasing distance; closer than Precision::PConfusion() in parameter
//! they are merged. A NaN point, a curve giving NaN or a null curve give
//! no solution.
class GeomAPI_ProjectPointOnCurve
{
public:
  GeomAPI_ProjectPointOnCurve() = default;
  GeomAPI_ProjectPointOnCurve(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theCurve);
  GeomAPI_ProjectPointOnCurve(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theCurve,
                              const Standard_Real theUMin, const Standard_Real theUSup);

  void Init(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theCurve);
  void Init(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theUMin,
            const Standard_Real theUSup);
  //! Keeps the curve and range, sets the range to [theUMin, theUSup] for later Perform calls.
  void Init(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theUMin, const Standard_Real theUSup);
  //! Projects theP on the curve given last.
  void Perform(const gp_Pnt& theP);

  Standard_Integer NbPoints() const { return myPoints.Length(); }
  //! Solution theIndex (1..NbPoints()); Standard_OutOfRange
  //! "GeomAPI_ProjectPointOnCurve::Point() - index out of range".
  gp_Pnt Point(const Standard_Integer theIndex) const;
  //! Its parameter (same error, "...::Parameter() - ...").
  Standard_Real Parameter(const Standard_Integer theIndex) const;
  void Parameter(const Standard_Integer theIndex, Standard_Real& theU) const { theU = Parameter(theIndex); }
  //! Its distance to the point (same error, "...::Distance() - ...").
  Standard_Real Distance(const Standard_Integer theIndex) const;

  //! The nearest solution; StdFail_NotDone
  //! "GeomAPI_ProjectPointOnCurve::NearestPoint() - no solution" without one.
  gp_Pnt NearestPoint() const;
  //! Its parameter and distance; the same error ("...::LowerDistanceParameter() - no solution",
  //! "...::LowerDistance() - no solution").
  Standard_Real LowerDistanceParameter() const;
  Standard_Real LowerDistance() const;
  operator gp_Pnt() const { return NearestPoint(); }
  operator Standard_Real() const { return LowerDistance(); }

private:
  quorvane::handle<Geom_Curve> myCurve;
  //! Shared by copies: the search refers to it and keeps its samples for later Perform calls.
  std::shared_ptr<const GeomAdaptor_Curve> myAdaptor;
  Extrema_ExtPC myExtrema;
  Standard_Real myUMin = 0.0;
  Standard_Real myUSup = 0.0;
  NCollection_Sequence<gp_Pnt> myPoints;
  NCollection_Sequence<Standard_Real> myParams;
  NCollection_Sequence<Standard_Real> myDists;
};

#endif
