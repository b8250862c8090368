// Editing of the assembly structure: deletion, placement, colours, cloning.
#include <ZelDocument.h>

#include <TDF_AttributeIterator.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelMap.hxx>
#include <TDF_RelocationTable.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TNaming_Builder.hxx>
#include <TNaming_NamedShape.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_ListOfShape.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Editor.hxx>
#include <XCAFDoc_GraphNode.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_Location.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeMapTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

namespace
{
  // Assemblies of a sound document never contain themselves; a broken one
  // whose links loop is cut at this depth instead of exhausting the stack.
  const int THE_MAX_ASSEMBLY_DEPTH = 256;

  const XCAFDoc_ColorType THE_COLOR_TYPES[] = {XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv};

  //! Removes a shape label and, below it, the parts its components refer to.
  void removeSubTree(const quorvane::handle<XCAFDoc_ShapeTool>& theTool, const TDF_Label& theLabel,
                     TDF_LabelMap& theVisited)
  {
    if (!theVisited.Add(theLabel))
      return;
    TDF_LabelSequence aComponents, aReferred;
    XCAFDoc_ShapeTool::GetComponents(theLabel, aComponents, false);
    for (TDF_LabelSequence::Iterator anIt(aComponents); anIt.More(); anIt.Next())
    {
      TDF_Label aRef;
      if (XCAFDoc_ShapeTool::GetReferredShape(anIt.Value(), aRef))
        aReferred.Append(aRef);
    }
    theTool->RemoveShape(theLabel, true);
    for (TDF_LabelSequence::Iterator anIt(aReferred); anIt.More(); anIt.Next())
      removeSubTree(theTool, anIt.Value(), theVisited);
    for (TDF_LabelSequence::Iterator anIt(aComponents); anIt.More(); anIt.Next())
      theTool->RemoveComponent(anIt.Value());
  }

  bool hasReferenceChild(const TDF_Label& theLabel)
  {
    for (TDF_ChildIterator anIt(theLabel, false); anIt.More(); anIt.Next())
    {
      if (XCAFDoc_ShapeTool::IsReference(anIt.Value()))
        return true;
    }
    return false;
  }

  void setLocationAttribute(const TDF_Label& theLabel, const TopLoc_Location& theLocation)
  {
    quorvane::handle<XCAFDoc_Location> anAttr;
    if (!theLabel.FindAttribute(XCAFDoc_Location::GetID(), anAttr))
    {
      anAttr = new XCAFDoc_Location();
      theLabel.AddAttribute(anAttr, true);
    }
    anAttr->Set(theLocation);
  }

  void updateAssemblyAt(const quorvane::handle<XCAFDoc_ShapeTool>& theTool, const TDF_Label& theLabel, int theDepth);

  void updateUsersAt(const quorvane::handle<XCAFDoc_ShapeTool>& theTool, const TDF_Label& theLabel, int theDepth)
  {
    if (theDepth > THE_MAX_ASSEMBLY_DEPTH)
      return;
    TDF_LabelSequence aUsers;
    if (XCAFDoc_ShapeTool::GetUsers(theLabel, aUsers, false) == 0)
      return;
    for (int anIndex = aUsers.Length(); anIndex >= 1; --anIndex)
    {
      const TDF_Label aFather = aUsers.Value(anIndex).Father();
      if (!aFather.IsNull())
        updateAssemblyAt(theTool, aFather, theDepth + 1);
    }
  }

