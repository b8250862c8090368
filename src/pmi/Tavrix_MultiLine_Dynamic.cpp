#include <Tavrix_MultiLine_Dynamic.h>

#include <Tavrix_DynamicFrame.h>

#include <AIS_InteractiveContext.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_View.hxx>
#include <OpenGl_Workspace.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangle.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <Standard_Failure.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_Segments.h>
#include <Tavrix_VisualizationTool.h>

#include <cmath>

namespace
{
  const GLenum THE_DEPTH_CLAMP = 0x864F; // GL_DEPTH_CLAMP
}

using namespace Tavrix_DynamicFrame;

Tavrix_MultiLine::Tavrix_Dynamic::Tavrix_Dynamic(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                                 const quorvane::handle<Tavrix_MultiLine>& theLine, const gp_Ax2& thePlane,
                                                 const quorvane::handle<Prs3d_LineAspect>& theLineAspect,
                                                 bool theIsPersistent)
: myLine(theLine),
  myObject(theObject.get()),
  myPlane(thePlane),
  myLineAspect(theLineAspect),
  myIsPersistent(theIsPersistent)
{
}

Tavrix_MultiLine::Tavrix_Dynamic::~Tavrix_Dynamic()
{
  delete myArray;
}

void Tavrix_MultiLine::Tavrix_Dynamic::Release(OpenGl_Context* theContext)
{
  if (!myLine.IsNull())
  {
    myLine->Release(theContext);
    myLine.Nullify();
  }
  myLineAspect.Nullify();
  if (myArray != nullptr)
    myArray->Release(theContext);
}

void Tavrix_MultiLine::Tavrix_Dynamic::addToBox(const gp_Pnt& thePoint) const
{
  if (myGroup != nullptr && IsFinite(thePoint))
    myGroup->ChangeBoundingBox().Add(Graphic3d_Vec4(float(thePoint.X()), float(thePoint.Y()), float(thePoint.Z()), 1.0f));
}

void Tavrix_MultiLine::Tavrix_Dynamic::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  if (myLine.IsNull() || myLine->IsEmpty() || (!myIsPersistent && myObject == nullptr))
    return;
  const quorvane::handle<OpenGl_Context>& aContext = theWorkspace->GetGlContext();
  const Mat4 aModelWorld = aContext->ModelWorldState.Current();
  const Mat4 aWorldView = aContext->WorldViewState.Current();
  const int aStackSize = aContext->WorldViewState.StackSize();
  try
  {
    if (myGroup != nullptr)
      myGroup->ChangeBoundingBox().Clear();
    quorvane::handle<Graphic3d_ArrayOfSegments> aSegments = new Graphic3d_ArrayOfSegments(2 * myLine->Edges().Length());
    if (myLine->Segments() != nullptr)
      myLine->Segments()->SelectionGeometry()->Clear();
    const bool isDrawn = myIsPersistent ? renderPersisted(theWorkspace, aSegments) : render(theWorkspace, aSegments);
    if (isDrawn)
      refreshSelection();
  }
  catch (const Standard_Failure& theFailure)
  {
    if (!myIsReported)
    {
      myIsReported = true;
      const TCollection_AsciiString aName = myObject != nullptr ? myObject->DynamicType()->Name() : "";
      Tavrix_MessageTool::Send("Tavrix_MultiLine::Render", theFailure.GetMessageString(), aName, Message_Fail);
    }
  }
  // Whatever happened above, the next elements see the matrices as they were.
  while (aContext->WorldViewState.StackSize() < aStackSize)
    aContext->WorldViewState.Push();
  aContext->WorldViewState.SetCurrent(aWorldView);
  aContext->ModelWorldState.SetCurrent(aModelWorld);
  aContext->ApplyModelViewMatrix();
}

bool Tavrix_MultiLine::Tavrix_Dynamic::render(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                               const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments) const
{
  const quorvane::handle<Tavrix_SelectionGeometry> aSelection =
    myLine->Segments() != nullptr ? myLine->Segments()->SelectionGeometry() : quorvane::handle<Tavrix_SelectionGeometry>();
  const Mat4 anIdentity;
  for (NCollection_Sequence<NCollection_Handle<Tavrix_Segment>>::Iterator anIter(myLine->Edges()); anIter.More();
       anIter.Next())
  {
    const Tavrix_Segment& anEdge = *anIter.Value();
    gp_Pnt aStart = myLine->Vertices().Value(anEdge.myFirstVertex)->myPoint;
    gp_Pnt anEnd = myLine->Vertices().Value(anEdge.myFirstVertex + 1)->myPoint;
    if (aStart.Distance(anEnd) <= 1e-7)
      continue;
    const gp_Dir aDirection(anEnd.XYZ() - aStart.XYZ());
    addToBox(aStart);
    addToBox(anEnd);
    if (!anEdge.myFirstArrow.IsNull())
    {
      anEdge.myFirstArrow->Render(theWorkspace, myPlane, aStart, aDirection, anIdentity, aSelection, myIsPersistent);
      aStart.SetXYZ(aStart.XYZ() + aDirection.XYZ() * anEdge.myFirstArrow->ArrowLength());
    }
    if (!anEdge.mySecondArrow.IsNull())
    {
      anEdge.mySecondArrow->Render(theWorkspace, myPlane, anEnd, aDirection.Reversed(), anIdentity, aSelection,
                                   myIsPersistent);
      anEnd.SetXYZ(anEnd.XYZ() - aDirection.XYZ() * anEdge.mySecondArrow->ArrowLength());
    }
    theSegments->AddVertex(aStart);
    theSegments->AddVertex(anEnd);
    if (!aSelection.IsNull())
      aSelection->mySegments.Append({aStart, anEnd});
  }
  drawSegments(theWorkspace, theSegments);
  return true;
}

