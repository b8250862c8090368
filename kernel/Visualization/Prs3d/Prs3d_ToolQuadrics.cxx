#include <Prs3d_ToolCylinder.hxx>
#include <Prs3d_ToolDisk.hxx>
#include <Prs3d_ToolSphere.hxx>

#include <cmath>

gp_Pnt Prs3d_ToolCylinder::Vertex(Standard_Real theU, Standard_Real theV) const
{
  const Standard_Real anAngle = theU * 2.0 * M_PI;
  const Standard_Real aRadius = myBottomRadius + (myTopRadius - myBottomRadius) * theV;
  return gp_Pnt(std::cos(anAngle) * aRadius, std::sin(anAngle) * aRadius, theV * myHeight);
}

gp_Dir Prs3d_ToolCylinder::Normal(Standard_Real theU, Standard_Real) const
{
  const Standard_Real anAngle = theU * 2.0 * M_PI;
  // The side of a cone leans by (bottom - top) over the height.
  if (std::abs(myHeight) <= 0.0)
    return gp_Dir(0.0, 0.0, myBottomRadius >= myTopRadius ? 1.0 : -1.0);
  return gp_Dir(std::cos(anAngle) * myHeight, std::sin(anAngle) * myHeight, myBottomRadius - myTopRadius);
}

gp_Pnt Prs3d_ToolDisk::Vertex(Standard_Real theU, Standard_Real theV) const
{
  // Clockwise in u, so that the grid's triangles face +Z.
  const Standard_Real anAngle = myStartAngle + theU * (myEndAngle - myStartAngle);
  const Standard_Real aRadius = myInnerRadius + (myOuterRadius - myInnerRadius) * theV;
  return gp_Pnt(std::cos(anAngle) * aRadius, -std::sin(anAngle) * aRadius, 0.0);
}

gp_Pnt Prs3d_ToolSphere::Vertex(Standard_Real theU, Standard_Real theV) const
{
  const gp_Dir aNormal = Normal(theU, theV);
  return gp_Pnt(aNormal.XYZ() * myRadius);
}

gp_Dir Prs3d_ToolSphere::Normal(Standard_Real theU, Standard_Real theV) const
{
  const Standard_Real anAngleU = theU * 2.0 * M_PI;
  const Standard_Real anAngleV = theV * M_PI;
  const Standard_Real aRingRadius = std::sin(anAngleV);
  // At the poles the ring radius vanishes: the normal is the pole's.
  return gp_Dir(aRingRadius * std::cos(anAngleU), aRingRadius * std::sin(anAngleU), -std::cos(anAngleV));
}
