#ifndef Prs3d_ToolCylinder_HeaderFile
#define Prs3d_ToolCylinder_HeaderFile

#include <Prs3d_ToolQuadric.hxx>

//! Side of a cylinder or cone along +Z from the origin: u turns around the
//! axis counter-clockwise from +X, v goes from the bottom (radius
//! theBottomRad, z = 0) to the top (radius theTopRad, z = theHeight).
class Prs3d_ToolCylinder : public Prs3d_ToolQuadric
{
public:
  Prs3d_ToolCylinder(Standard_Real theBottomRad, Standard_Real theTopRad, Standard_Real theHeight,
                     Standard_Integer theNbSlices, Standard_Integer theNbStacks)
  : Prs3d_ToolQuadric(theNbSlices, theNbStacks),
    myBottomRadius(theBottomRad), myTopRadius(theTopRad), myHeight(theHeight) {}

  //! The side as a new indexed array placed by theTrsf.
  static quorvane::handle<Graphic3d_ArrayOfTriangles> Create(Standard_Real theBottomRad, Standard_Real theTopRad,
                                                             Standard_Real theHeight, Standard_Integer theNbSlices,
                                                             Standard_Integer theNbStacks, const gp_Trsf& theTrsf)
  {
    return Prs3d_ToolCylinder(theBottomRad, theTopRad, theHeight, theNbSlices, theNbStacks).CreateTriangulation(theTrsf);
  }

protected:
  gp_Pnt Vertex(Standard_Real theU, Standard_Real theV) const override;
  gp_Dir Normal(Standard_Real theU, Standard_Real theV) const override;

protected:
  Standard_Real myBottomRadius;
  Standard_Real myTopRadius;
  Standard_Real myHeight;
};

#endif
