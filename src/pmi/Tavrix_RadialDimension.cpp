#include <Tavrix_RadialDimension.h>

#include <Graphic3d_Camera.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <V3d_View.hxx>

Tavrix_RadialDimension::Tavrix_RadialDimension(const TCollection_AsciiString& theName,
                                               Tavrix_TypeOfDimension theType)
: Tavrix_RadialDimensionT(theName, theType)
{
  if (theType == Tavrix_TOD_Linear || theType == Tavrix_TOD_Angle || theType == Tavrix_TOD_Square)
    throw Standard_ConstructionError("Type of radial dimension can not be linear, square or angle.");
  leader()->SetReferenceSegmentLength(myDrawer->TextAspect()->Height());
}

Tavrix_RadialDimension::Tavrix_RadialDimension(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                               const gp_Ax2& thePlane, Tavrix_TypeOfDimension theType)
: Tavrix_RadialDimension(theName, theType)
{
  initAtPoint(thePoint, thePlane);
}

Tavrix_RadialDimension::Tavrix_RadialDimension(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                                               const gp_Ax2& thePlane, Tavrix_TypeOfDimension theType)
: Tavrix_RadialDimension(theName, theType)
{
  initOnShape(theShape, thePlane);
}

void Tavrix_RadialDimension::Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                                     const quorvane::handle<Graphic3d_Structure>& theStructure,
                                     const Standard_Integer theMode)
{
  if (theMode != 0 || !IsValid())
    return;
  try
  {
    placeLabelAtText();
    updatePersistence();
    myLabel->Compute(theStructure, 0);
    const quorvane::handle<Tavrix_SingleSegments> aLeader = leader();
    aLeader->SetArrow(Tavrix_TOA_Arrow, gp::DX(), true);
    theStructure->NewGroup();
    aLeader->Compute(this, theManager, theStructure, 0);
  }
  catch (const Standard_Failure& theFailure)
  {
    theStructure->Clear();
    Tavrix_MessageTool::Send("PMI compute", theFailure.GetMessageString(), myName, Message_Fail);
  }
}

bool Tavrix_RadialDimension::OrientedPlane(const gp_Dir& theToViewer, const gp_Dir& theUp, gp_Ax2& thePlane)
{
  return Tavrix_PositionTool::TurnToViewer(theToViewer, theUp, false, thePlane);
}

bool Tavrix_RadialDimension::SetOrientation(const quorvane::handle<V3d_View>& theView)
{
  if (theView.IsNull())
    return false;
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  gp_Ax2 aPlane = Plane();
  if (!OrientedPlane(aCamera->Direction().Reversed(), aCamera->Up(), aPlane))
    return false;
  SetPlane(aPlane);
  SetToUpdate();
  return true;
}
