#include <Tavrix_SingleSegments_Dynamic.h>

#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_View.hxx>
#include <Standard_Failure.hxx>
#include <Tavrix_DynamicFrame.h>
#include <Tavrix_MessageTool.h>
#include <Tavrix_VisualizationTool.h>

namespace
{
  const GLenum THE_DEPTH_CLAMP = 0x864F; // GL_DEPTH_CLAMP
  const double THE_POINT_TOL = 1e-7;
}

using namespace Tavrix_DynamicFrame;

Tavrix_SingleSegments::Tavrix_Dynamic::Tavrix_Dynamic(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                                      const quorvane::handle<Tavrix_SingleSegments>& theSegments,
                                                      const gp_Ax2& thePlane,
                                                      const quorvane::handle<Prs3d_LineAspect>& theLineAspect,
                                                      bool theIsPersistent)
: mySegments(theSegments),
  myObject(theObject.get()),
  myPlane(thePlane),
  myLineAspect(theLineAspect),
  myIsPersistent(theIsPersistent)
{
}

Tavrix_SingleSegments::Tavrix_Dynamic::~Tavrix_Dynamic()
{
  delete myLeaderArray;
  delete myMarkerArray;
}

void Tavrix_SingleSegments::Tavrix_Dynamic::Release(OpenGl_Context* theContext)
{
  if (myLeaderArray != nullptr)
    myLeaderArray->Release(theContext);
  if (myMarkerArray != nullptr)
    myMarkerArray->Release(theContext);
  if (!mySegments.IsNull())
  {
    if (!mySegments->Arrow().IsNull())
      mySegments->Arrow()->Release(theContext);
    mySegments.Nullify();
  }
  myLineAspect.Nullify();
}

void Tavrix_SingleSegments::Tavrix_Dynamic::addToBox(const gp_Pnt& thePoint) const
{
  if (myGroup != nullptr && IsFinite(thePoint))
    myGroup->ChangeBoundingBox().Add(Graphic3d_Vec4(float(thePoint.X()), float(thePoint.Y()), float(thePoint.Z()), 1.0f));
}

void Tavrix_SingleSegments::Tavrix_Dynamic::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  if (mySegments.IsNull() || !mySegments->IsValid())
    return;
  const quorvane::handle<OpenGl_Context>& aContext = theWorkspace->GetGlContext();
  const Mat4 aModelWorld = aContext->ModelWorldState.Current();
  const Mat4 aWorldView = aContext->WorldViewState.Current();
  const int aStackSize = aContext->WorldViewState.StackSize();
  const OpenGl_Aspects* anAspects = theWorkspace->Aspects();
  const OpenGl_GlFunctions* aFunctions = aContext->Functions(3, 2);
  const bool wasClamped = aFunctions != nullptr && aFunctions->glIsEnabled(THE_DEPTH_CLAMP) != 0;
  try
  {
    if (render(theWorkspace))
      RefreshSelection(mySegments.get(), myGroup, myObject);
  }
  catch (const Standard_Failure& theFailure)
  {
    if (!myIsReported)
    {
      myIsReported = true;
      const TCollection_AsciiString aName = myObject != nullptr ? myObject->DynamicType()->Name() : "";
      Tavrix_MessageTool::Send("Tavrix_SingleSegments::Render", theFailure.GetMessageString(), aName, Message_Fail);
    }
  }
  // Whatever happened above, the next elements see the state as it was.
  if (aFunctions != nullptr && !wasClamped)
    aFunctions->glDisable(THE_DEPTH_CLAMP);
  theWorkspace->SetAspects(anAspects);
  while (aContext->WorldViewState.StackSize() < aStackSize)
    aContext->WorldViewState.Push();
  aContext->WorldViewState.SetCurrent(aWorldView);
  aContext->ModelWorldState.SetCurrent(aModelWorld);
  aContext->ApplyModelViewMatrix();
}

