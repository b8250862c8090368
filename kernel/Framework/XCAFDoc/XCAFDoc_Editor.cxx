#include <XCAFDoc_Editor.hxx>

#include <TDF_Data.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TDataStd_UAttribute.hxx>
#include <TDF_AttributeIterator.hxx>
#include <TDF_RelocationTable.hxx>
#include <TNaming_NamedShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GraphNode.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_Location.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeMapTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_TreeLinks.pxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

namespace
{
  // Attributes that hold structure (links, shapes, placements, marks handled
  // by the tools) rather than metadata of their own.
  Standard_Boolean isStructural(const quorvane::handle<TDF_Attribute>& theAttribute)
  {
    return !quorvane::handle<TDataStd_TreeNode>::DownCast(theAttribute).IsNull()
        || !quorvane::handle<XCAFDoc_GraphNode>::DownCast(theAttribute).IsNull()
        || !quorvane::handle<TNaming_NamedShape>::DownCast(theAttribute).IsNull()
        || !quorvane::handle<XCAFDoc_ShapeMapTool>::DownCast(theAttribute).IsNull()
        || !quorvane::handle<XCAFDoc_Location>::DownCast(theAttribute).IsNull()
        || !quorvane::handle<TDataStd_UAttribute>::DownCast(theAttribute).IsNull()
        || !quorvane::handle<XCAFDoc_VisMaterial>::DownCast(theAttribute).IsNull();
  }

  void copyVisMaterial(
    const TDF_Label& theSrc,
    const TDF_Label& theDst,
    NCollection_DataMap<quorvane::handle<XCAFDoc_VisMaterial>, quorvane::handle<XCAFDoc_VisMaterial>>* theVisMatMap)
  {
    TDF_Label aMaterialLabel;
    if (!XCAFDoc_VisMaterialTool::GetShapeMaterial(theSrc, aMaterialLabel))
      return;
    const quorvane::handle<XCAFDoc_VisMaterialTool> aDstTool = XCAFDoc_DocumentTool::VisMaterialTool(theDst);
    if (aMaterialLabel.Data() == theDst.Data())
    {
      aDstTool->SetShapeMaterial(theDst, aMaterialLabel);
      return;
    }
    const quorvane::handle<XCAFDoc_VisMaterial> aSrcMaterial = XCAFDoc_VisMaterialTool::GetMaterial(aMaterialLabel);
    if (aSrcMaterial.IsNull())
      return;
    quorvane::handle<XCAFDoc_VisMaterial> aDstMaterial;
    if (theVisMatMap == nullptr || !theVisMatMap->Find(aSrcMaterial, aDstMaterial))
    {
      quorvane::handle<TDataStd_Name> aName;
      const TCollection_AsciiString aNameText = aMaterialLabel.FindAttribute(TDataStd_Name::GetID(), aName)
                                                ? TCollection_AsciiString(aName->Get())
                                                : TCollection_AsciiString();
      const TDF_Label aNewLabel = aDstTool->AddMaterial(aSrcMaterial, aNameText);
      aDstMaterial = XCAFDoc_VisMaterialTool::GetMaterial(aNewLabel);
      if (theVisMatMap != nullptr)
        theVisMatMap->Bind(aSrcMaterial, aDstMaterial);
    }
    if (!aDstMaterial.IsNull())
      aDstTool->SetShapeMaterial(theDst, aDstMaterial->Label());
  }

  void copyMaterial(const TDF_Label& theSrc, const TDF_Label& theDst)
  {
    TDF_Label aMaterialLabel;
    if (!XCAFDoc_TreeLinks::Target(theSrc, XCAFDoc::MaterialRefGUID(), aMaterialLabel))
      return;
    const quorvane::handle<XCAFDoc_MaterialTool> aDstTool = XCAFDoc_DocumentTool::MaterialTool(theDst);
    if (aMaterialLabel.Data() == theDst.Data())
    {
      aDstTool->SetMaterial(theDst, aMaterialLabel);
      return;
    }
    quorvane::handle<TCollection_HAsciiString> aName, aDescription, aDensityName, aDensityType;
    Standard_Real aDensity = 0.0;
    if (XCAFDoc_MaterialTool::GetMaterial(aMaterialLabel, aName, aDescription, aDensity, aDensityName, aDensityType))
      aDstTool->SetMaterial(theDst, aName, aDescription, aDensity, aDensityName, aDensityType);
  }
}

