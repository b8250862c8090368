#ifndef SelectMgr_RectangularFrustum_HeaderFile
#define SelectMgr_RectangularFrustum_HeaderFile

#include <SelectMgr_Frustum.hxx>

//! The volume under a picked pixel (a square of twice the pixel tolerance)
//! or under a rectangle of the window, between the near and the far plane.
//! Window coordinates are in pixels, x to the right and y down.
class SelectMgr_RectangularFrustum : public SelectMgr_Frustum
{
public:
  SelectMgr_RectangularFrustum() {}

  //! Point selection at thePoint.
  Standard_EXPORT void Init(const gp_Pnt2d& thePoint);
  //! Rectangle selection between two opposite corners.
  Standard_EXPORT void Init(const gp_Pnt2d& theMinPnt, const gp_Pnt2d& theMaxPnt);

  Standard_EXPORT Standard_Boolean Build() override;

  Standard_EXPORT quorvane::handle<SelectMgr_BaseFrustum> ScaleAndTransform(const Standard_Integer theScaleFactor,
                                                                           const gp_GTrsf& theTrsf) const override;

  gp_Pnt2d GetMousePosition() const override { return myMousePos; }

private:
  gp_Pnt2d myMousePos;
  gp_Pnt2d myMinPnt;
  gp_Pnt2d myMaxPnt;

public:
  QRV_DEFINE_RTTI(SelectMgr_RectangularFrustum, SelectMgr_Frustum)
};

#endif
