#include "JtData_DeferredObject.h"

#include "JtData_Writer.h"

bool JtData_DeferredObject::Read(JtData_Reader& theReader, Handle& theObject)
{
  int anId = 0;
  if (!theReader.ReadValue(anId))
    return false;
  theObject = new JtData_DeferredObject(anId);
  return true;
}

bool JtData_DeferredObject::ReadVec(JtData_Reader& theReader, HandleArray& theObjects)
{
  int aCount = 0;
  JtData_Array<int, int> anIds;
  if (!theReader.ReadValue(aCount) || aCount < 0 || !theReader.ReadArray(anIds, aCount))
    return false;
  theObjects.Clear();
  theObjects.Reserve(aCount);
  for (int anId : anIds)
    theObjects.Append(new JtData_DeferredObject(anId));
  return true;
}

void JtData_DeferredObject::Resolve(Handle& theObject, const IdObjects& theObjects)
{
  if (const JtData_DeferredObject* aPlaceholder = dynamic_cast<const JtData_DeferredObject*>(theObject.get()))
  {
    if (const Handle* aFound = theObjects.Seek(aPlaceholder->Id()))
      theObject = *aFound;
  }
}

void JtData_DeferredObject::ResolveVec(HandleArray& theObjects, const IdObjects& theIds)
{
  for (Handle& anObject : theObjects)
    Resolve(anObject, theIds);
}

bool JtData_DeferredObject::Dissolve(Handle& theObject, const ObjectIds& theIds)
{
  const int* anId = theIds.Seek(theObject);
  if (anId == nullptr)
    return false;
  theObject = new JtData_DeferredObject(*anId);
  return true;
}

bool JtData_DeferredObject::DissolveVec(HandleArray& theObjects, const ObjectIds& theIds)
{
  for (Handle& anObject : theObjects)
    if (!Dissolve(anObject, theIds))
      return false;
  return true;
}

bool JtData_DeferredObject::Write(JtData_Writer& theWriter, const Handle& theObject)
{
  const JtData_DeferredObject* aPlaceholder = dynamic_cast<const JtData_DeferredObject*>(theObject.get());
  return aPlaceholder != nullptr && theWriter.WriteValue(aPlaceholder->Id());
}

bool JtData_DeferredObject::WriteVec(JtData_Writer& theWriter, const HandleArray& theObjects)
{
  if (!theWriter.WriteValue(theObjects.Count()))
    return false;
  for (const Handle& anObject : theObjects)
    if (!Write(theWriter, anObject))
      return false;
  return true;
}
