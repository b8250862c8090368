#include <OpenGl_Group.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Private.pxx>
#include <OpenGl_Structure.hxx>
#include <OpenGl_Text.hxx>
#include <OpenGl_View.hxx>
#include <OpenGl_Workspace.hxx>
#include <Graphic3d_Structure.hxx>
#include <Graphic3d_StructureManager.hxx>

namespace
{
  //! Stands for an element of the application among the base's elements,
  //! so that it keeps its place in the drawing order. The group owns the element.
  class OpenGl_ElementHolder : public Graphic3d_CustomElement
  {
  public:
    explicit OpenGl_ElementHolder(OpenGl_Element* theElement) : myElement(theElement) {}
    OpenGl_Element* Element() const { return myElement; }

  private:
    OpenGl_Element* myElement;
  };

  //! Switches the stencil test for what follows in the group.
  class OpenGl_StencilTest : public OpenGl_Element
  {
  public:
    explicit OpenGl_StencilTest(Standard_Boolean theIsOn) : myIsOn(theIsOn) {}
    void Render(const quorvane::handle<OpenGl_Workspace>&) const override
    {
      if (myIsOn)
        glEnable(GL_STENCIL_TEST);
      else
        glDisable(GL_STENCIL_TEST);
    }
    void Release(OpenGl_Context*) override {}

  private:
    Standard_Boolean myIsOn;
  };

  //! Turns what follows (texts of a plane) so that it reads from the camera:
  //! mirrored about the reference plane's axes when they face away.
  class OpenGl_Flipper : public OpenGl_Element
  {
  public:
    OpenGl_Flipper(Standard_Boolean theIsOn, const gp_Ax2& thePlane) : myIsOn(theIsOn), myPlane(thePlane) {}
    void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override
    {
      const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
      if (!myIsOn)
      {
        aCtx->ModelWorldState.Pop();
        aCtx->ApplyModelWorldMatrix();
        return;
      }
      aCtx->ModelWorldState.Push();
      const Graphic3d_Mat4 aModelView = aCtx->WorldViewState.Current() * aCtx->ModelWorldState.Current();
      const gp_Dir& aX = myPlane.XDirection();
      const gp_Dir& aY = myPlane.YDirection();
      const Graphic3d_Vec4 aXView = aModelView * Graphic3d_Vec4(float(aX.X()), float(aX.Y()), float(aX.Z()), 0.0f);
      const Graphic3d_Vec4 aYView = aModelView * Graphic3d_Vec4(float(aY.X()), float(aY.Y()), float(aY.Z()), 0.0f);
      const bool toFlipX = aXView.x() < 0.0f;
      const bool toFlipY = aYView.y() < 0.0f;
      if (!toFlipX && !toFlipY)
        return;
      // mirror about the plane's origin along the axes that face away
      const gp_Pnt& anOrigin = myPlane.Location();
      gp_Trsf aTrsf;
      if (toFlipX && toFlipY)
        aTrsf.SetRotation(gp_Ax1(anOrigin, myPlane.Direction()), M_PI);
      else if (toFlipX)
        aTrsf.SetRotation(gp_Ax1(anOrigin, aY), M_PI);
      else
        aTrsf.SetRotation(gp_Ax1(anOrigin, aX), M_PI);
      Graphic3d_Mat4 aFlip;
      for (int aRow = 0; aRow < 3; ++aRow)
        for (int aCol = 0; aCol < 4; ++aCol)
          aFlip.SetValue(size_t(aRow), size_t(aCol), float(aTrsf.Value(aRow + 1, aCol + 1)));
      aCtx->ModelWorldState.SetCurrent(aCtx->ModelWorldState.Current() * aFlip);
      aCtx->ApplyModelWorldMatrix();
    }
    void Release(OpenGl_Context*) override {}

  private:
    Standard_Boolean myIsOn;
    gp_Ax2 myPlane;
  };

  void destroyElement(OpenGl_Context* theCtx, OpenGl_Element*& theElement)
  {
    try
    {
      OpenGl_Element::Destroy(theCtx, theElement);
    }
    catch (const Standard_Failure&)
    {
      delete theElement; // an element whose release fails still goes
      theElement = nullptr;
    }
  }
}

OpenGl_Group::OpenGl_Group(const quorvane::handle<Graphic3d_Structure>& theStruct)
: Graphic3d_Group(theStruct),
  myAspects(nullptr),
  myBuiltRevision(0)
{
}

OpenGl_Group::~OpenGl_Group()
{
  releaseElements();
  if (myAspects != nullptr)
  {
    OpenGl_Element* anAspects = myAspects;
    myAspects = nullptr;
    if (!myGlContext.IsNull() && myGlContext->IsCurrent())
      destroyElement(myGlContext.get(), anAspects);
    else if (!myGlContext.IsNull())
      myGlContext->DelayedRelease(anAspects);
    else
      destroyElement(nullptr, anAspects);
  }
}