  void updateAssemblyAt(const quorvane::handle<XCAFDoc_ShapeTool>& theTool, const TDF_Label& theLabel, int theDepth)
  {
    if (!XCAFDoc_ShapeTool::IsAssembly(theLabel))
      return;
    TopoDS_Shape aCompound = XCAFDoc_ShapeTool::GetShape(theLabel);
    if (aCompound.IsNull())
      return;
    const bool wasFree = aCompound.Free();
    if (!wasFree)
      aCompound.Free(true);

    const TopoDS_Builder aBuilder;
    TopoDS_ListOfShape anOld;
    for (TopoDS_Iterator anIt(aCompound, true, true); anIt.More(); anIt.Next())
      anOld.Append(anIt.Value());
    for (TopoDS_ListOfShape::Iterator anIt(anOld); anIt.More(); anIt.Next())
      aBuilder.Remove(aCompound, anIt.Value());

    for (TDF_ChildIterator anIt(theLabel, false); anIt.More(); anIt.Next())
    {
      TopoDS_Shape aComponent;
      if (XCAFDoc_ShapeTool::IsComponent(anIt.Value()) && XCAFDoc_ShapeTool::GetShape(anIt.Value(), aComponent))
        aBuilder.Add(aCompound, aComponent);
    }
    if (!wasFree)
      aCompound.Free(false);

    TNaming_Builder(theLabel).Generated(aCompound);
    XCAFDoc_ShapeMapTool::Set(theLabel)->SetShape(aCompound);
    updateUsersAt(theTool, theLabel, theDepth);
  }
}

void ZelDocument::updateAssembly(const quorvane::handle<XCAFDoc_ShapeTool>& theTool, const TDF_Label& theLabel)
{
  updateAssemblyAt(theTool, theLabel, 0);
}

void ZelDocument::updateAssociatedAssembly(const quorvane::handle<XCAFDoc_ShapeTool>& theTool,
                                           const TDF_Label& theLabel)
{
  updateUsersAt(theTool, theLabel, 0);
}

bool ZelDocument::Expand(const TDF_Label& theLabel)
{
  return XCAFDoc_Editor::Expand(theLabel, false);
}

void ZelDocument::DeleteShape(const TDF_Label& theLabel, bool theToUpdateAssemblies)
{
  if (theLabel.IsNull() || myDoc.IsNull())
    return;
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = shapeTool();
  TDF_LabelMap aVisited;
  if (theLabel.Father() == aTool->BaseLabel())
  {
    TDF_LabelSequence aUsers;
    XCAFDoc_ShapeTool::GetUsers(theLabel, aUsers, false);
    for (TDF_LabelSequence::Iterator anIt(aUsers); anIt.More(); anIt.Next())
    {
      if (!XCAFDoc_ShapeTool::IsComponent(anIt.Value()))
        continue;
      const TDF_Label anAssembly = anIt.Value().Father();
      anIt.Value().ForgetAllAttributes(true);
      // An assembly keeping at least one instance stays.
      if (!XCAFDoc_ShapeTool::IsAssembly(anAssembly) || !hasReferenceChild(anAssembly))
        aTool->RemoveShape(anAssembly, true);
    }
    removeSubTree(aTool, theLabel, aVisited);
  }

  TDataStd_Integer::Set(theLabel, 0);
  aVisited.Clear();
  removeSubTree(aTool, theLabel, aVisited);

  TDF_Label aReferred;
  if (XCAFDoc_ShapeTool::GetReferredShape(theLabel, aReferred))
    DeleteShape(aReferred, false);
  if (theToUpdateAssemblies)
    aTool->UpdateAssemblies();
}

void ZelDocument::SetLocation(const TDF_Label& theLabel, const TopLoc_Location& theLocation,
                              bool theToUpdateAssemblies)
{
  if (theLabel.IsNull() || myDoc.IsNull())
    return;
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = shapeTool();
  // A free assembly is placed as a whole by a location of its own, which the
  // walks multiply in front of every component: the components keep their
  // own placements relative to it.
  if (!XCAFDoc_ShapeTool::IsFree(theLabel) || XCAFDoc_ShapeTool::IsReference(theLabel)
      || XCAFDoc_ShapeTool::IsAssembly(theLabel))
  {
    setLocationAttribute(theLabel, theLocation);
  }
  else
  {
    TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(theLabel);
    if (!aShape.IsNull())
    {
      aShape.Location(theLocation);
      aTool->SetShape(theLabel, aShape);
    }
  }

  if (!theToUpdateAssemblies)
    return;
  TDF_Label aReferred;
  if (XCAFDoc_ShapeTool::GetReferredShape(theLabel, aReferred))
    updateAssociatedAssembly(aTool, aReferred);
  else if (!theLabel.Father().IsNull())
    updateAssembly(aTool, theLabel.Father());
  aTool->UpdateAssemblies();
}

