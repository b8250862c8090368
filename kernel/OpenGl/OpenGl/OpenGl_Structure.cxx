#include <OpenGl_Structure.hxx>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Private.pxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_View.hxx>
#include <OpenGl_Workspace.hxx>

OpenGl_Structure::OpenGl_Structure(const quorvane::handle<Graphic3d_StructureManager>& theManager)
: Graphic3d_CStructure(theManager),
  myManager(theManager),
  myHighlightBoxAspects(nullptr),
  myHighlightBox(nullptr),
  myIsCulled(Standard_True),
  myIsMirrored(Standard_False)
{
}

OpenGl_Structure::~OpenGl_Structure()
{
  // the groups queue their own GL objects when they go; the box is the structure's
  const OpenGl_GraphicDriver* aDriver = GlDriver();
  const quorvane::handle<OpenGl_Context> aCtx = aDriver != nullptr ? aDriver->GetSharedContext() : quorvane::handle<OpenGl_Context>();
  OpenGl_Element* anElems[2] = { myHighlightBoxAspects, myHighlightBox };
  for (OpenGl_Element* anElem : anElems)
  {
    if (anElem == nullptr)
      continue;
    if (!aCtx.IsNull() && aCtx->IsCurrent())
      OpenGl_Element::Destroy(aCtx.get(), anElem);
    else if (!aCtx.IsNull())
      aCtx->DelayedRelease(anElem);
    else
      OpenGl_Element::Destroy(static_cast<OpenGl_Context*>(nullptr), anElem);
  }
}

OpenGl_GraphicDriver* OpenGl_Structure::GlDriver() const
{
  return myManager.IsNull() ? nullptr : dynamic_cast<OpenGl_GraphicDriver*>(myManager->GraphicDriver().get());
}

void OpenGl_Structure::OnVisibilityChanged()
{
  // nothing cached depends on the visibility: the view reads it each frame
}

void OpenGl_Structure::Clear()
{
  Graphic3d_CStructure::Clear();
}

quorvane::handle<Graphic3d_Group> OpenGl_Structure::NewGroup(const quorvane::handle<Graphic3d_Structure>& theStruct)
{
  quorvane::handle<OpenGl_Group> aGroup = new OpenGl_Group(theStruct);
  myGroups.Append(aGroup);
  return aGroup;
}

void OpenGl_Structure::RemoveGroup(const quorvane::handle<Graphic3d_Group>& theGroup)
{
  Graphic3d_CStructure::RemoveGroup(theGroup);
}

void OpenGl_Structure::GraphicHighlight(const quorvane::handle<Graphic3d_PresentationAttributes>& theStyle)
{
  Graphic3d_CStructure::GraphicHighlight(theStyle);
}

void OpenGl_Structure::GraphicUnhighlight()
{
  Graphic3d_CStructure::GraphicUnhighlight();
}

quorvane::handle<Graphic3d_CStructure> OpenGl_Structure::ShadowLink(const quorvane::handle<Graphic3d_StructureManager>& theManager) const
{
  quorvane::handle<OpenGl_Structure> aShadow = new OpenGl_Structure(theManager);
  aShadow->myLinkedStructure = const_cast<OpenGl_Structure*>(this);
  aShadow->ContainsFacet = ContainsFacet;
  aShadow->IsInfinite = IsInfinite;
  aShadow->SetTransformation(myTrsf);
  aShadow->myTrsfPers = myTrsfPers;
  aShadow->myClipPlanes = myClipPlanes;
  return aShadow;
}

void OpenGl_Structure::SetTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf)
{
  Graphic3d_CStructure::SetTransformation(theTrsf);
  myRenderTrsf.InitIdentity();
  myIsMirrored = Standard_False;
  if (theTrsf.IsNull())
    return;
  const gp_Trsf& aTrsf = theTrsf->Trsf();
  for (int aRow = 0; aRow < 3; ++aRow)
    for (int aCol = 0; aCol < 4; ++aCol)
      myRenderTrsf.SetValue(size_t(aRow), size_t(aCol), aTrsf.Value(aRow + 1, aCol + 1));
  // a mirror turns the winding of front faces around
  myIsMirrored = myRenderTrsf.DeterminantMat3() < 0.0;
}

void OpenGl_Structure::SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers)
{
  Graphic3d_CStructure::SetTransformPersistence(theTrsfPers);
}

void OpenGl_Structure::SetZLayer(Graphic3d_ZLayerId theLayerIndex)
{
  Graphic3d_CStructure::SetZLayer(theLayerIndex);
}

void OpenGl_Structure::updateLayerTransformation()
{
  // the layer origin is applied while drawing (OpenGl_View::LayerOrigin), nothing is cached
}

Graphic3d_BndBox3d OpenGl_Structure::WorldBoundingBox() const
{
  const Graphic3d_BndBox3d& aBox = BoundingBox();
  if (!aBox.IsValid() || myTrsf.IsNull())
    return aBox;
  return aBox.Transformed(myRenderTrsf);
}