void OpenGl_Group::syncElements(const quorvane::handle<OpenGl_Context>&) const
{
  const OpenGl_GraphicDriver* aDriver = nullptr;
  if (myStructure != nullptr && !myStructure->StructureManager().IsNull())
    aDriver = dynamic_cast<const OpenGl_GraphicDriver*>(myStructure->StructureManager()->GraphicDriver().get());
  for (Standard_Integer anIndex = myElements.Length(); anIndex < Graphic3d_Group::myElements.Length(); ++anIndex)
  {
    const Element& anElem = Graphic3d_Group::myElements.Value(anIndex + 1);
    OpenGl_Element* aGlElem = nullptr;
    switch (anElem.Kind)
    {
      case ElementKind_Aspect:
        aGlElem = new OpenGl_Aspects(anElem.Aspect);
        break;
      case ElementKind_Array:
      {
        aGlElem = new OpenGl_PrimitiveArray(aDriver, anElem.ArrayType, anElem.Indices, anElem.Attributes, anElem.Bounds);
        if (aDriver != nullptr && !aDriver->Options().keepArrayData)
        {
          // the GL element alone holds the data, so that it can let go of it once uploaded
          Element& aSource = const_cast<OpenGl_Group*>(this)->Graphic3d_Group::myElements.ChangeValue(anIndex + 1);
          aSource.Indices.Nullify();
          aSource.Attributes.Nullify();
        }
        break;
      }
      case ElementKind_Text:
        aGlElem = new OpenGl_Text(anElem.Text);
        break;
      case ElementKind_Custom:
      {
        const OpenGl_ElementHolder* aHolder = dynamic_cast<const OpenGl_ElementHolder*>(anElem.Custom.get());
        aGlElem = aHolder != nullptr ? aHolder->Element() : nullptr;
        break;
      }
      case ElementKind_StencilTest:
        aGlElem = new OpenGl_StencilTest(anElem.IsOn);
        break;
      case ElementKind_Flipping:
        aGlElem = new OpenGl_Flipper(anElem.IsOn, anElem.RefPlane);
        break;
    }
    myElements.Append(aGlElem);
  }
}

void OpenGl_Group::releaseElements()
{
  // GL objects go now when the context is current here, else at its next frame
  const Standard_Boolean isCurrent = !myGlContext.IsNull() && myGlContext->IsCurrent();
  for (NCollection_Vector<OpenGl_Element*>::Iterator anIter(myElements); anIter.More(); anIter.Next())
  {
    OpenGl_Element* anElem = anIter.Value();
    if (anElem == nullptr)
      continue;
    if (isCurrent)
      destroyElement(myGlContext.get(), anElem);
    else if (!myGlContext.IsNull())
      myGlContext->DelayedRelease(anElem);
    else
      destroyElement(nullptr, anElem); // never drawn: no GL object to free
  }
  myElements.Clear();
}

void OpenGl_Group::SetGroupPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect)
{
  Graphic3d_Group::SetGroupPrimitivesAspect(theAspect);
  if (theAspect.IsNull() || IsDeleted())
    return;
  if (myAspects == nullptr)
    myAspects = new OpenGl_Aspects(theAspect);
  else
    myAspects->SetAspect(theAspect);
}

void OpenGl_Group::SetPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect)
{
  Graphic3d_Group::SetPrimitivesAspect(theAspect);
  syncElements(myGlContext);
}

void OpenGl_Group::SynchronizeAspects()
{
  Graphic3d_Group::SynchronizeAspects();
  if (myAspects != nullptr)
    myAspects->SetAspect(Graphic3d_Group::myAspects);
  // the base may have replaced aspect objects (ReplaceAspects): take them again
  for (Standard_Integer anIndex = 0; anIndex < myElements.Length() && anIndex < Graphic3d_Group::myElements.Length(); ++anIndex)
  {
    const Element& anElem = Graphic3d_Group::myElements.Value(anIndex + 1);
    OpenGl_Element* aGlElem = myElements.Value(anIndex);
    if (aGlElem == nullptr)
      continue;
    if (anElem.Kind == ElementKind_Aspect)
      static_cast<OpenGl_Aspects*>(aGlElem)->SetAspect(anElem.Aspect);
    else
      aGlElem->SynchronizeAspects();
  }
  myBuiltRevision = Revision();
}

