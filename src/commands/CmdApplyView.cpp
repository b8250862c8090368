#include "CmdApplyView.h"

#include <CmdAdjustMaterial.h>
#include <CmdAppItem.h>
#include <CmdApplyOption.h>
#include <CmdOptionHost.h>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <Graphic3d_Camera.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_Failure.hxx>
#include <NCollection_Map.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>

#include <QMutexLocker>

#include <cmath>

namespace
{
  //! The same tolerance the view refuses an up direction along the view with.
  const double THE_PARALLEL_TOLERANCE = 1.0e-7;

  bool isFinite(const gp_XYZ& theXYZ)
  {
    return std::isfinite(theXYZ.X()) && std::isfinite(theXYZ.Y()) && std::isfinite(theXYZ.Z());
  }

  bool isUsableDir(const gp_Dir& theDir)
  {
    return isFinite(theDir.XYZ()) && theDir.XYZ().Modulus() > gp::Resolution();
  }

  bool isPositive(double theValue)
  {
    return std::isfinite(theValue) && theValue > 0.0;
  }

  //! Whether theCamera can be drawn: every value finite, eye and centre apart.
  bool isFiniteCamera(const Graphic3d_Camera& theCamera)
  {
    return isFinite(theCamera.Eye().XYZ()) && isFinite(theCamera.Center().XYZ())
        && isUsableDir(theCamera.Direction()) && isUsableDir(theCamera.Up()) && isPositive(theCamera.Distance())
        && isPositive(theCamera.Scale());
  }

  //! Why the saved camera cannot be applied; empty when it can. A vertical
  //! window size of 0 means the view has no window: the scale stays.
  TCollection_AsciiString cameraFault(const XCAFView_Object& theView)
  {
    if (!isFinite(theView.ProjectionPoint().XYZ()))
      return "the projection point is not finite";
    if (!isUsableDir(theView.ViewDirection()) || !isUsableDir(theView.UpDirection()))
      return "the view or up direction is not finite or zero";
    if (theView.ViewDirection().IsParallel(theView.UpDirection(), THE_PARALLEL_TOLERANCE))
      return "the view and up directions are parallel";
    if (!isPositive(theView.ZoomFactor()))
      return "the zoom factor is not a positive number";
    if (theView.WindowVerticalSize() != 0.0
        && (!isPositive(theView.WindowHorizontalSize()) || !isPositive(theView.WindowVerticalSize())))
      return "the window size is not a positive number";
    const gp_XYZ aCentre = theView.ProjectionPoint().XYZ() + theView.ViewDirection().XYZ() * theView.ZoomFactor();
    // A zoom lost against the size of the coordinates puts the eye on the centre.
    if (!isFinite(aCentre) || !((theView.ProjectionPoint().XYZ() - aCentre).Modulus() > gp::Resolution()))
      return "the zoom factor does not fit the projection point";
    return TCollection_AsciiString();
  }

  //! Sets theView's camera from theSaved, which cameraFault() accepted.
  void setCamera(V3d_View& theView, const XCAFView_Object& theSaved)
  {
    const quorvane::handle<Graphic3d_Camera>& aCamera = theView.Camera();
    aCamera->SetProjectionType(theSaved.Type() == XCAFView_ProjectionType_Parallel
                                 ? Graphic3d_Camera::Projection_Orthographic
                                 : Graphic3d_Camera::Projection_Perspective);
    // The eye stands at the projection point and looks along the view
    // direction, toward the view window the zoom factor away.
    const gp_Pnt& anEye = theSaved.ProjectionPoint();
    aCamera->SetCenter(gp_Pnt(anEye.XYZ() + theSaved.ViewDirection().XYZ() * theSaved.ZoomFactor()));
    theView.SetEye(anEye.X(), anEye.Y(), anEye.Z());
    const gp_Dir& anUp = theSaved.UpDirection();
    theView.SetUp(anUp.X(), anUp.Y(), anUp.Z());
    theView.SetDepth(theSaved.ZoomFactor());
    const double aWidth = theSaved.WindowHorizontalSize(), aHeight = theSaved.WindowVerticalSize();
    if (aHeight != 0.0)
      aCamera->SetScale(aWidth / aHeight > 1.0 ? aHeight : aWidth);
  }

