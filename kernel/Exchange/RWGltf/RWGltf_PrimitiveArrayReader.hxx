#ifndef RWGltf_PrimitiveArrayReader_HeaderFile
#define RWGltf_PrimitiveArrayReader_HeaderFile

#include <Graphic3d_Vec2.hxx>
#include <Graphic3d_Vec3.hxx>
#include <NCollection_Vector.hxx>
#include <Poly_Triangle.hxx>
#include <RWGltf_GltfLatePrimitiveArray.hxx>
#include <RWMesh_CoordinateSystemConverter.hxx>
#include <Standard_ProgramError.hxx>

#include <fstream>
#include <istream>

//! Decodes the arrays of one glTF mesh primitive into a triangulation.
//!
//! The document reader makes one reader per worker thread and calls Load()
//! for each deferred primitive; Load() runs reset(), load() and result().
//! The base load() opens the primitive's data (buffer file, binary chunk or
//! decoded data URI), positions the stream at each array and calls
//! readBuffer() for it, attributes first and indices last, so that indices
//! can be checked against the positions already read.
//!
//! This base builds a plain Poly_Triangulation; subclasses that fill a mesh
//! of their own override the five virtual operations.
class RWGltf_PrimitiveArrayReader : public Standard_Transient
{
  QRV_DEFINE_RTTI(RWGltf_PrimitiveArrayReader, Standard_Transient)
public:
  //! Bytes of the staging buffer through which arrays are read: a stride
  //! must fit into it.
  static const Standard_Integer THE_CHUNK_SIZE = 4096;

  RWGltf_PrimitiveArrayReader();

  //! Text put before every error of this reader (names the file).
  const TCollection_AsciiString& ErrorPrefix() const { return myErrorPrefix; }
  void SetErrorPrefix(const TCollection_AsciiString& thePrefix) { myErrorPrefix = thePrefix; }

  //! The conversion applied to positions and normals.
  const RWMesh_CoordinateSystemConverter& CoordinateSystemConverter() const { return myCoordSysConverter; }
  void SetCoordinateSystemConverter(const RWMesh_CoordinateSystemConverter& theConverter)
  {
    myCoordSysConverter = theConverter;
  }

  //! Decodes theMesh: reset(), load(), result(). Null on failure.
  quorvane::handle<Poly_Triangulation> Load(const quorvane::handle<RWGltf_GltfLatePrimitiveArray>& theMesh)
  {
    reset();
    if (!load(theMesh))
      return quorvane::handle<Poly_Triangulation>();
    return result();
  }

  //! Reads theCount elements theStride bytes apart from theStream through
  //! a staging buffer of THE_CHUNK_SIZE bytes, calling theOnElement(bytes)
  //! with the start of each element. The last element needs only
  //! theElemSize bytes, so that a strided array may end at its view's end.
  //! False when the stream fails or ends early. A stride above the staging
  //! buffer raises Standard_ProgramError.
  template <class FunctorT>
  static bool ReadStrided(std::istream& theStream, const int64_t theCount, const Standard_Integer theStride,
                          const Standard_Integer theElemSize, FunctorT&& theOnElement)
  {
    if (theStride > THE_CHUNK_SIZE)
      throw Standard_ProgramError("Internal error - chunk size is greater then preallocated buffer");
    if (theStride <= 0 || theElemSize <= 0 || theElemSize > theStride)
      return false;
    char aChunk[THE_CHUNK_SIZE];
    const int64_t aPerChunk = THE_CHUNK_SIZE / theStride;
    for (int64_t aDone = 0; aDone < theCount;)
    {
      const int64_t aNb = theCount - aDone < aPerChunk ? theCount - aDone : aPerChunk;
      const bool isLast = aDone + aNb == theCount;
      const std::streamsize aBytes = std::streamsize(isLast ? (aNb - 1) * theStride + theElemSize : aNb * theStride);
      if (!theStream.read(aChunk, aBytes) || theStream.gcount() != aBytes)
        return false;
      for (int64_t anElem = 0; anElem < aNb; ++anElem)
        theOnElement(reinterpret_cast<const Standard_Byte*>(aChunk + anElem * theStride));
      aDone += aNb;
    }
    return true;
  }

  //! The index of theType (unsigned byte, short or int) at theData; -1
  //! for another component type.
  static int64_t ReadIndex(const Standard_Byte* theData, const RWGltf_GltfAccessorCompType theType)
  {
    switch (theType)
    {
      case RWGltf_GltfAccessorCompType_UInt8:  return *theData;
      case RWGltf_GltfAccessorCompType_UInt16: return int64_t(theData[0]) | (int64_t(theData[1]) << 8);
      case RWGltf_GltfAccessorCompType_UInt32:
        return int64_t(theData[0]) | (int64_t(theData[1]) << 8) | (int64_t(theData[2]) << 16) | (int64_t(theData[3]) << 24);
      default: break;
    }
    return -1;
  }

protected:
  //! Prepares for a new primitive.
  virtual void reset();

  //! Reads every array of theMesh through readBuffer(); false on the first
  //! array that fails (or when the data cannot be opened).
  virtual bool load(const quorvane::handle<RWGltf_GltfLatePrimitiveArray>& theMesh);

  //! The mesh of the last successful load().
  virtual quorvane::handle<Poly_Triangulation> result();

  //! Decodes one array of theAccessor from theStream (positioned at its
  //! first element); theName identifies the primitive in messages.
  virtual bool readBuffer(std::istream& theStream, const TCollection_AsciiString& theName,
                          const RWGltf_GltfAccessor& theAccessor, const RWGltf_GltfArrayType theType,
                          const RWGltf_GltfPrimitiveMode theMode);

  //! Sends the error prefix and theText to the default messenger as a failure.
  virtual void reportError(const TCollection_AsciiString& theText);

protected:
  //! The open data file, kept between primitives of the same file.
  struct SharedStream
  {
    std::ifstream Stream;
    TCollection_AsciiString Path;
  };

  TCollection_AsciiString myErrorPrefix;
  SharedStream mySharedStream;
  RWMesh_CoordinateSystemConverter myCoordSysConverter;

private:
  NCollection_Vector<Graphic3d_Vec3> myPositions;
  NCollection_Vector<Graphic3d_Vec3> myNormals;
  NCollection_Vector<Graphic3d_Vec2> myUVs;
  NCollection_Vector<Poly_Triangle> myTriangles;
  RWGltf_GltfPrimitiveMode myMode;
};

#endif
