#ifndef StdPrs_Curve_HeaderFile
#define StdPrs_Curve_HeaderFile

#include <Geom_Curve.hxx>
#include <Poly_Polygon3D.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <TopLoc_Location.hxx>

//! Draws curves as polylines of a fixed number of points (the drawer's
//! discretisation), or polygons as they are.
class StdPrs_Curve
{
public:
  //! Adds the curve over its range (limited to the drawer's maximal
  //! parameter value) to a new group with the drawer's line aspect.
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                  const quorvane::handle<Geom_Curve>& theCurve,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                  Standard_Boolean theDrawCurve = Standard_True);

  //! The same over [theU1, theU2]; theCurvePoints receives the points.
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                  const quorvane::handle<Geom_Curve>& theCurve,
                  Standard_Real theU1, Standard_Real theU2,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                  TColgp_SequenceOfPnt& theCurvePoints,
                  Standard_Boolean theDrawCurve = Standard_True);

  //! Adds a 3D polygon placed by theLocation.
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                  const quorvane::handle<Poly_Polygon3D>& thePolygon,
                  const TopLoc_Location& theLocation,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! theNbPoints points evenly spread in parameter over [theU1, theU2].
  static void Sample(const quorvane::handle<Geom_Curve>& theCurve,
                     Standard_Real theU1, Standard_Real theU2,
                     Standard_Integer theNbPoints,
                     TColgp_SequenceOfPnt& theCurvePoints);

  //! Draws points as one polyline in a new group with the drawer's line aspect.
  static void DrawPolyline(const quorvane::handle<Prs3d_Presentation>& thePrs,
                           const TColgp_SequenceOfPnt& thePoints,
                           const quorvane::handle<Prs3d_Drawer>& theDrawer);
};

#endif
