#include <Graphic3d_CView.hxx>

#include <Graphic3d_GraphicDriver.hxx>
#include <Graphic3d_Structure.hxx>
#include <Standard_ProgramError.hxx>

Graphic3d_CView::Graphic3d_CView(const quorvane::handle<Graphic3d_StructureManager>& theMgr)
: myStructureManager(theMgr),
  myCamera(new Graphic3d_Camera()),
  myLights(new Graphic3d_LightSet()),
  myClipPlanes(new Graphic3d_SequenceOfHClipPlane()),
  myId(0),
  myIsActive(Standard_False),
  myIsRemoved(Standard_False),
  myIsInvalidated(Standard_True)
{
  if (myStructureManager.IsNull())
    return;
  myId = myStructureManager->Identification(this);
  const quorvane::handle<Graphic3d_GraphicDriver>& aDriver = myStructureManager->GraphicDriver();
  if (aDriver.IsNull())
    return;
  TColStd_SequenceOfInteger aLayerIds;
  aDriver->ZLayers(aLayerIds);
  for (TColStd_SequenceOfInteger::Iterator aLayerIter(aLayerIds); aLayerIter.More(); aLayerIter.Next())
  {
    myLayers.Append(new Graphic3d_Layer(aLayerIter.Value(), aDriver->ZLayerSettings(aLayerIter.Value())));
  }
}

Graphic3d_CView::~Graphic3d_CView()
{
  if (myStructureManager.IsNull())
    return;
  if (!myIsRemoved)
    myStructureManager->UnIdentification(this);
  if (!myStructureManager->GraphicDriver().IsNull())
    myStructureManager->GraphicDriver()->UnregisterView(this);
}

void Graphic3d_CView::Activate()
{
  if (myIsActive || myIsRemoved)
    return;
  myIsActive = Standard_True;
  const Graphic3d_StructureManager::StructureList& aDisplayed = myStructureManager->DisplayedStructures();
  for (Graphic3d_StructureManager::StructureList::Iterator aStructIter(aDisplayed); aStructIter.More(); aStructIter.Next())
  {
    Graphic3d_Structure* aStruct = aStructIter.Key();
    if (!aStruct->IsDeleted())
      Display(aStruct->CStructure());
  }
  Invalidate();
}

void Graphic3d_CView::Deactivate()
{
  if (!myIsActive)
    return;
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
    aLayerIter.Value()->Clear();
  myIsActive = Standard_False;
  Invalidate();
}

void Graphic3d_CView::Remove()
{
  if (myIsRemoved)
    return;
  Deactivate();
  if (!myStructureManager.IsNull())
    myStructureManager->UnIdentification(this);
  myWindow.Nullify();
  myIsRemoved = Standard_True;
}

Graphic3d_Layer* Graphic3d_CView::layerOf(Graphic3d_ZLayerId theLayerId) const
{
  Graphic3d_Layer* aDefault = nullptr;
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    Graphic3d_Layer* aLayer = aLayerIter.Value().get();
    if (aLayer->LayerId() == theLayerId)
      return aLayer;
    if (aLayer->LayerId() == Graphic3d_ZLayerId_Default)
      aDefault = aLayer;
  }
  return aDefault;
}

quorvane::handle<Graphic3d_Layer> Graphic3d_CView::Layer(Graphic3d_ZLayerId theLayerId) const
{
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value()->LayerId() == theLayerId)
      return aLayerIter.Value();
  }
  return quorvane::handle<Graphic3d_Layer>();
}

void Graphic3d_CView::Display(const quorvane::handle<Graphic3d_CStructure>& theStructure)
{
  if (!myIsActive || theStructure.IsNull())
    return;
  Graphic3d_Layer* aLayer = layerOf(theStructure->ZLayer());
  if (aLayer == nullptr)
    return;
  // A structure lives in one layer of the view only.
  Graphic3d_DisplayPriority anOldPriority = Graphic3d_DisplayPriority_INVALID;
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value().get() != aLayer)
      aLayerIter.Value()->Remove(theStructure.get(), anOldPriority);
  }
  aLayer->Add(theStructure, theStructure->Priority);
  Update(theStructure->ZLayer());
}

void Graphic3d_CView::Erase(const quorvane::handle<Graphic3d_CStructure>& theStructure)
{
  if (theStructure.IsNull())
    return;
  Graphic3d_DisplayPriority aPriority = Graphic3d_DisplayPriority_INVALID;
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value()->Remove(theStructure.get(), aPriority))
    {
      Update(aLayerIter.Value()->LayerId());
      return;
    }
  }
}

Standard_Boolean Graphic3d_CView::Contains(const Graphic3d_CStructure* theStructure) const
{
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value()->Contains(theStructure))
      return Standard_True;
  }
  return Standard_False;
}

