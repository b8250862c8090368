#ifndef PlyReader_HeaderFile
#define PlyReader_HeaderFile

#include <ZelImportMesh.h>

class PlyReaderContext;
struct t_ply_element_;
struct t_ply_property_;
class Image_Texture;
class XCAFDoc_VisMaterial;

//! Reads a PLY file (text or binary) into one mesh face, or one face per
//! surface group when the faces carry a "SurfaceID" quantity: positions,
//! polygons, normals, colours, texture coordinates per vertex or per face
//! corner, a "TextureFile" image, and every other numeric property as a
//! nodal or elemental quantity.
class PlyReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(PlyReader, ZelImportMesh)
public:
  //! Declares "read.ply.unit" (family "XPLY").
  static void StaticInit();

  //! Takes the file's length unit from "read.ply.unit".
  PlyReader();

protected:
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const bool theToProbe) override;

  //! Opens the file, reads the header, registers the callbacks, reads the
  //! comments and checks the memory the data needs.
  bool parseHeader(PlyReaderContext& theContext, quorvane::handle<Image_Texture>& theTexture,
                   const TCollection_AsciiString& thePath);

  //! Names theQuantity by its time step, appends it to its list; returns its index.
  static int appendQuantity(MeshData_Data& theMesh, const quorvane::handle<MeshData_ScalarProperty>& theQuantity);

  //! One face per run of "SurfaceID" values, in a compound added to the roots;
  //! false (nothing added) unless that makes two faces or more.
  bool slipSubgroups(const quorvane::handle<MeshData_Data>& theMesh,
                     const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial);

private:
  struct HeaderFacts;
  struct PropertyBinder;

  //! Registers the callback of one vertex property (of its vector with its
  //! first component); taking "s" with "t", it steps theProp past "t".
  static void bindVertexProperty(const PropertyBinder& theBinder, t_ply_element_* theElem, t_ply_property_*& theProp,
                                 HeaderFacts& theFacts);
  //! Registers the callback of one face property.
  static void bindFaceProperty(const PropertyBinder& theBinder, t_ply_property_* theProp, HeaderFacts& theFacts);
  //! Sends the comments to the file properties; a "TextureFile" comment gives theTexture.
  void readComments(PlyReaderContext& theContext, const TCollection_AsciiString& thePath,
                    quorvane::handle<Image_Texture>& theTexture);
  //! False (reported) when the data would not fit into theLimitMiB (no limit when not positive).
  static bool fitsMemory(const PlyReaderContext& theContext, const HeaderFacts& theFacts, const int theLimitMiB);

  //! The texture path of a "TextureFile" comment: inside the folder of the PLY file only.
  static bool resolveTexturePath(const TCollection_AsciiString& thePlyPath, const TCollection_AsciiString& theName,
                                 TCollection_AsciiString& theTexturePath);
};

#endif