bool Tavrix_MultiLine::Tavrix_Dynamic::renderPersisted(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                                        const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments) const
{
  const quorvane::handle<OpenGl_Context>& aContext = theWorkspace->GetGlContext();
  if (theWorkspace->View() == nullptr)
    return false;
  // Back to the world-view without the presentation's persistence: the
  // edges are drawn in model space.
  const Mat4 aPersistentView = aContext->WorldViewState.Current();
  if (!aContext->WorldViewState.IsEmpty())
  {
    aContext->WorldViewState.Pop();
    aContext->ApplyModelViewMatrix();
  }
  Projector aProjector;
  aProjector.Init(theWorkspace, aContext->WorldViewState.Current());
  // Model space to the presentation's persistent frame, where its selection lives.
  Mat4 aToFrame, anInverse;
  if (aPersistentView.Inverted(anInverse))
    aToFrame = anInverse * aProjector.WorldView * aProjector.ModelWorld;

  const quorvane::handle<Tavrix_SelectionGeometry> aSelection =
    myLine->Segments() != nullptr ? myLine->Segments()->SelectionGeometry() : quorvane::handle<Tavrix_SelectionGeometry>();
  const auto aScreenConstant = [&](const gp_Pnt& theAnchor, const gp_Pnt& theLocal, const quorvane::handle<Tavrix_Arrow>& theArrow,
                                   const gp_Dir& theDirection) -> gp_Pnt {
    return aProjector.ScreenConstant(theWorkspace, myPlane, theAnchor, theLocal, theArrow, theDirection);
  };

  for (NCollection_Sequence<NCollection_Handle<Tavrix_Segment>>::Iterator anIter(myLine->Edges()); anIter.More();
       anIter.Next())
  {
    const Tavrix_Segment& anEdge = *anIter.Value();
    const Tavrix_Vertex& aFirst = *myLine->Vertices().Value(anEdge.myFirstVertex);
    const Tavrix_Vertex& aSecond = *myLine->Vertices().Value(anEdge.myFirstVertex + 1);
    gp_Pnt aStart = aFirst.myPoint, anEnd = aSecond.myPoint;
    if (aStart.Distance(anEnd) <= 1e-7)
      continue;
    const gp_Dir aDirection(anEnd.XYZ() - aStart.XYZ());
    if (!anEdge.myFirstArrow.IsNull())
      aStart = aScreenConstant(aStart, gp_Pnt(aDirection.XYZ() * anEdge.myFirstArrow->ArrowLength()),
                               anEdge.myFirstArrow, aDirection);
    if (!anEdge.mySecondArrow.IsNull())
      anEnd = aScreenConstant(anEnd, gp_Pnt(-aDirection.XYZ() * anEdge.mySecondArrow->ArrowLength()),
                              anEdge.mySecondArrow, aDirection.Reversed());
    if (aFirst.myIsAnchored)
      aStart = aScreenConstant(aFirst.myAnchor, gp_Pnt(aStart.XYZ() - aFirst.myAnchor.XYZ()),
                               quorvane::handle<Tavrix_Arrow>(), aDirection);
    if (aSecond.myIsAnchored)
      anEnd = aScreenConstant(aSecond.myAnchor, gp_Pnt(anEnd.XYZ() - aSecond.myAnchor.XYZ()),
                              quorvane::handle<Tavrix_Arrow>(), aDirection);
    theSegments->AddVertex(aStart);
    theSegments->AddVertex(anEnd);
    const Vec4 aFrameStart = Tavrix_VisualizationTool::Transform(aStart, aToFrame);
    const Vec4 aFrameEnd = Tavrix_VisualizationTool::Transform(anEnd, aToFrame);
    const gp_Pnt aSelStart(aFrameStart.x(), aFrameStart.y(), aFrameStart.z());
    const gp_Pnt aSelEnd(aFrameEnd.x(), aFrameEnd.y(), aFrameEnd.z());
    // A point of homogeneous w 0 is at infinity: left out of boxes and selection.
    if (!IsFinite(aSelStart) || !IsFinite(aSelEnd))
      continue;
    if (!aSelection.IsNull())
      aSelection->mySegments.Append({aSelStart, aSelEnd});
    addToBox(aSelStart);
    addToBox(aSelEnd);
  }

  // Leaders are not cut by the near and far planes (depth clamping, core since OpenGL 3.2).
  const OpenGl_GlFunctions* aFunctions = aContext->Functions(3, 2);
  const bool wasClamped = aFunctions != nullptr && aFunctions->glIsEnabled(THE_DEPTH_CLAMP) != 0;
  if (aFunctions != nullptr && !wasClamped)
    aFunctions->glEnable(THE_DEPTH_CLAMP);
  drawSegments(theWorkspace, theSegments);
  if (aFunctions != nullptr && !wasClamped)
    aFunctions->glDisable(THE_DEPTH_CLAMP);
  return true;
}

void Tavrix_MultiLine::Tavrix_Dynamic::drawSegments(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                                    const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments) const
{
  Draw(theWorkspace, myArray, theSegments);
}

void Tavrix_MultiLine::Tavrix_Dynamic::refreshSelection() const
{
  RefreshSelection(myLine->Segments(), myGroup, myObject);
}
