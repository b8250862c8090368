#include <Tavrix_MultiLine_Dynamic.h>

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

  typedef NCollection_Mat4<float> Mat4;
  typedef NCollection_Vec4<float> Vec4;

  bool isFinite(const gp_Pnt& thePoint)
  {
    return std::isfinite(thePoint.X()) && std::isfinite(thePoint.Y()) && std::isfinite(thePoint.Z());
  }

  //! Window positions and their way back into model space for one frame.
  struct Projector
  {
    Mat4 Projection, WorldView, ModelWorld;
    float Width = 1.0f, Height = 1.0f;
    Vec4 LastWindow = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    gp_Pnt LastPoint;

    //! theLocal, under theModelWorld, in window coordinates; the last ones when w is 0.
    const Vec4& Window(const gp_Pnt& theLocal, const Mat4& theModelWorld)
    {
      const Vec4 aClip = Projection * (WorldView * (theModelWorld * Vec4(float(theLocal.X()), float(theLocal.Y()),
                                                                          float(theLocal.Z()), 1.0f)));
      if (aClip.w() != 0.0f && std::isfinite(aClip.w()))
        LastWindow = Vec4((aClip.x() / aClip.w() * 0.5f + 0.5f) * Width, (aClip.y() / aClip.w() * 0.5f + 0.5f) * Height,
                          aClip.z() / aClip.w() * 0.5f + 0.5f, 1.0f);
      return LastWindow;
    }

    //! The model-space point at a window position; the last one when it has none.
    const gp_Pnt& Unproject(const Vec4& theWindow)
    {
      Mat4 anInverse;
      if (!(Projection * WorldView * ModelWorld).Inverted(anInverse))
        return LastPoint;
      const Vec4 aQ = anInverse * Vec4(theWindow.x() / Width * 2.0f - 1.0f, theWindow.y() / Height * 2.0f - 1.0f,
                                       2.0f * theWindow.z() - 1.0f, 1.0f);
      if (aQ.w() == 0.0f)
        return LastPoint;
      LastPoint.SetCoord(aQ.x() / aQ.w(), aQ.y() / aQ.w(), aQ.z() / aQ.w());
      return LastPoint;
    }
  };

  //! The model-world matrix drawing at theAnchor at a constant size on screen.
  Mat4 zoomPersistent(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Projector& theProjector,
                      const gp_Pnt& theAnchor)
  {
    const quorvane::handle<Graphic3d_TransformPers> aPersistence =
      new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, theAnchor);
    return aPersistence->Compute(theWorkspace->View()->Camera(), theProjector.Projection, theProjector.WorldView,
                                 theWorkspace->Width(), theWorkspace->Height());
  }
}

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
  if (myGroup != nullptr && isFinite(thePoint))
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
  aProjector.Projection = aContext->ProjectionState.Current();
  aProjector.WorldView = aContext->WorldViewState.Current();
  aProjector.ModelWorld = aContext->ModelWorldState.Current();
  aProjector.Width = float(std::max(theWorkspace->Width(), 1));
  aProjector.Height = float(std::max(theWorkspace->Height(), 1));
  // Model space to the presentation's persistent frame, where its selection lives.
  Mat4 aToFrame, anInverse;
  if (aPersistentView.Inverted(anInverse))
    aToFrame = anInverse * aProjector.WorldView * aProjector.ModelWorld;

  const quorvane::handle<Tavrix_SelectionGeometry> aSelection =
    myLine->Segments() != nullptr ? myLine->Segments()->SelectionGeometry() : quorvane::handle<Tavrix_SelectionGeometry>();
  const Mat4 anIdentity;
  // A point at a constant screen offset theLocal from theAnchor, drawing the terminator there first when given.
  const auto aScreenConstant = [&](const gp_Pnt& theAnchor, const gp_Pnt& theLocal, const quorvane::handle<Tavrix_Arrow>& theArrow,
                                   const gp_Dir& theDirection) -> gp_Pnt {
    const Vec4 anAnchor = Tavrix_VisualizationTool::Transform(theAnchor, aProjector.ModelWorld);
    const gp_Pnt aWorldAnchor(anAnchor.x(), anAnchor.y(), anAnchor.z());
    const Mat4 aPersistent = zoomPersistent(theWorkspace, aProjector, aWorldAnchor);
    aContext->ModelWorldState.SetCurrent(aPersistent);
    aContext->ApplyModelViewMatrix();
    if (!theArrow.IsNull())
      theArrow->Render(theWorkspace, myPlane, gp::Origin(), theDirection, anIdentity,
                       quorvane::handle<Tavrix_SelectionGeometry>(), true);
    const Vec4 aWindow = aProjector.Window(theLocal, aPersistent);
    aContext->ModelWorldState.SetCurrent(aProjector.ModelWorld);
    aContext->ApplyModelViewMatrix();
    return aProjector.Unproject(aWindow);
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
    if (!isFinite(aSelStart) || !isFinite(aSelEnd))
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
  if (theSegments->VertexNumber() == 0)
    return;
  if (myArray == nullptr)
    myArray = new OpenGl_PrimitiveArray(nullptr);
  if (myArray->InitBuffers(theWorkspace->GetGlContext(), theSegments->Type(), theSegments->Indices(),
                           theSegments->Attributes(), theSegments->Bounds()))
    myArray->Render(theWorkspace);
}

void Tavrix_MultiLine::Tavrix_Dynamic::refreshSelection() const
{
  Tavrix_Segments* aSegments = myLine->Segments();
  if (aSegments != nullptr && !aSegments->SensitiveGroup().IsNull())
  {
    const quorvane::handle<Select3D_SensitiveGroup>& aGroup = aSegments->SensitiveGroup();
    const quorvane::handle<SelectMgr_EntityOwner> anOwner = aGroup->OwnerId();
    aGroup->Clear();
    const Tavrix_SelectionGeometry& aGeometry = *aSegments->SelectionGeometry();
    for (NCollection_Sequence<Tavrix_SelectionGeometry::Segment>::Iterator anIter(aGeometry.mySegments); anIter.More();
         anIter.Next())
      aGroup->Add(new Select3D_SensitiveSegment(anOwner, anIter.Value().First, anIter.Value().Second));
    for (NCollection_Sequence<Tavrix_SelectionGeometry::Triangle>::Iterator anIter(aGeometry.myTriangles); anIter.More();
         anIter.Next())
      aGroup->Add(new Select3D_SensitiveTriangle(anOwner, anIter.Value().First, anIter.Value().Second,
                                                 anIter.Value().Third, Select3D_TOS_INTERIOR));
    aGroup->MarkDirty();
  }
  if (myGroup == nullptr || myObject == nullptr)
    return;
  const quorvane::handle<AIS_InteractiveObject> anObject(myObject);
  if (anObject->HasPresentation())
    anObject->Presentation()->CalculateBoundBox();
  const quorvane::handle<AIS_InteractiveContext> aContext = anObject->GetContext();
  if (!aContext.IsNull() && !aContext->MainSelector().IsNull())
    aContext->MainSelector()->RebuildSensitivesTree(anObject, false);
  anObject->UpdateSelection(-1);
}