void OpenGl_Group::AddPrimitiveArray(Graphic3d_TypeOfPrimitiveArray theType,
                                     const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                                     const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                                     const quorvane::handle<Graphic3d_BoundBuffer>& theBounds,
                                     Standard_Boolean theToEvalMinMax)
{
  Graphic3d_Group::AddPrimitiveArray(theType, theIndices, theAttribs, theBounds, theToEvalMinMax);
  syncElements(myGlContext);
}

void OpenGl_Group::AddText(const quorvane::handle<Graphic3d_Text>& theTextParams, Standard_Boolean theToEvalMinMax)
{
  Graphic3d_Group::AddText(theTextParams, theToEvalMinMax);
  syncElements(myGlContext);
}

void OpenGl_Group::AddElement(const quorvane::handle<Graphic3d_CustomElement>& theElement)
{
  Graphic3d_Group::AddElement(theElement);
  syncElements(myGlContext);
}

void OpenGl_Group::AddElement(OpenGl_Element* theElement)
{
  if (theElement == nullptr)
    return;
  if (IsDeleted())
  {
    destroyElement(nullptr, theElement);
    return;
  }
  Graphic3d_Group::AddElement(new OpenGl_ElementHolder(theElement));
  syncElements(myGlContext);
}

void OpenGl_Group::SetStencilTestOptions(Standard_Boolean theIsEnabled)
{
  Graphic3d_Group::SetStencilTestOptions(theIsEnabled);
  syncElements(myGlContext);
}

void OpenGl_Group::SetFlippingOptions(Standard_Boolean theIsEnabled, const gp_Ax2& theRefPlane)
{
  Graphic3d_Group::SetFlippingOptions(theIsEnabled, theRefPlane);
  syncElements(myGlContext);
}

void OpenGl_Group::Clear(Standard_Boolean theToUpdateStructureMgr)
{
  releaseElements();
  Graphic3d_Group::Clear(theToUpdateStructureMgr);
}

void OpenGl_Group::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  // capping counts the crossings of closed surfaces only
  if (theWorkspace->IsCapping() && !IsClosed())
    return;
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  if (myGlContext.IsNull())
    myGlContext = aCtx;
  if (Revision() != myBuiltRevision && myElements.Length() == Graphic3d_Group::myElements.Length())
  {
    // aspects changed in place: their GL objects are checked at the next use
    if (myAspects != nullptr)
      myAspects->SynchronizeAspects();
    myBuiltRevision = Revision();
  }
  syncElements(aCtx);

  const OpenGl_Aspects* aPrevAspects = theWorkspace->SetAspects(myAspects != nullptr ? myAspects : &theWorkspace->DefaultAspects());
  theWorkspace->SetCurrentGroup(this);
  for (NCollection_Vector<OpenGl_Element*>::Iterator anIter(myElements); anIter.More(); anIter.Next())
  {
    const OpenGl_Element* anElem = anIter.Value();
    if (anElem == nullptr || !theWorkspace->ShouldRender(anElem, this))
      continue;
    try
    {
      anElem->Render(theWorkspace);
    }
    catch (const Standard_Failure& theFailure)
    {
      // one faulty element never stops the frame
      aCtx->PushMessage(Message_Fail, TCollection_AsciiString("An element of a group is not drawn: ")
                                      + OpenGl_Private::FailureText(theFailure));
    }
  }
  theWorkspace->SetCurrentGroup(nullptr);
  theWorkspace->SetAspects(aPrevAspects);
}

void OpenGl_Group::Release(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  for (NCollection_Vector<OpenGl_Element*>::Iterator anIter(myElements); anIter.More(); anIter.Next())
  {
    if (anIter.Value() == nullptr)
      continue;
    try
    {
      anIter.Value()->Release(theGlCtx.get());
    }
    catch (const Standard_Failure&)
    {
      // an element whose release fails keeps its objects until the context goes
    }
  }
  if (myAspects != nullptr)
    myAspects->Release(theGlCtx.get());
}

void OpenGl_Group::UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const
{
  for (NCollection_Vector<OpenGl_Element*>::Iterator anIter(myElements); anIter.More(); anIter.Next())
  {
    if (anIter.Value() == nullptr)
      continue;
    try
    {
      anIter.Value()->UpdateDrawStats(theStats, theIsDetailed);
    }
    catch (const Standard_Failure&)
    {
      ++theStats[Graphic3d_FrameStatsCounter_NbElemsNotCulled];
    }
  }
}

Standard_Size OpenGl_Group::EstimatedDataSize() const
{
  Standard_Size aSize = 0;
  for (NCollection_Vector<OpenGl_Element*>::Iterator anIter(myElements); anIter.More(); anIter.Next())
  {
    if (anIter.Value() != nullptr)
      aSize += anIter.Value()->EstimatedDataSize();
  }
  return aSize;
}
