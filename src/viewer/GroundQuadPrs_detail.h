#ifndef GroundQuadPrs_detail_HeaderFile
#define GroundQuadPrs_detail_HeaderFile

#include <Graphic3d_AspectFillArea3d.hxx>

namespace GroundQuadPrs_detail
{
  //! The fill aspect of the textured quads (ground and screen image): solid
  //! red interior (hidden by the material or the picture), yellow solid
  //! edges of width 1, theMaterial on both sides.
  inline quorvane::handle<Graphic3d_AspectFillArea3d> QuadAspect(const Graphic3d_MaterialAspect& theMaterial)
  {
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetInteriorColor(Quantity_Color(Quantity_NOC_RED));
    anAspect->SetEdgeColor(Quantity_Color(Quantity_NOC_YELLOW));
    anAspect->SetEdgeLineType(Aspect_TOL_SOLID);
    anAspect->SetEdgeWidth(1.0);
    anAspect->SetFrontMaterial(theMaterial);
    anAspect->SetBackMaterial(theMaterial);
    return anAspect;
  }
} // namespace GroundQuadPrs_detail

#endif
