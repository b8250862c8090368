#include <XCAFDoc_VisMaterialTool.hxx>

#include <TCollection_ExtendedString.hxx>
#include <TDataStd_Name.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_RelocationTable.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeSearch.pxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_TreeLinks.pxx>
#include <XCAFDoc_VisMaterial.hxx>

const Standard_GUID& XCAFDoc_VisMaterialTool::GetID()
{
  static const Standard_GUID THE_ID("22CEA319-34EC-4C14-AADA-59273B510F0A");
  return THE_ID;
}

quorvane::handle<XCAFDoc_VisMaterialTool> XCAFDoc_VisMaterialTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_VisMaterialTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_VisMaterialTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

const quorvane::handle<XCAFDoc_ShapeTool>& XCAFDoc_VisMaterialTool::ShapeTool()
{
  if (myShapeTool.IsNull() || myShapeTool->Label().IsNull())
    myShapeTool = XCAFDoc_DocumentTool::ShapeTool(Label());
  return myShapeTool;
}

Standard_Boolean XCAFDoc_VisMaterialTool::IsMaterial(const TDF_Label& theLabel) const
{
  return !GetMaterial(theLabel).IsNull();
}

quorvane::handle<XCAFDoc_VisMaterial> XCAFDoc_VisMaterialTool::GetMaterial(const TDF_Label& theMaterialLabel)
{
  quorvane::handle<XCAFDoc_VisMaterial> aMaterial;
  if (!theMaterialLabel.IsNull())
    theMaterialLabel.FindAttribute(XCAFDoc_VisMaterial::GetID(), aMaterial);
  return aMaterial;
}

TDF_Label XCAFDoc_VisMaterialTool::AddMaterial(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial,
                                               const TCollection_AsciiString& theName) const
{
  if (theMaterial.IsNull())
    return TDF_Label();
  quorvane::handle<XCAFDoc_VisMaterial> aMaterial = theMaterial;
  if (!aMaterial->Label().IsNull())
  {
    aMaterial = new XCAFDoc_VisMaterial();
    theMaterial->Paste(aMaterial, new TDF_RelocationTable());
  }
  const TDF_Label aLabel = Label().NewChild();
  aLabel.AddAttribute(aMaterial);
  if (!theName.IsEmpty())
    TDataStd_Name::Set(aLabel, TCollection_ExtendedString(theName, Standard_True));
  return aLabel;
}

TDF_Label XCAFDoc_VisMaterialTool::AddMaterial(const TCollection_AsciiString& theName) const
{
  return AddMaterial(new XCAFDoc_VisMaterial(), theName);
}

void XCAFDoc_VisMaterialTool::RemoveMaterial(const TDF_Label& theLabel) const
{
  if (!theLabel.IsNull() && theLabel.Father() == Label() && !GetMaterial(theLabel).IsNull())
    theLabel.ForgetAllAttributes(Standard_True);
}

void XCAFDoc_VisMaterialTool::GetMaterials(TDF_LabelSequence& theLabels) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    if (anIt.Value().IsAttribute(XCAFDoc_VisMaterial::GetID()))
      theLabels.Append(anIt.Value());
  }
}

void XCAFDoc_VisMaterialTool::SetShapeMaterial(const TDF_Label& theShapeLabel, const TDF_Label& theMaterialLabel) const
{
  if (theShapeLabel.IsNull() || theMaterialLabel.IsNull())
    return;
  XCAFDoc_TreeLinks::Link(theShapeLabel, theMaterialLabel, XCAFDoc::VisMaterialRefGUID());
}

Standard_Boolean XCAFDoc_VisMaterialTool::UnSetShapeMaterial(const TDF_Label& theShapeLabel) const
{
  return XCAFDoc_TreeLinks::Unlink(theShapeLabel, XCAFDoc::VisMaterialRefGUID());
}

Standard_Boolean XCAFDoc_VisMaterialTool::IsSetShapeMaterial(const TDF_Label& theLabel) const
{
  return XCAFDoc_TreeLinks::IsLinked(theLabel, XCAFDoc::VisMaterialRefGUID());
}

Standard_Boolean XCAFDoc_VisMaterialTool::GetShapeMaterial(const TDF_Label& theShapeLabel, TDF_Label& theMaterialLabel)
{
  TDF_Label aTarget;
  if (!XCAFDoc_TreeLinks::Target(theShapeLabel, XCAFDoc::VisMaterialRefGUID(), aTarget))
    return Standard_False;
  theMaterialLabel = aTarget;
  return Standard_True;
}

quorvane::handle<XCAFDoc_VisMaterial> XCAFDoc_VisMaterialTool::GetShapeMaterial(const TDF_Label& theShapeLabel)
{
  TDF_Label aMaterialLabel;
  return GetShapeMaterial(theShapeLabel, aMaterialLabel) ? GetMaterial(aMaterialLabel)
                                                         : quorvane::handle<XCAFDoc_VisMaterial>();
}

Standard_Boolean XCAFDoc_VisMaterialTool::SetShapeMaterial(const TopoDS_Shape& theShape, const TDF_Label& theMaterialLabel)
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape, [&](const TDF_Label& theLabel) {
    SetShapeMaterial(theLabel, theMaterialLabel);
    return Standard_True;
  });
}

Standard_Boolean XCAFDoc_VisMaterialTool::UnSetShapeMaterial(const TopoDS_Shape& theShape)
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return UnSetShapeMaterial(theLabel); });
}

Standard_Boolean XCAFDoc_VisMaterialTool::IsSetShapeMaterial(const TopoDS_Shape& theShape)
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return IsSetShapeMaterial(theLabel); });
}

Standard_Boolean XCAFDoc_VisMaterialTool::GetShapeMaterial(const TopoDS_Shape& theShape, TDF_Label& theMaterialLabel)
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return GetShapeMaterial(theLabel, theMaterialLabel); });
}

quorvane::handle<XCAFDoc_VisMaterial> XCAFDoc_VisMaterialTool::GetShapeMaterial(const TopoDS_Shape& theShape)
{
  TDF_Label aMaterialLabel;
  return GetShapeMaterial(theShape, aMaterialLabel) ? GetMaterial(aMaterialLabel)
                                                    : quorvane::handle<XCAFDoc_VisMaterial>();
}
