#ifndef SelectMgr_Frustum_HeaderFile
#define SelectMgr_Frustum_HeaderFile

#include <SelectMgr_BaseFrustum.hxx>

//! A selecting volume that is one convex polyhedron: the rectangular
//! frustum of a pixel or a rectangle (8 corners, 6 planes) or the triangular
//! frustum of one triangle of a polyline (6 corners, 5 planes). A picking ray
//! runs through its middle from the near to the far plane; depths are
//! measured along it.
//!
//! The tests are exact for points, segments, triangles and polygons (a
//! segment is clipped by the planes; an area overlaps when an edge does or
//! the volume crosses its plane inside it) and for boxes given with a pick
//! result; the hierarchy box test is conservative.
class SelectMgr_Frustum : public SelectMgr_BaseFrustum
{
public:
  SelectMgr_Frustum();

  Standard_Boolean OverlapsBox(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                               SelectBasics_PickResult& thePickResult) const override;
  Standard_Boolean OverlapsBox(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                               Standard_Boolean* theInside) const override;
  Standard_Boolean OverlapsPoint(const gp_Pnt& thePnt, SelectBasics_PickResult& thePickResult) const override;
  Standard_Boolean OverlapsPoint(const gp_Pnt& thePnt) const override;
  Standard_Boolean OverlapsPolygon(const TColgp_Array1OfPnt& thePnts, const Select3D_TypeOfSensitivity theType,
                                   SelectBasics_PickResult& thePickResult) const override;
  Standard_Boolean OverlapsTriangle(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2, const gp_Pnt& thePnt3,
                                    const Select3D_TypeOfSensitivity theType,
                                    SelectBasics_PickResult& thePickResult) const override;
  Standard_Boolean OverlapsSegment(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                   SelectBasics_PickResult& thePickResult) const override;

  Standard_Real DistToGeometryCenter(const gp_Pnt& theCOG) const override;
  gp_Pnt DetectedPoint(const Standard_Real theDepth) const override;
  gp_Pnt GetNearPnt() const override { return gp_Pnt(myNear.x(), myNear.y(), myNear.z()); }
  gp_Pnt GetFarPnt() const override { return gp_Pnt(myFar.x(), myFar.y(), myFar.z()); }
  gp_Dir GetViewRayDirection() const override;

  //! Depth of a point: its projection on the picking ray, in world units.
  Standard_Real DepthOf(const SelectMgr_Vec3& thePnt) const
  {
    return (thePnt - myNear).Dot(myRayDir) * myDepthScale;
  }

  Standard_Integer NbVertices() const { return myNbVerts; }
  const SelectMgr_Vec3& Vertex(const Standard_Integer theIndex) const { return myVerts[theIndex]; }

protected:
  //! Outward plane: a point p is outside when Normal . p > Offset.
  struct Plane
  {
    SelectMgr_Vec3 Normal;
    Standard_Real Offset;
  };

  //! Sets the corners, the faces (three corner indices each, any winding:
  //! planes are turned outwards) and the edges, then the ray from theNear
  //! to theFar. theWorldRayLength is the ray's length in world units.
  void setGeometry(const SelectMgr_Vec3* theVerts, const Standard_Integer theNbVerts,
                   const Standard_Integer (*theFaces)[3], const Standard_Integer theNbFaces,
                   const Standard_Integer (*theEdges)[2], const Standard_Integer theNbEdges,
                   const SelectMgr_Vec3& theNear, const SelectMgr_Vec3& theFar, const Standard_Real theWorldRayLength);

  //! Moves the corners and the ray by theTrsf and recomputes the planes;
  //! depths keep their world scale.
  void transform(const gp_GTrsf& theTrsf);

  Standard_Boolean isInside(const SelectMgr_Vec3& thePnt) const;
  //! Parameter interval of the segment inside the volume; false when none.
  Standard_Boolean clipSegment(const SelectMgr_Vec3& theA, const SelectMgr_Vec3& theB, Standard_Real& theT0,
                               Standard_Real& theT1) const;
  //! True when the volume meets the segment; fills the depth of the meeting
  //! point nearest to the picking ray (point selection) or to the eye.
  Standard_Boolean segmentDepth(const SelectMgr_Vec3& theA, const SelectMgr_Vec3& theB,
                                Standard_Real& theDepth) const;
  //! Area test of a planar polygon (at least 3 points).
  Standard_Boolean polygonOverlap(const SelectMgr_Vec3* thePnts, const Standard_Integer theNbPnts,
                                  Standard_Real& theDepth, SelectMgr_Vec3& theNormal) const;
  //! True when all points lie outside one plane: a quick rejection.
  Standard_Boolean isSeparatedByPlane(const SelectMgr_Vec3* thePnts, const Standard_Integer theNbPnts) const;
  //! Fills a pick result from a depth.
  void fillPickResult(const Standard_Real theDepth, SelectBasics_PickResult& thePickResult) const;

  void copyFrom(const SelectMgr_Frustum& theOther);

  //! Inverse of the camera's projection * orientation; false without a
  //! camera, a window size or an invertible matrix.
  Standard_Boolean inverseViewProjection(SelectMgr_Mat4& theInv) const;
  //! Points of the near and the far plane under the window pixel thePixel
  //! (x to the right, y down, in pixels).
  void unprojectPixel(const SelectMgr_Mat4& theInvViewProj, const gp_Pnt2d& thePixel, SelectMgr_Vec3& theNear,
                      SelectMgr_Vec3& theFar) const;

protected:
  SelectMgr_Vec3 myVerts[8];
  Standard_Integer myNbVerts;
  Plane myPlanes[6];
  Standard_Integer myNbPlanes;
  Standard_Integer myFaces[6][3];
  Standard_Integer myEdges[12][2];
  Standard_Integer myNbEdges;
  SelectMgr_Vec3 myAabbMin;
  SelectMgr_Vec3 myAabbMax;

  SelectMgr_Vec3 myNear;      //!< ray start, on the near plane
  SelectMgr_Vec3 myFar;       //!< ray end, on the far plane
  SelectMgr_Vec3 myRayDir;    //!< myFar - myNear
  Standard_Real myInvRayLen2; //!< 1 / |myRayDir|^2
  Standard_Real myWorldRayLength;
  Standard_Real myDepthScale; //!< myWorldRayLength * myInvRayLen2

public:
  QRV_DEFINE_RTTI(SelectMgr_Frustum, SelectMgr_BaseFrustum)
};

#endif
