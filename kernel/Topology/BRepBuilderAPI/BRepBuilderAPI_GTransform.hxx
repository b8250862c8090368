#ifndef BRepBuilderAPI_GTransform_HeaderFile
#define BRepBuilderAPI_GTransform_HeaderFile

#include <BRepBuilderAPI_ModifyShape.hxx>
#include <gp_GTrsf.hxx>

//! A shape transformed by an affine map (gp_GTrsf). A map whose form is not
//! gp_Other is a similarity and goes through BRepBuilderAPI_Transform
//! (rigid motions move the shape). Otherwise every entity is new: lines,
//! planes, Bezier and B-spline geometry keep their kind (points and poles
//! mapped, a plane re-placed on orthonormal axes); other kinds (conics,
//! elementary, swept and offset surfaces), which the map may take out of
//! their kind, become their B-spline form (exact) mapped, so an ellipse made
//! from a circle is exact within rounding. Curves on B-spline surfaces are
//! kept (parameters unchanged); on planes they follow the plane's 2D affine
//! change of coordinates (lines and B-splines keep their kind, others go
//! through their B-spline form). Tolerances grow by the map's largest
//! stretch. Not done for a null shape, a singular map, or geometry without
//! a B-spline form (unbounded geometry other than lines and planes).
class BRepBuilderAPI_GTransform : public BRepBuilderAPI_ModifyShape
{
public:
  explicit BRepBuilderAPI_GTransform(const gp_GTrsf& theT);
  BRepBuilderAPI_GTransform(const TopoDS_Shape& theS, const gp_GTrsf& theT,
                            const Standard_Boolean theCopy = Standard_False);

  void Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopy = Standard_False);

private:
  gp_GTrsf myGTrsf;
};

#endif
