#ifndef BVHComputations_HeaderFile
#define BVHComputations_HeaderFile

#include "BVHTriangleSet.h"

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

//! Queries over triangle sets: the minimum distance between two sets and from
//! a point to a set, with the nearest points, and the farthest intersection of
//! a line with a set. Distances are true triangle distances (vertex to face,
//! edge to edge, and zero where triangles cross). Every query returns false
//! for an empty set or a result that is not finite.
class BVHComputations
{
public:
  //! Minimum distance between two sets; thePoint1 lies on theSet1, thePoint2 on theSet2.
  static bool ComputeMinDistance(const quorvane::handle<BVHTriangleSet>& theSet1,
                                 const quorvane::handle<BVHTriangleSet>& theSet2, gp_Pnt& thePoint1,
                                 gp_Pnt& thePoint2, double& theDistance);

  //! Minimum distance from thePoint to the set: the nearest point and the
  //! vertices of the triangle it lies on.
  static bool ComputeMinDistance(const quorvane::handle<BVHTriangleSet>& theSet, const gp_Pnt& thePoint,
                                 gp_Pnt& theNearest, gp_Pnt& theVertex1, gp_Pnt& theVertex2, gp_Pnt& theVertex3,
                                 double& theDistance);

  //! Farthest intersection with the set of the line through thePoint along
  //! theVector, measured from thePoint. With theRayOnly only points from
  //! thePoint - theVector on, in the direction of theVector, count. True also
  //! when nothing is hit; theDistance then stays the most negative double.
  static bool ComputeLineTriangulationIntersection(const quorvane::handle<BVHTriangleSet>& theSet,
                                                   const gp_Pnt& thePoint, const gp_Vec& theVector,
                                                   const bool theRayOnly, gp_Pnt& theIntersection,
                                                   double& theDistance);

public: //! @name the primitives of the queries, shared with the measurement tool
  //! Closest points of segments A0-A1 and B0-B1 (clamped to the segments).
  //! The degenerate and parallel thresholds are relative to the segments'
  //! lengths, so the result does not depend on the model's unit. Returns true
  //! when a segment is degenerate (no longer than 1e-7 of the other); the
  //! points are still found (a degenerate segment counts as its start).
  static bool SegmentClosestPoints(const BVH_Vec3d& theA0, const BVH_Vec3d& theA1, const BVH_Vec3d& theB0,
                                   const BVH_Vec3d& theB1, BVH_Vec3d& theP, BVH_Vec3d& theQ);

  //! Squared distance between two triangles with the nearest points; sets
  //! theIsDegenerate when an edge of zero length took part.
  static double TriangleTriangleSquareDistance(const BVHTriangleSet::TriangleData& theA,
                                               const BVHTriangleSet::TriangleData& theB, BVH_Vec3d& theP,
                                               BVH_Vec3d& theQ, bool& theIsDegenerate);

  //! Intersection of the line X(t) = theOrigin + t theDir with the triangle,
  //! inside test by the angles seen from X (they add up to 2 pi inside, within
  //! 1e-7). False for a degenerate triangle or a line (nearly) parallel to it.
  static bool LineTriangleIntersection(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                       const gp_Pnt& theOrigin, const gp_Vec& theDir, double& theParam,
                                       gp_Pnt& thePoint);

  //! The same for a planar polygon of three or four vertices (normal from the first three).
  static bool LinePolygonIntersection(const gp_Pnt* thePnts, const int theNbPnts, const gp_Pnt& theOrigin,
                                      const gp_Vec& theDir, double& theParam, gp_Pnt& thePoint);
};

//! Snaps theValue onto [theLower, theUpper] when it lies outside by at most
//! 1e-7 (by magnitude); false, theValue unchanged, when farther out.
bool FuzzyValueInterval(double& theValue, const double theLower, const double theUpper);

#endif
