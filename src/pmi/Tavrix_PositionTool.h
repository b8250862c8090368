#ifndef Tavrix_PositionTool_HeaderFile
#define Tavrix_PositionTool_HeaderFile

#include <TColgp_HArray1OfPnt.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

//! Placement of PMI on model geometry: points on shapes, working planes
//! through points, projections and checks of point sets. Stateless.
class Tavrix_PositionTool
{
public:
  //! theP moved by theDistance along the plane's Y direction.
  static gp_Pnt Place(const gp_Pnt& theP, double theDistance, const gp_Ax2& thePlane);
  //! A point of theShape in thePoint (unchanged when none is found); for a
  //! face with theToGetNormal, the surface normal there (not normalised),
  //! otherwise the null vector.
  static gp_Vec Place(const TopoDS_Shape& theShape, gp_Pnt& thePoint, bool theToGetNormal);
  //! A working plane at the origin containing the direction theP1 -> theP2
  //! (a standard plane when one does); the default axes for coincident points.
  static gp_Ax2 ComputePlane(const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! The points are more than coincident (squared distance above 1e-7).
  static bool IsValidPoints(const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! Turns thePlane about its origin so that it contains the direction theP1 - theP2.
  static void AdjustPlane(const gp_Pnt& theP1, const gp_Pnt& theP2, gp_Ax2& thePlane);
  //! Moves theTo to theOrigin and carries thePoint from theFrom's coordinates into theTo's.
  static void SetPlane(gp_Ax2 theFrom, const gp_Pnt& theOrigin, gp_Pnt& thePoint, gp_Ax2& theTo);
  static gp_Pnt ProjectPointOnPlane(const gp_Ax2& thePlane, const gp_Pnt& theP);
  //! theP onto the plane through theReference with thePlane's normal.
  static void ProjectPointOnPlane(const gp_Ax2& thePlane, const gp_Pnt& theReference, gp_Pnt& theP);
  static void ProjectPointOnLine(const gp_Ax1& theAxis, gp_Pnt& theP);
  static gp_Pnt ProjectPointOnLine(const gp_Pnt& theP, const gp_Lin& theLine);
  //! The end of segment theA theB to measure from: theB when theP lies beyond it, else theA.
  static gp_Pnt NearestPoint(const gp_Pnt& theP, const gp_Pnt& theA, const gp_Pnt& theB);
  //! The point of the (non-empty) array nearest to theP, the first one on ties.
  static gp_Pnt NearestPoint(const gp_Pnt& theP, const quorvane::handle<TColgp_HArray1OfPnt>& thePoints);
  //! theP2 is a usable vertex of an angle between theP1 and theP3.
  static bool IsValidPoints(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);
  //! Distinct points whose line lies in thePlane's direction (within 1e-6 rad).
  static bool IsValid(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Ax2& thePlane);
  //! Every coordinate is finite.
  static bool IsFinite(const gp_Pnt& theP);
  //! Every coordinate is finite and small enough that neighbouring doubles
  //! there lie closer than a tenth of the kernel's confusion tolerance: a
  //! vertex or an edge end built farther out no longer lies on its curve
  //! within that tolerance (beyond 2^26, about 6.7e7).
  static bool IsResolved(const gp_Pnt& theP);
  //! Turns thePlane for a viewer looking along -theToViewer with theUp up.
  //! A plane more than 1.1 rad off facing takes the world axis nearest the
  //! viewer as its normal; an X direction more than 1.1 rad off the
  //! screen's horizontal either way then becomes the horizontal projected
  //! into the plane, or with theIsQuarterTurn the plane's Y direction.
  //! False, plane untouched, when it needs no turn or the view has no horizontal.
  static bool TurnToViewer(const gp_Dir& theToViewer, const gp_Dir& theUp, bool theIsQuarterTurn, gp_Ax2& thePlane);
};

#endif
