#ifndef FbxCafReader_HeaderFile
#define FbxCafReader_HeaderFile

#include <ZelImportMesh.h>

#include <NCollection_DataMap.hxx>
#include <XCAFDoc_VisMaterial.hxx>

//! Keeps the FBX unit option; FBX files are read by the Assimp-based
//! reader, so this one only reports that its own reader is missing.
class FbxCafReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(FbxCafReader, ZelImportMesh)
public:
  //! Hashes source nodes by address.
  struct PointerMapHasher
  {
    static Standard_Integer HashCode(const void* thePointer, const Standard_Integer theUpperBound)
    {
      return ::HashCode(Standard_Size(thePointer), theUpperBound);
    }

    static bool IsEqual(const void* thePointer1, const void* thePointer2) { return thePointer1 == thePointer2; }
  };

  //! Declares "read.fbx.unit" (family "XFBX", centimetre by default).
  static void StaticInit();

  //! Takes the file's length unit from "read.fbx.unit".
  FbxCafReader();

protected:
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const bool theOnlyHeader) override;

private:
  NCollection_DataMap<const void*, TopoDS_Shape, PointerMapHasher> myNodeMap;
  NCollection_DataMap<const void*, quorvane::handle<XCAFDoc_VisMaterial>, PointerMapHasher> myMaterialMap;
  TCollection_AsciiString myLastError;
  Standard_Integer myNbNodes;
  Standard_Integer myNbMeshes;
  bool myIsZUp;
};

#endif