bool Tavrix_SingleSegments::Tavrix_Dynamic::render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  const quorvane::handle<OpenGl_Context>& aContext = theWorkspace->GetGlContext();
  const bool isPersistent = myIsPersistent && theWorkspace->View() != nullptr;
  quorvane::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt(mySegments->LabelAttachmentPoints()->Array1());
  if (myGroup != nullptr)
    myGroup->ChangeBoundingBox().Clear();
  const quorvane::handle<Tavrix_SelectionGeometry>& aSelection = mySegments->SelectionGeometry();
  aSelection->Clear();

  // Persistent: the label's points go through the window into model space,
  // where the leader is drawn; S takes model space into the frame of the
  // presentation's persistence, where its selection and box live.
  Projector aProjector;
  Mat4 aToFrame;
  if (isPersistent)
  {
    const Mat4 aPersistentView = aContext->WorldViewState.Current();
    Projector aLabelProjector;
    aLabelProjector.Init(theWorkspace, aPersistentView);
    std::vector<Vec4> aWindows;
    for (int anIndex = aPoints->Lower(); anIndex <= aPoints->Upper(); ++anIndex)
      aWindows.push_back(aLabelProjector.Window(aPoints->Value(anIndex), aLabelProjector.ModelWorld));
    if (!aContext->WorldViewState.IsEmpty())
    {
      aContext->WorldViewState.Pop();
      aContext->ApplyModelViewMatrix();
    }
    aProjector.Init(theWorkspace, aContext->WorldViewState.Current());
    Mat4 anInverse;
    if (aPersistentView.Inverted(anInverse))
      aToFrame = anInverse * aProjector.WorldView * aProjector.ModelWorld;
    for (int anIndex = aPoints->Lower(); anIndex <= aPoints->Upper(); ++anIndex)
    {
      aProjector.LastPoint = aPoints->Value(anIndex);
      aPoints->SetValue(anIndex, aProjector.Unproject(aWindows[anIndex - aPoints->Lower()]));
    }
  }
  const gp_Pnt& anEnd = mySegments->AttachmentPoint();
  gp_Pnt aStart;
  if (!NearestLabelPoint(aPoints, anEnd, aStart))
    return false;

  const double aLength = mySegments->ReferenceSegmentLength();
  const bool hasReference = aLength > THE_POINT_TOL;
  gp_Pnt aBend = aStart;
  if (hasReference)
  {
    const gp_XYZ anOffset = ReferenceDirection(*aPoints, aStart).XYZ() * aLength;
    aBend = isPersistent ? aProjector.ScreenConstant(theWorkspace, myPlane, aStart, gp_Pnt(anOffset),
                                                     quorvane::handle<Tavrix_Arrow>(), gp::DX())
                         : gp_Pnt(aStart.XYZ() + anOffset);
  }
  const gp_Dir aDirection(aBend.XYZ() - anEnd.XYZ());
  const auto toFrame = [&](const gp_Pnt& thePoint) {
    const Vec4 aPoint = Tavrix_VisualizationTool::Transform(thePoint, aToFrame);
    return gp_Pnt(aPoint.x(), aPoint.y(), aPoint.z());
  };
  aSelection->mySegments.Append({toFrame(aBend), toFrame(anEnd)});
  aSelection->mySegments.Append({toFrame(aStart), toFrame(aBend)});
  for (const gp_Pnt& aPoint : {aStart, aBend, anEnd})
    addToBox(toFrame(aPoint));

  // The leader stops where its terminator's outline meets it.
  gp_Pnt aTip = anEnd;
  const quorvane::handle<Tavrix_Arrow>& anArrow = mySegments->Arrow();
  if (!anArrow.IsNull())
  {
    const Mat4 anIdentity;
    if (isPersistent)
      aTip = aProjector.ScreenConstant(theWorkspace, myPlane, anEnd, anArrow->LineAttachPoint(myPlane, gp::Origin(), aDirection),
                                       anArrow, aDirection);
    else
    {
      aTip = anArrow->LineAttachPoint(myPlane, anEnd, aDirection);
      anArrow->Render(theWorkspace, myPlane, anEnd, aDirection, anIdentity, quorvane::handle<Tavrix_SelectionGeometry>(),
                      false);
    }
  }
  quorvane::handle<Graphic3d_ArrayOfPolylines> aLeader = new Graphic3d_ArrayOfPolylines(hasReference ? 3 : 2);
  aLeader->AddVertex(aStart);
  if (hasReference)
    aLeader->AddVertex(aBend);
  aLeader->AddVertex(aTip);
  // Leaders are not cut by the near and far planes (depth clamping, core since OpenGL 3.2).
  const OpenGl_GlFunctions* aFunctions = aContext->Functions(3, 2);
  if (aFunctions != nullptr)
    aFunctions->glEnable(THE_DEPTH_CLAMP);
  Draw(theWorkspace, myLeaderArray, aLeader);

  if (hasReference)
  {
    // The marker about the bend: in pixels under a zoom persistence there.
    gp_Pnt aCentre = aBend;
    if (isPersistent)
    {
      const Vec4 anAnchor = Tavrix_VisualizationTool::Transform(aBend, aProjector.ModelWorld);
      aContext->ModelWorldState.SetCurrent(
        aProjector.ZoomPersistent(theWorkspace, gp_Pnt(anAnchor.x(), anAnchor.y(), anAnchor.z())));
      aContext->ApplyModelViewMatrix();
      aCentre = gp::Origin();
    }
    const quorvane::handle<Graphic3d_ArrayOfPolylines> aMarker =
      MarkerPolyline(mySegments->TypeOfMarker(), aCentre, myPlane);
    if (!aMarker.IsNull())
      Draw(theWorkspace, myMarkerArray, aMarker);
    if (isPersistent)
    {
      aContext->ModelWorldState.SetCurrent(aProjector.ModelWorld);
      aContext->ApplyModelViewMatrix();
    }
  }
  return true;
}
