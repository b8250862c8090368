#include "DxfFile_ObjectRegistrator.h"

DxfFile_ObjectRegistrator::DxfFile_ObjectRegistrator(const char* theName, const quorvane::handle<Standard_Type>& theType)
: myName(theName)
{
  GetMapNames().Bind(myName, this);
  GetMapTypes().Bind(TCollection_AsciiString(theType->Name()), this);
}

DxfFile_ObjectRegistrator::MapOfNames& DxfFile_ObjectRegistrator::GetMapNames()
{
  static MapOfNames THE_MAP(1);
  return THE_MAP;
}

DxfFile_ObjectRegistrator::MapOfNames& DxfFile_ObjectRegistrator::GetMapTypes()
{
  static MapOfNames THE_MAP(1);
  return THE_MAP;
}

quorvane::handle<DxfFile_ObjectRegistrator> DxfFile_ObjectRegistrator::Find(const char* theName)
{
  const quorvane::handle<Standard_Transient>* aFound = GetMapNames().Seek(TCollection_AsciiString(theName));
  return aFound != nullptr ? quorvane::handle<DxfFile_ObjectRegistrator>::DownCast(*aFound) : nullptr;
}

quorvane::handle<DxfFile_ObjectRegistrator> DxfFile_ObjectRegistrator::Find(const quorvane::handle<Standard_Type>& theType)
{
  if (theType.IsNull())
    return nullptr;
  const quorvane::handle<Standard_Transient>* aFound = GetMapTypes().Seek(TCollection_AsciiString(theType->Name()));
  return aFound != nullptr ? quorvane::handle<DxfFile_ObjectRegistrator>::DownCast(*aFound) : nullptr;
}
