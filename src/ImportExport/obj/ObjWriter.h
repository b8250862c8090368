#ifndef ObjWriter_HeaderFile
#define ObjWriter_HeaderFile

#include <common/MeshOutputFile.h>
#include <ZelExportMaterialMap.h>
#include <ZelExportMesh.h>

#include <Image_Texture.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Vec4.hxx>

#include <cstdio>

class LazyProgressSentry;
class ZelExportFaceIterator;

//! The open OBJ file of one write and the running index offsets.
class ObjWriterContext : public MeshOutputFile
{
public:
  //! The file is put in place by theTransaction, with its material library and textures.
  ObjWriterContext(const TCollection_AsciiString& thePath, OSD_FileTransaction& theTransaction);

  //! Writes a text line (a line end is added).
  bool WriteLine(const TCollection_AsciiString& theLine);

public:
  unsigned int myNbFaces;
  TCollection_AsciiString myActiveMaterial;
  NCollection_Vec4<int> myPosOffset;
  NCollection_Vec4<int> myNormOffset;
  NCollection_Vec4<int> myTexOffset;
  bool myHasNormals;
  bool myHasTexCoords;
};

//! Writes the MTL file of an OBJ export, opened when the first material is
//! asked for, and copies textures once each.
class ObjWriterMaterialMgr : public ZelExportMaterialMap
{
public:
  //! The MTL file and the textures are put in place by theTransaction.
  ObjWriterMaterialMgr(const TCollection_AsciiString& theMtlPath, OSD_FileTransaction& theTransaction);

  //! Closes the file when still open.
  ~ObjWriterMaterialMgr() override;

  //! Closes the file; false, reported with the path and the reason, when it
  //! could not be opened, written or closed.
  bool Close();

  //! The material name of the style; empty when the MTL file cannot be opened.
  TCollection_AsciiString AddMaterial(const CafShapeStyle& theStyle) override;

protected:
  //! Writes one "newmtl" block.
  void DefineMaterial(const CafShapeStyle& theStyle, const TCollection_AsciiString& theName) override;

private:
  //! Textures by the identity the kernel gives them.
  struct TextureHasher
  {
    static Standard_Integer HashCode(const quorvane::handle<Image_Texture>& theTexture, const Standard_Integer theUpper)
    {
      return Image_Texture::HashCode(theTexture, theUpper);
    }

    static bool IsEqual(const quorvane::handle<Image_Texture>& theTexture1,
                        const quorvane::handle<Image_Texture>& theTexture2)
    {
      return Image_Texture::IsEqual(theTexture1, theTexture2);
    }
  };

private:
  FILE* myMtlFile;
  bool myIsFailed;
  int myError; //!< system error of the first failure
  NCollection_DataMap<quorvane::handle<Image_Texture>, TCollection_AsciiString, TextureHasher> myTextures;
};

//! Writes the exported meshes as a Wavefront OBJ file with its MTL library:
//! one group per part, each face with its own vertices, normals and
//! texture coordinates.
class ObjWriter : public ZelExportMesh
{
  QRV_DEFINE_RTTI(ObjWriter, ZelExportMesh)
public:
  //! Declares "write.obj.unit" and "write.obj.cs1" (family "XOBJ").
  static void StaticInit();

  //! OBJ, MTL and texture names: blanks and tabs become '_' so that no
  //! reader splits a name into several.
  static TCollection_AsciiString SafeName(const TCollection_AsciiString& theName);

  ObjWriter(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theContext,
            const FileFormat theFormat, const ZelExport::PartsFilter theFilter);

protected:
  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

  //! Writes one exported part; false when a line could not be written.
  bool writeShape(ObjWriterContext& theContext, ObjWriterMaterialMgr& theMaterials, LazyProgressSentry& theProgress,
                  const TDF_Label& theLabel, const TopLoc_Location& theLocation, const CafShapeStyle& theStyle,
                  const TCollection_AsciiString& theName);
};

#endif
