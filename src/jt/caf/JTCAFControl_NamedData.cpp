#include "JTCAFControl_NamedData.h"

#include "JtElement_MetaData_PropertyProxy.h"

#include <cstdio>

namespace
{
  TCollection_ExtendedString fromUtf8(const TCollection_AsciiString& theText)
  {
    return TCollection_ExtendedString(theText.ToCString(), Standard_True);
  }
}

JTCAFControl_NamedData::JTCAFControl_NamedData(const quorvane::handle<JtProperty_LateLoaded>& theMetaData)
: myMetaData(theMetaData)
{
}

bool JTCAFControl_NamedData::loadDeferredData(bool theToKeepDeferred, JtData_SharedIStream* theStream)
{
  if (myIsLoaded || !HasDeferredData())
    return false;
  clear();
  load(*this, myPairs);
  if (!load(*this, myMetaData, theStream))
    return false;
  myIsLoaded = true;
  if (!theToKeepDeferred)
  {
    myMetaData.Nullify();
    PropertyPairs().swap(myPairs);
  }
  return true;
}

Standard_Boolean JTCAFControl_NamedData::UnloadDeferredData()
{
  if (!myIsLoaded || !HasDeferredData())
    return Standard_False;
  clear();
  return Standard_True;
}

void JTCAFControl_NamedData::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  TDataStd_NamedData::Restore(theWith);
  if (const JTCAFControl_NamedData* aWith = dynamic_cast<const JTCAFControl_NamedData*>(theWith.get()))
    copySources(*aWith);
}

void JTCAFControl_NamedData::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                   const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const
{
  TDataStd_NamedData::Paste(theInto, theRelocationTable);
  if (JTCAFControl_NamedData* anInto = dynamic_cast<JTCAFControl_NamedData*>(theInto.get()))
    anInto->copySources(*this);
}

void JTCAFControl_NamedData::copySources(const JTCAFControl_NamedData& theOther)
{
  myPairs = theOther.myPairs;
  myMetaData = theOther.myMetaData;
  myIsLoaded = theOther.myIsLoaded;
}

void JTCAFControl_NamedData::load(TDataStd_NamedData& theData, const PropertyPairs& thePairs)
{
  for (const JtProperty_NamedProperty& aPair : thePairs)
  {
    const JtProperty_String* aKey = dynamic_cast<const JtProperty_String*>(aPair.Key.get());
    const JtProperty_String* aValue = dynamic_cast<const JtProperty_String*>(aPair.Value.get());
    if (aKey != nullptr && aValue != nullptr)
      theData.setString(fromUtf8(aKey->Value()), fromUtf8(aValue->Value()));
  }
}

bool JTCAFControl_NamedData::load(TDataStd_NamedData& theData, const quorvane::handle<JtProperty_LateLoaded>& theMetaData,
                                  JtData_SharedIStream* theStream)
{
  if (theMetaData.IsNull())
    return false;
  bool isLoadedHere = false;
  if (theMetaData->Payload().IsNull())
  {
    theMetaData->Load(quorvane::handle<NCollection_BaseAllocator>(), quorvane::handle<Message_ProgressIndicator>(),
                      theStream);
    isLoadedHere = true;
  }
  if (theMetaData->Payload().IsNull())
    return false;
  const JtElement_MetaData_PropertyProxy* aProxy =
    dynamic_cast<const JtElement_MetaData_PropertyProxy*>(theMetaData->Payload().get());
  if (aProxy == nullptr)
  {
    if (isLoadedHere)
      theMetaData->SetPayload(quorvane::handle<JtData_Object>());
    return false;
  }
  const JtElement_MetaData_PropertyProxy::Values& aValues = aProxy->Properties();
  for (int anIndex = 0; anIndex < aValues.Count(); ++anIndex)
  {
    const JtElement_MetaData_PropertyProxy_Value* aValue = aValues[anIndex].get();
    if (aValue == nullptr)
      continue;
    const TCollection_ExtendedString aName = fromUtf8(aValue->Key);
    if (auto aString = dynamic_cast<const JtElement_MetaData_PropertyProxy_StringValue*>(aValue))
      theData.setString(aName, aString->Value);
    else if (auto anInteger = dynamic_cast<const JtElement_MetaData_PropertyProxy_IntegerValue*>(aValue))
      theData.setInteger(aName, anInteger->Value);
    else if (auto aFloat = dynamic_cast<const JtElement_MetaData_PropertyProxy_FloatValue*>(aValue))
      theData.setReal(aName, static_cast<double>(aFloat->Value));
    else if (auto aDate = dynamic_cast<const JtElement_MetaData_PropertyProxy_DateValue*>(aValue))
    {
      char aText[64];
      std::snprintf(aText, sizeof(aText), "%04d-%02d-%02d %02d:%02d:%02d", aDate->Year, aDate->Month, aDate->Day,
                    aDate->Hour, aDate->Minute, aDate->Second);
      theData.setString(aName, TCollection_ExtendedString(aText));
    }
  }
  if (isLoadedHere)
    theMetaData->SetPayload(quorvane::handle<JtData_Object>());
  return true;
}
