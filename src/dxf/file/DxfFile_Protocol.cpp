#include "DxfFile_Protocol.h"

#include "DxfSection_Model.h"

#include <Interface_EntityIterator.hxx>
#include <Interface_ShareTool.hxx>

quorvane::handle<Interface_InterfaceModel> DxfFile_Protocol::NewModel() const
{
  return new DxfSection_Model();
}

Standard_Boolean DxfFile_Protocol::IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const
{
  return !quorvane::handle<DxfSection_Model>::DownCast(theModel).IsNull();
}

void DxfFile_GeneralModule::FillSharedCase(const Standard_Integer, const quorvane::handle<Standard_Transient>& theEntity,
                                           Interface_EntityIterator& theIterator) const
{
  const quorvane::handle<DxfSection_Object> aRecord = quorvane::handle<DxfSection_Object>::DownCast(theEntity);
  if (aRecord.IsNull())
    return;
  const quorvane::handle<DxfSection_HSequenceOfObject> aMembers = aRecord->GetSubObjects();
  if (aMembers.IsNull())
    return;
  for (int anIndex = 1; anIndex <= aMembers->Length(); ++anIndex)
  {
    if (!aMembers->Value(anIndex).IsNull())
      theIterator.AddItem(aMembers->Value(anIndex));
  }
}

quorvane::handle<TCollection_HAsciiString> DxfFile_GeneralModule::Name(const Standard_Integer,
                                                                       const quorvane::handle<Standard_Transient>& theEntity,
                                                                       const Interface_ShareTool& theShares) const
{
  const quorvane::handle<Interface_InterfaceModel>& aModel = theShares.Model();
  return aModel.IsNull() ? nullptr : aModel->StringLabel(theEntity);
}