Standard_Integer Graphic3d_CView::NumberOfDisplayedStructures() const
{
  Standard_Integer aNb = 0;
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
    aNb += aLayerIter.Value()->NbStructures();
  return aNb;
}

void Graphic3d_CView::DisplayedStructures(NCollection_List<quorvane::handle<Graphic3d_CStructure>>& theStructures) const
{
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    const quorvane::handle<Graphic3d_Layer>& aLayer = aLayerIter.Value();
    for (Standard_Integer aPriorIter = 0; aPriorIter < aLayer->NbPriorities(); ++aPriorIter)
    {
      const Graphic3d_Layer::IndexedMapOfStructure& aStructs = aLayer->Structures(Graphic3d_DisplayPriority(aPriorIter));
      for (Standard_Integer aStructIter = 1; aStructIter <= aStructs.Extent(); ++aStructIter)
        theStructures.Append(aStructs.FindKey(aStructIter));
    }
  }
}

void Graphic3d_CView::ChangePriority(const quorvane::handle<Graphic3d_CStructure>& theStructure,
                                     Graphic3d_DisplayPriority,
                                     Graphic3d_DisplayPriority theNewPriority)
{
  if (theStructure.IsNull() || !Contains(theStructure.get()))
    return;
  Graphic3d_Layer* aLayer = layerOf(theStructure->ZLayer());
  if (aLayer == nullptr)
    return;
  aLayer->Add(theStructure, theNewPriority);
  Update(theStructure->ZLayer());
}

void Graphic3d_CView::ChangeZLayer(const quorvane::handle<Graphic3d_CStructure>& theStructure, Graphic3d_ZLayerId theLayerId)
{
  if (theStructure.IsNull() || !Contains(theStructure.get()))
    return;
  Graphic3d_DisplayPriority aPriority = Graphic3d_DisplayPriority_INVALID;
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value()->Remove(theStructure.get(), aPriority))
      break;
  }
  Graphic3d_Layer* aLayer = layerOf(theLayerId);
  if (aLayer != nullptr)
    aLayer->Add(theStructure, aPriority != Graphic3d_DisplayPriority_INVALID ? aPriority : theStructure->Priority);
  Invalidate();
}

void Graphic3d_CView::Update(Graphic3d_ZLayerId theLayerId)
{
  const quorvane::handle<Graphic3d_Layer> aLayer = Layer(theLayerId);
  // Only changes of immediate layers can be redrawn without a full frame.
  if (aLayer.IsNull() || !aLayer->LayerSettings().IsImmediate())
    Invalidate();
}

Bnd_Box Graphic3d_CView::MinMaxValues(Standard_Boolean theToIncludeAuxiliary) const
{
  Bnd_Box aResult;
  if (!myIsActive)
    return aResult;

  Standard_Integer aWinWidth = 0, aWinHeight = 0;
  WindowSize(aWinWidth, aWinHeight);
  Graphic3d_BndBox3d aBox;
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    const quorvane::handle<Graphic3d_Layer>& aLayer = aLayerIter.Value();
    if (aLayer->NbStructures() == 0)
      continue;
    aBox.Combine(aLayer->BoundingBox(myId, myCamera, aWinWidth, aWinHeight, theToIncludeAuxiliary));
  }
  if (aBox.IsValid())
  {
    aResult.Update(aBox.CornerMin().x(), aBox.CornerMin().y(), aBox.CornerMin().z(),
                   aBox.CornerMax().x(), aBox.CornerMax().y(), aBox.CornerMax().z());
  }
  return aResult;
}

void Graphic3d_CView::ZLayers(TColStd_SequenceOfInteger& theLayerSeq) const
{
  theLayerSeq.Clear();
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
    theLayerSeq.Append(aLayerIter.Value()->LayerId());
}

void Graphic3d_CView::insertLayer(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                  Graphic3d_ZLayerId theNeighbour, Standard_Boolean theIsBefore)
{
  if (!Layer(theNewLayerId).IsNull())
    return;
  quorvane::handle<Graphic3d_Layer> aNewLayer = new Graphic3d_Layer(theNewLayerId, theSettings);
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value()->LayerId() != theNeighbour)
      continue;
    if (theIsBefore)
      myLayers.InsertBefore(aNewLayer, aLayerIter);
    else
      myLayers.InsertAfter(aNewLayer, aLayerIter);
    return;
  }
  myLayers.Append(aNewLayer);
}

void Graphic3d_CView::InsertLayerBefore(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                        Graphic3d_ZLayerId theLayerAfter)
{
  insertLayer(theNewLayerId, theSettings, theLayerAfter, Standard_True);
  Invalidate();
}

void Graphic3d_CView::InsertLayerAfter(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                       Graphic3d_ZLayerId theLayerBefore)
{
  insertLayer(theNewLayerId, theSettings, theLayerBefore, Standard_False);
  Invalidate();
}

