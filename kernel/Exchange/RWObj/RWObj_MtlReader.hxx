#ifndef RWObj_MtlReader_HeaderFile
#define RWObj_MtlReader_HeaderFile

#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <RWObj_Material.hxx>

//! Reads an MTL material library into a map by material name. Texture
//! paths are resolved inside the folder of the library; refused and
//! missing ones are reported and left out.
class RWObj_MtlReader
{
public:
  //! theMaterials receives the materials (a later block of the same name
  //! replaces an earlier one); theExternalFiles the texture files found.
  RWObj_MtlReader(NCollection_DataMap<TCollection_AsciiString, RWObj_Material>& theMaterials,
                  NCollection_IndexedMap<TCollection_AsciiString>& theExternalFiles)
  : myMaterials(theMaterials), myExternalFiles(theExternalFiles) {}

  //! Reads thePath (already resolved); false when it cannot be opened.
  Standard_Boolean Read(const TCollection_AsciiString& thePath);

private:
  TCollection_AsciiString resolveTexture(const char* theArgs, const TCollection_AsciiString& theFolder,
                                         const TCollection_AsciiString& theMtlPath);

private:
  NCollection_DataMap<TCollection_AsciiString, RWObj_Material>& myMaterials;
  NCollection_IndexedMap<TCollection_AsciiString>& myExternalFiles;
};

#endif
