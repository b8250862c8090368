#ifndef SelectMgr_TriangularFrustum_HeaderFile
#define SelectMgr_TriangularFrustum_HeaderFile

#include <SelectMgr_Frustum.hxx>

//! The volume under one triangle of the window (pixels, y down), between the
//! near and the far plane: one piece of a polyline selection.
class SelectMgr_TriangularFrustum : public SelectMgr_Frustum
{
public:
  SelectMgr_TriangularFrustum() { myType = SelectMgr_SelectionType_Polyline; }

  Standard_EXPORT void Init(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, const gp_Pnt2d& theP3);

  Standard_EXPORT Standard_Boolean Build() override;

  //! The tolerance does not apply to a polyline: only theTrsf is used.
  Standard_EXPORT quorvane::handle<SelectMgr_BaseFrustum> ScaleAndTransform(const Standard_Integer theScaleFactor,
                                                                           const gp_GTrsf& theTrsf) const override;

private:
  gp_Pnt2d myPnts[3];

public:
  QRV_DEFINE_RTTI(SelectMgr_TriangularFrustum, SelectMgr_Frustum)
};

#endif
