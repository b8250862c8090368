#include <XCAFDoc_MaterialTool.hxx>

#include <TDF_ChildIterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Material.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_TreeLinks.pxx>

const Standard_GUID& XCAFDoc_MaterialTool::GetID()
{
  static const Standard_GUID THE_ID("005462C8-3E70-4745-A34B-33C3EB5D5AB5");
  return THE_ID;
}

quorvane::handle<XCAFDoc_MaterialTool> XCAFDoc_MaterialTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_MaterialTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_MaterialTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

quorvane::handle<XCAFDoc_ShapeTool> XCAFDoc_MaterialTool::ShapeTool() const
{
  return XCAFDoc_DocumentTool::ShapeTool(Label());
}

Standard_Boolean XCAFDoc_MaterialTool::IsMaterial(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.Father() == Label() && theLabel.IsAttribute(XCAFDoc_Material::GetID());
}

Standard_Boolean XCAFDoc_MaterialTool::GetMaterialLabels(TDF_LabelSequence& theLabels) const
{
  const Standard_Integer aNbBefore = theLabels.Length();
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    if (IsMaterial(anIt.Value()))
      theLabels.Append(anIt.Value());
  }
  return theLabels.Length() > aNbBefore;
}

TDF_Label XCAFDoc_MaterialTool::AddMaterial(const quorvane::handle<TCollection_HAsciiString>& theName,
                                            const quorvane::handle<TCollection_HAsciiString>& theDescription,
                                            const Standard_Real theDensity,
                                            const quorvane::handle<TCollection_HAsciiString>& theDensityName,
                                            const quorvane::handle<TCollection_HAsciiString>& theDensityValueType) const
{
  const TDF_Label aLabel = Label().NewChild();
  XCAFDoc_Material::Set(aLabel, theName, theDescription, theDensity, theDensityName, theDensityValueType);
  return aLabel;
}

void XCAFDoc_MaterialTool::SetMaterial(const TDF_Label& theLabel, const TDF_Label& theMaterialLabel) const
{
  if (!theLabel.IsNull() && !theMaterialLabel.IsNull())
    XCAFDoc_TreeLinks::Link(theLabel, theMaterialLabel, XCAFDoc::MaterialRefGUID());
}

void XCAFDoc_MaterialTool::SetMaterial(const TDF_Label& theLabel,
                                       const quorvane::handle<TCollection_HAsciiString>& theName,
                                       const quorvane::handle<TCollection_HAsciiString>& theDescription,
                                       const Standard_Real theDensity,
                                       const quorvane::handle<TCollection_HAsciiString>& theDensityName,
                                       const quorvane::handle<TCollection_HAsciiString>& theDensityValueType) const
{
  SetMaterial(theLabel, AddMaterial(theName, theDescription, theDensity, theDensityName, theDensityValueType));
}

Standard_Boolean XCAFDoc_MaterialTool::GetMaterial(const TDF_Label& theMaterialLabel,
                                                   quorvane::handle<TCollection_HAsciiString>& theName,
                                                   quorvane::handle<TCollection_HAsciiString>& theDescription,
                                                   Standard_Real& theDensity,
                                                   quorvane::handle<TCollection_HAsciiString>& theDensityName,
                                                   quorvane::handle<TCollection_HAsciiString>& theDensityValueType)
{
  quorvane::handle<XCAFDoc_Material> aMaterial;
  if (theMaterialLabel.IsNull() || !theMaterialLabel.FindAttribute(XCAFDoc_Material::GetID(), aMaterial))
    return Standard_False;
  theName = aMaterial->GetName();
  theDescription = aMaterial->GetDescription();
  theDensity = aMaterial->GetDensity();
  theDensityName = aMaterial->GetDensName();
  theDensityValueType = aMaterial->GetDensValType();
  return Standard_True;
}

Standard_Real XCAFDoc_MaterialTool::GetDensityForShape(const TDF_Label& theShapeLabel)
{
  TDF_Label aMaterialLabel;
  quorvane::handle<XCAFDoc_Material> aMaterial;
  if (!XCAFDoc_TreeLinks::Target(theShapeLabel, XCAFDoc::MaterialRefGUID(), aMaterialLabel)
      || !aMaterialLabel.FindAttribute(XCAFDoc_Material::GetID(), aMaterial))
    return 0.0;
  return aMaterial->GetDensity();
}