  TCollection_AsciiString viewWarning(const TCollection_AsciiString& theViewName,
                                      const TCollection_AsciiString& theText)
  {
    return TCollection_AsciiString("CmdApplyView: view '") + theViewName + "' " + theText;
  }
}

void CmdApplyView::showPmiOfView(const XCAFDoc_ViewTool& theViewTool, AIS_InteractiveContext& theCtx) const
{
  const quorvane::handle<PmiController> aPmi = App()->ItemPmiController();
  if (aPmi.IsNull())
    return;
  TDF_LabelSequence aShownLabels;
  theViewTool.GetRefGDTLabel(myView, aShownLabels);
  NCollection_Map<TCollection_AsciiString> aShown;
  for (TDF_LabelSequence::Iterator anIter(aShownLabels); anIter.More(); anIter.Next())
    aShown.Add(TDF_Tool::Entry(anIter.Value()));
  // A tolerance merged into another's frame shares the frame's presentation
  // under its own entry: the frame shows when the view refers to any of them.
  NCollection_Map<quorvane::handle<AIS_InteractiveObject>> aShownPrs;
  const auto aCollect = [&](const TCollection_AsciiString& theEntry, const quorvane::handle<AIS_InteractiveObject>& thePrs) {
    if (!thePrs.IsNull() && aShown.Contains(theEntry))
      aShownPrs.Add(thePrs);
  };
  for (PmiController::DimensionMap::Iterator anIter(aPmi->myDimensions); anIter.More(); anIter.Next())
    aCollect(anIter.Key(), anIter.Value());
  for (PmiController::AnnotationMap::Iterator anIter(aPmi->myAnnotations); anIter.More(); anIter.Next())
    aCollect(anIter.Key(), anIter.Value());
  TreeModel* aTree = App()->ItemTreeModel();
  const auto aShow = [&](const TCollection_AsciiString& theEntry, const quorvane::handle<AIS_InteractiveObject>& thePrs) {
    if (!thePrs.IsNull())
      theCtx.Display(thePrs, 0, 0, false, aShownPrs.Contains(thePrs) ? AIS_DS_Displayed : AIS_DS_Erased);
    if (aTree == nullptr)
      return;
    const QModelIndex aRow = aTree->findIndexByEntry(theEntry, QModelIndex());
    if (aRow.isValid())
      aTree->setItemHidden(aRow, !aShown.Contains(theEntry));
  };
  for (PmiController::DimensionMap::Iterator anIter(aPmi->myDimensions); anIter.More(); anIter.Next())
    aShow(anIter.Key(), anIter.Value());
  for (PmiController::AnnotationMap::Iterator anIter(aPmi->myAnnotations); anIter.More(); anIter.Next())
    aShow(anIter.Key(), anIter.Value());
}

