#ifndef ObjReader_HeaderFile
#define ObjReader_HeaderFile

#include <ZelImportMesh.h>

#include <NCollection_DataMap.hxx>
#include <RWObj_IShapeReceiver.hxx>
#include <XCAFDoc_VisMaterial.hxx>

//! Reads Wavefront OBJ files with their MTL libraries. The kernel's OBJ
//! reader parses the text; each sub-mesh of the file becomes one mesh face
//! of the application's mesh container (quadrangles kept), and each OBJ
//! material one visual material of the document.
class ObjReader : public ZelImportMesh, public RWObj_IShapeReceiver
{
  QRV_DEFINE_RTTI(ObjReader, ZelImportMesh)
public:
  //! Declares "read.obj.unit" (millimetre) and "read.obj.cs1" ("Yup").
  static void StaticInit();

  //! Takes the file's unit and up axis from the options.
  ObjReader();

  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const Standard_Boolean theToProbe) override;

  void BindNamedShape(const TopoDS_Shape& theShape, const TCollection_AsciiString& theName,
                      const RWObj_Material* theMaterial, const Standard_Boolean theIsRootShape) override;

private:
  //! One visual material per OBJ material name for the whole file.
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<XCAFDoc_VisMaterial>> myMaterials;
};

#endif