bool ZelDocument::SetColor(const TDF_Label& theLabel, const TDF_Label& theShapeLabel,
                           const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial, const Quantity_ColorRGBA& theColor,
                           bool theToSet)
{
  if (theLabel.IsNull() || myDoc.IsNull())
    return false;

  bool isChanged = false;
  TopoDS_Shape aShape;
  if (XCAFDoc_ShapeTool::GetShape(theShapeLabel, aShape))
  {
    TDF_LabelSequence aSubShapes;
    XCAFDoc_ShapeTool::GetSubShapes(theShapeLabel, aSubShapes);
    for (TDF_LabelSequence::Iterator anIt(aSubShapes); anIt.More(); anIt.Next())
    {
      for (const XCAFDoc_ColorType aType : THE_COLOR_TYPES)
        isChanged = anIt.Value().ForgetAttribute(XCAFDoc::ColorRefGUID(aType)) || isChanged;
      isChanged = anIt.Value().ForgetAttribute(XCAFDoc::VisMaterialRefGUID()) || isChanged;
    }
  }

  isChanged = theShapeLabel.ForgetAttribute(XCAFDoc::ColorRefGUID(XCAFDoc_ColorSurf)) || isChanged;
  isChanged = theShapeLabel.ForgetAttribute(XCAFDoc::ColorRefGUID(XCAFDoc_ColorCurv)) || isChanged;
  for (const XCAFDoc_ColorType aType : THE_COLOR_TYPES)
    isChanged = theLabel.ForgetAttribute(XCAFDoc::ColorRefGUID(aType)) || isChanged;
  isChanged = theLabel.ForgetAttribute(XCAFDoc::VisMaterialRefGUID()) || isChanged;

  if (!theToSet)
  {
    isChanged = theShapeLabel.ForgetAttribute(XCAFDoc::ColorRefGUID(XCAFDoc_ColorGen)) || isChanged;
    isChanged = theShapeLabel.ForgetAttribute(XCAFDoc::VisMaterialRefGUID()) || isChanged;
    return isChanged;
  }

  if (!theMaterial.IsNull())
  {
    const bool hadColor = theShapeLabel.ForgetAttribute(XCAFDoc::ColorRefGUID(XCAFDoc_ColorGen));
    if (XCAFDoc_VisMaterialTool::GetShapeMaterial(theShapeLabel) != theMaterial)
    {
      XCAFDoc_DocumentTool::VisMaterialTool(myDoc->Main())->SetShapeMaterial(theShapeLabel, theMaterial->Label());
      return true;
    }
    return isChanged || hadColor;
  }

  isChanged = theShapeLabel.ForgetAttribute(XCAFDoc::VisMaterialRefGUID()) || isChanged;
  const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(myDoc->Main());
  if (isChanged)
  {
    aColorTool->SetColor(theShapeLabel, theColor, XCAFDoc_ColorGen);
    return true;
  }

  bool isDifferent = true;
  Quantity_ColorRGBA anOld;
  if (aColorTool->GetColor(theShapeLabel, XCAFDoc_ColorGen, anOld))
  {
    const double anEps = Quantity_Color::Epsilon();
    const double aDr = double(anOld.GetRGB().Red()) - double(theColor.GetRGB().Red());
    const double aDg = double(anOld.GetRGB().Green()) - double(theColor.GetRGB().Green());
    const double aDb = double(anOld.GetRGB().Blue()) - double(theColor.GetRGB().Blue());
    const bool isSameRgb = aDr * aDr + aDg * aDg + aDb * aDb <= anEps * anEps;
    const bool isSameAlpha = Abs(double(anOld.Alpha()) - double(theColor.Alpha())) <= anEps;
    isDifferent = !(isSameRgb && isSameAlpha);
  }
  aColorTool->SetColor(theShapeLabel, theColor, XCAFDoc_ColorGen);
  return isDifferent;
}

