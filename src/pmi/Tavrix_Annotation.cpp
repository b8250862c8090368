#include <Tavrix_Annotation.h>

#include <Graphic3d_Camera.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_PositionTool.h>
#include <V3d_View.hxx>

Tavrix_Annotation::Tavrix_Annotation(const TCollection_AsciiString& theName)
: Tavrix_AnnotationT(theName)
{
}

bool Tavrix_Annotation::SetPosition(const TopoDS_Shape& theShape)
{
  const quorvane::handle<Tavrix_SingleSegments> aLeader = ensureLeader();
  updateHasTwoAttachments();
  gp_Pnt aPoint;
  gp_Vec aNormal;
  const bool isPlaced = attachTo(theShape, false, aPoint, aNormal);
  if (isPlaced)
    aLeader->SetAttachmentPoint(aPoint);
  SetToUpdate();
  return isPlaced;
}

bool Tavrix_Annotation::SetOrientation(const quorvane::handle<V3d_View>& theView)
{
  if (theView.IsNull() || myLabel.IsNull())
    return false;
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  gp_Ax2 aPlane = Plane();
  if (!Tavrix_PositionTool::TurnToViewer(aCamera->Direction().Reversed(), aCamera->Up(), true, aPlane))
    return false;
  SetPlane(aPlane);
  SetToUpdate();
  return true;
}

void Tavrix_Annotation::drawWithLineAspect(const quorvane::handle<Prs3d_ArrowAspect>& theArrow) const
{
  if (!theArrow.IsNull() && !myDrawer->LineAspect().IsNull() && theArrow->Aspect() != myDrawer->LineAspect()->Aspect())
    theArrow->SetAspect(myDrawer->LineAspect()->Aspect());
}

void Tavrix_Annotation::Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                                const quorvane::handle<Graphic3d_Structure>& theStructure,
                                const Standard_Integer theMode)
{
  if (theMode < 0 || !IsValid() || mySegments.IsNull())
    return;
  updateAspects();
  // The subclass's own argument errors (a negative text height) reach the caller;
  // the kernel's failures are reported once.
  const bool isLeader = quorvane::handle<Tavrix_LinearSegments>::DownCast(mySegments).IsNull();
  if (isLeader)
    prepareLines();
  try
  {
    if (!isLeader)
      prepareLines();
    updatePersistence();
    theStructure->NewGroup();
    alignToText();
    myLabel->Compute(theStructure, theMode);
    theStructure->NewGroup();
    mySegments->Compute(this, theManager, theStructure, theMode);
  }
  catch (const Standard_Failure& theFailure)
  {
    computeFailed(theStructure, theFailure);
  }
}
