#include <XCAFDoc_LayerTool.hxx>

#include <TDataStd_Name.hxx>
#include <TDataStd_UAttribute.hxx>
#include <TDF_ChildIterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GraphLinks.pxx>
#include <XCAFDoc_ShapeSearch.pxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace
{
  quorvane::handle<XCAFDoc_GraphNode> layerNode(const TDF_Label& theLabel)
  {
    return XCAFDoc_GraphLinks::Node(theLabel, XCAFDoc::LayerRefGUID());
  }
}

const Standard_GUID& XCAFDoc_LayerTool::GetID()
{
  static const Standard_GUID THE_ID("CEC62CE6-369E-4FA1-8A0E-755BE5D76980");
  return THE_ID;
}

quorvane::handle<XCAFDoc_LayerTool> XCAFDoc_LayerTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_LayerTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_LayerTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

quorvane::handle<XCAFDoc_ShapeTool> XCAFDoc_LayerTool::ShapeTool() const
{
  return XCAFDoc_DocumentTool::ShapeTool(Label());
}

Standard_Boolean XCAFDoc_LayerTool::IsLayer(const TDF_Label& theLabel) const
{
  TCollection_ExtendedString aName;
  return GetLayer(theLabel, aName);
}

Standard_Boolean XCAFDoc_LayerTool::GetLayer(const TDF_Label& theLabel, TCollection_ExtendedString& theName) const
{
  quorvane::handle<TDataStd_Name> aName;
  if (theLabel.IsNull() || theLabel.Father() != Label() || !theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
    return Standard_False;
  theName = aName->Get();
  return Standard_True;
}

Standard_Boolean XCAFDoc_LayerTool::FindLayer(const TCollection_ExtendedString& theName, TDF_Label& theLabel) const
{
  const TDF_Label aFound = FindLayer(theName);
  if (aFound.IsNull())
    return Standard_False;
  theLabel = aFound;
  return Standard_True;
}

TDF_Label XCAFDoc_LayerTool::FindLayer(const TCollection_ExtendedString& theName,
                                       const Standard_Boolean theToFindWithVisibility,
                                       const Standard_Boolean theToFindVisible) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    TCollection_ExtendedString aName;
    if (GetLayer(anIt.Value(), aName) && aName.IsEqual(theName)
        && (!theToFindWithVisibility || IsVisible(anIt.Value()) == theToFindVisible))
      return anIt.Value();
  }
  return TDF_Label();
}

TDF_Label XCAFDoc_LayerTool::AddLayer(const TCollection_ExtendedString& theName) const
{
  TDF_Label aLabel;
  if (FindLayer(theName, aLabel))
    return aLabel;
  aLabel = Label().NewChild();
  TDataStd_Name::Set(aLabel, theName);
  return aLabel;
}

TDF_Label XCAFDoc_LayerTool::AddLayer(const TCollection_ExtendedString& theName, const Standard_Boolean theIsVisible) const
{
  TDF_Label aLabel = FindLayer(theName, Standard_True, theIsVisible);
  if (!aLabel.IsNull())
    return aLabel;
  aLabel = Label().NewChild();
  TDataStd_Name::Set(aLabel, theName);
  SetVisibility(aLabel, theIsVisible);
  return aLabel;
}

void XCAFDoc_LayerTool::RemoveLayer(const TDF_Label& theLabel) const
{
  if (IsLayer(theLabel))
    theLabel.ForgetAllAttributes(Standard_True);
}

void XCAFDoc_LayerTool::GetLayerLabels(TDF_LabelSequence& theLabels) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    if (IsLayer(anIt.Value()))
      theLabels.Append(anIt.Value());
  }
}

Standard_Boolean XCAFDoc_LayerTool::IsVisible(const TDF_Label& theLayer) const
{
  return theLayer.IsNull() || !theLayer.IsAttribute(XCAFDoc::InvisibleGUID());
}

void XCAFDoc_LayerTool::SetVisibility(const TDF_Label& theLayer, const Standard_Boolean theIsVisible) const
{
  if (theLayer.IsNull())
    return;
  if (theIsVisible)
    theLayer.ForgetAttribute(XCAFDoc::InvisibleGUID());
  else
    TDataStd_UAttribute::Set(theLayer, XCAFDoc::InvisibleGUID());
}

void XCAFDoc_LayerTool::SetLayer(const TDF_Label& theLabel,
                                 const TDF_Label& theLayer,
                                 const Standard_Boolean theShapeInOneLayer) const
{
  if (theLabel.IsNull() || theLayer.IsNull() || theLabel == theLayer)
    return;
  if (theShapeInOneLayer)
    UnSetLayers(theLabel);
  XCAFDoc_GraphLinks::Link(theLayer, theLabel, XCAFDoc::LayerRefGUID());
}

void XCAFDoc_LayerTool::SetLayer(const TDF_Label& theLabel,
                                 const TCollection_ExtendedString& theName,
                                 const Standard_Boolean theShapeInOneLayer) const
{
  SetLayer(theLabel, AddLayer(theName), theShapeInOneLayer);
}