void ZelDocument::cloneLabel(const quorvane::handle<TDocStd_Document>& theTarget, const TDF_Label& theSource,
                             const TopLoc_Location& theLocation)
{
  if (theTarget.IsNull() || theSource.IsNull())
    return;
  const quorvane::handle<XCAFDoc_ShapeTool> aSourceTool = XCAFDoc_DocumentTool::ShapeTool(theSource);
  const quorvane::handle<XCAFDoc_ShapeTool> aTargetTool = XCAFDoc_DocumentTool::ShapeTool(theTarget->Main());
  LabelMap aMap;
  cloneShapeLebel(aMap, theSource, aSourceTool, aTargetTool, theLocation);
  aTargetTool->UpdateAssemblies();
  for (LabelMap::Iterator anIt(aMap); anIt.More(); anIt.Next())
  {
    TDF_Label aTarget = anIt.Value();
    cloneLabelAttributes(aTarget, anIt.Key());
  }
}

TDF_Label ZelDocument::cloneShapeLebel(LabelMap& theMap, const TDF_Label& theSource,
                                       const quorvane::handle<XCAFDoc_ShapeTool>& theSourceTool,
                                       const quorvane::handle<XCAFDoc_ShapeTool>& theTargetTool,
                                       const TopLoc_Location& theLocation)
{
  TDF_Label aNewLabel;
  if (XCAFDoc_ShapeTool::IsAssembly(theSource))
  {
    TopoDS_Compound aCompound;
    TopoDS_Builder().MakeCompound(aCompound);
    if (!theLocation.IsIdentity())
      aCompound.Location(theLocation);
    aNewLabel = theTargetTool->AddShape(aCompound, true, true);
    if (!theLocation.IsIdentity())
      XCAFDoc_ShapeTool::GetReferredShape(aNewLabel, aNewLabel);
    theMap.Bind(theSource, aNewLabel);

    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(theSource, aComponents, false);
    for (TDF_LabelSequence::Iterator anIt(aComponents); anIt.More(); anIt.Next())
    {
      TDF_Label aReferred;
      if (!XCAFDoc_ShapeTool::GetReferredShape(anIt.Value(), aReferred))
        continue;
      const TDF_Label aClone = cloneShapeLebel(theMap, aReferred, theSourceTool, theTargetTool, TopLoc_Location());
      TopLoc_Location aCompLoc;
      XCAFDoc_Location::Get(anIt.Value(), aCompLoc);
      const TDF_Label aNewComp = theTargetTool->AddComponent(aNewLabel, aClone, aCompLoc);
      theMap.Bind(anIt.Value(), aNewComp);
    }
    return aNewLabel;
  }

  TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(theSource);
  if (!theLocation.IsIdentity())
    aShape.Location(theLocation * aShape.Location());
  aNewLabel = theTargetTool->AddShape(aShape, false, true);
  theMap.Bind(theSource, aNewLabel);

  TDF_Label aSourceRef = theSource;
  XCAFDoc_ShapeTool::GetReferredShape(theSource, aSourceRef);
  if (!theLocation.IsIdentity() || XCAFDoc_ShapeTool::IsReference(theSource))
  {
    XCAFDoc_ShapeTool::GetReferredShape(aNewLabel, aNewLabel);
    theMap.Bind(aSourceRef, aNewLabel);
  }

  TDF_LabelSequence aSubShapes;
  XCAFDoc_ShapeTool::GetSubShapes(aSourceRef, aSubShapes);
  for (TDF_LabelSequence::Iterator anIt(aSubShapes); anIt.More(); anIt.Next())
  {
    const TDF_Label aNewSub = theTargetTool->AddSubShape(aNewLabel, XCAFDoc_ShapeTool::GetShape(anIt.Value()));
    if (!aNewSub.IsNull())
      theMap.Bind(anIt.Value(), aNewSub);
  }
  return aNewLabel;
}

