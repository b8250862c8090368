#ifndef XtToGeom_MakeIntersection_HeaderFile
#define XtToGeom_MakeIntersection_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <gp_Pnt.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_Intersection;

//! The explicit curve of an XT intersection curve (two surfaces, a chart of
//! points on the curve, two limits): the branch of the surfaces'
//! intersection that runs through the chart, oriented, trimmed and
//! parametrised like the chart, or the B-spline through the chart points
//! when no branch keeps close to them.
class XtToGeom_MakeIntersection
{
public:
  //! The curve, null when none can be made. Reports nothing.
  static quorvane::handle<Geom_Curve> Build(const quorvane::handle<XtGeom_Intersection>& theIntersection,
                                           const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                           const quorvane::handle<Transfer_MapContainer>& theContainer);

  //! Trims theCurve in place between the projections of theP1 and theP2
  //! (over the period when the first falls after the second on a periodic
  //! curve); unchanged when they are its ends or meet. False, unchanged,
  //! when the trimmed curve cannot be made.
  static bool TrimCurve(quorvane::handle<Geom_Curve>& theCurve, const gp_Pnt& theP1, const gp_Pnt& theP2,
                        const double theTol);

  //! Maps theCurve's knots linearly onto [theU1, theU2].
  static void ReparametrizeCurve(const quorvane::handle<Geom_BSplineCurve>& theCurve, const double theU1,
                                 const double theU2);
};

#endif