void OpenGl_Structure::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  if (!IsVisible())
    return;
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  OpenGl_View* aView = theWorkspace->View();
  const gp_XYZ anOrigin = aView != nullptr ? aView->LayerOrigin() : gp_XYZ(0.0, 0.0, 0.0);

  aCtx->ModelWorldState.Push();
  aCtx->WorldViewState.Push();
  Graphic3d_Mat4d aModelWorld = myRenderTrsf;
  if (myTrsfPers.IsNull() || aView == nullptr)
  {
    // world coordinates relative to the layer origin, in double precision
    // before the matrix reaches single precision
    aModelWorld.SetValue(0, 3, aModelWorld.GetValue(0, 3) - anOrigin.X());
    aModelWorld.SetValue(1, 3, aModelWorld.GetValue(1, 3) - anOrigin.Y());
    aModelWorld.SetValue(2, 3, aModelWorld.GetValue(2, 3) - anOrigin.Z());
  }
  else
  {
    Graphic3d_Mat4d aWorldView = aView->LayerWorldViewMatrix();
    gp_Pnt anAnchor(0.0, 0.0, 0.0);
    const gp_Pnt* anAnchorPtr = nullptr;
    if (myTrsfPers->IsZoomOrRotate())
    {
      anAnchor = gp_Pnt(myTrsfPers->AnchorPoint().XYZ() - anOrigin);
      anAnchorPtr = &anAnchor;
    }
    // sizes and offsets in pixels of the picture, whatever the render scale: the
    // frame drawn at a larger scale is reduced to the picture
    myTrsfPers->Apply(aView->Camera(), aView->EyeProjectionMatrix(), aWorldView, aView->OutputWidth(),
                      aView->OutputHeight(), anAnchorPtr);
    aCtx->WorldViewState.SetCurrent(aWorldView);
    aCtx->ApplyWorldViewMatrix();
  }
  aCtx->ModelWorldState.SetCurrent(aModelWorld);
  aCtx->ApplyModelWorldMatrix();
  if (myIsMirrored)
    glFrontFace(GL_CW);
  if (aView != nullptr)
    aView->ApplyStructureClipping(*this);

  const Standard_Boolean isHighlighted = highlight != 0 && !myHighlightStyle.IsNull();
  if (isHighlighted && myHighlightStyle->Method() == Aspect_TOHM_COLOR)
    theWorkspace->SetHighlightStyle(myHighlightStyle);
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(Groups()); aGroupIter.More(); aGroupIter.Next())
  {
    const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*>(aGroupIter.Value().get());
    if (aGroup != nullptr)
      aGroup->Render(theWorkspace);
  }
  theWorkspace->SetHighlightStyle(quorvane::handle<Graphic3d_PresentationAttributes>());
  if (isHighlighted && myHighlightStyle->Method() == Aspect_TOHM_BOUNDBOX)
    renderBoundingBox(theWorkspace);

  if (aView != nullptr)
    aView->RestoreClipping();
  if (myIsMirrored)
    glFrontFace(GL_CCW);
  aCtx->ModelWorldState.Pop();
  aCtx->WorldViewState.Pop();
  aCtx->ApplyModelViewMatrix();
}

void OpenGl_Structure::renderBoundingBox(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  const Graphic3d_BndBox3d& aBox = BoundingBox();
  if (!aBox.IsValid())
    return;
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const Graphic3d_Vec3d& aMin = aBox.CornerMin();
  const Graphic3d_Vec3d& aMax = aBox.CornerMax();
  quorvane::handle<Graphic3d_ArrayOfSegments> aSegs = new Graphic3d_ArrayOfSegments(24);
  const gp_Pnt aCorners[8] = { gp_Pnt(aMin.x(), aMin.y(), aMin.z()), gp_Pnt(aMax.x(), aMin.y(), aMin.z()),
                               gp_Pnt(aMax.x(), aMax.y(), aMin.z()), gp_Pnt(aMin.x(), aMax.y(), aMin.z()),
                               gp_Pnt(aMin.x(), aMin.y(), aMax.z()), gp_Pnt(aMax.x(), aMin.y(), aMax.z()),
                               gp_Pnt(aMax.x(), aMax.y(), aMax.z()), gp_Pnt(aMin.x(), aMax.y(), aMax.z()) };
  static const int THE_EDGES[12][2] = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 5 }, { 5, 6 },
                                        { 6, 7 }, { 7, 4 }, { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } };
  for (const auto& anEdge : THE_EDGES)
  {
    aSegs->AddVertex(aCorners[anEdge[0]]);
    aSegs->AddVertex(aCorners[anEdge[1]]);
  }
  if (myHighlightBox == nullptr)
    myHighlightBox = new OpenGl_PrimitiveArray(nullptr);
  if (!myHighlightBox->InitBuffers(aCtx, aSegs->Type(), aSegs->Indices(), aSegs->Attributes(), aSegs->Bounds()))
    return;
  if (myHighlightBoxAspects == nullptr)
    myHighlightBoxAspects = new OpenGl_Aspects(new Graphic3d_Aspects());
  myHighlightBoxAspects->Aspect()->SetColor(myHighlightStyle->Color());
  myHighlightBoxAspects->Aspect()->SetInteriorColor(myHighlightStyle->ColorRGBA());
  myHighlightBoxAspects->SetNoLighting();
  const OpenGl_Aspects* aPrev = theWorkspace->SetAspects(myHighlightBoxAspects);
  theWorkspace->ResetAppliedAspect();
  myHighlightBox->Render(theWorkspace);
  theWorkspace->SetAspects(aPrev);
  theWorkspace->ResetAppliedAspect();
}

void OpenGl_Structure::Release(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  ReleaseGlResources(theGlCtx);
}

void OpenGl_Structure::ReleaseGlResources(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(myGroups); aGroupIter.More(); aGroupIter.Next())
  {
    OpenGl_Group* aGroup = dynamic_cast<OpenGl_Group*>(aGroupIter.Value().get());
    if (aGroup != nullptr)
      aGroup->Release(theGlCtx);
  }
  if (myHighlightBox != nullptr)
    myHighlightBox->Release(theGlCtx.get());
  if (myHighlightBoxAspects != nullptr)
    myHighlightBoxAspects->Release(theGlCtx.get());
}
