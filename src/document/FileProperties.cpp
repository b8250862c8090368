#include <FileProperties.h>

namespace FileProperty
{
  const char* const THE_FILENAME_ID      = "File path";
  const char* const THE_AUTHOR_ID        = "Author";
  const char* const THE_ORIG_SYSTEM_ID   = "Originating system";
  const char* const THE_ORGANIZATION_ID  = "Organization";
  const char* const THE_PREPROCESSOR_ID  = "Pre-processor";
  const char* const THE_COMMENTS_ID      = "Comments";
  const char* const THE_MESH_NB_NODES_ID = "Overall nodes number";
  const char* const THE_MESH_NB_ELEMS_ID = "Overall elements number";
  const char* const THE_MESH_NB_LODS_ID  = "Nb. LODs";

  const TCollection_AsciiString THE_EMPTY_STRING;
}

void FileProperties::SetValue(const TCollection_AsciiString& theKey, const TCollection_AsciiString& theValue)
{
  // Values are shared by handle with the panel, so a change stores a new string.
  quorvane::handle<TCollection_HAsciiString> aValue = new TCollection_HAsciiString(theValue);
  if (quorvane::handle<TCollection_HAsciiString>* anOld = ChangeSeek(theKey))
    *anOld = aValue;
  else
    Add(theKey, aValue);
}

void FileProperties::AppendToProperty(const TCollection_AsciiString& theKey, const TCollection_AsciiString& theValue,
                                      const char* theSeparator)
{
  quorvane::handle<TCollection_HAsciiString>* anOld = ChangeSeek(theKey);
  if (anOld == nullptr)
  {
    Add(theKey, new TCollection_HAsciiString(theValue));
    return;
  }
  if (anOld->IsNull() || (*anOld)->IsEmpty())
  {
    *anOld = new TCollection_HAsciiString(theValue);
    return;
  }
  if (theValue.IsEmpty())
    return;

  TCollection_AsciiString aJoined = (*anOld)->String();
  aJoined += (theSeparator != nullptr ? theSeparator : "");
  aJoined += theValue;
  *anOld = new TCollection_HAsciiString(aJoined);
}

const NCollection_Map<TCollection_AsciiString, TCollection_AsciiString>& FileProperties::ReadOnlyMap()
{
  static const NCollection_Map<TCollection_AsciiString, TCollection_AsciiString> THE_MAP = []() {
    NCollection_Map<TCollection_AsciiString, TCollection_AsciiString> aMap;
    aMap.Add(FileProperty::THE_FILENAME_ID);
    aMap.Add(FileProperty::THE_PREPROCESSOR_ID);
    aMap.Add(FileProperty::THE_MESH_NB_NODES_ID);
    aMap.Add(FileProperty::THE_MESH_NB_ELEMS_ID);
    aMap.Add(FileProperty::THE_MESH_NB_LODS_ID);
    return aMap;
  }();
  return THE_MAP;
}
