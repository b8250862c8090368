#ifndef BRepBuilderAPI_Transform_HeaderFile
#define BRepBuilderAPI_Transform_HeaderFile

#include <BRepBuilderAPI_ModifyShape.hxx>
#include <gp_Trsf.hxx>

//! A shape transformed by a gp_Trsf. A rigid motion (scale factor 1 within
//! 1e-12, not negative) without theCopyGeom moves the shape: the result is
//! the shape with a new location, sharing every entity and all geometry, and
//! ModifiedShape(S) is S moved. Otherwise (a scaling, a mirror, or a copy
//! asked) every entity is new and holds transformed copies of its geometry
//! (3D curves, surfaces, points, meshes), the curves on surfaces adjusted to
//! the surfaces' transformed parameters, tolerances scaled by |scale
//! factor|; a mirror keeps faces facing outwards. Not done for a null shape
//! or a transformation with a null scale factor.
class BRepBuilderAPI_Transform : public BRepBuilderAPI_ModifyShape
{
public:
  explicit BRepBuilderAPI_Transform(const gp_Trsf& theT);
  BRepBuilderAPI_Transform(const TopoDS_Shape& theS, const gp_Trsf& theT,
                           const Standard_Boolean theCopyGeom = Standard_False);

  void Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom = Standard_False);

  //! For a rigid move: theS moved; otherwise the copy's sub-shape.
  const TopoDS_Shape& ModifiedShape(const TopoDS_Shape& theS) const override;

private:
  gp_Trsf myTrsf;
  Standard_Boolean myUseModif = Standard_False;
  mutable TopoDS_Shape myMoved;
};

#endif
