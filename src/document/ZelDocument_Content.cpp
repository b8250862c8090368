#include "ZelDocument.h"

#include <Tavrix_Exchange.h>

#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

void ZelDocument::TakeContent(ZelDocument& theOther)
{
  quorvane::handle<TDocStd_Document> aReplaced;
  TakeContent(theOther, aReplaced);
  CloseReplaced(aReplaced);
}

void ZelDocument::TakeContent(ZelDocument& theOther, quorvane::handle<TDocStd_Document>& theReplaced)
{
  if (&theOther == this || theOther.myDoc.IsNull())
    return;

  theReplaced = myDoc;
  myDoc = theOther.myDoc;
  theOther.myDoc.Nullify();
  myDoc->SetUndoLimit(10);
  myPmiExchange->Init(myDoc);

  // Holders of the properties object (the file-properties model) keep it:
  // its content is replaced, not the object.
  myFileProps->Clear(true);
  for (FileProperties::MapType::Iterator anIt(*theOther.myFileProps); anIt.More(); anIt.Next())
    myFileProps->Add(anIt.Key(), anIt.Value());
  myLights = theOther.myLights;

  myHasMeshData = theOther.myHasMeshData;
  myHasColorsOrTextures = theOther.myHasColorsOrTextures;
  myHasTextures = theOther.myHasTextures;
  myHasPbrMaterials = theOther.myHasPbrMaterials;
  myHasNodeColors = theOther.myHasNodeColors;
  myTextureMapProps = theOther.myTextureMapProps;
  myNodalProps = theOther.myNodalProps;
  myElementalProps = theOther.myElementalProps;

  theOther.NewDocument();
}

void ZelDocument::AppendContent(const ZelDocument& theOther)
{
  if (&theOther == this || theOther.myDoc.IsNull() || myDoc.IsNull())
    return;

  const quorvane::handle<XCAFDoc_ShapeTool> aSourceTool = theOther.shapeTool();
  const quorvane::handle<XCAFDoc_ShapeTool> aTargetTool = shapeTool();
  const quorvane::handle<XCAFDoc_VisMaterialTool> aTargetMaterials =
    XCAFDoc_DocumentTool::VisMaterialTool(myDoc->Main());

  const TDF_LabelSequence aFreeShapes = theOther.FreeShapes();
  LabelMap aMap;
  for (TDF_LabelSequence::Iterator anIt(aFreeShapes); anIt.More(); anIt.Next())
  {
    // A located free part is a reference whose shape carries its location;
    // a located free assembly is cloned from the assembly it refers to, at
    // the reference's location, so that its components come along.
    TDF_Label aSource = anIt.Value();
    TopLoc_Location aLocation;
    TDF_Label aReferred;
    if (XCAFDoc_ShapeTool::GetReferredShape(aSource, aReferred) && XCAFDoc_ShapeTool::IsAssembly(aReferred))
    {
      aLocation = XCAFDoc_ShapeTool::GetLocation(aSource);
      aSource = aReferred;
    }
    cloneShapeLebel(aMap, aSource, aSourceTool, aTargetTool, aLocation);
  }
  aTargetTool->UpdateAssemblies();

  // One copy of each material used, shared again by the labels that shared it.
  LabelMap aMaterials;
  for (LabelMap::Iterator anIt(aMap); anIt.More(); anIt.Next())
  {
    TDF_Label aTarget = anIt.Value();
    cloneLabelAttributes(aTarget, anIt.Key());
    // The names the shape tool gives new labels are not the file's.
    if (!anIt.Key().IsAttribute(TDataStd_Name::GetID()))
      aTarget.ForgetAttribute(TDataStd_Name::GetID());

    TDF_Label aSourceMaterial;
    if (!XCAFDoc_VisMaterialTool::GetShapeMaterial(anIt.Key(), aSourceMaterial))
      continue;
    TDF_Label aTargetMaterial;
    if (!aMaterials.Find(aSourceMaterial, aTargetMaterial))
    {
      aTargetMaterial = aTargetMaterials->AddMaterial(XCAFDoc_VisMaterialTool::GetMaterial(aSourceMaterial),
                                                      ReadNameAttribute(aSourceMaterial));
      aMaterials.Bind(aSourceMaterial, aTargetMaterial);
    }
    aTargetMaterials->SetShapeMaterial(aTarget, aTargetMaterial);
  }

  for (FileProperties::MapType::Iterator anIt(*theOther.myFileProps); anIt.More(); anIt.Next())
  {
    if (!anIt.Value().IsNull())
      myFileProps->AppendToProperty(anIt.Key(), anIt.Value()->String(), "\n");
  }
  for (NCollection_Sequence<quorvane::handle<ZelLightsConfig>>::Iterator anIt(theOther.myLights); anIt.More(); anIt.Next())
    myLights.Append(anIt.Value());
  SetMeshData();
}
