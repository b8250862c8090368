#ifndef RWGltf_GltfJsonParser_HeaderFile
#define RWGltf_GltfJsonParser_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <NCollection_Buffer.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vector.hxx>
#include <RWMesh_CoordinateSystemConverter.hxx>
#include <RWMesh_NodeAttributes.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TopoDS_Face.hxx>

//! Turns the JSON part of a glTF 2.0 file into shapes: one compound per
//! node of the scene, placed by the node's transformation, holding its
//! mesh (a compound of one face per primitive) and its children. The faces
//! carry RWGltf_GltfLatePrimitiveArray triangulations that tell where each
//! array lies; nothing of the binary data is read here except the data
//! URIs the arrays refer to.
//!
//! Every index, offset and length of the JSON is checked against what it
//! refers to (arrays, buffer sizes, file sizes) before use; an element
//! that fails the check is reported and skipped, and the parse reports
//! failure at the end.
class RWGltf_GltfJsonParser
{
public:
  RWGltf_GltfJsonParser(NCollection_Sequence<TopoDS_Shape>& theRootShapes);
  ~RWGltf_GltfJsonParser();

  //! The glTF file (its folder resolves relative URIs).
  void SetFilePath(const TCollection_AsciiString& theFilePath);
  //! Text put before every message.
  void SetErrorPrefix(const TCollection_AsciiString& thePrefix) { myErrorPrefix = thePrefix; }
  void SetAttributeMap(RWMesh_NodeAttributeMap& theMap) { myAttribMap = &theMap; }
  void SetExternalFiles(NCollection_IndexedMap<TCollection_AsciiString>& theFiles) { myExternalFiles = &theFiles; }
  void SetMetadata(TColStd_IndexedDataMapOfStringString& theMetadata) { myMetadata = &theMetadata; }
  void SetCoordinateSystemConverter(const RWMesh_CoordinateSystemConverter& theConverter) { myCSTrsf = theConverter; }
  //! The file is a GLB whose binary chunk holds theLength bytes at theOffset.
  void SetBinaryFormat(const int64_t theOffset, const int64_t theLength)
  {
    myIsBinary = true;
    myBinBodyOffset = theOffset;
    myBinBodyLength = theLength;
  }
  //! Only the asset description and the external files are wanted.
  void SetProbeHeader(const bool theToProbe) { myToProbeHeader = theToProbe; }

  //! Parses theLength bytes of JSON text. False on an error that stops the
  //! reading or after elements were skipped for errors.
  bool Parse(const char* theJson, const Standard_Size theLength,
             const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! The faces made, one per triangle primitive (each face once).
  const NCollection_Vector<TopoDS_Face>& FaceList() const { return myFaceList; }

public:
  //! Decodes base64 text (whitespace skipped, padding optional); false on
  //! a character outside the alphabet.
  static bool DecodeBase64(const char* theText, const Standard_Size theLength, std::vector<Standard_Byte>& theData);

  //! Extensions this reader understands when a file requires them.
  static bool IsSupportedExtension(const char* theName);

private:
  struct Impl;
  Impl* myImpl;

  NCollection_Sequence<TopoDS_Shape>* myRootShapes;
  RWMesh_NodeAttributeMap* myAttribMap;
  NCollection_IndexedMap<TCollection_AsciiString>* myExternalFiles;
  TColStd_IndexedDataMapOfStringString* myMetadata;
  NCollection_Vector<TopoDS_Face> myFaceList;
  RWMesh_CoordinateSystemConverter myCSTrsf;
  TCollection_AsciiString myFilePath;
  TCollection_AsciiString myFolder;
  TCollection_AsciiString myErrorPrefix;
  int64_t myBinBodyOffset;
  int64_t myBinBodyLength;
  bool myIsBinary;
  bool myToProbeHeader;

  friend struct Impl;
};

#endif