void XCAFDoc_Editor::CloneMetaData(
  const TDF_Label& theSrcLabel,
  const TDF_Label& theDstLabel,
  NCollection_DataMap<quorvane::handle<XCAFDoc_VisMaterial>, quorvane::handle<XCAFDoc_VisMaterial>>* theVisMatMap,
  const Standard_Boolean theToCopyColor,
  const Standard_Boolean theToCopyLayer,
  const Standard_Boolean theToCopyMaterial,
  const Standard_Boolean theToCopyVisMaterial,
  const Standard_Boolean theToCopyAttribute)
{
  if (theSrcLabel.IsNull() || theDstLabel.IsNull() || theSrcLabel == theDstLabel)
    return;

  if (theToCopyColor)
  {
    const quorvane::handle<XCAFDoc_ColorTool> aSrcTool = XCAFDoc_DocumentTool::ColorTool(theSrcLabel);
    const quorvane::handle<XCAFDoc_ColorTool> aDstTool = XCAFDoc_DocumentTool::ColorTool(theDstLabel);
    for (const XCAFDoc_ColorType aType : {XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv})
    {
      Quantity_ColorRGBA aColor;
      if (aSrcTool->GetColor(theSrcLabel, aType, aColor))
        aDstTool->SetColor(theDstLabel, aColor, aType);
    }
    if (!aSrcTool->IsVisible(theSrcLabel))
      aDstTool->SetVisibility(theDstLabel, Standard_False);
    if (aSrcTool->IsColorByLayer(theSrcLabel))
      aDstTool->SetColorByLayer(theDstLabel, Standard_True);
  }

  if (theToCopyLayer)
  {
    const quorvane::handle<XCAFDoc_LayerTool> aSrcTool = XCAFDoc_DocumentTool::LayerTool(theSrcLabel);
    const quorvane::handle<XCAFDoc_LayerTool> aDstTool = XCAFDoc_DocumentTool::LayerTool(theDstLabel);
    const quorvane::handle<TColStd_HSequenceOfExtendedString> aLayers = aSrcTool->GetLayers(theSrcLabel);
    for (TColStd_HSequenceOfExtendedString::Iterator anIt(*aLayers); anIt.More(); anIt.Next())
      aDstTool->SetLayer(theDstLabel, anIt.Value(), Standard_False);
  }

  if (theToCopyMaterial)
    copyMaterial(theSrcLabel, theDstLabel);
  if (theToCopyVisMaterial)
    copyVisMaterial(theSrcLabel, theDstLabel, theVisMatMap);

  if (theToCopyAttribute)
  {
    const quorvane::handle<TDF_RelocationTable> aTable = new TDF_RelocationTable();
    for (TDF_AttributeIterator anIt(theSrcLabel); anIt.More(); anIt.Next())
    {
      const quorvane::handle<TDF_Attribute> aSrc = anIt.Value();
      if (isStructural(aSrc))
        continue;
      quorvane::handle<TDF_Attribute> aDst;
      if (!theDstLabel.FindAttribute(aSrc->ID(), aDst))
      {
        aDst = aSrc->NewEmpty();
        aDst->SetID(aSrc->ID());
        theDstLabel.AddAttribute(aDst);
      }
      aSrc->Paste(aDst, aTable);
    }
  }
}

Standard_Boolean XCAFDoc_Editor::Expand(const TDF_Label& theDoc,
                                        const TDF_Label& theShape,
                                        const Standard_Boolean theRecursively)
{
  if (theDoc.IsNull() || theShape.IsNull())
    return Standard_False;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDoc);
  TDF_Label aCompound = theShape;
  XCAFDoc_ShapeTool::GetReferredShape(theShape, aCompound);
  if (!aShapeTool->Expand(aCompound))
    return Standard_False;
  if (theRecursively)
  {
    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(aCompound, aComponents);
    for (TDF_LabelSequence::Iterator anIt(aComponents); anIt.More(); anIt.Next())
    {
      TDF_Label aPart;
      if (XCAFDoc_ShapeTool::GetReferredShape(anIt.Value(), aPart) && XCAFDoc_ShapeTool::IsCompound(aPart))
        Expand(theDoc, aPart, Standard_True);
    }
  }
  return Standard_True;
}

Standard_Boolean XCAFDoc_Editor::Expand(const TDF_Label& theDoc, const Standard_Boolean theRecursively)
{
  if (theDoc.IsNull())
    return Standard_False;
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(theDoc)->GetFreeShapes(aFree);
  Standard_Boolean isDone = Standard_False;
  for (TDF_LabelSequence::Iterator anIt(aFree); anIt.More(); anIt.Next())
  {
    TDF_Label aLabel = anIt.Value();
    XCAFDoc_ShapeTool::GetReferredShape(aLabel, aLabel);
    if (XCAFDoc_ShapeTool::IsCompound(aLabel) && Expand(theDoc, aLabel, theRecursively))
      isDone = Standard_True;
  }
  return isDone;
}
