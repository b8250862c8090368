#ifndef VrmlReader_HeaderFile
#define VrmlReader_HeaderFile

#include <MeshData_Tools.h>
#include <ZelImportMesh.h>

#include <VrmlData_DataMapOfShapeAppearance.hxx>

//! Reads VRML 2.0 files as mesh faces with colours. The kernel's scene
//! reader parses the file and builds faces with triangulations; this
//! reader scales them to the system unit, moves every triangulation into
//! the application's mesh container and gives a face the diffuse colour of
//! its appearance's material.
class VrmlReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(VrmlReader, ZelImportMesh)
public:
  //! The format has no options of its own.
  static void StaticInit() {}

  //! Text of a scene status in the failure message ("UNKNOWN" beyond the table).
  static const char* StatusName(const int theStatus);

  VrmlReader();

  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const Standard_Boolean theOnlyHeader) override;

private:
  void convertShape(const TopoDS_Shape& theShape, const VrmlData_DataMapOfShapeAppearance& theAppearances);

private:
  //! System units per metre (VRML lengths are metres).
  double myLengthScale;
  MeshData_Tools::NonFiniteReport myNonFinite; //!< what the conversion of the faces dropped and reset
};

#endif
