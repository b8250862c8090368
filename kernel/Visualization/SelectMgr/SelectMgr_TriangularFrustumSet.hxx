#ifndef SelectMgr_TriangularFrustumSet_HeaderFile
#define SelectMgr_TriangularFrustumSet_HeaderFile

#include <SelectMgr_TriangularFrustum.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <vector>

//! The volume under a closed polyline drawn on the window: the polygon is
//! cut into triangles (ear clipping; a self-crossing polygon falls back to a
//! fan), each the base of a triangular frustum, and a primitive overlaps the
//! polyline when it overlaps one of them.
//!
//! Inclusion (overlap detection off) is tested corner by corner: a primitive
//! is inside when each of its points lies under the polygon. An edge of a
//! primitive that leaves a concave polygon between two inside points is not
//! detected.
class SelectMgr_TriangularFrustumSet : public SelectMgr_BaseFrustum
{
public:
  Standard_EXPORT SelectMgr_TriangularFrustumSet();

  //! Window points of the polyline (pixels, y down); the closing segment is
  //! implied. Fewer than three distinct points select nothing.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt2d& thePoints);

  Standard_EXPORT Standard_Boolean Build() override;

  Standard_EXPORT quorvane::handle<SelectMgr_BaseFrustum> ScaleAndTransform(const Standard_Integer theScaleFactor,
                                                                           const gp_GTrsf& theTrsf) const override;

  Standard_EXPORT Standard_Boolean OverlapsBox(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                               SelectBasics_PickResult& thePickResult) const override;
  Standard_EXPORT Standard_Boolean OverlapsBox(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                               Standard_Boolean* theInside) const override;
  Standard_EXPORT Standard_Boolean OverlapsPoint(const gp_Pnt& thePnt,
                                                 SelectBasics_PickResult& thePickResult) const override;
  Standard_EXPORT Standard_Boolean OverlapsPoint(const gp_Pnt& thePnt) const override;
  Standard_EXPORT Standard_Boolean OverlapsPolygon(const TColgp_Array1OfPnt& thePnts,
                                                   const Select3D_TypeOfSensitivity theType,
                                                   SelectBasics_PickResult& thePickResult) const override;
  Standard_EXPORT Standard_Boolean OverlapsTriangle(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                                    const gp_Pnt& thePnt3, const Select3D_TypeOfSensitivity theType,
                                                    SelectBasics_PickResult& thePickResult) const override;
  Standard_EXPORT Standard_Boolean OverlapsSegment(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                                   SelectBasics_PickResult& thePickResult) const override;

  Standard_EXPORT Standard_Real DistToGeometryCenter(const gp_Pnt& theCOG) const override;
  Standard_EXPORT gp_Pnt DetectedPoint(const Standard_Real theDepth) const override;
  gp_Pnt GetNearPnt() const override { return myRay->GetNearPnt(); }
  gp_Pnt GetFarPnt() const override { return myRay->GetFarPnt(); }
  gp_Dir GetViewRayDirection() const override { return myRay->GetViewRayDirection(); }

  Standard_Integer NbFrustums() const { return Standard_Integer(myFrustums.size()); }

  //! Triangles (index triples into thePoints) covering a simple polygon.
  Standard_EXPORT static std::vector<NCollection_Vec3<int>> Triangulate(const std::vector<gp_Pnt2d>& thePoints);

private:
  //! Calls theTest on each frustum; keeps the nearest hit.
  template <class Test>
  Standard_Boolean nearestHit(SelectBasics_PickResult& thePickResult, const Test& theTest) const;

private:
  std::vector<gp_Pnt2d> myPoints;
  std::vector<quorvane::handle<SelectMgr_BaseFrustum>> myFrustums;
  //! Frustum under the polygon's bounding rectangle: its middle ray measures
  //! depths and distances of the whole set.
  quorvane::handle<SelectMgr_BaseFrustum> myRay;

public:
  QRV_DEFINE_RTTI(SelectMgr_TriangularFrustumSet, SelectMgr_BaseFrustum)
};

#endif
