#ifndef Prs3d_ToolSphere_HeaderFile
#define Prs3d_ToolSphere_HeaderFile

#include <Prs3d_ToolQuadric.hxx>

//! A sphere around the origin: u turns around the Z axis, v goes from the
//! south pole (v = 0) to the north pole (v = 1).
class Prs3d_ToolSphere : public Prs3d_ToolQuadric
{
public:
  Prs3d_ToolSphere(Standard_Real theRadius, Standard_Integer theNbSlices, Standard_Integer theNbStacks)
  : Prs3d_ToolQuadric(theNbSlices, theNbStacks), myRadius(theRadius) {}

  static quorvane::handle<Graphic3d_ArrayOfTriangles> Create(Standard_Real theRadius, Standard_Integer theNbSlices,
                                                             Standard_Integer theNbStacks, const gp_Trsf& theTrsf)
  {
    return Prs3d_ToolSphere(theRadius, theNbSlices, theNbStacks).CreateTriangulation(theTrsf);
  }

protected:
  gp_Pnt Vertex(Standard_Real theU, Standard_Real theV) const override;
  gp_Dir Normal(Standard_Real theU, Standard_Real theV) const override;

protected:
  Standard_Real myRadius;
};

#endif
