#ifndef Prs3d_ToolDisk_HeaderFile
#define Prs3d_ToolDisk_HeaderFile

#include <Prs3d_ToolQuadric.hxx>

//! A disk or ring in the XY plane around the origin: u turns around it,
//! v goes from the inner radius to the outer one. Triangles face +Z.
class Prs3d_ToolDisk : public Prs3d_ToolQuadric
{
public:
  Prs3d_ToolDisk(Standard_Real theInnerRadius, Standard_Real theOuterRadius,
                 Standard_Integer theNbSlices, Standard_Integer theNbStacks)
  : Prs3d_ToolQuadric(theNbSlices, theNbStacks),
    myInnerRadius(theInnerRadius), myOuterRadius(theOuterRadius), myStartAngle(0.0), myEndAngle(2.0 * M_PI) {}

  //! Limits the disk to a sector between two angles in radians.
  void SetAngleRange(Standard_Real theStartAngle, Standard_Real theEndAngle)
  {
    myStartAngle = theStartAngle;
    myEndAngle = theEndAngle;
  }

  static quorvane::handle<Graphic3d_ArrayOfTriangles> Create(Standard_Real theInnerRadius, Standard_Real theOuterRadius,
                                                             Standard_Integer theNbSlices, Standard_Integer theNbStacks,
                                                             const gp_Trsf& theTrsf)
  {
    return Prs3d_ToolDisk(theInnerRadius, theOuterRadius, theNbSlices, theNbStacks).CreateTriangulation(theTrsf);
  }

protected:
  gp_Pnt Vertex(Standard_Real theU, Standard_Real theV) const override;
  gp_Dir Normal(Standard_Real, Standard_Real) const override { return gp_Dir(0.0, 0.0, 1.0); }

protected:
  Standard_Real myInnerRadius;
  Standard_Real myOuterRadius;
  Standard_Real myStartAngle;
  Standard_Real myEndAngle;
};

#endif
