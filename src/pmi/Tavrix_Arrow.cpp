#include <Tavrix_Arrow.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_Failure.hxx>
#include <Tavrix_VisualizationTool.h>

#include <cmath>

Tavrix_Arrow::Tavrix_Arrow(const gp_Pnt& thePoint, const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings)
: mySettings(theSettings),
  myPoint(thePoint)
{
}

Tavrix_Arrow::~Tavrix_Arrow()
{
  delete myArray;
}

void Tavrix_Arrow::computeArrowProp(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection,
                                    gp_Pnt& theFirst, gp_Pnt& theSecond) const
{
  const double aLength = ArrowLength();
  const gp_XYZ aBase = thePoint.XYZ() + theDirection.XYZ() * aLength;
  const gp_Dir aSide = theDirection.Crossed(thePlane.Direction());
  const double aHalfWidth = aLength * std::tan(ArrowAngle());
  theFirst.SetXYZ(aBase + aSide.XYZ() * aHalfWidth);
  theSecond.SetXYZ(aBase - aSide.XYZ() * aHalfWidth);
}

gp_Pnt Tavrix_Arrow::LineAttachPoint(const gp_Ax2&, const gp_Pnt& thePoint, const gp_Dir& theDirection) const
{
  return gp_Pnt(thePoint.XYZ() + theDirection.XYZ() * ArrowLength());
}

TopoDS_Shape Tavrix_Arrow::closedPolygon(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
{
  BRepBuilderAPI_MakePolygon aPolygon(theA, theB, theC, Standard_True);
  return aPolygon.IsDone() ? TopoDS_Shape(aPolygon.Wire()) : TopoDS_Shape();
}

TopoDS_Shape Tavrix_Arrow::BuildShape(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection)
{
  gp_Pnt aFirst, aSecond;
  computeArrowProp(thePlane, thePoint, theDirection, aFirst, aSecond);
  return closedPolygon(thePoint, aFirst, aSecond);
}

void Tavrix_Arrow::renderTriangle(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Pnt& theA,
                                  const gp_Pnt& theB, const gp_Pnt& theC, const NCollection_Mat4<float>& theMatrix,
                                  const quorvane::handle<Tavrix_SelectionGeometry>& theSelection)
{
  quorvane::handle<Graphic3d_ArrayOfTriangles> aTriangle = new Graphic3d_ArrayOfTriangles(3, 0, Graphic3d_ArrayFlags_None);
  aTriangle->AddVertex(theA);
  aTriangle->AddVertex(theB);
  aTriangle->AddVertex(theC);
  if (!theSelection.IsNull())
  {
    gp_Pnt aCorners[3];
    bool isFinite = true;
    const gp_Pnt* aPoints[3] = {&theA, &theB, &theC};
    for (int i = 0; i < 3; ++i)
    {
      const NCollection_Vec4<float> aPoint = Tavrix_VisualizationTool::Transform(*aPoints[i], theMatrix);
      // A point of homogeneous w 0 lies at infinity: no place for picking.
      isFinite = isFinite && std::isfinite(aPoint.x()) && std::isfinite(aPoint.y()) && std::isfinite(aPoint.z());
      aCorners[i].SetCoord(aPoint.x(), aPoint.y(), aPoint.z());
    }
    if (isFinite)
      theSelection->myTriangles.Append({aCorners[0], aCorners[1], aCorners[2]});
  }
  if (myArray == nullptr)
    myArray = new OpenGl_PrimitiveArray(nullptr);
  if (myArray->InitBuffers(theWorkspace->GetGlContext(), aTriangle->Type(), aTriangle->Indices(),
                           aTriangle->Attributes(), aTriangle->Bounds()))
    myArray->Render(theWorkspace);
}

void Tavrix_Arrow::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Ax2& thePlane,
                          const gp_Pnt& thePoint, const gp_Dir& theDirection, const NCollection_Mat4<float>& theMatrix,
                          const quorvane::handle<Tavrix_SelectionGeometry>& theSelection, bool)
{
  gp_Pnt aFirst, aSecond;
  computeArrowProp(thePlane, thePoint, theDirection, aFirst, aSecond);
  renderTriangle(theWorkspace, aFirst, thePoint, aSecond, theMatrix, theSelection);
}

void Tavrix_Arrow::Release(OpenGl_Context* theContext)
{
  if (myArray != nullptr)
    myArray->Release(theContext);
}