int CmdApplyView::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr || aViewer->ClippingConfiguration().IsNull())
    return 1;
  QMutexLocker aLock(&App()->ItemMutex());

  // Whatever the view holds, it replaces the user-defined clipping.
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane> aPlanes = new Graphic3d_SequenceOfHClipPlane();
  aViewer->ClippingConfiguration()->SetUserDefined(aPlanes);

  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  quorvane::handle<XCAFDoc_View> anAttr;
  quorvane::handle<XCAFView_Object> aSaved;
  if (!myView.IsNull() && !aDoc.IsNull() && !aDoc->Document().IsNull())
  {
    const TDF_Label aMain = aDoc->Document()->Main();
    if (XCAFDoc_DocumentTool::ViewTool(aMain)->IsView(myView) && myView.FindAttribute(XCAFDoc_View::GetID(), anAttr))
      aSaved = anAttr->GetObject();
  }
  if (aSaved.IsNull())
  {
    // The cleared clipping still has to reach the screen.
    App()->invalidateView();
    return 0;
  }
  const TDF_Label aMain = aDoc->Document()->Main();
  const quorvane::handle<XCAFDoc_ViewTool> aViewTool = XCAFDoc_DocumentTool::ViewTool(aMain);
  const quorvane::handle<XCAFDoc_ClippingPlaneTool> aPlaneTool = XCAFDoc_DocumentTool::ClippingPlaneTool(aMain);
  const TCollection_AsciiString aName = !aSaved->Name().IsNull() && !aSaved->Name()->IsEmpty()
                                        ? aSaved->Name()->String()
                                        : TDF_Tool::Entry(myView);

  const quorvane::handle<V3d_View>& aView = aViewer->View();
  if (aSaved->Type() != XCAFView_ProjectionType_NoCamera && !aView.IsNull())
  {
    const TCollection_AsciiString aFault = cameraFault(*aSaved);
    if (!aFault.IsEmpty())
      Message::DefaultMessenger()->Send(
        viewWarning(aName, TCollection_AsciiString("keeps the current camera: ") + aFault), Message_Warning);
    else
    {
      const quorvane::handle<Graphic3d_Camera> aBefore = new Graphic3d_Camera(aView->Camera());
      bool isApplied = false;
      try
      {
        setCamera(*aView, *aSaved);
        isApplied = isFiniteCamera(*aView->Camera());
      }
      catch (const Standard_Failure&)
      {
        // Values too large for the camera (a perspective distance past the
        // largest real): the camera goes back as it was, below.
      }
      if (!isApplied)
      {
        aView->Camera()->Copy(aBefore);
        Message::DefaultMessenger()->Send(
          viewWarning(aName, "keeps the current camera: the camera it gives is not finite"), Message_Warning);
      }
    }
    aView->Invalidate();
  }

  TDF_LabelSequence aPlaneLabels;
  aViewTool->GetRefClippingPlaneLabel(myView, aPlaneLabels);
  if (!aPlaneLabels.IsEmpty())
  {
    quorvane::handle<CmdAdjustMaterial> anAdjust = new CmdAdjustMaterial(App());
    anAdjust->Perform();
    if (CmdOptionHost* aHost = App()->ItemOptionHost())
      aHost->requestPresentationsRefresh();
    const Graphic3d_MaterialAspect& aCapping = aViewer->DefaultStyle()->CappingPlane()->CappingMaterial();
    for (TDF_LabelSequence::Iterator anIter(aPlaneLabels); anIter.More(); anIter.Next())
    {
      gp_Pln aPln;
      TCollection_ExtendedString aPlaneName;
      Standard_Boolean isCapping = Standard_False;
      if (!aPlaneTool->GetClippingPlane(anIter.Value(), aPln, aPlaneName, isCapping))
        continue;
      const quorvane::handle<Graphic3d_ClipPlane> aPlane = new Graphic3d_ClipPlane(aPln);
      // A plane far enough out has no equation in reals: it cannot be read either.
      const Graphic3d_ClipPlane::Equation& anEq = aPlane->GetEquation();
      if (!std::isfinite(anEq.x()) || !std::isfinite(anEq.y()) || !std::isfinite(anEq.z()) || !std::isfinite(anEq.w()))
        continue;
      aPlane->SetCapping(true);
      aPlane->SetCappingMaterial(aCapping);
      aPlanes->Append(aPlane);
    }
    const int aNbUnread = aPlaneLabels.Length() - aPlanes->Length();
    if (aPlanes->IsEmpty())
      Message::DefaultMessenger()->Send(
        viewWarning(aName, "refers to clipping planes none of which can be read: capping options are left as they are"),
        Message_Warning);
    else
    {
      if (aNbUnread > 0)
        Message::DefaultMessenger()->Send(viewWarning(aName, TCollection_AsciiString(aNbUnread) + " of "
                                                               + TCollection_AsciiString(aPlaneLabels.Length())
                                                               + " clipping planes cannot be read and are left out"),
                                          Message_Warning);
      const quorvane::handle<Graphic3d_ClipPlane>& aFirst = aPlanes->First();
      quorvane::handle<CmdApplyOption> aTexture =
        new CmdApplyOption(App(), QStringLiteral("isCappingWithTexture"), QVariant(!aFirst->CappingTexture().IsNull()),
                           CmdApplyOption::OptionGroup_Visualization);
      aTexture->Perform();
      quorvane::handle<CmdApplyOption> aGlobal =
        new CmdApplyOption(App(), QStringLiteral("isCappingGlobalMaterial"), QVariant(!aFirst->ToUseObjectMaterial()),
                           CmdApplyOption::OptionGroup_Visualization);
      aGlobal->Perform();
    }
  }

  showPmiOfView(*aViewTool, *aViewer->Context());

  App()->updateTreeHiddenState();
  App()->invalidateView();
  return 0;
}