void XCAFDoc_LayerTool::UnSetLayers(const TDF_Label& theLabel) const
{
  XCAFDoc_GraphLinks::UnlinkFathers(theLabel, XCAFDoc::LayerRefGUID());
}

Standard_Boolean XCAFDoc_LayerTool::UnSetOneLayer(const TDF_Label& theLabel, const TCollection_ExtendedString& theName) const
{
  return UnSetOneLayer(theLabel, FindLayer(theName));
}

Standard_Boolean XCAFDoc_LayerTool::UnSetOneLayer(const TDF_Label& theLabel, const TDF_Label& theLayer) const
{
  const quorvane::handle<XCAFDoc_GraphNode> aNode = layerNode(theLabel);
  const quorvane::handle<XCAFDoc_GraphNode> aLayerNode = layerNode(theLayer);
  if (aNode.IsNull() || aLayerNode.IsNull() || !aNode->IsFather(aLayerNode))
    return Standard_False;
  aNode->UnSetFather(aLayerNode);
  return Standard_True;
}

Standard_Boolean XCAFDoc_LayerTool::IsSet(const TDF_Label& theLabel, const TCollection_ExtendedString& theName) const
{
  const TDF_Label aLayer = FindLayer(theName);
  return !aLayer.IsNull() && IsSet(theLabel, aLayer);
}

Standard_Boolean XCAFDoc_LayerTool::IsSet(const TDF_Label& theLabel, const TDF_Label& theLayer) const
{
  const quorvane::handle<XCAFDoc_GraphNode> aNode = layerNode(theLabel);
  const quorvane::handle<XCAFDoc_GraphNode> aLayerNode = layerNode(theLayer);
  return !aNode.IsNull() && !aLayerNode.IsNull() && aNode->IsFather(aLayerNode);
}

Standard_Boolean XCAFDoc_LayerTool::GetLayers(const TDF_Label& theLabel, TDF_LabelSequence& theLayers) const
{
  return XCAFDoc_GraphLinks::Fathers(theLabel, XCAFDoc::LayerRefGUID(), theLayers) > 0;
}

Standard_Boolean XCAFDoc_LayerTool::GetLayers(const TDF_Label& theLabel,
                                              quorvane::handle<TColStd_HSequenceOfExtendedString>& theNames) const
{
  if (theNames.IsNull())
    theNames = new TColStd_HSequenceOfExtendedString();
  TDF_LabelSequence aLayers;
  GetLayers(theLabel, aLayers);
  for (TDF_LabelSequence::Iterator anIt(aLayers); anIt.More(); anIt.Next())
  {
    TCollection_ExtendedString aName;
    if (GetLayer(anIt.Value(), aName))
      theNames->Append(aName);
  }
  return theNames->Length() > 0;
}

quorvane::handle<TColStd_HSequenceOfExtendedString> XCAFDoc_LayerTool::GetLayers(const TDF_Label& theLabel) const
{
  quorvane::handle<TColStd_HSequenceOfExtendedString> aNames = new TColStd_HSequenceOfExtendedString();
  GetLayers(theLabel, aNames);
  return aNames;
}

void XCAFDoc_LayerTool::GetShapesOfLayer(const TDF_Label& theLayer, TDF_LabelSequence& theShapes) const
{
  XCAFDoc_GraphLinks::Children(theLayer, XCAFDoc::LayerRefGUID(), theShapes);
}

Standard_Boolean XCAFDoc_LayerTool::SetLayer(const TopoDS_Shape& theShape,
                                             const TDF_Label& theLayer,
                                             const Standard_Boolean theShapeInOneLayer) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape, [&](const TDF_Label& theLabel) {
    SetLayer(theLabel, theLayer, theShapeInOneLayer);
    return Standard_True;
  });
}

Standard_Boolean XCAFDoc_LayerTool::SetLayer(const TopoDS_Shape& theShape,
                                             const TCollection_ExtendedString& theName,
                                             const Standard_Boolean theShapeInOneLayer) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape, [&](const TDF_Label& theLabel) {
    SetLayer(theLabel, theName, theShapeInOneLayer);
    return Standard_True;
  });
}

Standard_Boolean XCAFDoc_LayerTool::UnSetLayers(const TopoDS_Shape& theShape) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape, [&](const TDF_Label& theLabel) {
    UnSetLayers(theLabel);
    return Standard_True;
  });
}

Standard_Boolean XCAFDoc_LayerTool::UnSetOneLayer(const TopoDS_Shape& theShape, const TCollection_ExtendedString& theName) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return UnSetOneLayer(theLabel, theName); });
}

Standard_Boolean XCAFDoc_LayerTool::IsSet(const TopoDS_Shape& theShape, const TCollection_ExtendedString& theName) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return IsSet(theLabel, theName); });
}

Standard_Boolean XCAFDoc_LayerTool::GetLayers(const TopoDS_Shape& theShape, TDF_LabelSequence& theLayers) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return GetLayers(theLabel, theLayers); });
}

Standard_Boolean XCAFDoc_LayerTool::GetLayers(const TopoDS_Shape& theShape,
                                              quorvane::handle<TColStd_HSequenceOfExtendedString>& theNames) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return GetLayers(theLabel, theNames); });
}
