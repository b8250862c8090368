#include <Tavrix_DynamicFrame.h>

#include <AIS_InteractiveContext.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <OpenGl_View.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangle.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <Tavrix_Segments.h>
#include <Tavrix_VisualizationTool.h>

namespace Tavrix_DynamicFrame
{
  void Projector::Init(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Mat4& theWorldView)
  {
    const quorvane::handle<OpenGl_Context>& aContext = theWorkspace->GetGlContext();
    Projection = aContext->ProjectionState.Current();
    WorldView = theWorldView;
    ModelWorld = aContext->ModelWorldState.Current();
    Width = float(std::max(theWorkspace->Width(), 1));
    Height = float(std::max(theWorkspace->Height(), 1));
  }

  const Vec4& Projector::Window(const gp_Pnt& theLocal, const Mat4& theModelWorld)
  {
    const Vec4 aClip = Projection * (WorldView * (theModelWorld * Vec4(float(theLocal.X()), float(theLocal.Y()),
                                                                        float(theLocal.Z()), 1.0f)));
    if (aClip.w() != 0.0f && std::isfinite(aClip.w()))
      LastWindow = Vec4((aClip.x() / aClip.w() * 0.5f + 0.5f) * Width, (aClip.y() / aClip.w() * 0.5f + 0.5f) * Height,
                        aClip.z() / aClip.w() * 0.5f + 0.5f, 1.0f);
    return LastWindow;
  }

  const gp_Pnt& Projector::Unproject(const Vec4& theWindow)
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

  Mat4 Projector::ZoomPersistent(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Pnt& theAnchor) const
  {
    const quorvane::handle<Graphic3d_TransformPers> aPersistence =
      new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, theAnchor);
    return aPersistence->Compute(theWorkspace->View()->Camera(), Projection, WorldView, theWorkspace->Width(),
                                 theWorkspace->Height());
  }

  gp_Pnt Projector::ScreenConstant(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Ax2& thePlane,
                                   const gp_Pnt& theAnchor, const gp_Pnt& theLocal,
                                   const quorvane::handle<Tavrix_Arrow>& theArrow, const gp_Dir& theDirection)
  {
    const quorvane::handle<OpenGl_Context>& aContext = theWorkspace->GetGlContext();
    const Vec4 anAnchor = Tavrix_VisualizationTool::Transform(theAnchor, ModelWorld);
    const Mat4 aPersistent = ZoomPersistent(theWorkspace, gp_Pnt(anAnchor.x(), anAnchor.y(), anAnchor.z()));
    aContext->ModelWorldState.SetCurrent(aPersistent);
    aContext->ApplyModelViewMatrix();
    if (!theArrow.IsNull())
      theArrow->Render(theWorkspace, thePlane, gp::Origin(), theDirection, Mat4(),
                       quorvane::handle<Tavrix_SelectionGeometry>(), true);
    const Vec4 aWindow = Window(theLocal, aPersistent);
    aContext->ModelWorldState.SetCurrent(ModelWorld);
    aContext->ApplyModelViewMatrix();
    return Unproject(aWindow);
  }

  void AddElement(OpenGl_Group& theGroup, OpenGl_Element* theElement,
                  const quorvane::handle<Prs3d_LineAspect>& theLineAspect)
  {
    quorvane::handle<Graphic3d_AspectLine3d> anAspect = new Graphic3d_AspectLine3d(*theLineAspect->Aspect());
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    theGroup.SetGroupPrimitivesAspect(anAspect);
    theGroup.AddElement(theElement);
  }

  void Draw(const quorvane::handle<OpenGl_Workspace>& theWorkspace, OpenGl_PrimitiveArray*& theArray,
            const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theData)
  {
    if (theData->VertexNumber() == 0)
      return;
    if (theArray == nullptr)
      theArray = new OpenGl_PrimitiveArray(nullptr);
    if (theArray->InitBuffers(theWorkspace->GetGlContext(), theData->Type(), theData->Indices(), theData->Attributes(),
                              theData->Bounds()))
      theArray->Render(theWorkspace);
  }

  void RefreshSelection(Tavrix_Segments* theSegments, OpenGl_Group* theGroup, AIS_InteractiveObject* theObject)
  {
    if (theSegments != nullptr && !theSegments->SensitiveGroup().IsNull())
    {
      const quorvane::handle<Select3D_SensitiveGroup>& aGroup = theSegments->SensitiveGroup();
      const quorvane::handle<SelectMgr_EntityOwner> anOwner = aGroup->OwnerId();
      aGroup->Clear();
      const Tavrix_SelectionGeometry& aGeometry = *theSegments->SelectionGeometry();
      for (NCollection_Sequence<Tavrix_SelectionGeometry::Segment>::Iterator anIter(aGeometry.mySegments); anIter.More();
           anIter.Next())
        aGroup->Add(new Select3D_SensitiveSegment(anOwner, anIter.Value().First, anIter.Value().Second));
      for (NCollection_Sequence<Tavrix_SelectionGeometry::Triangle>::Iterator anIter(aGeometry.myTriangles);
           anIter.More(); anIter.Next())
        aGroup->Add(new Select3D_SensitiveTriangle(anOwner, anIter.Value().First, anIter.Value().Second,
                                                   anIter.Value().Third, Select3D_TOS_INTERIOR));
      aGroup->MarkDirty();
    }
    if (theGroup == nullptr || theObject == nullptr)
      return;
    const quorvane::handle<AIS_InteractiveObject> anObject(theObject);
    if (anObject->HasPresentation())
      anObject->Presentation()->CalculateBoundBox();
    const quorvane::handle<AIS_InteractiveContext> aContext = anObject->GetContext();
    if (!aContext.IsNull() && !aContext->MainSelector().IsNull())
      aContext->MainSelector()->RebuildSensitivesTree(anObject, false);
    anObject->UpdateSelection(-1);
  }
}
