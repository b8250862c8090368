#ifndef XtToGeom_Chart_HeaderFile
#define XtToGeom_Chart_HeaderFile

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfVec.hxx>
#include <TColgp_HSequenceOfPnt2d.hxx>

class XtGeom_Chart;

//! The chart of an XT intersection curve (a polyline of points on the
//! curve with a parametrisation): its points in model units, their
//! parameters on the two surfaces, the curve's tangents and parameters at
//! them, and the B-spline through them.
namespace XtToGeom_Chart
{
  //! The chart's points times the length factor: as many as `chart_count`
  //! says, but never more than `hvec` holds. Null when there is no point,
  //! or a point is unset or not finite.
  quorvane::handle<TColgp_HArray1OfPnt> Points(const quorvane::handle<XtGeom_Chart>& theChart);

  //! Projects thePoints onto theSurface: theUVs gets one (u, v) a point,
  //! made continuous across seams and snapped onto a pole where the chart
  //! passes over one; theNormals (sized as thePoints) the cross product of
  //! the surface's first derivatives there. theLo and theHi give the run of
  //! points on the surface (within 100 theTol): the chart's whole range
  //! unless it enters the surface once and stays (or, closed, leaves it
  //! once).
  void ProjectChartOnSurface(const quorvane::handle<Geom_Surface>& theSurface,
                             const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                             const quorvane::handle<TColgp_HArray1OfVec>& theNormals,
                             const quorvane::handle<TColgp_HSequenceOfPnt2d>& theUVs, int& theLo, int& theHi,
                             const double theTol);

  //! The curve's tangent at every chart point: the cross product of the two
  //! surfaces' normals, each turned by its XT sense ('-' or '+').
  void Tangents(const TColgp_Array1OfVec& theNormals1, const char theSense1, const TColgp_Array1OfVec& theNormals2,
                const char theSense2, TColgp_Array1OfVec& theTangents);

  //! The curve's parameter at every chart point (theParameters sized as
  //! thePoints), from the chart's base parameter and scale carried from
  //! chord to chord by the tangents; chords are measured in file units
  //! (divided by theFactor). False, nothing computed, for fewer than two
  //! points; false also when no inner tangent meets its chord.
  bool Parameters(const quorvane::handle<XtGeom_Chart>& theChart, const TColgp_Array1OfPnt& thePoints,
                  const TColgp_Array1OfVec& theTangents, const double theFactor, TColStd_Array1OfReal& theParameters);

  //! The B-spline through the first theNb chart points (consecutive
  //! repeats dropped) into theCurve, left unchanged when none can be made.
  //! The fit keeps within theFitTol (the chart's chordal error in model
  //! units; theTol when not above it) and falls back on 0.001 times the
  //! length factor when that fit fails. A closed chart of more than four
  //! points starts where its two chords are shortest (at its first point
  //! with theKeepStart) and its curve is made tangent at its start and end.
  void InterpolateChart(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const int theNb, const bool theIsClosed,
                        const bool theKeepStart, quorvane::handle<Geom_Curve>& theCurve, const double theTol,
                        const double theFitTol);
}

#endif
