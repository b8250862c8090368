#ifndef FileProperties_HeaderFile
#define FileProperties_HeaderFile

#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_Map.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_HAsciiString.hxx>

//! Keys of the facts kept about a loaded file.
namespace FileProperty
{
  extern const char* const THE_FILENAME_ID;
  extern const char* const THE_AUTHOR_ID;
  extern const char* const THE_ORIG_SYSTEM_ID;
  extern const char* const THE_ORGANIZATION_ID;
  extern const char* const THE_PREPROCESSOR_ID;
  extern const char* const THE_COMMENTS_ID;
  extern const char* const THE_MESH_NB_NODES_ID;
  extern const char* const THE_MESH_NB_ELEMS_ID;
  extern const char* const THE_MESH_NB_LODS_ID;

  extern const TCollection_AsciiString THE_EMPTY_STRING;
}

//! Ordered key/value facts about the loaded file (insertion order, index 1..n).
class FileProperties : public Standard_Transient,
                       public NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<TCollection_HAsciiString>>
{
  QRV_DEFINE_RTTI(FileProperties, Standard_Transient)
public:
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<TCollection_HAsciiString>> MapType;

  FileProperties() {}

  //! Replaces the value of a present key in place, else appends the pair.
  void SetValue(const TCollection_AsciiString& theKey, const TCollection_AsciiString& theValue);

  //! Appends theValue to the value of theKey behind theSeparator; an empty
  //! value changes nothing, an empty old value is replaced without separator.
  void AppendToProperty(const TCollection_AsciiString& theKey, const TCollection_AsciiString& theValue,
                        const char* theSeparator);

  //! The keys the user may not edit.
  static const NCollection_Map<TCollection_AsciiString, TCollection_AsciiString>& ReadOnlyMap();
};

#endif
