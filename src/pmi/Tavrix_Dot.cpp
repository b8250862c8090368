#include <Tavrix_Dot.h>

#include <BRepPrimAPI_MakeSphere.hxx>
#include <Graphic3d_ArrayOfPoints.hxx>
#include <OpenGl_Aspects.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Workspace.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Standard_Failure.hxx>

Tavrix_Dot::Tavrix_Dot(const gp_Pnt& thePoint, const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings)
: Tavrix_Arrow(thePoint, theSettings)
{
}

Tavrix_Dot::~Tavrix_Dot()
{
  delete myAspects;
}

TopoDS_Shape Tavrix_Dot::BuildShape(const gp_Ax2&, const gp_Pnt& thePoint, const gp_Dir&)
{
  try
  {
    BRepPrimAPI_MakeSphere aSphere(thePoint, myRadius);
    if (aSphere.IsDone())
      return aSphere.Shape();
  }
  catch (const Standard_Failure&)
  {
    // A radius the sphere cannot have (zero, negative, not finite): no dot.
  }
  return TopoDS_Shape();
}

void Tavrix_Dot::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Ax2&, const gp_Pnt& thePoint,
                        const gp_Dir&, const NCollection_Mat4<float>&, const quorvane::handle<Tavrix_SelectionGeometry>&,
                        bool)
{
  quorvane::handle<Graphic3d_ArrayOfPoints> aPoint = new Graphic3d_ArrayOfPoints(1, Graphic3d_ArrayFlags_None);
  aPoint->AddVertex(thePoint);
  if (myArray == nullptr)
    myArray = new OpenGl_PrimitiveArray(nullptr);
  if (!myArray->InitBuffers(theWorkspace->GetGlContext(), aPoint->Type(), aPoint->Indices(), aPoint->Attributes(),
                            aPoint->Bounds()))
    return;
  const quorvane::handle<Prs3d_PointAspect> aPointAspect = mySettings->PointAspect();
  if (aPointAspect.IsNull())
  {
    myArray->Render(theWorkspace);
    return;
  }
  const quorvane::handle<Graphic3d_AspectMarker3d>& aMarker = aPointAspect->Aspect();
  if (myAspects == nullptr)
    myAspects = new OpenGl_Aspects(aMarker);
  else if (myAspects->Aspect() != aMarker)
    myAspects->SetAspect(aMarker);
  const OpenGl_Aspects* aPrevious = theWorkspace->SetAspects(myAspects);
  myArray->Render(theWorkspace);
  theWorkspace->SetAspects(aPrevious);
}

void Tavrix_Dot::Release(OpenGl_Context* theContext)
{
  Tavrix_Arrow::Release(theContext);
  if (myAspects != nullptr)
    myAspects->Release(theContext);
}