void Graphic3d_CView::RemoveZLayer(Graphic3d_ZLayerId theLayerId)
{
  if (theLayerId <= 0)
    return; // the predefined layers stay
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value()->LayerId() != theLayerId)
      continue;
    const quorvane::handle<Graphic3d_Layer> aRemoved = aLayerIter.Value();
    myLayers.Remove(aLayerIter);
    Graphic3d_Layer* aDefault = layerOf(Graphic3d_ZLayerId_Default);
    for (Standard_Integer aPriorIter = 0; aPriorIter < aRemoved->NbPriorities() && aDefault != nullptr; ++aPriorIter)
    {
      const Graphic3d_Layer::IndexedMapOfStructure& aStructs = aRemoved->Structures(Graphic3d_DisplayPriority(aPriorIter));
      for (Standard_Integer aStructIter = 1; aStructIter <= aStructs.Extent(); ++aStructIter)
        aDefault->Add(aStructs.FindKey(aStructIter), Graphic3d_DisplayPriority(aPriorIter));
    }
    Invalidate();
    return;
  }
}

void Graphic3d_CView::SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings)
{
  const quorvane::handle<Graphic3d_Layer> aLayer = Layer(theLayerId);
  if (aLayer.IsNull())
    return;
  aLayer->SetLayerSettings(theSettings);
  Invalidate();
}

Graphic3d_ZLayerId Graphic3d_CView::ZLayerMax() const
{
  Graphic3d_ZLayerId aMax = Graphic3d_ZLayerId_Default;
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
    aMax = aLayerIter.Value()->LayerId() > aMax ? aLayerIter.Value()->LayerId() : aMax;
  return aMax;
}

void Graphic3d_CView::Redraw()
{
  if (!myLights.IsNull())
    myLights->UpdateRevision();
  myIsInvalidated = Standard_False;
}

void Graphic3d_CView::SetWindow(const quorvane::handle<Aspect_Window>& theWindow, void*)
{
  myWindow = theWindow;
  if (!myWindow.IsNull() && !myCamera.IsNull())
    myCamera->SetAspect(myWindow->Ratio());
  Invalidate();
}

void Graphic3d_CView::WindowSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const
{
  theWidth = theHeight = 0;
  if (!myWindow.IsNull())
    myWindow->Size(theWidth, theHeight);
}

Standard_Boolean Graphic3d_CView::BufferDump(Image_PixMap&, const Graphic3d_BufferType&)
{
  return Standard_False;
}

quorvane::handle<Standard_Transient> Graphic3d_CView::FBOCreate(Standard_Integer, Standard_Integer)
{
  return quorvane::handle<Standard_Transient>();
}

void Graphic3d_CView::FBOGetDimensions(const quorvane::handle<Standard_Transient>&,
                                       Standard_Integer& theWidth, Standard_Integer& theHeight,
                                       Standard_Integer& theWidthMax, Standard_Integer& theHeightMax)
{
  theWidth = theHeight = theWidthMax = theHeightMax = 0;
}

void Graphic3d_CView::DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const
{
  const quorvane::handle<Graphic3d_GraphicDriver>& aDriver = myStructureManager->GraphicDriver();
  if ((theFlags & 1) != 0)
  {
    theDict.Add("Driver", aDriver.IsNull() ? TCollection_AsciiString("none") : TCollection_AsciiString(aDriver->DynamicType()->Name()));
    Standard_Integer aWidth = 0, aHeight = 0;
    WindowSize(aWidth, aHeight);
    theDict.Add("Window size", TCollection_AsciiString(aWidth) + "x" + TCollection_AsciiString(aHeight));
    theDict.Add("Structures", TCollection_AsciiString(NumberOfDisplayedStructures()));
  }
  if ((theFlags & 4) != 0 && !aDriver.IsNull())
  {
    theDict.Add("Max lights", TCollection_AsciiString(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxNbLights)));
    theDict.Add("Max clip planes", TCollection_AsciiString(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxNbClipPlanes)));
    theDict.Add("Max texture size", TCollection_AsciiString(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxTextureSize)));
    theDict.Add("Max MSAA samples", TCollection_AsciiString(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxMsaa)));
  }
}

void Graphic3d_CView::SetShadingModel(Graphic3d_TypeOfShadingModel theModel)
{
  if (theModel == Graphic3d_TOSM_DEFAULT)
    throw Standard_ProgramError("Graphic3d_CView::SetShadingModel() - attempt to set invalid Shading Model!");
  myRenderParams.ShadingModel = theModel;
  Invalidate();
}

void Graphic3d_CView::SetBackgroundCubeMap(const quorvane::handle<Graphic3d_CubeMap>& theCubeMap, Standard_Boolean)
{
  myCubeMap = theCubeMap;
  Invalidate();
}