void ZelDocument::cloneLabelAttributes(TDF_Label& theTarget, TDF_Label theSource)
{
  if (theSource.IsNull() || theTarget.IsNull() || theSource == theTarget)
    return;

  const quorvane::handle<XCAFDoc_ColorTool> aSrcColors = XCAFDoc_DocumentTool::ColorTool(theSource);
  const quorvane::handle<XCAFDoc_ColorTool> aDstColors = XCAFDoc_DocumentTool::ColorTool(theTarget);
  for (const XCAFDoc_ColorType aType : {XCAFDoc_ColorSurf, XCAFDoc_ColorCurv, XCAFDoc_ColorGen})
  {
    Quantity_ColorRGBA aColor;
    if (aSrcColors->GetColor(theSource, aType, aColor))
      aDstColors->SetColor(theTarget, aColor, aType);
  }
  if (!aSrcColors->IsVisible(theSource))
    aDstColors->SetVisibility(theTarget, false);

  const quorvane::handle<XCAFDoc_LayerTool> aSrcLayers = XCAFDoc_DocumentTool::LayerTool(theSource);
  const quorvane::handle<XCAFDoc_LayerTool> aDstLayers = XCAFDoc_DocumentTool::LayerTool(theTarget);
  quorvane::handle<TColStd_HSequenceOfExtendedString> aLayerNames;
  if (aSrcLayers->GetLayers(theSource, aLayerNames) && !aLayerNames.IsNull())
  {
    for (int anIndex = 1; anIndex <= aLayerNames->Length(); ++anIndex)
      aDstLayers->SetLayer(theTarget, aLayerNames->Value(anIndex), false);
  }

  quorvane::handle<TDataStd_TreeNode> aMatNode;
  if (theSource.FindAttribute(XCAFDoc::MaterialRefGUID(), aMatNode) && aMatNode->HasFather())
  {
    quorvane::handle<TCollection_HAsciiString> aName, aDescription, aDensName, aDensType;
    double aDensity = 0.0;
    if (XCAFDoc_MaterialTool::GetMaterial(aMatNode->Father()->Label(), aName, aDescription, aDensity, aDensName,
                                          aDensType)
        && !aName.IsNull() && !aName->IsEmpty())
    {
      XCAFDoc_DocumentTool::MaterialTool(theTarget)->SetMaterial(theTarget, aName, aDescription, aDensity, aDensName,
                                                                 aDensType);
    }
  }

  for (TDF_AttributeIterator anIt(theSource, true); anIt.More(); anIt.Next())
  {
    const quorvane::handle<TDF_Attribute> anAttr = anIt.Value();
    // Links and shapes belong to the structure that the shape half rebuilt.
    if (anAttr->IsKind(QRV_TYPE(TDataStd_TreeNode)) || anAttr->IsKind(QRV_TYPE(XCAFDoc_GraphNode))
        || anAttr->IsKind(QRV_TYPE(TNaming_NamedShape)))
      continue;
    quorvane::handle<TDF_Attribute> aTargetAttr;
    if (!theTarget.FindAttribute(anAttr->ID(), aTargetAttr))
    {
      aTargetAttr = anAttr->NewEmpty();
      theTarget.AddAttribute(aTargetAttr, true);
    }
    anAttr->Paste(aTargetAttr, new TDF_RelocationTable(false));
  }
}

namespace
{
  void addLeafLabels(TDF_LabelIndexedMap& theLabels, const TDF_Label& theLabel, TDF_LabelMap& theAssemblies)
  {
    if (theLabel.IsNull())
      return;
    TDF_Label aLabel = theLabel;
    TDF_Label aReferred;
    if (XCAFDoc_ShapeTool::GetReferredShape(theLabel, aReferred))
      aLabel = aReferred;
    if (!XCAFDoc_ShapeTool::IsAssembly(aLabel))
    {
      theLabels.Add(aLabel);
      return;
    }
    // an assembly reached twice adds nothing new, and a looping one would recurse for ever
    if (!theAssemblies.Add(aLabel))
      return;
    for (TDF_ChildIterator aChildIter(aLabel); aChildIter.More(); aChildIter.Next())
    {
      if (aChildIter.Value().HasAttribute() || aChildIter.Value().HasChild())
        addLeafLabels(theLabels, aChildIter.Value(), theAssemblies);
    }
  }
}

void ZelDocument::addChildrenLabels(TDF_LabelIndexedMap& theLabels, const TDF_Label& theLabel)
{
  TDF_LabelMap anAssemblies;
  addLeafLabels(theLabels, theLabel, anAssemblies);
}
