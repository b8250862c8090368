#include <AIS_InteractiveObject.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DatumAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PlaneAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>

AIS_InteractiveObject::AIS_InteractiveObject(const PrsMgr_TypeOfPresentation3d theType)
: myCTXPtr(nullptr)
{
  myTypeOfPresentation3d = theType;
}

AIS_InteractiveObject::~AIS_InteractiveObject() {}

void AIS_InteractiveObject::Redisplay(const Standard_Boolean theAllModes)
{
  if (myCTXPtr == nullptr)
    return;
  myCTXPtr->Redisplay(this, Standard_True, theAllModes);
}

quorvane::handle<AIS_InteractiveContext> AIS_InteractiveObject::GetContext() const
{
  return quorvane::handle<AIS_InteractiveContext>(myCTXPtr);
}

void AIS_InteractiveObject::SetContext(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  if (myCTXPtr == theCtx.get())
    return;
  myCTXPtr = theCtx.get();
  if (!theCtx.IsNull())
    myDrawer->SetLink(theCtx->DefaultDrawer());
}

Standard_Boolean AIS_InteractiveObject::HasPresentation() const
{
  if (myCTXPtr == nullptr)
    return Standard_False;
  quorvane::handle<AIS_GlobalStatus> aStatus;
  if (!myCTXPtr->Status(this, aStatus))
    return Standard_False;
  return myCTXPtr->MainPrsMgr()->HasPresentation(this, aStatus->DisplayMode());
}

quorvane::handle<Prs3d_Presentation> AIS_InteractiveObject::Presentation() const
{
  if (myCTXPtr == nullptr)
    return quorvane::handle<Prs3d_Presentation>();
  quorvane::handle<AIS_GlobalStatus> aStatus;
  if (!myCTXPtr->Status(this, aStatus))
    return quorvane::handle<Prs3d_Presentation>();
  return myCTXPtr->MainPrsMgr()->Presentation(this, aStatus->DisplayMode(), Standard_False);
}

void AIS_InteractiveObject::SetAspect(const quorvane::handle<Prs3d_BasicAspect>& theAspect)
{
  if (theAspect.IsNull())
    return;
  if (quorvane::handle<Prs3d_ShadingAspect> anAspect = quorvane::handle<Prs3d_ShadingAspect>::DownCast(theAspect))
    myDrawer->SetShadingAspect(anAspect);
  else if (quorvane::handle<Prs3d_LineAspect> anAspect = quorvane::handle<Prs3d_LineAspect>::DownCast(theAspect))
    myDrawer->SetLineAspect(anAspect);
  else if (quorvane::handle<Prs3d_PointAspect> anAspect = quorvane::handle<Prs3d_PointAspect>::DownCast(theAspect))
    myDrawer->SetPointAspect(anAspect);
  else if (quorvane::handle<Prs3d_TextAspect> anAspect = quorvane::handle<Prs3d_TextAspect>::DownCast(theAspect))
    myDrawer->SetTextAspect(anAspect);
  else if (quorvane::handle<Prs3d_ArrowAspect> anAspect = quorvane::handle<Prs3d_ArrowAspect>::DownCast(theAspect))
    myDrawer->SetArrowAspect(anAspect);
  else if (quorvane::handle<Prs3d_DatumAspect> anAspect = quorvane::handle<Prs3d_DatumAspect>::DownCast(theAspect))
    myDrawer->SetDatumAspect(anAspect);
  else if (quorvane::handle<Prs3d_PlaneAspect> anAspect = quorvane::handle<Prs3d_PlaneAspect>::DownCast(theAspect))
    myDrawer->SetPlaneAspect(anAspect);
  else
    return;
  SynchronizeAspects();
}
